/*
 * Turns a particle plist into a ParticleConfig by moving one value after another out of the file's
 * table. A value that fits its field is taken and leaves the table; one that does not stays there,
 * and the field keeps its default. What remains after the last take is reported, so a new field
 * needs its own take before that loop, or its key counts as unknown.
 */
#include "engine/gfx/ParticleConfig.h"

#include <charconv>

#include "base/Log.h"
#include "engine/io/Plist.h"

namespace qm {
namespace {

/// Moves values from a file's table into fields. Whatever is left in the table was unknown or of the wrong kind.
struct FieldReader {
    Table unread;

    void take(const std::string& key, float& field) {
        if (unread[key].isNumber()) field = remove(key).asFloat();
    }
    void take(const std::string& key, int& field) {
        if (unread[key].isNumber()) field = remove(key).asInt();
    }
    void take(const std::string& key, bool& field) {
        if (unread[key].isBool()) field = remove(key).asBool();
    }
    void take(const std::string& key, std::string& field) {
        if (unread[key].isText()) field = remove(key).asText();
    }
    // The two keys are independent: with one absent, that half keeps its default.
    void take(const std::string& key, Varied& field) {
        take(key, field.mean);
        take(key + "Variance", field.variance);
    }
    void take(const std::string& key, Vec2& field) {
        // Anything but exactly two numbers leaves both the field and the table's entry as they
        // were.
        const std::vector<float> numbers = numbersIn(unread[key].asText());
        if (numbers.size() != 2) return;
        field = {numbers[0], numbers[1]};
        remove(key);
    }
    void take(const std::string& key, Color& field) {
        std::string text = unread[key].asText();
        // A colour without alpha is opaque: "#FF8000" becomes "#FF8000FF" and reads as {255, 128,
        // 0, 255}.
        if (text.size() == 7) text += "FF";
        std::uint32_t rgba = 0;
        const char* end = text.data() + text.size();
        // The length is tested first, so text[0] exists and the eight digits cannot overflow 32
        // bits. Parsing must reach the end, or "#12345G78" would pass as 0x12345.
        if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return;
        const auto channel = [&](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
        field = {channel(24), channel(16), channel(8), channel(0)};
        remove(key);
    }

    Value remove(const std::string& key) {
        // Copied before the entry is emptied, since the caller still converts it.
        Value value = unread[key];
        unread.set(key, {});
        return value;
    }
};

}  // namespace

std::optional<ParticleConfig> loadParticleConfig(const std::string& plist) {
    const auto root = readPlist(plist);
    if (!root) return std::nullopt;

    ParticleConfig config;
    FieldReader reader{root->asTable()};
    reader.take("texture", config.texture);
    reader.take("additive", config.additive);
    reader.take("worldSpace", config.worldSpace);
    reader.take("maxParticles", config.maxParticles);
    reader.take("emissionRate", config.emissionRate);
    reader.take("duration", config.duration);
    reader.take("life", config.life);
    reader.take("positionVariance", config.positionVariance);
    reader.take("angle", config.angle);
    reader.take("startSize", config.startSize);
    reader.take("endSize", config.endSize);
    reader.take("startSpin", config.startSpin);
    reader.take("endSpin", config.endSpin);
    reader.take("startColor", config.startColor);
    reader.take("endColor", config.endColor);
    reader.take("colorVariance", config.colorVariance);
    reader.take("speed", config.speed);
    reader.take("gravity", config.gravity);
    reader.take("radialAcceleration", config.radialAcceleration);
    reader.take("tangentialAcceleration", config.tangentialAcceleration);
    reader.take("radial", config.radial);
    reader.take("startRadius", config.startRadius);
    reader.take("endRadius", config.endRadius);
    reader.take("rotatePerSecond", config.rotatePerSecond);
    // A bad key does not fail the load: the config is returned all the same.
    for (const auto& [key, value] : reader.unread) {
        reportFault("particle file \"{}\": \"{}\" is unknown or malformed", plist, key.text());
    }
    return config;
}

}  // namespace qm

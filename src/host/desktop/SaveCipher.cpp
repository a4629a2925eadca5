/*
 * Seals save texts and opens them again under two keys that come from one secret in a key file.
 * The constructor first loads or makes that secret, then derives both keys; encode() and decode()
 * only read them. A sealed text is the nonce, then the tag with the ciphertext, all of it written
 * as URL-safe base64. Changing this layout, the key file's form or a derivation input makes
 * existing saves unreadable.
 */
#include "host/desktop/SaveCipher.h"

#include <sodium.h>

#include <cstdio>
#include <vector>

#include "base/Files.h"
#include "base/Log.h"
#include "host/desktop/Secrets.h"

namespace qm {

namespace {

using cst::SaveKeyState;

constexpr int kBase64 = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of tag, so even an empty text takes 40 bytes before base64.
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// The file is the secret and a check of it, a line each. Without the check, damage would pass for another key.
std::string keyFileText(const std::string& secret) { return secret + "\n" + deriveId(secret, "key check") + "\n"; }

std::string makeSecret() { return makeRandomId() + makeRandomId(); }

// Rebuilds the whole file from its first line and compares, so a cut, changed or extra byte
// refuses it. An empty file fails too: deriveId() answers an empty secret with a random id, which
// the content cannot match.
std::optional<std::string> parseKeyFile(const std::string& content) {
    const std::string secret = content.substr(0, content.find('\n'));
    return content == keyFileText(secret) ? std::optional(secret) : std::nullopt;
}

// The rename also frees the path, which createSecretFile() needs because it refuses an existing
// one.
bool setAside(const std::string& path) {
    const std::string aside = fmt::format("{}.damaged-{:.8}", path, makeRandomId());
    if (std::rename(path.c_str(), aside.c_str()) != 0) return false;
    logWarning("The save's key is damaged. It is kept as {}, and a new one is made", aside);
    return true;
}

struct LoadedKey {
    std::string secret;
    SaveKeyState state;
};

// Creating comes before reading, so when two games start together, the one that loses the race
// reads the winner's key. With kUnavailable the fresh secret is on no disk, and texts sealed under
// it cannot be opened in a later run.
LoadedKey loadKey(const std::string& path) {
    const std::string fresh = makeSecret();
    if (createSecretFile(path, keyFileText(fresh))) return {fresh, SaveKeyState::kCreated};
    if (const auto content = getFile(path)) {
        if (const auto secret = parseKeyFile(*content)) return {*secret, SaveKeyState::kReady};
        if (setAside(path) && createSecretFile(path, keyFileText(fresh))) return {fresh, SaveKeyState::kReplaced};
    }
    logWarning("The save's key {} can be neither read nor written", path);
    return {fresh, SaveKeyState::kUnavailable};
}

}  // namespace

SaveCipher::SaveCipher(const std::string& keyPath) {
    // Must come before loadKey(), which already draws random bytes and hashes. A library that is
    // already started answers 1, which is no failure.
    if (sodium_init() < 0) logWarning("The encryption library did not start");
    const LoadedKey key = loadKey(keyPath);
    _kKeyState = key.state;

    KeyBytes master;
    crypto_generichash(master.data(), master.size(), bytesOf(key.secret), key.secret.size(), nullptr, 0);
    // The numbers 1 and 2 make the two keys independent of each other. The context must be exactly
    // eight characters long.
    crypto_kdf_derive_from_key(_tSealKey.data(), _tSealKey.size(), 1, "qm-save-", master.data());
    crypto_kdf_derive_from_key(_tNonceKey.data(), _tNonceKey.size(), 2, "qm-save-", master.data());
}

std::string SaveCipher::encode(std::string_view plain) const {
    std::vector<unsigned char> sealed(kOverhead + plain.size());
    unsigned char* nonce = sealed.data();
    // The nonce is stored in front, since decode() has no plain text to compute it from.
    crypto_generichash(nonce, kNonceSize, bytesOf(plain), plain.size(), _tNonceKey.data(), _tNonceKey.size());
    crypto_secretbox_easy(nonce + kNonceSize, bytesOf(plain), plain.size(), nonce, _tSealKey.data());

    // The length counts a terminator: 40 sealed bytes give 54 characters and a length of 55.
    std::string encoded(sodium_base64_encoded_len(sealed.size(), kBase64), '\0');
    sodium_bin2base64(encoded.data(), encoded.size(), sealed.data(), sealed.size(), kBase64);
    encoded.pop_back();  // The terminator.
    return encoded;
}

std::optional<std::string> SaveCipher::decode(std::string_view encoded) const {
    // Base64 is longer than what it encodes, so fewer than 40 characters cannot hold the overhead.
    // For the same reason a buffer of the encoded size is large enough.
    if (encoded.size() < kOverhead) return std::nullopt;
    std::vector<unsigned char> sealed(encoded.size());
    std::size_t size = 0;
    // With no end pointer given, libsodium also reports trailing characters that are not base64 as
    // an error.
    const int malformed = sodium_base642bin(sealed.data(), sealed.size(), encoded.data(), encoded.size(), nullptr,
                                            &size, nullptr, kBase64);
    if (malformed || size < kOverhead) return std::nullopt;

    std::string plain(size - kOverhead, '\0');
    const unsigned char* nonce = sealed.data();
    // The length passed still includes the tag: 45 decoded bytes leave 21 to open and 5 of plain
    // text. A changed byte or another key fails the check and gives nullopt.
    const int forged = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), nonce + kNonceSize,
                                                  size - kNonceSize, nonce, _tSealKey.data());
    return forged ? std::nullopt : std::optional(std::move(plain));
}

}  // namespace qm

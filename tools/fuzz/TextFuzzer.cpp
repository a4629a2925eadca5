// libFuzzer's entry for the readers of outside text. Beyond not crashing, what they accept must write and read back.

#include <cstdint>
#include <cstdlib>

#include "base/Json.h"
#include "base/Strings.h"
#include "base/TableText.h"

using namespace qm;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto table = transformStrToTable(text)) {
        // Writing rounds numbers to 14 digits, which can merge two keys, so only the second writing must be stable.
        const auto reread = transformStrToTable(transformTableToStr(*table));
        if (!reread) std::abort();
        const std::string written = transformTableToStr(*reread);
        if (transformTableToStr(transformStrToTable(written).value()) != written) std::abort();
    }
    if (const auto value = parseJson(text); value && !parseJson(toJson(*value))) std::abort();

    mstr(text, {{1, "one"}, {"name", 2}});
    parseNumber(text).asInt();
    lettersOf(text);
    return 0;
}

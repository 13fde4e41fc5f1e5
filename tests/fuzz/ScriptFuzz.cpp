// Fuzz target: the script reader (scripted play files).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = platform::parseScript(text, "fuzz.txt");
    for (const auto& c : parsed.commands)
        for (const auto& a : c.args) (void)platform::splitObjectPath(a);
    return 0;
}

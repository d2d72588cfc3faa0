// Script lines of the host's robot, one per input line.
#include "engine/host/ScriptCommand.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest = fuzz::text(data, size);
    for (int line = 1; !rest.empty(); ++line) {
        const std::size_t end = rest.find('\n');
        (void)eng::parseScriptLine(rest.substr(0, end), line);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return 0;
}

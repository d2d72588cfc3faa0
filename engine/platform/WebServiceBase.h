#pragma once
// Where the application's web service lives: scheme, host and optional port, no path. The game
// appends its document paths to it; the program may set it (from its command line, say) so that tests
// and demos can point the game at a local server.
#include <string>

namespace eng {

class WebServiceBase {
public:
    // No host is known for the maker's service; this reserved name never reaches a real one.
    static constexpr const char* kDefault = "https://www.quillfern.example";

    static std::string get();
    // Accepts "http(s)://host[:port]" with an optional trailing '/', which is dropped. Anything else
    // is refused with a log line and the old value stays.
    static bool set(const std::string& url);
    static void reset();
};

} // namespace eng

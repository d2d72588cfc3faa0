#pragma once
// Where the maker's web service lives: scheme, host and optional port, no path. The game appends its
// document paths to it; the program sets it from --web-base so that tests and demos can point the game
// at a local server.
#include <string>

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

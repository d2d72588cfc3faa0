#pragma once
// What every fuzz target shares: the input as text, and a private folder for the readers that read
// files (the settings store, the web documents).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

// One folder per process, made on first use and reused for every input.
inline const std::filesystem::path& folder() {
    static const std::filesystem::path dir = [] {
        // tmpfs where there is one: the store and the web road sync every file they write
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto d = base / ("veil-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

} // namespace fuzz

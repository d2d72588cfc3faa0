#pragma once
// The asset manifest: one line per file the game loads, fields separated by " | ":
//   name | class | size | look | role
// class is opaque, picture, overlay or hidden for pictures; speech, effect or music for sounds;
// particle, skeleton or font for the rest. size is "WxH" for pictures, "1.25s" for sounds, "-" otherwise.
#include <optional>
#include <string>
#include <vector>

namespace assets {

enum class Kind { Picture, Sound, Copied, Font };

struct Entry {
    std::string name;
    std::string cls;
    std::string size;
    std::string look;
    std::string role;
    int line = 0;

    int width = 0;
    int height = 0;
    double seconds = 0;

    Kind kind() const;
    // The file that holds this entry in the output folder (fonts are stored under their free name).
    std::string storedName() const;
    // For fonts: the system file the mapping copies.
    std::vector<std::string> fontSources() const;
};

struct Manifest {
    std::vector<Entry> entries;
    std::vector<std::string> errors;

    const Entry* find(const std::string& name) const;
};

Manifest parseManifest(const std::string& text);
std::optional<std::string> readFile(const std::string& path);

// The plain list written next to the generated files: "name<TAB>class<TAB>size<TAB>stored file".
std::string plainList(const Manifest& manifest);

} // namespace assets

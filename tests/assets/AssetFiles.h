#pragma once
// Readers the asset tests use to check generated files: PNG header, MP3 frame stream, plist keys.
#include "tools/manifest/Manifest.h"

#include <map>
#include <optional>
#include <string>

namespace veil_test {

struct PngInfo {
    int width = 0, height = 0, colourType = -1;
};
std::optional<PngInfo> readPngHeader(const std::string& bytes);

struct Mp3Info {
    int frames = 0;
    double seconds = 0;
    int sampleRate = 0;
    std::string error; // empty when the whole file is a valid frame stream
};
Mp3Info scanMp3(const std::string& bytes);

// The top-level dictionary of an XML property list: key -> text of its value; nullopt if not a plist.
std::optional<std::map<std::string, std::string>> readPlistDict(const std::string& text);

std::string slurp(const std::string& path);

// The committed manifest, read once, and the build's generated assets folder.
const assets::Manifest& sourceManifest();
std::string generatedAssetsDir();

} // namespace veil_test

#pragma once
// Spoken clips (espeak-ng), synthesised effects and music (sox), all encoded to MP3 (lame).
#include "tools/manifest/Manifest.h"

#include <string>

namespace assets {

// Writes entry's MP3 into outPath, using workDir for intermediate files. Returns an error text or "".
std::string makeSound(const Entry& e, const std::string& outPath, const std::string& workDir);

} // namespace assets

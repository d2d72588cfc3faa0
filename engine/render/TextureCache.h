#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace eng {

class Image;

// Textures by key: the file name they were loaded from, or a key chosen for an in-memory image.
// The cache holds one reference to each.
class TextureCache {
public:
    static TextureCache& getInstance();

    // Loads the file (found through the resource search paths) once and returns the same texture
    // afterwards; null when the file is missing or its header is no picture's (logged the first time
    // only). The texture has the header's size at once; its pixels are decoded the first time it is drawn.
    Texture2D* addImage(const std::string& fileName);
    // Makes a texture of an in-memory image under a key (replacing an earlier one of that key).
    Texture2D* addImage(const Image& image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Removes every texture that only the cache holds: no node, no global, no pending save uses it.
    void removeUnusedTextures();
    void removeAllTextures();

    std::size_t getTextureCount() const { return textures_.size(); }
    // Picture files read so far (the misses that found a picture): what a scene's build cost in reading.
    // Their decoding waits for their first draw (Texture2D::picturesDecoded counts it).
    std::size_t getFilesLoaded() const { return filesLoaded_; }
    std::vector<std::string> getKeys() const;

private:
    TextureCache() = default;
    std::map<std::string, RefPtr<Texture2D>> textures_;
    std::set<std::string> failed_;
    std::size_t filesLoaded_ = 0;
};

} // namespace eng

#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/Image.h"

namespace eng {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& fileName) {
    if (Texture2D* cached = getTextureForKey(fileName)) return cached;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(fileName);
    std::vector<std::uint8_t> bytes;
    int width = 0, height = 0;
    std::string error = "file not found";
    if (!path.empty()) bytes = FileUtils::getInstance()->getDataFromFile(path);
    if (path.empty() || !Image::readSize(bytes.data(), bytes.size(), width, height, &error)) {
        // Asked again every frame by some callers: one line per file is enough.
        if (failed_.insert(fileName).second)
            log("texture cache: cannot load %s: %s", fileName.c_str(), error.c_str());
        return nullptr;
    }
    // The header gives the size the sprites are laid out with; the pixels are decoded once it is drawn.
    Texture2D* texture = Texture2D::createEncoded(width, height, std::move(bytes));
    texture->setPath(fileName);
    textures_[fileName] = texture;
    ++filesLoaded_;
    return texture;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    std::string error;
    Texture2D* texture = Texture2D::createWithImage(image, &error);
    if (!texture) {
        log("texture cache: %s: %s", key.c_str(), error.c_str());
        return nullptr;
    }
    texture->setPath(key);
    textures_[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& key) {
    textures_.erase(key);
}

void TextureCache::removeUnusedTextures() {
    // The cache's own reference is the only one left: nothing else can draw or save the texture. A
    // texture only in the autorelease pool (just made, not yet given to a sprite) is in use this frame.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
    failed_.clear(); // a fresh start: a file still missing is worth a line again
}

std::vector<std::string> TextureCache::getKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, texture] : textures_)
        keys.push_back(key);
    return keys;
}

} // namespace eng

/*
 * Reads the named file anew on each call; if that fails, null is returned before any texture is
 * made.
 */
#include "game/shell/ui/WritablePicture.h"

#include "engine/platform/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

eng::Texture2D* loadWritablePicture(const std::string& fileName) {
    eng::Image image;
    if (!image.initWithFile(eng::FileUtils::getInstance()->getWritablePath() + fileName)) return nullptr;
    return eng::Texture2D::createWithImage(image);
}

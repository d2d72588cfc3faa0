// The end of the dress-up level: the dressed bride saved as the picture the last screen shows.
#include "engine/base/Log.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/scene/RenderTexture.h"
#include "game/levels/ceremony/Dressup.h"
#include "game/shell/panel/SettingPanel.h"
#include "game/shell/state/Globals.h"

namespace {
constexpr const char* kPictureFile = "RenderedImage.jpg";
}

void Dressup::FinalPhoto() {
    if (photoTaken_) return;
    photoTaken_ = true;
    bool saved = false;
    if (auto* picture = eng::RenderTexture::create(static_cast<int>(visibleSize.width),
                                                   static_cast<int>(visibleSize.height))) {
        if (Setting) Setting->setVisible(false);
        picture->begin();
        picture->drawNode(background_);
        picture->drawNode(model_);
        picture->end();
        if (Setting) Setting->setVisible(true);
        saved = picture->saveToFile(kPictureFile, eng::Image::Format::JPEG, false);
    }
    if (saved) return;
    // An older picture would show an earlier bride on the last screen; its empty frame is the truth.
    eng::FileUtils::getInstance()->removeFile(kPictureFile);
    eng::log("dress-up: the picture was not saved; the last screen shows no picture");
}

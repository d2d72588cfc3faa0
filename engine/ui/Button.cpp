/*
 * Draws a button by keeping up to three child sprites and showing the one that fits the enabled
 * and held state. Loading a picture, enabling or disabling, and press changes all end in
 * updatePictures, which derives visibility, position and zoom afresh from the current state.
 */
#include "engine/ui/Button.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace eng::ui {

Button* Button::create() {
    return createObject<Button>();
}

Button* Button::create(const std::string& normalImage, const std::string& pressedImage,
                       const std::string& disabledImage, TextureResType type) {
    Button* button = create();
    if (button) button->loadTextures(normalImage, pressedImage, disabledImage, type);
    return button;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setTouchEnabled(true);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::load(Sprite*& slot, const std::string& file, TextureResType type) {
    // The old sprite goes first, so an empty name or a failed load leaves the slot null and
    // updatePictures falls back to the normal picture.
    if (slot) removeChild(slot, true);
    slot = nullptr;
    if (file.empty()) return;
    if (type == TextureResType::PLIST)
        log("Button: sprite-sheet frames are not supported; \"%s\" is read as a file", file.c_str());
    slot = Sprite::createIfLoaded(file);
    if (!slot) {
        log("Button: picture \"%s\" cannot be loaded", file.c_str());
        return;
    }
    addChild(slot, -1);
}

void Button::loadTextureNormal(const std::string& file, TextureResType type) {
    load(normal_, file, type);
    // The size must be set before updatePictures, which centres the sprites by it. Without a
    // normal picture it becomes zero.
    setContentSize(normal_ ? normal_->getContentSize() : Size::ZERO);
    updatePictures();
}

void Button::loadTexturePressed(const std::string& file, TextureResType type) {
    load(pressed_, file, type);
    updatePictures();
}

void Button::loadTextureDisabled(const std::string& file, TextureResType type) {
    load(disabled_, file, type);
    updatePictures();
}

void Button::setEnabled(bool enabled) {
    // The base class takes the new state first, since updatePictures reads it back through
    // isEnabled.
    Widget::setEnabled(enabled);
    updatePictures();
}

// The argument is not needed: updatePictures asks isHighlighted.
void Button::onPressStateChanged(bool) {
    updatePictures();
}

void Button::updatePictures() {
    Sprite* shown = normal_;
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isHighlighted() && pressed_)
        shown = pressed_;
    const Size size = getContentSize();
    // With the default zoom scale of 0.1, a held button with the action enabled draws its picture
    // at 1.1.
    const float zoom = isEnabled() && isHighlighted() && pressedActionEnabled_ ? 1.f + zoomScale_ : 1.f;
    for (Sprite* picture : {normal_, pressed_, disabled_}) {
        if (!picture) continue;
        picture->setVisible(picture == shown);
        // Centred, so a zoom grows the picture about the middle of the button.
        picture->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        picture->setPosition(size.width / 2.f, size.height / 2.f);
        // Hidden pictures return to scale 1, so no zoom lingers when they are shown again.
        picture->setScale(picture == shown ? zoom : 1.f);
    }
}

} // namespace eng::ui

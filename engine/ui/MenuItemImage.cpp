/*
 * Keeps up to three picture nodes as children and shows at most one. File names become sprites or
 * null, and the setters all end in replace(), which updates the children, the content size and the
 * visibility. Changes of the selected or enabled state go to the base class first, then the shown
 * picture is chosen again.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace eng {
namespace {

Node* spriteOrNull(const std::string& file) {
    // An empty name is a normal way to have no picture, so it is not logged; a failed load also
    // ends as null.
    if (file.empty()) return nullptr;
    Sprite* sprite = Sprite::createIfLoaded(file);
    if (!sprite) log("MenuItemImage: picture \"%s\" cannot be loaded", file.c_str());
    return sprite;
}

} // namespace

MenuItemImage* MenuItemImage::create() {
    return createObject<MenuItemImage>();
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const Callback& callback) {
    return createObject<MenuItemImage>(normalImage, selectedImage, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const Callback& callback) {
    return createObject<MenuItemImage>(normalImage, selectedImage, disabledImage, callback);
}

bool MenuItemImage::init(const std::string& normalImage, const std::string& selectedImage,
                         const std::string& disabledImage, const Callback& callback) {
    MenuItem::init(callback);
    setNormalImage(normalImage);
    setSelectedImage(selectedImage);
    setDisabledImage(disabledImage);
    return true;
}

void MenuItemImage::replace(Node*& slot, Node* image) {
    // Setting the same node again must stop here, since removing it could destroy it before it is
    // added back.
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2::ZERO);
        image->setPosition(Vec2::ZERO);
        addChild(image);
    }
    // Without a normal picture the item keeps its previous size.
    if (normal_) setContentSize(normal_->getContentSize());
    updateImagesVisibility();
}

void MenuItemImage::setNormalImage(Node* image) {
    replace(normal_, image);
}
void MenuItemImage::setSelectedImage(Node* image) {
    replace(selected_, image);
}
void MenuItemImage::setDisabledImage(Node* image) {
    replace(disabled_, image);
}
void MenuItemImage::setNormalImage(const std::string& file) {
    setNormalImage(spriteOrNull(file));
}
void MenuItemImage::setSelectedImage(const std::string& file) {
    setSelectedImage(spriteOrNull(file));
}
void MenuItemImage::setDisabledImage(const std::string& file) {
    setDisabledImage(spriteOrNull(file));
}

void MenuItemImage::selected() {
    // The base call comes first because the update reads isSelected().
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemImage::updateImagesVisibility() {
    Node* shown = normal_;
    // A disabled item never shows the selected picture, even while selected; lacking a disabled
    // one, it shows the normal one.
    if (!isEnabled() && disabled_)
        shown = disabled_;
    else if (isEnabled() && isSelected() && selected_)
        shown = selected_;
    // With no normal picture, shown can be null, and then the pictures present are all hidden.
    for (Node* image : {normal_, selected_, disabled_})
        if (image) image->setVisible(image == shown);
}

} // namespace eng

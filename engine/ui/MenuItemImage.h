#pragma once
// A menu item shown by pictures: the normal one, and optionally one while selected and one while
// disabled (the normal picture stands in for a missing one). Pictures can be replaced at any time; the
// item's content size is the normal picture's.
#include "engine/ui/MenuItem.h"

#include <string>

namespace eng {

class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create();
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const Callback& callback = nullptr);
    static MenuItemImage* create(const std::string& normalImage, const std::string& selectedImage,
                                 const std::string& disabledImage, const Callback& callback);

    // A node (usually a Sprite) or a picture file; an empty name or null removes that picture.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    void setDisabledImage(const std::string& file);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    bool init() override { return MenuItem::init(); }
    bool init(const std::string& normalImage, const std::string& selectedImage,
              const std::string& disabledImage, const Callback& callback);

private:
    void replace(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* normal_ = nullptr; // children of the item
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

} // namespace eng

#pragma once
// A push button drawn with a normal picture and optional pressed and disabled ones (the normal picture
// stands in for a missing one). While held it can zoom its picture by a zoom scale (0 keeps it still);
// the node's own scale is left to the game. Touch is on from creation; the click fires on release inside.
#include "engine/ui/Widget.h"

#include <string>

namespace eng {
class Sprite;
}

namespace eng::ui {

// Where picture names point: files (the only kind this engine loads) or frames of a sprite sheet.
enum class TextureResType { LOCAL, PLIST };

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normalImage, const std::string& pressedImage = "",
                          const std::string& disabledImage = "", TextureResType type = TextureResType::LOCAL);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    // An empty name removes that picture. The content size follows the normal picture.
    void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);

    // Zoom while held: the picture's scale becomes 1 + zoom scale.
    void setPressedActionEnabled(bool enabled) { pressedActionEnabled_ = enabled; }
    bool isPressedActionEnabled() const { return pressedActionEnabled_; }
    void setZoomScale(float zoomScale) { zoomScale_ = zoomScale; }
    float getZoomScale() const { return zoomScale_; }

    void setEnabled(bool enabled) override;

    Sprite* getRendererNormal() const { return normal_; }
    Sprite* getRendererClicked() const { return pressed_; }
    Sprite* getRendererDisabled() const { return disabled_; }

    bool init() override;

protected:
    void onPressStateChanged(bool pressed) override;

private:
    void load(Sprite*& slot, const std::string& file, TextureResType type);
    void updatePictures();

    Sprite* normal_ = nullptr; // children of the button
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
    bool pressedActionEnabled_ = false;
    float zoomScale_ = 0.1f;
};

} // namespace eng::ui

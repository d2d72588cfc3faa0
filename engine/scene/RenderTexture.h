#pragma once
// A node that is also a drawing target. Between begin() and end() nodes are drawn into its texture, each
// where it stands on the screen (its world transform, one point per pixel); end() renders at once, so a
// read or a test right after sees the stamp. The texture is shown through a sprite child, centred on
// the node's position. It works before its layer is in a running scene.
#include "engine/base/RefPtr.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {

class RenderTexture : public Node {
public:
    // Autoreleased; null for an empty size. Sizes are whole pixels.
    static RenderTexture* create(int width, int height);
    // A pass left open (begin without end) is closed, so the renderer never draws into a freed target.
    ~RenderTexture() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Sprite* getSprite() const { return sprite_; }

    void begin();
    // begin() and clear() in one.
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Straight-alpha colour, 0..1. Works inside or outside begin/end.
    void clear(float r, float g, float b, float a);
    // Between begin and end: draws the node and its subtree as they stand on the screen. A hidden node
    // draws nothing.
    void drawNode(Node* node);

    // While it is being drawn into, a render texture (found inside a visited tree) draws nothing: its
    // picture would read the very pixels being written.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    // The pixels with straight alpha, the top row first. False (image empty) without a GL context.
    bool readImage(Image& out) const;

    // Saves to a file: a full path, or a name in the writable folder; format Unknown goes by the name.
    // With isRGBA a PNG keeps the alpha (straight); a JPEG never has alpha. Without alpha the picture is
    // what is drawn, over black. The file is written completely under a temporary name, then renamed,
    // before this returns (so nothing is left pending); then the callback, if any, gets the full path.
    // False, with a log line, on any failure.
    using SaveCallback = std::function<void(RenderTexture*, const std::string& fullPath, bool ok)>;
    bool saveToFile(const std::string& name, Image::Format format = Image::Format::Unknown,
                    bool isRGBA = true, const SaveCallback& callback = nullptr);

private:
    bool initWithSize(int width, int height);
    // Straight alpha, or opaque (over black) without it; empty without a GL context.
    std::vector<std::uint8_t> pixels(bool withAlpha) const;
    // Makes the texture and framebuffer on first use with a GL context.
    bool ensureTarget();
    RenderTarget target() const;

    int width_ = 0;
    int height_ = 0;
    Sprite* sprite_ = nullptr; // a child, owned by the tree
    RefPtr<Texture2D> texture_;
    std::unique_ptr<FrameBuffer> frameBuffer_;
    bool drawing_ = false;
};

} // namespace eng

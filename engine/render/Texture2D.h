#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/render/GL.h"
#include "engine/render/PictureDecoder.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Image;

// A picture on the GPU, premultiplied alpha. Textures can be made before any GL context exists: the
// pixels wait on the CPU and go up the first time the renderer draws them.
class Texture2D : public Ref {
public:
    // Autoreleased; null (with the reason in *error) for an empty image.
    static Texture2D* createWithImage(const Image& image, std::string* error = nullptr);
    // Autoreleased: a texture of the given size whose pixels a decoder job is still making. They are waited
    // for at the upload; a picture that turns out to be damaged past its header stays transparent.
    static Texture2D* createDecoding(int pixelsWide, int pixelsHigh,
                                     std::shared_ptr<PictureDecoder::Job> job);
    // Autoreleased: a texture of the given size (from the file's header) whose file bytes are decoded only
    // when it is first drawn, so that a picture never shown costs its file's bytes, not its pixels.
    static Texture2D* createEncoded(int pixelsWide, int pixelsHigh, std::vector<std::uint8_t> fileBytes);
    // A texture that a framebuffer draws into (render textures): needs a current GL context. Its rows are
    // stored bottom first, as GL draws them.
    static Texture2D* createRenderTarget(int pixelsWide, int pixelsHigh, std::string* error = nullptr);
    ~Texture2D() override;

    // The bytes (four a pixel) of the render targets alive now: what render textures hold beside the
    // cache's pictures.
    static std::size_t liveRenderTargetBytes();
    // The pictures whose file bytes have gone to the decoder so far, in this process.
    static std::size_t picturesDecoded();

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // One point per pixel.
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    bool hasPremultipliedAlpha() const { return true; }
    bool isRowsBottomFirst() const { return rowsBottomFirst_; }

    // The GL name, uploading the pixels first if they are still waiting (or still being decoded, or not yet
    // decoded). 0 while no renderer exists.
    GLuint getName();
    // Sends a picture still held as its file's bytes to the decoder without waiting for it: for a picture
    // about to be shown, so that several decode side by side (getName waits for it).
    void startDecoding();
    // Uploads the pictures sent to the decoder whose pixels are ready, in the order they were sent, until
    // the budget is spent (each upload is whole, so the last may overrun it). Called before a frame: a scene
    // about to come on stage sends its pictures off early, and this puts them on the GPU in the frames
    // before the one that first shows them instead of all in that one. Nothing without a renderer.
    static void uploadDecoded(std::chrono::steady_clock::duration budget);
    // Whether the pixels have gone to the GPU.
    bool isUploaded() const { return name_ != 0; }
    // The part of the picture that is not wholly transparent, known once its pixels are (after getName());
    // null for render textures, whose pixels change as they are drawn into.
    const PixelBox* getVisibleBox() const { return visibleKnown_ ? &visible_ : nullptr; }

    // Linear filtering (the default) or nearest, for pixel-exact drawing.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    // Where the picture came from (a file name or a cache key), for tests and the scene tree dump.
    const std::string& getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }

private:
    Texture2D() = default;
    void applyFilter();
    void takeDecodedPixels();
    void watchDecoding();
    void forgetDecoding();

    std::size_t bytes() const { return std::size_t(width_) * std::size_t(height_) * 4; }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pending_; // premultiplied RGBA, top row first, until uploaded
    std::shared_ptr<PictureDecoder::Job> decoding_;
    std::vector<std::uint8_t> encoded_; // the file, until first drawn
    PixelBox visible_;
    bool visibleKnown_ = false;
    GLuint name_ = 0;
    bool linear_ = true;
    bool rowsBottomFirst_ = false;
    std::string path_;
};

} // namespace eng

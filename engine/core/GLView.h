#pragma once
// The view the game is shown in, as the director knows it: a title and a frame size in points. Hosts
// make one for their window or off-screen surface (or subclass it); setting it on the director makes
// its frame the visible size.
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

#include <string>

namespace eng {

class GLView : public Ref {
public:
    static constexpr Size DEFAULT_FRAME_SIZE{768, 1024};

    static GLView* create(const std::string& title);
    static GLView* createWithFrameSize(const std::string& title, const Size& frameSize);
    bool init(const std::string& title, const Size& frameSize);

    const std::string& getTitle() const { return title_; }
    const Size& getFrameSize() const { return frameSize_; }
    // Also updates the director's visible size when this is the director's view.
    virtual void setFrameSize(const Size& size);

private:
    std::string title_;
    Size frameSize_ = DEFAULT_FRAME_SIZE;
};

} // namespace eng

/*
 * Stores a title and frame size, and passes a resize on to the director only when this view is the
 * one the director uses.
 */
#include "engine/core/GLView.h"

#include "engine/core/Director.h"

namespace eng {

GLView* GLView::create(const std::string& title) {
    return createWithFrameSize(title, DEFAULT_FRAME_SIZE);
}

GLView* GLView::createWithFrameSize(const std::string& title, const Size& frameSize) {
    return createObject<GLView>(title, frameSize);
}

bool GLView::init(const std::string& title, const Size& frameSize) {
    title_ = title;
    frameSize_ = frameSize;
    // Both sides must be above zero; otherwise init reports failure.
    return frameSize.width > 0 && frameSize.height > 0;
}

void GLView::setFrameSize(const Size& size) {
    frameSize_ = size;
    Director* director = Director::getInstance();
    if (director->getOpenGLView() == this) director->setVisibleSize(size);
}

} // namespace eng

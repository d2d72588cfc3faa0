/*
 * Gives the web pop-ups their shared start and end: init measures the screen and makes the request
 * owner, and onExit swaps that owner for a new one. init must succeed before requests() is used,
 * since that dereferences the optional filled here.
 */
#include "game/popups/WebPopUp.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"

bool WebPopUp::init() {
    if (!Layer::init()) return false;
    auto* director = eng::Director::getInstance();
    visibleSize_ = director->getVisibleSize();
    visibleOrigin_ = director->getVisibleOrigin();
    scale_ = designScaleFor(visibleSize_);
    director->purgeUnusedTextures();
    requests_.emplace();
    return true;
}

void WebPopUp::onExit() {
    requests_.emplace(); // the old owner goes, and every answer still on its way with it
    Layer::onExit();
}

// Sets the request's write step itself, replacing one the caller may have set.
void WebPopUp::sendDocument(web::DocumentRequest request) {
    request.write = [this](const std::vector<char>& body, const std::string& fileName) {
        return writeFileFromRequest(body, fileName);
    };
    web::requestDocument(requests(), std::move(request));
}

bool WebPopUp::writeFileFromRequest(const std::vector<char>& body, const std::string& fileName) {
    // Set before the write, so the path is filled even when writeBody returns false.
    documentPath_ = web::writablePathOf(fileName);
    return web::writeBody(body, fileName);
}

void WebPopUp::TouchStatus(bool on) {
    // Null until listenToTouches has run; before that the call does nothing.
    if (touchListener_) touchListener_->setEnabled(on);
}

bool WebPopUp::isTouchEnabled() const {
    return touchListener_ && touchListener_->isEnabled();
}

void WebPopUp::onTouchesBegan(const std::vector<eng::Touch*>&, eng::Event*) {}

void WebPopUp::onTouchesEnded(const std::vector<eng::Touch*>&, eng::Event*) {}

void WebPopUp::onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event*) {
    if (touches.empty()) return;
    const eng::Vec2 at = touches.front()->getLocation();
    eng::log("Move: X= %f  and  Y=%f", at.x, at.y);
}

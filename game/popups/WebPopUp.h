#pragma once
// What the two web pop-ups (the poster and the more-games list) share: the design factors and the visible
// size taken at creation, the purge of unused textures that starts each creation, their own touch
// listener, and the owner of their web requests. A pop-up that leaves the scene is gone for its answers:
// nothing of a request sent before runs after that.
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/platform/http/HttpClient.h"
#include "engine/scene/Layer.h"
#include "game/shell/state/DesignScale.h"
#include "game/shell/ui/TouchForwarding.h"
#include "game/web/WebDocument.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class Event;
class EventListenerTouchAllAtOnce;
class Touch;
} // namespace eng

class WebPopUp : public eng::Layer {
public:
    bool init() override;
    void onExit() override;

    // The pop-up's own touch listener (there is none until the pop-up listens).
    void TouchStatus(bool on);
    bool isTouchEnabled() const;
    const DesignScale& scale() const { return scale_; }
    // The full path of the pop-up's document file, once its body has been written.
    const std::string& documentPath() const { return documentPath_; }

    // Every touch of the screen; only those on the shown picture are taken from the screen below
    // (PopUpStack.h). Began does nothing here, moved logs
    // "Move: X= %f  and  Y=%f" with the first touch, ended does nothing.
    virtual void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);

protected:
    void listenToTouches() { touchListener_ = forwardTouchesTo(this); }
    const eng::HttpOwner& requests() const { return *requests_; }
    // Sends the document request on the pop-up's behalf, its body written by writeFileFromRequest.
    void sendDocument(web::DocumentRequest request);
    // Writes the body as the file name in the writable folder, which becomes the document path.
    bool writeFileFromRequest(const std::vector<char>& body, const std::string& fileName);

    DesignScale scale_;
    eng::Size visibleSize_;
    eng::Vec2 visibleOrigin_;
    std::string documentPath_;

private:
    eng::EventListenerTouchAllAtOnce* touchListener_ = nullptr;
    std::optional<eng::HttpOwner> requests_;
};

#pragma once
// The house banner: a strip at the top or bottom edge with three pictures of the maker's other apps,
// shown in turn every 6 s. It stands in for the network banner while the device is offline or the Java
// side reports its banner hidden, and asks the network banner to show otherwise; every 0.1 s it decides
// afresh. The get-it button's opacity says whether the house banner is up (and taps on it live). No
// screen adds it yet.
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include "game/shell/ui/ScreenLayer.h"
#include <array>
#include <vector>

namespace eng {
class Event;
class EventListenerTouchAllAtOnce;
class Sprite;
class Touch;
} // namespace eng

class MyAds : public ScreenLayer<MyAds> {
public:
    MyAds();
    bool init() override;

    void checkSchedule();

    void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);
    void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);

    // For tests.
    eng::Sprite* strip() const { return strip_; }
    // Banners 1 to 3.
    eng::Sprite* banner(int number) const { return banners_.at(static_cast<std::size_t>(number - 1)); }
    eng::Sprite* getItButton() const { return getIt_; }
    eng::Sprite* touchArea() const { return touchArea_; }
    eng::Vec2 touchPoint() const { return touchPoint_; }
    eng::Vec2 stripTouchPoint() const { return stripTouchPoint_; }

private:
    void recordTouch(const std::vector<eng::Touch*>& touches);
    void setShowingOpacity(std::uint8_t opacity);
    void showOnlyBanner(int number);

    float xFactor_ = 1;
    float yFactor_ = 1;
    float smallerFactor_ = 1;
    eng::Size visibleSize_;
    eng::Vec2 touchPoint_;
    eng::Vec2 stripTouchPoint_;
    eng::Sprite* strip_ = nullptr;
    std::array<eng::Sprite*, 3> banners_{};
    eng::Sprite* getIt_ = nullptr;
    eng::Sprite* touchArea_ = nullptr;
};

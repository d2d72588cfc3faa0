#include "game/screens/LastScreen.h"

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "game/popups/MoreGamesChoice.h"
#include "game/shell/java/AdmobHelper.h"
#include "game/shell/navigation/ScreenManager.h"
#include "game/shell/state/BuildSettings.h"
#include "game/shell/state/DesignScale.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/Helpers.h"
#include "game/shell/ui/WritablePicture.h"

using namespace eng;

namespace {
constexpr const char* kPictureFile = "RenderedImage.jpg";
} // namespace

LastScreen::LastScreen() : visibleSize_(Director::getInstance()->getVisibleSize()) {}

bool LastScreen::init() {
    if (!Layer::init()) return false;

    indexScene = 1;
    scale_ = designScaleFor(visibleSize_);
    AdmobHelper::hideAd();

    background_ = Sprite::create("dress_bg.png");
    background_->setPosition(Vec2(384 * scale_.x, 512 * scale_.y));
    background_->setScale(scale_.x, scale_.y);
    addChild(background_, 0);

    listenToTouches();

    pictureTexture_ = loadWritablePicture(kPictureFile);

    frame_ = Sprite::create("whiteFrame.png");
    frame_->setPosition(Vec2(384 * scale_.x, 512 * scale_.y));
    frame_->setScale(0);
    addChild(frame_, 0);

    // The whole picture is stretched over the frame picture's rectangle, behind the frame.
    picture_ = Sprite::create("whiteFrame.png");
    picture_->setPosition(Vec2(384, 512));
    frame_->addChild(picture_, -1);
    if (pictureTexture_)
        picture_->setTexture(pictureTexture_);
    else
        picture_->setVisible(false); // no picture: the frame spins in empty

    frame_->runAction(Spawn::create(
        {RotateBy::create(0.5f, 360), ScaleTo::create(0.5f, 0.95f * scale_.x, 0.95f * scale_.y)}));

    title_ = Sprite::create("title.png");
    title_->setPosition(Vec2(190 * scale_.x, 820 * scale_.y));
    title_->setScale(0.4f * scale_.min);
    title_->setOpacity(0);
    title_->setRotation(-40);
    addChild(title_, 21);
    title_->runAction(Sequence::create({DelayTime::create(1.0f), FadeTo::create(0, 255)}));

    addMenuItem();

    scheduleOnce([this](float) { CallIntertial(); }, 0.8f, "CallIntertial");
    schedule([this](float) { checkSchedule(); }, "checkSchedule");
    return true;
}

void LastScreen::addMenuItem() {
    auto item = [this](const char* file, float x, void (LastScreen::*handler)(Ref*)) {
        // Both states use the same file, so the picture does not change on a press; the pulse
        // shows it instead.
        auto* button = MenuItemImage::create(file, file, [this, handler](Ref* s) { (this->*handler)(s); });
        button->setPosition(Vec2(x * scale_.x, 60 * scale_.y));
        button->setScale(scale_.min);
        return button;
    };
    moreGamesItem_ = item("BT_Level_MoreApps.png", 204, &LastScreen::onMoreGame);
    homeItem_ = item("BT_home.png", 324, &LastScreen::onHome);
    shareItem_ = item("BT_Share.png", 444, &LastScreen::onShare);
    rateItem_ = item("BT_Rate.png", 564, &LastScreen::onRate);
    menu_ = Menu::create(homeItem_, moreGamesItem_, shareItem_, rateItem_);
    menu_->setPosition(Vec2(0, 0));
    addChild(menu_, 15);
}

void LastScreen::CallIntertial() {
    AdmobHelper::loadChartBoost();
}

void LastScreen::checkSchedule() {
    pollPopUpClosed();
}

void LastScreen::TouchStatus(bool on) {
    touchListener_->setEnabled(on);
    menu_->setEnabled(on);
}

bool LastScreen::isTouchEnabled() const {
    return touchListener_->isEnabled();
}

void LastScreen::pulseThen(MenuItemImage* item, int code) {
    if (item->getNumberOfRunningActions() > 0) return;
    TapSound();
    item->runAction(
        Sequence::create({ScaleTo::create(0.2f, 0.9f * scale_.min), ScaleTo::create(0.2f, scale_.min),
                          CallFunc::create([this, code] { DelayTask(code); })}));
}

void LastScreen::onMoreGame(Ref*) {
    pulseThen(moreGamesItem_, 1);
}

void LastScreen::onHome(Ref*) {
    pulseThen(homeItem_, 2);
}

void LastScreen::onRate(Ref*) {
    pulseThen(rateItem_, 4);
}

void LastScreen::DelayTask(int code) {
    switch (code) {
    case 1:
        openMoreGames(this, [this] { TouchStatus(false); });
        break;
    case 2:
        menu_->setEnabled(false);
        ScreenManager::go(Entry::fadeToLevelSelect);
        break;
    case 4:
        AdmobHelper::showMoreApps(kAppStoreLink);
        break;
    default:
        break;
    }
}

void LastScreen::onShare(Ref*) {
    TapSound();
    shareItem_->runAction(
        Sequence::create({ScaleTo::create(0.2f, 0.9f * scale_.min), ScaleTo::create(0.2f, scale_.min)}));
    TouchStatus(false);
    shareWritten_ = GenerateImage();
    scheduleOnce([this](float) { enableShare(); }, 0.01f, "enableShare");
}

bool LastScreen::GenerateImage() {
    // The buttons are hidden for the drawing and shown again on both paths, also when no render
    // texture could be made.
    menu_->setVisible(false);
    bool written = false;
    const int width = static_cast<int>(visibleSize_.width);
    const int height = static_cast<int>(visibleSize_.height);
    if (auto* texture = RenderTexture::create(width, height)) {
        texture->begin();
        // The parent is drawn so that nodes beside this layer in the scene are in the picture too.
        texture->drawNode(getParent() ? getParent() : this);
        texture->end();
        // This is the file init loads its picture from, so a successful save replaces it.
        written = texture->saveToFile(kPictureFile, Image::Format::JPEG, false);
    }
    menu_->setVisible(true);
    return written;
}

void LastScreen::enableShare() {
    // Input comes back before the check, so a failed save does not leave the screen without it.
    TouchStatus(true);
    // Sharing an older or missing file would report a share that is not this screen.
    if (!shareWritten_) {
        log("share skipped: the picture could not be saved");
        return;
    }
    AdmobHelper::ShareImageJNI();
}

void LastScreen::onTouchesBegan(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty()) return;
    recordTouch(touches);
    log("End: X= %f  and  Y=%f", lastTouch_.x, lastTouch_.y);
}

void LastScreen::onTouchesMoved(const std::vector<Touch*>& touches, Event*) {
    if (touches.empty()) return;
    recordTouch(touches);
    log("Move: X= %f  and  Y=%f", lastTouch_.x, lastTouch_.y);
    // The picture's space does not exist while its frame is at scale 0.
    if (const auto inPicture = picture_->tryConvertToNodeSpace(lastTouch_))
        log("node: X= %f  and  Y=%f", inPicture->x, inPicture->y);
}

void LastScreen::onTouchesEnded(const std::vector<Touch*>&, Event*) {}

#pragma once
// Frame animation: whole pictures shown one after another, `delay` seconds each, `loops` times.
// The animation holds its frames' textures, so a texture purge cannot take them mid-run.
#include "engine/action/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

#include <string>
#include <vector>

namespace eng {

class Animation : public Ref {
public:
    // Autoreleased. Frames that cannot be loaded are left out (with a log line from the texture cache).
    static Animation* create(const std::vector<std::string>& frameFiles, float delayPerFrame,
                             unsigned loops = 1);
    // "prefix%d.png" style: prefix + n + suffix for n = first..last.
    static Animation* createWithNumberedFiles(const std::string& prefix, int first, int last,
                                              const std::string& suffix, float delayPerFrame,
                                              unsigned loops = 1);

    const std::vector<RefPtr<Texture2D>>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    unsigned getLoops() const { return loops_; }
    float getDuration() const { return delay_ * static_cast<float>(frames_.size() * loops_); }
    // When set, the sprite gets its original picture back when the animation ends.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

private:
    Animation() = default;
    std::vector<RefPtr<Texture2D>> frames_;
    float delay_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

// Runs an animation on a sprite. Run it in a RepeatForever to loop without end. Unless the animation
// restores the original frame, the sprite keeps the last frame.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    Animation* getAnimation() const { return animation_.get(); }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    RefPtr<Animation> animation_;
    RefPtr<Texture2D> original_;
    Size originalSize_;
    int shown_ = -1;
};

} // namespace eng

/*
 * Poses a skeleton for a moment of an animation and places attachments on it. apply samples the
 * keys and writes local bone values relative to the setup pose, updateWorldTransforms combines
 * them down the hierarchy, and attachmentQuad carries a picture's corners through a bone's world
 * transform. That order matters: world values stay stale after a local change until
 * updateWorldTransforms runs again.
 */
#include "engine/scene/skeleton/SkeletonPose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::skeleton {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

// Share of the way from one key to the next after the key's curve.
float ease(const Curve& curve, float t) {
    switch (curve.type) {
    case CurveType::Stepped:
        return 0.f;
    case CurveType::Linear:
        return t;
    case CurveType::Bezier:
        break;
    }
    // Find the curve parameter whose x is t (x grows monotonically), then return its y.
    auto coord = [](float p1, float p2, float s) {
        // The cubic's first and last control points are fixed at 0 and 1, so the term for the
        // first vanishes and the last leaves s cubed.
        const float r = 1.f - s;
        return 3.f * r * r * s * p1 + 3.f * r * s * s * p2 + s * s * s;
    };
    // Thirty halvings narrow the parameter as far as float precision allows. With handles (0.25,
    // 0) and (0.75, 0), t = 0.5 leads to parameter 0.5, and the result is 0.125.
    float lo = 0.f, hi = 1.f;
    for (int i = 0; i < 30; ++i) {
        const float mid = 0.5f * (lo + hi);
        if (coord(curve.cx1, curve.cx2, mid) < t)
            lo = mid;
        else
            hi = mid;
    }
    return coord(curve.cy1, curve.cy2, 0.5f * (lo + hi));
}

// The keyed value at `time`: before the first key nothing is applied (false), after the last the last
// key holds.
bool sample(const std::vector<Key>& keys, float time, bool angle, float& x, float& y) {
    if (keys.empty() || time < keys.front().time) return false;
    // Finds the first key strictly later than time. The check above ensures a key before it, and
    // among keys of equal time the last one takes effect.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    if (next == keys.end()) {
        x = keys.back().x;
        y = keys.back().y;
        return true;
    }
    const Key& from = *(next - 1);
    const Key& to = *next;
    const float span = to.time - from.time;
    const float share = span > 0.f ? ease(from.curve, (time - from.time) / span) : 0.f;
    // From 350 to 10 degrees the difference is -340; it rounds to -1 turn, and removing that
    // leaves +20. An exact half turn flips its sign, so +180 becomes -180.
    float dx = to.x - from.x;
    // Rotations take the short way round, as the editors preview them.
    if (angle) dx -= std::round(dx / 360.f) * 360.f;
    x = from.x + dx * share;
    y = from.y + (to.y - from.y) * share;
    return true;
}

} // namespace

// The skeleton data is held by reference and must outlive the pose, with its bone count unchanged.
SkeletonPose::SkeletonPose(const SkeletonData& data) : data_(data), bones_(data.bones.size()) {
    setToSetupPose();
}

void SkeletonPose::setToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& setup = data_.bones[i];
        BonePose& pose = bones_[i];
        pose.x = setup.x;
        pose.y = setup.y;
        pose.rotation = setup.rotation;
        pose.scaleX = setup.scaleX;
        pose.scaleY = setup.scaleY;
    }
}

// Values are built from the setup pose, not the current one, so repeated calls do not accumulate.
// A channel with no value at this time keeps what it had, so call setToSetupPose first to drop the
// remains of another animation.
void SkeletonPose::apply(const Animation& animation, float time) {
    for (const BoneTimeline& timeline : animation.bones) {
        if (timeline.bone < 0 || static_cast<size_t>(timeline.bone) >= bones_.size()) continue;
        const BoneData& setup = data_.bones[static_cast<size_t>(timeline.bone)];
        BonePose& pose = bones_[static_cast<size_t>(timeline.bone)];
        float x = 0.f, y = 0.f;
        if (sample(timeline.rotate, time, true, x, y)) pose.rotation = setup.rotation + x;
        if (sample(timeline.translate, time, false, x, y)) {
            pose.x = setup.x + x;
            pose.y = setup.y + y;
        }
        // Scale keys multiply the setup scale, while rotation and translation are added to it.
        if (sample(timeline.scale, time, false, x, y)) {
            pose.scaleX = setup.scaleX * x;
            pose.scaleY = setup.scaleY * y;
        }
    }
}

// One forward pass is enough because parents precede their children, so the parent's world values
// are already fresh.
void SkeletonPose::updateWorldTransforms() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        BonePose& p = bones_[i];
        const float r = p.rotation * kDegToRad;
        // The columns are the bone's scaled x and y axes after rotation.
        const float la = std::cos(r) * p.scaleX, lb = -std::sin(r) * p.scaleY;
        const float lc = std::sin(r) * p.scaleX, ld = std::cos(r) * p.scaleY;
        const int parentIndex = data_.bones[i].parent;
        if (parentIndex < 0) {
            p.a = la;
            p.b = lb;
            p.c = lc;
            p.d = ld;
            p.worldX = p.x;
            p.worldY = p.y;
            continue;
        }
        const BonePose& q = bones_[static_cast<size_t>(parentIndex)];
        p.a = q.a * la + q.b * lc;
        p.b = q.a * lb + q.b * ld;
        p.c = q.c * la + q.d * lc;
        p.d = q.c * lb + q.d * ld;
        p.worldX = q.a * p.x + q.b * p.y + q.worldX;
        p.worldY = q.c * p.x + q.d * p.y + q.worldY;
    }
}

// The bone must already have its world transform.
Quad attachmentQuad(const RegionAttachment& att, const AtlasRegion& region, const BonePose& bone) {
    // The packed pixels sit inside the original picture, which the attachment stretches to its size.
    const float originalW = static_cast<float>(std::max(region.originalWidth, 1));
    const float originalH = static_cast<float>(std::max(region.originalHeight, 1));
    const float sx = att.width / originalW * att.scaleX;
    const float sy = att.height / originalH * att.scaleY;
    // Offsets count from the lower left of the unstripped picture, which is centred on the
    // attachment. At width 100, original width 100, offset 10 and packed width 60, left is -40 and
    // right is 20.
    const float left = -att.width / 2.f * att.scaleX + static_cast<float>(region.offsetX) * sx;
    const float bottom = -att.height / 2.f * att.scaleY + static_cast<float>(region.offsetY) * sy;
    const float right = left + static_cast<float>(region.width) * sx;
    const float top = bottom + static_cast<float>(region.height) * sy;
    // The corner order has to match RegionUVs, or the texture would appear turned or mirrored.
    const float lx[4] = {left, left, right, right};
    const float ly[4] = {bottom, top, top, bottom};
    const float r = att.rotation * kDegToRad;
    const float cosR = std::cos(r), sinR = std::sin(r);
    Quad quad;
    for (int i = 0; i < 4; ++i) {
        const float bx = lx[i] * cosR - ly[i] * sinR + att.x; // in bone space
        const float by = lx[i] * sinR + ly[i] * cosR + att.y;
        quad.x[i] = bone.a * bx + bone.b * by + bone.worldX;
        quad.y[i] = bone.c * bx + bone.d * by + bone.worldY;
    }
    return quad;
}

} // namespace eng::skeleton

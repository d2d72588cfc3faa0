#pragma once
// The setup of a skeleton as the common skeletal-animation JSON describes it: bones, slots, the default
// skin's region attachments and animations keyed on bone rotation, translation and scale.
// Angles are degrees counter-clockwise, y points up, as in the files.
#include <string>
#include <vector>

namespace eng::skeleton {

struct BoneData {
    std::string name;
    int parent = -1; // index into SkeletonData::bones, -1 for the root
    float length = 0.f;
    float x = 0.f, y = 0.f, rotation = 0.f, scaleX = 1.f, scaleY = 1.f;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment; // shown in the setup pose; empty for none
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
};

struct RegionAttachment {
    std::string name;   // the key in the skin
    std::string region; // atlas region it shows
    float x = 0.f, y = 0.f, rotation = 0.f, scaleX = 1.f, scaleY = 1.f;
    float width = 0.f, height = 0.f;
};

struct SkinEntry {
    int slot = 0;
    RegionAttachment attachment;
};

enum class CurveType { Linear, Stepped, Bezier };

// How a key eases into the next one. Bezier: control points of a cubic from (0,0) to (1,1).
struct Curve {
    CurveType type = CurveType::Linear;
    float cx1 = 0.f, cy1 = 0.f, cx2 = 1.f, cy2 = 1.f;
};

struct Key {
    float time = 0.f;
    float x = 0.f, y = 0.f; // rotate keys use x as the angle
    Curve curve;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<Key> rotate, translate, scale;
};

struct Animation {
    std::string name;
    float duration = 0.f; // time of the last key of any timeline
    std::vector<BoneTimeline> bones;
};

struct SkeletonData {
    std::vector<BoneData> bones; // parents come before their children
    std::vector<SlotData> slots; // in draw order
    std::vector<SkinEntry> skin; // the default skin
    std::vector<Animation> animations;

    const Animation* findAnimation(const std::string& name) const;
    const RegionAttachment* findAttachment(int slot, const std::string& name) const;
};

} // namespace eng::skeleton

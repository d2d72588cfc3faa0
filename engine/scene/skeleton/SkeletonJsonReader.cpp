/*
 * Turns skeleton JSON into a SkeletonData in one walk over the parsed tree: bones, slots, the
 * default skin, then animations. The order matters, because later sections refer to bones and
 * slots by name and are stored with indices; two name maps, filled as bones and slots are read, do
 * that translation. Small accessors supply defaults for absent members and throw on wrong types.
 * The first throw abandons the whole load, and the public function turns it into an error string.
 */
#include "engine/scene/skeleton/SkeletonJsonReader.h"

#include "engine/base/JsonText.h"
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace eng::skeleton {
namespace {

using Value = rapidjson::Value;

// Carries the message from the point of failure up to readSkeletonJson, which catches this type
// and no other.
struct Malformed {
    std::string what;
};

// The fallback covers an absent member only; one that is present with another type, null included,
// is an error.
float number(const Value& object, const char* key, float fallback) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return fallback;
    if (!it->value.IsNumber()) throw Malformed{std::string("\"") + key + "\" is not a number"};
    const float v = it->value.GetFloat();
    // A JSON number can be finite as a double and still too large for a float, such as 1e39, so
    // the check follows the narrowing.
    if (!std::isfinite(v)) throw Malformed{std::string("\"") + key + "\" is not finite"};
    return v;
}

std::string text(const Value& object, const char* key, const std::string& fallback = {}) {
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return fallback;
    if (!it->value.IsString()) throw Malformed{std::string("\"") + key + "\" is not a string"};
    return it->value.GetString();
}

// Fetches a container and checks its kind through the given predicate. An absent member yields a
// reference to one shared null value that outlives the call, so callers test IsNull() for
// "absent"; a null written in the file fails the predicate and throws.
const Value& member(const Value& object, const char* key, bool (Value::*is)() const, const char* kind) {
    static const Value none;
    auto it = object.FindMember(key);
    if (it == object.MemberEnd()) return none;
    if (!(it->value.*is)()) throw Malformed{std::string("\"") + key + "\" is not " + kind};
    return it->value;
}

// Bones and slots by name: a file may hold a chain of many thousands of bones, each naming its parent,
// so a search through the list for every name would cost the square of their number. A repeated name
// keeps its first index.
class NameIndex {
public:
    void add(const std::string& name, int index) { indices_.emplace(name, index); }
    int at(const std::string& name, const char* what) const {
        auto it = indices_.find(name);
        if (it == indices_.end()) throw Malformed{std::string("unknown ") + what + " \"" + name + "\""};
        return it->second;
    }

private:
    std::unordered_map<std::string, int> indices_;
};

// "ffffffff" -> r, g, b, a in 0..1.
void readColor(const std::string& hex, SlotData& slot) {
    // Without a colour the slot keeps its default, opaque white.
    if (hex.empty()) return;
    // std::stoi accepts signs and leading spaces and reports bad digits with its own exceptions,
    // which readSkeletonJson does not catch, so the digits are checked first.
    if (hex.size() != 8 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw Malformed{"bad colour \"" + hex + "\""};
    // Two digits per channel: in "ff8000ff", channel(1) reads "80", which is 128, and returns 128
    // / 255, about 0.5.
    auto channel = [&hex](int i) {
        return static_cast<float>(std::stoi(hex.substr(i * 2, 2), nullptr, 16)) / 255.f;
    };
    slot.r = channel(0);
    slot.g = channel(1);
    slot.b = channel(2);
    slot.a = channel(3);
}

// Version 4 writes bezier handles in absolute time and value; those keys are played linearly here.
Curve readCurve(const Value& key, bool absoluteHandles) {
    Curve curve;
    auto it = key.FindMember("curve");
    if (it == key.MemberEnd()) return curve;
    const Value& c = it->value;
    if (c.IsString()) {
        const std::string name = c.GetString();
        if (name == "stepped")
            curve.type = CurveType::Stepped;
        else if (name != "linear")
            throw Malformed{"unknown curve \"" + name + "\""};
    } else if (c.IsArray() && absoluteHandles) {
        // Returns before the length check below, so a version 4 array of any length is accepted
        // and stays linear.
        return curve;
    } else if (c.IsArray()) {
        if (c.Size() != 4) throw Malformed{"a curve needs four numbers"};
        for (const Value& v : c.GetArray())
            if (!v.IsNumber()) throw Malformed{"a curve needs four numbers"};
        curve = {CurveType::Bezier, c[0].GetFloat(), c[1].GetFloat(), c[2].GetFloat(), c[3].GetFloat()};
    } else if (c.IsNumber()) {
        // 3.8 writes the first control value inline and the rest as c2..c4.
        curve = {CurveType::Bezier, c.GetFloat(), number(key, "c2", 0.f), number(key, "c3", 1.f),
                 number(key, "c4", 1.f)};
    } else {
        throw Malformed{"bad curve"};
    }
    // Only the x handles are clamped: with both in 0..1 the curve's time never runs backwards. The
    // y handles may leave that range, which lets a value overshoot; a first handle of (1.2, 1.4)
    // becomes (1, 1.4).
    if (curve.type == CurveType::Bezier) {
        curve.cx1 = std::clamp(curve.cx1, 0.f, 1.f);
        curve.cx2 = std::clamp(curve.cx2, 0.f, 1.f);
    }
    return curve;
}

// Reads one channel of one bone. duration is shared by the channels of an animation and only
// grows: channels ending at 1.2 and 0.8 leave it at 1.2. fallback fills a missing x or y, so a
// scale key without them gets 1, not 0.
std::vector<Key> readKeys(const Value& keys, bool absoluteHandles, bool rotate, float positionScale,
                          float fallback, float& duration) {
    std::vector<Key> out;
    if (!keys.IsArray()) throw Malformed{"a timeline is not an array"};
    for (const Value& k : keys.GetArray()) {
        if (!k.IsObject()) throw Malformed{"a key is not an object"};
        Key key;
        key.time = number(k, "time", 0.f);
        if (key.time < 0.f) throw Malformed{"a key has a negative time"};
        // Equal times pass and keep their file order; 0.5 followed by 0.4 is refused.
        if (!out.empty() && key.time < out.back().time) throw Malformed{"keys are out of time order"};
        if (rotate) {
            // "angle" wins over "value", but the inner call runs first, so a malformed "value" is
            // an error even beside a good "angle".
            key.x = number(k, "angle", number(k, "value", 0.f));
        } else {
            key.x = number(k, "x", fallback) * positionScale;
            key.y = number(k, "y", fallback) * positionScale;
        }
        key.curve = readCurve(k, absoluteHandles);
        duration = std::max(duration, key.time);
        out.push_back(key);
    }
    return out;
}

// Appends one entry per region attachment, in file order. slotIndex must already be filled, since
// an unknown slot name throws.
void readSkinAttachments(const Value& slots, const NameIndex& slotIndex, SkeletonData& data, float scale) {
    if (!slots.IsObject()) throw Malformed{"a skin is not an object"};
    for (auto& slotEntry : slots.GetObject()) {
        const int slot = slotIndex.at(slotEntry.name.GetString(), "slot");
        if (!slotEntry.value.IsObject()) throw Malformed{"skin slot is not an object"};
        for (auto& attachmentEntry : slotEntry.value.GetObject()) {
            const Value& a = attachmentEntry.value;
            if (!a.IsObject()) throw Malformed{"an attachment is not an object"};
            // Meshes, bounding boxes and the like are not drawn by this runtime.
            if (text(a, "type", "region") != "region") continue;
            RegionAttachment region;
            region.name = attachmentEntry.name.GetString();
            // "path" wins over "name", which wins over the key: an attachment keyed "arm" with
            // only a "name" of "arm2" shows region "arm2", while region.name stays "arm".
            region.region = text(a, "path", text(a, "name", region.name));
            region.x = number(a, "x", 0.f) * scale;
            region.y = number(a, "y", 0.f) * scale;
            region.rotation = number(a, "rotation", 0.f);
            region.scaleX = number(a, "scaleX", 1.f);
            region.scaleY = number(a, "scaleY", 1.f);
            // The default size is scaled as well: at scale 0.5 a region without a width is 16
            // wide.
            region.width = number(a, "width", 32.f) * scale;
            region.height = number(a, "height", 32.f) * scale;
            data.skin.push_back({slot, region});
        }
    }
}

SkeletonData read(const Value& root, float scale) {
    if (!root.IsObject()) throw Malformed{"the document is not an object"};
    SkeletonData data;
    bool version4 = false;
    // Searching from position 0 tests the first character alone, so "3.4" does not count as
    // version 4. A missing header or "spine" member is read as the older layout.
    if (auto skeleton = root.FindMember("skeleton");
        skeleton != root.MemberEnd() && skeleton->value.IsObject())
        version4 = text(skeleton->value, "spine").rfind('4', 0) == 0;
    const Value& bones = member(root, "bones", &Value::IsArray, "an array");
    // IsNull() has to come first: an absent list is null, and Empty() may only be asked of an
    // array.
    if (bones.IsNull() || bones.Empty()) throw Malformed{"no bones"};
    NameIndex boneIndex;
    for (const Value& b : bones.GetArray()) {
        if (!b.IsObject()) throw Malformed{"a bone is not an object"};
        BoneData bone;
        bone.name = text(b, "name");
        // The empty string means "no parent" below, and a slot without a "bone" looks up the empty
        // name; refusing unnamed bones keeps both unambiguous.
        if (bone.name.empty()) throw Malformed{"a bone has no name"};
        const std::string parent = text(b, "parent");
        // The parent is looked up before this bone is indexed, so naming itself or a later bone
        // fails as unknown. This keeps parents ahead of their children. Only the first bone may
        // lack a parent, so the single root has index 0.
        if (!parent.empty())
            bone.parent = boneIndex.at(parent, "parent bone");
        else if (!data.bones.empty())
            throw Malformed{"bone \"" + bone.name + "\" has no parent"};
        bone.length = number(b, "length", 0.f) * scale;
        bone.x = number(b, "x", 0.f) * scale;
        bone.y = number(b, "y", 0.f) * scale;
        bone.rotation = number(b, "rotation", 0.f);
        bone.scaleX = number(b, "scaleX", 1.f);
        bone.scaleY = number(b, "scaleY", 1.f);
        // The size is the index push_back is about to fill, so this line must stay before it. A
        // bone with a repeated name still takes a place in the list, which keeps later indices
        // right.
        boneIndex.add(bone.name, static_cast<int>(data.bones.size()));
        data.bones.push_back(bone);
    }

    const Value& slots = member(root, "slots", &Value::IsArray, "an array");
    NameIndex slotIndex;
    // A skeleton without slots loads, but a default skin that names one then fails.
    if (!slots.IsNull()) {
        for (const Value& s : slots.GetArray()) {
            if (!s.IsObject()) throw Malformed{"a slot is not an object"};
            SlotData slot;
            slot.name = text(s, "name");
            slot.bone = boneIndex.at(text(s, "bone"), "slot bone");
            slot.attachment = text(s, "attachment");
            readColor(text(s, "color"), slot);
            slotIndex.add(slot.name, static_cast<int>(data.slots.size()));
            data.slots.push_back(slot);
        }
    }

    // Looked up directly because member() accepts a single kind, and skins come in two.
    auto skins = root.FindMember("skins");
    if (skins != root.MemberEnd()) {
        if (skins->value.IsObject()) { // 3.7 and older: { "default": { slot: { name: attachment } } }
            auto def = skins->value.FindMember("default");
            if (def != skins->value.MemberEnd()) readSkinAttachments(def->value, slotIndex, data, scale);
        } else if (skins->value.IsArray()) { // 3.8: [ { "name": "default", "attachments": {...} } ]
            for (const Value& skin : skins->value.GetArray()) {
                if (!skin.IsObject()) throw Malformed{"a skin is not an object"};
                // Other skins are skipped with their contents unchecked.
                if (text(skin, "name") != "default") continue;
                auto attachments = skin.FindMember("attachments");
                if (attachments != skin.MemberEnd())
                    readSkinAttachments(attachments->value, slotIndex, data, scale);
            }
        } else {
            throw Malformed{"\"skins\" is neither an object nor an array"};
        }
    }

    const Value& animations = member(root, "animations", &Value::IsObject, "an object");
    if (!animations.IsNull()) {
        for (auto& entry : animations.GetObject()) {
            Animation animation;
            animation.name = entry.name.GetString();
            if (!entry.value.IsObject())
                throw Malformed{"animation \"" + animation.name + "\" is not an object"};
            // An animation without bone timelines is kept, with a duration of 0.
            const Value& boneTimelines = member(entry.value, "bones", &Value::IsObject, "an object");
            if (!boneTimelines.IsNull()) {
                for (auto& timeline : boneTimelines.GetObject()) {
                    BoneTimeline t;
                    t.bone = boneIndex.at(timeline.name.GetString(), "animated bone");
                    if (!timeline.value.IsObject()) throw Malformed{"a bone timeline is not an object"};
                    for (auto& channel : timeline.value.GetObject()) {
                        // A channel with another name is left unread, so it neither fails the load
                        // nor lengthens the animation.
                        const std::string kind = channel.name.GetString();
                        if (kind == "rotate")
                            t.rotate = readKeys(channel.value, version4, true, 1.f, 0.f, animation.duration);
                        else if (kind == "translate")
                            t.translate =
                                readKeys(channel.value, version4, false, scale, 0.f, animation.duration);
                        else if (kind == "scale")
                            t.scale = readKeys(channel.value, version4, false, 1.f, 1.f, animation.duration);
                        // shear is not played by this runtime
                    }
                    animation.bones.push_back(std::move(t));
                }
            }
            data.animations.push_back(std::move(animation));
        }
    }
    return data;
}

} // namespace

SkeletonDataResult readSkeletonJson(std::string_view jsonText, float scale) {
    SkeletonDataResult result;
    rapidjson::Document doc;
    if (const std::string error = parseJsonText(doc, jsonText); !error.empty()) {
        result.error = "not JSON: " + error;
        return result;
    }
    try {
        // Assigned only once read() has returned, so a throw leaves data empty. Names are copied
        // into std::string, so the result does not depend on doc, which is destroyed on return.
        result.data = read(doc, scale);
    } catch (const Malformed& bad) {
        result.error = bad.what;
    }
    return result;
}

} // namespace eng::skeleton

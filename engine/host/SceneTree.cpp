/*
 * Builds one JSON text in memory from a node tree, walked depth first. writeSceneTree opens the
 * outer object, writes the frame figures and hands the root to writeNode, which writes one object
 * and calls itself for the children inside that object's array. One writer is passed by reference
 * all the way down, so keys, values and closing calls must stay in matching order at every level.
 */
#include "engine/host/SceneTree.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include "engine/host/JsonWriter.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace eng {
namespace {

using Writer = JsonWriter;

void pair(Writer& w, const char* key, float a, float b) {
    w.Key(key);
    w.StartArray();
    w.Double(a);
    w.Double(b);
    w.EndArray();
}

void string(Writer& w, const char* key, const std::string& value) {
    w.Key(key);
    // The explicit length keeps a value whole even if it holds a zero byte.
    w.String(value.c_str(), static_cast<rapidjson::SizeType>(value.size()));
}

void writeNode(Writer& w, const Node& node) {
    w.StartObject();
    string(w, "class", nodeClassName(node));
    string(w, "name", node.getName());
    w.Key("tag");
    w.Int(node.getTag());
    w.Key("picture");
    // A node that is not a Sprite and a sprite with an empty file name both give an empty string
    // here, so both get null and the key is still present.
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const std::string picture = sprite ? sprite->getTextureFileName() : std::string();
    if (!picture.empty()) {
        w.String(picture.c_str(), static_cast<rapidjson::SizeType>(picture.size()));
    } else {
        w.Null();
    }
    pair(w, "position", node.getPositionX(), node.getPositionY());
    const Size size = node.getContentSize();
    const Rect world = node.getNodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
    w.Key("bounds"); // the world bounding box: x, y of its lower left corner, width, height
    w.StartArray();
    w.Double(world.origin.x);
    w.Double(world.origin.y);
    w.Double(world.size.width);
    w.Double(world.size.height);
    w.EndArray();
    pair(w, "scale", node.getScaleX(), node.getScaleY());
    w.Key("rotation");
    w.Double(node.getRotation());
    w.Key("opacity");
    w.Int(node.getOpacity());
    w.Key("visible");
    w.Bool(node.isVisible());
    w.Key("z");
    w.Int(node.getLocalZOrder());
    w.Key("globalZ");
    w.Double(node.getGlobalZOrder());
    w.Key("actions");
    w.Uint64(node.getNumberOfRunningActions());
    w.Key("children");
    w.StartArray();
    // The recursion goes as deep as the tree does.
    for (const Node* child : node.getChildren())
        writeNode(w, *child);
    w.EndArray();
    w.EndObject();
}

} // namespace

std::string nodeClassName(const Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. On failure
    // the mangled name is returned instead; either way the text is copied into the std::string
    // before the buffer is freed.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : mangled;
}

std::string writeSceneTree(const Node* scene, const TreeFrame& frame) {
    rapidjson::StringBuffer out;
    Writer w(out);
    w.StartObject();
    w.Key("frame");
    w.StartObject();
    w.Key("drawCalls");
    w.Uint(frame.drawCalls);
    w.Key("quads");
    w.Uint(frame.quads);
    w.Key("frames");
    w.Uint64(frame.frames);
    w.Key("time");
    w.Double(frame.time);
    w.EndObject();
    w.Key("scene");
    if (scene) {
        writeNode(w, *scene);
    } else {
        w.Null();
    }
    w.EndObject();
    return std::string(out.GetString(), out.GetSize());
}

} // namespace eng

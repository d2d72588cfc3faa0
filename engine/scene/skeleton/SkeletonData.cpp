/*
 * Finds animations by name and attachments by slot and name with linear scans. The first match
 * wins, a miss gives null, and returned pointers last only while the vectors stay unchanged.
 */
#include "engine/scene/skeleton/SkeletonData.h"

namespace eng::skeleton {

const Animation* SkeletonData::findAnimation(const std::string& name) const {
    for (const Animation& animation : animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

const RegionAttachment* SkeletonData::findAttachment(int slot, const std::string& name) const {
    for (const SkinEntry& entry : skin)
        if (entry.slot == slot && entry.attachment.name == name) return &entry.attachment;
    return nullptr;
}

} // namespace eng::skeleton

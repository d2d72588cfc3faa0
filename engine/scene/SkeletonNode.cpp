/*
 * Plays and draws a skeleton made from a JSON description and a texture atlas. Loading fills the
 * data, the atlas, the pose and the list of page textures; a failed load leaves them empty, and
 * the other methods check for that. Each update advances the single animation track, which writes
 * into the pose. draw then turns each slot with a usable attachment into one textured quad, taking
 * bone placement from the pose and attachment and colour from the slot data.
 */
#include "engine/scene/SkeletonNode.h"

#include "engine/base/Log.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/skeleton/SkeletonJsonReader.h"

#include <cmath>

namespace eng {

// The node is returned whether or not loading worked. After a failure it is emptied: update and
// draw do nothing, animation queries find nothing, and setAnimation returns false.
SkeletonNode* SkeletonNode::createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                               float scale) {
    auto* node = createObject<SkeletonNode>();
    if (!node->load(jsonFile, atlasFile, scale)) {
        node->data_.reset();
        node->atlas_.reset();
        node->pose_.reset();
        node->pages_.clear();
    }
    return node;
}

// Both files are parsed into locals first, and the members are filled only when both are good. A
// page picture that cannot be found is logged but does not fail the load.
bool SkeletonNode::load(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    FileUtils* files = FileUtils::getInstance();
    const std::string jsonPath = files->fullPathForFilename(jsonFile);
    const std::string atlasPath = files->fullPathForFilename(atlasFile);
    if (jsonPath.empty() || atlasPath.empty()) {
        log("SkeletonNode: \"%s\" not found; the skeleton stays empty",
            (jsonPath.empty() ? jsonFile : atlasFile).c_str());
        return false;
    }
    skeleton::SkeletonDataResult json = skeleton::readSkeletonJson(files->getStringFromFile(jsonPath), scale);
    if (!json.data) {
        log("SkeletonNode: \"%s\" is malformed (%s); the skeleton stays empty", jsonFile.c_str(),
            json.error.c_str());
        return false;
    }
    skeleton::AtlasResult atlas = skeleton::readAtlas(files->getStringFromFile(atlasPath));
    if (!atlas.atlas) {
        log("SkeletonNode: \"%s\" is malformed (%s); the skeleton stays empty", atlasFile.c_str(),
            atlas.error.c_str());
        return false;
    }
    data_ = std::make_unique<skeleton::SkeletonData>(std::move(*json.data));
    atlas_ = std::make_unique<skeleton::Atlas>(std::move(*atlas.atlas));
    pose_ = std::make_unique<skeleton::SkeletonPose>(*data_);
    // Computed once here because draw may read the bones before any update has run.
    pose_->updateWorldTransforms();
    // Page pictures live beside the atlas.
    const size_t slash = atlasPath.find_last_of('/');
    // For "/a/b/hero.atlas" the folder is "/a/b"; a path without a slash gives an empty folder,
    // and the page name is then used as it stands.
    const std::string folder = slash == std::string::npos ? std::string() : atlasPath.substr(0, slash);
    for (const skeleton::AtlasPage& page : atlas_->pages) {
        std::string path = folder.empty() ? page.file : FileUtils::joinInside(folder, page.file);
        // Falls back to the general file lookup when the picture is not beside the atlas or its
        // name leads out of the folder.
        if (path.empty() || !files->isFileExist(path)) path = files->fullPathForFilename(page.file);
        Texture2D* texture = path.empty() ? nullptr : TextureCache::getInstance().addImage(path);
        if (!texture) log("SkeletonNode: atlas page \"%s\" not found", page.file.c_str());
        // A missing texture is stored as null rather than skipped, since draw finds textures by
        // the atlas page number and a gap would shift the later pages.
        pages_.emplace_back(texture);
    }
    track_.setCompletion([this](const std::string& name) {
        if (completeListener_) {
            // Called through a copy, because the listener may set another listener while it runs,
            // and that would destroy the function being executed.
            CompleteListener notify = completeListener_;
            notify(0, name);
        }
    });
    return true;
}

// Track 0 is the only one there is; another index, an empty node or an unknown name returns false
// with a log line.
bool SkeletonNode::setAnimation(int trackIndex, const std::string& name, bool loop) {
    if (trackIndex != 0 || !data_) {
        log("SkeletonNode: cannot play \"%s\" on track %d", name.c_str(), trackIndex);
        return false;
    }
    if (!track_.setAnimation(*data_, name, loop)) {
        log("SkeletonNode: no animation \"%s\"", name.c_str());
        return false;
    }
    return true;
}

void SkeletonNode::clearTracks() {
    track_.clear();
}

std::string SkeletonNode::getCurrentAnimation() const {
    return track_.animation() ? track_.animation()->name : std::string();
}

// An unknown name also gives 0, so use hasAnimation to tell it from an animation of zero length.
float SkeletonNode::getAnimationDuration(const std::string& name) const {
    const skeleton::Animation* animation = data_ ? data_->findAnimation(name) : nullptr;
    return animation ? animation->duration : 0.f;
}

bool SkeletonNode::hasAnimation(const std::string& name) const {
    return data_ && data_->findAnimation(name) != nullptr;
}

void SkeletonNode::onEnter() {
    Node::onEnter();
    // Updates are requested on entering, so the animation advances without the caller scheduling
    // anything.
    scheduleUpdate();
}

void SkeletonNode::update(float dt) {
    if (!pose_) return;
    RefPtr<SkeletonNode> keep(this); // the end listener may remove the node
    track_.update(dt, *pose_);
}

void SkeletonNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!pose_) return;
    const float opacity = static_cast<float>(getDisplayedOpacity()) / 255.f;
    const Color3B tint = getDisplayedColor();
    for (size_t s = 0; s < data_->slots.size(); ++s) {
        const skeleton::SlotData& slot = data_->slots[s];
        if (slot.attachment.empty()) continue;
        const skeleton::RegionAttachment* attachment =
            data_->findAttachment(static_cast<int>(s), slot.attachment);
        if (!attachment) continue;
        const skeleton::AtlasRegion* region = atlas_->findRegion(attachment->region);
        // Skips the slot when the region is unknown, its page number is out of range or the page
        // has no texture. The cast turns a negative page into a huge number, so the same range
        // test rejects it.
        if (!region || static_cast<size_t>(region->page) >= pages_.size() || !pages_[region->page]) continue;
        Texture2D* texture = pages_[region->page].get();
        const skeleton::AtlasPage& page = atlas_->pages[region->page];
        // The page size stated in the atlas comes first; the texture's own size serves only when
        // the atlas gives none.
        const int pageW = page.width > 0 ? page.width : texture->getPixelsWide();
        const int pageH = page.height > 0 ? page.height : texture->getPixelsHigh();
        const skeleton::RegionUVs uv = skeleton::regionUVs(*region, pageW, pageH);
        const skeleton::Quad corners =
            skeleton::attachmentQuad(*attachment, *region, pose_->bones()[static_cast<size_t>(slot.bone)]);
        // Slot alpha and node opacity are combined first and then multiplied into the colour, as
        // the premultiplied blend below needs. Slot alpha 0.5 at full opacity with slot red 1 and
        // tint red 200 gives red 100 and alpha 128 (127.5 rounded up). Slot values must stay
        // within 0..1 for the results to fit a byte.
        const float alpha = slot.a * opacity;
        Vertex colour;
        colour.r = static_cast<std::uint8_t>(std::lround(slot.r * alpha * static_cast<float>(tint.r)));
        colour.g = static_cast<std::uint8_t>(std::lround(slot.g * alpha * static_cast<float>(tint.g)));
        colour.b = static_cast<std::uint8_t>(std::lround(slot.b * alpha * static_cast<float>(tint.b)));
        colour.a = static_cast<std::uint8_t>(std::lround(alpha * 255.f));
        // Corners come bottom-left, top-left, top-right, bottom-right; the renderer wants bl, br, tl, tr.
        auto vertex = [&](int i) {
            Vertex v = colour;
            const Vec2 p = nodeToWorld.apply(Vec2(corners.x[i], corners.y[i]));
            v.x = p.x;
            v.y = p.y;
            v.u = uv.u[i];
            v.v = uv.v[i];
            return v;
        };
        Quad q{vertex(0), vertex(3), vertex(1), vertex(2)};
        renderer.addQuad(q, texture->getName(), BlendFunc::premultiplied(), getGlobalZOrder());
    }
}

} // namespace eng

// The henna paste view's scene: every part of the sprite table in its order and start state.
#include "game/levels/mehndi_makeup/Mahendi1.h"

#include <cstring>

#include "engine/scene/ParticleSystem.h"
#include "game/levels/common/TappingHint.h"
#include "game/levels/mehndi_makeup/MehndiSounds.h"
#include "game/shell/state/Globals.h"
#include "game/shell/ui/Helpers.h"

using namespace mahendi1;

namespace {

// The length test keeps the pointer inside the string: "MahendiLeaf.plist" has 17 characters, so
// the comparison starts at index 11. A bare ".plist" has 6 and gives false.
bool isParticleFile(const char* file) {
    const std::size_t n = std::strlen(file);
    return n > 6 && std::strcmp(file + n - 6, ".plist") == 0;
}

} // namespace

Mahendi1::Mahendi1() : LevelTemplate(LevelConfig{kAnchorK, true, mehndi::kDelaySounds}) {}

eng::Scene* Mahendi1::scene() {
    return createLevelScene<Mahendi1>();
}

Mahendi1* Mahendi1::create() {
    return createLevel<Mahendi1>();
}

// Null when the part is a particle system or has not been made yet.
eng::Sprite* Mahendi1::sprite(Part part) const {
    return dynamic_cast<eng::Sprite*>(parts_[part]);
}

eng::ParticleSystem* Mahendi1::particles(Part part) const {
    return dynamic_cast<eng::ParticleSystem*>(parts_[part]);
}

void Mahendi1::addDecor() {
    addParts(0, kLastDecorPart);
    SubView = 1;
}

void Mahendi1::addSprites() {
    // Continues at part 3, after the three decor parts; the tap hint and the tools looked up below
    // exist only after this call.
    addParts(kLastDecorPart + 1, kPartCount - 1);
    runTappingHint(sprite(kTapHint));
    for (int step = 1; step <= kStepCount; ++step)
        tools_[step] = sprite(kSteps[step].tool);
    setTools(tools_, kStepCount);
}

// A child finds its parent through parts_, so a parent's row must stand before the rows of its
// children and must already have been made when `first` is past it.
void Mahendi1::addParts(int first, int last) {
    for (int n = first; n <= last; ++n) {
        const SpritePart& row = kSprites[n];
        eng::Node* parent = row.parent == kLayer ? static_cast<eng::Node*>(this) : parts_[row.parent];
        eng::Vec2 at{row.at.x, row.at.y};
        float scale = row.scale;
        switch (row.place) {
        case Place::Stretched:
        case Place::OnLayer:
            at = onLayer(row.at);
            scale *= minscale;
            break;
        case Place::Anchored:
            at = modelAnchored(row.at);
            scale *= minscale;
            break;
        case Place::Centre:
            at = centreOf(parent) + at;
            break;
        case Place::Local:
            break;
        }
        eng::Node* node = nullptr;
        if (isParticleFile(row.file)) {
            auto* system = eng::ParticleSystem::create(row.file);
            system->setPosition(at);
            parent->addChild(system, row.z);
            system->stopSystem();
            node = system;
        } else {
            eng::Sprite* picture = CreatSprite(parent, row.file, at, scale, row.z);
            if (row.place == Place::Stretched) {
                // Replaces the uniform scale given to CreatSprite, so width and height follow the
                // screen separately.
                picture->setScaleX(scaleX);
                picture->setScaleY(scaleY);
            }
            node = picture;
        }
        node->setRotation(row.rotation);
        if (row.start == Start::Hidden) node->setVisible(false);
        // A Clear part stays visible at opacity 0, so a later fade or setOpacity alone brings it
        // in; a Hidden part needs setVisible or Show.
        if (row.start == Start::Clear) node->setOpacity(0);
        parts_[n] = node;
    }
}

/*
 * Plays a particle effect: a simulation owned by the node moves the particles, and the node draws
 * them as one batch of textured quads. The factories obtain a config and pass it to init, which
 * creates the simulation and looks for a texture. Entering the tree schedules update, which steps
 * the simulation with a reference position; draw then combines birth positions and offsets into
 * world corners. Both must read the position type the same way. Without a readable description
 * there is no simulation, and the methods treat the system as empty.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/files/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/particle/EmbeddedPicture.h"
#include "engine/scene/particle/ParticleConfigReader.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace eng {
namespace {

// Stretches 0 to 1 onto -1 to 1, so 0.25 becomes -0.5. The simulation gets this function as its
// source of chance.
float randomMinus1To1() {
    return random::unit() * 2.f - 1.f;
}

// The texture next to the description file, else by its name in the resource folders.
std::string texturePath(const std::string& descriptionPath, const std::string& textureName) {
    if (textureName.empty()) return {};
    FileUtils* files = FileUtils::getInstance();
    const size_t slash = descriptionPath.find_last_of('/');
    // For "effects/fire.plist" and "fire.png" this tries "effects/fire.png" first. A description
    // path without a slash goes straight to the resource folders.
    if (slash != std::string::npos) {
        const std::string beside = FileUtils::joinInside(descriptionPath.substr(0, slash), textureName);
        if (!beside.empty() && files->isFileExist(beside)) return beside;
    }
    return files->fullPathForFilename(textureName);
}

// The picture carried inside the description, made a texture under a key of its own.
Texture2D* embeddedTexture(const particle::ParticleConfig& config, const std::string& source) {
    if (config.textureImageData.empty()) return nullptr;
    // The key comes from the picture data, so systems carrying the same picture share one texture,
    // and the lookup below saves decoding it again.
    const std::string key =
        "particle picture " + std::to_string(std::hash<std::string>{}(config.textureImageData));
    if (Texture2D* cached = TextureCache::getInstance().getTextureForKey(key)) return cached;
    std::string error;
    // Far above any particle picture; a packed stream that unpacks beyond it is refused.
    constexpr std::size_t kMaxPictureBytes = 16u << 20;
    auto bytes = particle::decodeEmbeddedPicture(config.textureImageData, kMaxPictureBytes, error);
    Image image;
    // Both steps report into the same string, and the test of bytes comes first so that a failed
    // decode is not read.
    if (!bytes || !image.initWithData(bytes->data(), bytes->size(), &error)) {
        log("ParticleSystem: the picture inside \"%s\" cannot be used (%s)", source.c_str(), error.c_str());
        return nullptr;
    }
    return TextureCache::getInstance().addImage(image, key);
}

} // namespace

// A missing or malformed file is logged and still gives a node, one that can be placed in the tree
// but draws nothing.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = createObject<ParticleSystem>();
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(plistFile);
    if (path.empty()) {
        log("ParticleSystem: \"%s\" not found; the system stays empty", plistFile.c_str());
        return system;
    }
    particle::ParticleConfigResult read = particle::readParticleConfig(files->getStringFromFile(path));
    if (!read.config) {
        log("ParticleSystem: \"%s\" is malformed (%s); the system stays empty", plistFile.c_str(),
            read.error.c_str());
        return system;
    }
    system->init(*read.config, texturePath(path, read.config->textureFileName), path);
    return system;
}

// There is no description file to look beside, so the texture is sought in the resource folders
// alone. The last argument just names the source in log messages.
ParticleSystem* ParticleSystem::createWithConfig(const particle::ParticleConfig& config) {
    auto* system = createObject<ParticleSystem>();
    system->init(config, FileUtils::getInstance()->fullPathForFilename(config.textureFileName),
                 "particle config");
    return system;
}

bool ParticleSystem::init(const particle::ParticleConfig& config, const std::string& textureFile,
                          const std::string& source) {
    simulation_ = std::make_unique<particle::ParticleSimulation>(config, randomMinus1To1);
    setPosition(config.sourcePositionX, config.sourcePositionY);
    // Textures hold premultiplied alpha and so do the particles' colours: a source factor of
    // SRC_ALPHA would apply alpha twice.
    blend_.src = config.blendSource == GL_SRC_ALPHA ? GL_ONE : static_cast<GLenum>(config.blendSource);
    blend_.dst = static_cast<GLenum>(config.blendDestination);
    // The file is tried first, then the embedded picture. If both fail, texture_ stays null and
    // draw uses the renderer's white texture.
    if (!textureFile.empty()) texture_ = TextureCache::getInstance().addImage(textureFile);
    if (!texture_) texture_ = embeddedTexture(config, source);
    if (!texture_)
        log("ParticleSystem: no texture \"%s\"; particles are drawn as plain squares",
            config.textureFileName.c_str());
    return true;
}

void ParticleSystem::stopSystem() {
    if (simulation_) simulation_->stop();
}

void ParticleSystem::resetSystem() {
    if (simulation_) simulation_->reset();
}

bool ParticleSystem::isActive() const {
    return simulation_ && simulation_->isActive();
}

std::size_t ParticleSystem::getParticleCount() const {
    return simulation_ ? simulation_->particles().size() : 0;
}

// The configured limit, not the number alive now, which getParticleCount gives.
int ParticleSystem::getTotalParticles() const {
    return simulation_ ? simulation_->config().maxParticles : 0;
}

float ParticleSystem::getDuration() const {
    return simulation_ ? simulation_->config().duration : 0.f;
}

ParticleSystem::PositionType ParticleSystem::getPositionType() const {
    return simulation_ ? simulation_->config().positionType : PositionType::Free;
}

void ParticleSystem::setPositionType(PositionType type) {
    if (!simulation_) return;
    // The config is copied before the simulation that holds it is replaced. Living particles are
    // dropped, since their birth positions were recorded in the space of the old type.
    particle::ParticleConfig config = simulation_->config();
    config.positionType = type;
    simulation_ = std::make_unique<particle::ParticleSimulation>(config, randomMinus1To1);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Comes after Node::onEnter, which marks the node as running, so the update is added unpaused.
    scheduleUpdate();
}

// Gives the emitter's place in the space that draw expects for birth positions: the world for free
// particles, the parent for relative ones. Grouped particles move with the node and need none,
// hence zero.
Vec2 ParticleSystem::referencePosition() const {
    switch (getPositionType()) {
    case PositionType::Free:
        return convertToWorldSpace(Vec2::ZERO);
    case PositionType::Relative:
        return getPosition();
    case PositionType::Grouped:
        break;
    }
    return Vec2::ZERO;
}

void ParticleSystem::update(float dt) {
    if (!simulation_) return;
    const Vec2 reference = referencePosition();
    simulation_->update(dt, reference.x, reference.y);
    // Removal may release the last reference to this node, so it has to stay the final step and no
    // member may be used after it.
    if (autoRemoveOnFinish_ && simulation_->isFinished() && getParent()) {
        unscheduleUpdate();
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!simulation_ || simulation_->particles().empty()) return;
    // Where particle offsets are measured from: the emitter itself (grouped), the emitter's position at
    // birth in the parent (relative) or in the world (free).
    const PositionType type = getPositionType();
    AffineTransform parentToWorld = nodeToWorld;
    if (type == PositionType::Relative) {
        // The node's world transform is the parent's times its own, so multiplying by the inverse
        // of its own on the right leaves the parent's. A scale of 0 has no inverse, and nothing is
        // drawn.
        auto parentFromNode = getNodeToParentTransform().inverted();
        if (!parentFromNode) return;
        parentToWorld = nodeToWorld * *parentFromNode;
    }
    // Has no translation: it turns and scales offsets without moving them by the node's position.
    const AffineTransform linear{nodeToWorld.a, nodeToWorld.b, nodeToWorld.c, nodeToWorld.d, 0.f, 0.f};
    const std::uint8_t opacity = getDisplayedOpacity();
    const GLuint textureName = texture_ ? texture_->getName() : renderer.whiteTexture();
    constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

    std::vector<Quad> quads;
    quads.reserve(simulation_->particles().size());
    for (const particle::Particle& p : simulation_->particles()) {
        Vec2 centre;
        switch (type) {
        case PositionType::Grouped:
            centre = nodeToWorld.apply(Vec2(p.x, p.y));
            break;
        case PositionType::Relative:
            // The difference of the two transformed points is the offset with the node's scale and
            // rotation but without its position. At position (50, 0) and scale 2, the offset (3,
            // 4) becomes (56, 8) - (50, 0) = (6, 8); a birth position of (10, 0) then gives (16,
            // 8) in the parent.
            centre = parentToWorld.apply(Vec2(p.startX, p.startY) +
                                         getNodeToParentTransform().apply(Vec2(p.x, p.y)) -
                                         getNodeToParentTransform().apply(Vec2::ZERO));
            break;
        case PositionType::Free:
            // The birth position is already in world space, so particles stay behind when the
            // emitter moves on. Its current scale and rotation still act on the offset.
            centre = Vec2(p.startX, p.startY) + linear.apply(Vec2(p.x, p.y));
            break;
        }
        const float half = p.size * 0.5f;
        const float r = p.rotation * kDegToRad; // clockwise
        const float cosR = std::cos(r), sinR = std::sin(r);
        auto corner = [&](Vertex& v, float ox, float oy, float u, float tv) {
            // At 90 degrees the corner offset (0, 1) becomes (1, 0): with y up, the top turns to
            // the right.
            const Vec2 turned(ox * cosR + oy * sinR, -ox * sinR + oy * cosR);
            const Vec2 world = centre + linear.apply(turned);
            v.x = world.x;
            v.y = world.y;
            // Colours are multiplied by the final alpha to match the premultiplied blending. Alpha
            // 0.5 at node opacity 128 gives about 0.251, so a red of 1 is stored as 64, and so is
            // the alpha.
            const float alpha = p.color.a * static_cast<float>(opacity) / 255.f;
            v.r = static_cast<std::uint8_t>(std::lround(p.color.r * alpha * 255.f));
            v.g = static_cast<std::uint8_t>(std::lround(p.color.g * alpha * 255.f));
            v.b = static_cast<std::uint8_t>(std::lround(p.color.b * alpha * 255.f));
            v.a = static_cast<std::uint8_t>(std::lround(alpha * 255.f));
            v.u = u;
            v.v = tv;
        };
        Quad q;
        // The bottom corners take v = 1 and the top ones v = 0, as v runs down the picture.
        corner(q.bl, -half, -half, 0.f, 1.f);
        corner(q.br, half, -half, 1.f, 1.f);
        corner(q.tl, -half, half, 0.f, 0.f);
        corner(q.tr, half, half, 1.f, 0.f);
        quads.push_back(q);
    }
    renderer.addQuads(quads.data(), quads.size(), textureName, blend_, getGlobalZOrder());
}

} // namespace eng

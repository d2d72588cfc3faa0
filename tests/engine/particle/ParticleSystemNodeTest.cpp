// Particle system nodes in a running scene on the headless screen.
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystem.h"

#include "tests/engine/support/FixtureFile.h"
#include "tests/engine/support/PackedText.h"
#include "tests/engine/support/SceneOnScreen.h"

#include <fstream>
#include <iterator>

using namespace eng;
using veil_test::NearPixel;
using veil_test::Pixel;

namespace {

// Still, long-lived red squares of 10 points, emitted 100 a second up to `count`.
particle::ParticleConfig stillSquares(int count, particle::PositionType type) {
    // Fields not set here keep the defaults of ParticleConfig.
    particle::ParticleConfig c;
    c.maxParticles = count;
    // At 60 frames a second this is about 1.67 births a frame, so a cap of 5 is reached after some
    // three frames.
    c.emissionRate = 100.f;
    // Longer than any test here runs, so a count that falls cannot be put down to old age.
    c.life = 10.f;
    c.startSize = c.endSize = 10.f;
    c.startColor = c.endColor = {1.f, 0.f, 0.f, 1.f};
    c.positionType = type;
    // White leaves the start colour as it is; the file must be on disk before a system is made
    // from this config.
    c.textureFileName = "white.png";
    return c;
}

class ParticleSystemNodeTest : public veil_test::SceneOnScreen {
protected:
    // Both pictures exist before a test body runs: stillSquares names white.png and burst.plist
    // names spark.png.
    void SetUp() override {
        SceneOnScreen::SetUp();
        veil_test::writeSolidPicture(dir, "white.png", 4, 4, {255, 255, 255, 255});
        veil_test::writeSolidPicture(dir, "spark.png", 4, 4, {255, 255, 255, 255});
        copyFixture("particle/burst.plist", "burst.plist");
    }
};

} // namespace

TEST_F(ParticleSystemNodeTest, ADesignerFileGivesARunningSystem) {
    ParticleSystem* burst = ParticleSystem::create("burst.plist");
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->isEmpty());
    EXPECT_NE(burst->getTexture(), nullptr); // "spark.png" beside the file
    // This and the values below are written in burst.plist, so a change to that fixture has to be
    // followed here.
    EXPECT_EQ(burst->getTotalParticles(), 40);
    EXPECT_FLOAT_EQ(burst->getDuration(), 0.25f);
    EXPECT_EQ(burst->getPositionType(), ParticleSystem::PositionType::Grouped);
    EXPECT_EQ(burst->getPosition(), Vec2(160, 240)); // the designer's source position
    // (SRC_ALPHA, ONE) in the file; our colours are premultiplied, so the source factor becomes ONE.
    EXPECT_EQ(burst->getBlendFunc().src, static_cast<GLenum>(GL_ONE));
    EXPECT_EQ(burst->getBlendFunc().dst, static_cast<GLenum>(GL_ONE));
    scene->addChild(burst);
    frames(6);
    // Six frames are 0.1 s of the 0.25 s emission, which is why the system still counts as active.
    EXPECT_GT(burst->getParticleCount(), 3u);
    EXPECT_TRUE(burst->isActive());
}

TEST_F(ParticleSystemNodeTest, AFiniteSystemLeavesItsParentWhenItsLastParticleDies) {
    ParticleSystem* burst = ParticleSystem::create("burst.plist");
    // A holder between scene and system shows that the system leaves its direct parent, wherever
    // that sits in the tree.
    auto* holder = Node::create();
    scene->addChild(holder);
    holder->addChild(burst);
    // Leaving the parent drops the parent's reference; this one keeps the node alive so that
    // getParent() can still be asked.
    RefPtr<ParticleSystem> watch(burst);
    frames(30); // 0.5 s: emission over, particles still alive
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->getParent(), holder);
    // 90 frames in all make 1.5 s, past the latest possible death at about 1.27 s.
    frames(60); // every particle lives at most 1 s, the last born by 0.27 s
    EXPECT_EQ(burst->getParent(), nullptr);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemNodeTest, AutoRemovalCanBeSwitchedOffAndStoppingByHandNeverRemoves) {
    ParticleSystem* kept = ParticleSystem::create("burst.plist");
    // Without this the system would take itself out of the scene, as the test above shows.
    kept->setAutoRemoveOnFinish(false);
    ParticleSystem* shower = ParticleSystem::createWithConfig(stillSquares(5, particle::PositionType::Free));
    scene->addChild(kept);
    scene->addChild(shower);
    // 0.33 s: the burst has ended its emission by itself and the shower has long been at its cap
    // of 5.
    frames(20);
    shower->stopSystem();
    EXPECT_FALSE(shower->isActive());
    // 110 frames are about 1.8 s, enough for each burst particle to die but not for the shower's,
    // which live 10 s.
    frames(90);
    EXPECT_EQ(kept->getParent(), scene);
    EXPECT_EQ(kept->getParticleCount(), 0u);
    EXPECT_EQ(shower->getParent(), scene);
    EXPECT_EQ(shower->getParticleCount(), 5u); // long lives; stopping only ends emission
    // A reset drops the living particles at once, then emission starts afresh, even after a stop
    // by hand.
    shower->resetSystem();
    EXPECT_EQ(shower->getParticleCount(), 0u);
    frames(3);
    EXPECT_TRUE(shower->isActive());
    EXPECT_GT(shower->getParticleCount(), 0u);
}

TEST_F(ParticleSystemNodeTest, MalformedOrMissingFilesGiveAnEmptyHarmlessNode) {
    // The value is no number and the plist element is never closed; missing.plist is simply not
    // written.
    writeFile("broken.plist", "<plist><dict><key>maxParticles</key><real>ten</real></dict>");
    for (const char* name : {"broken.plist", "missing.plist"}) {
        ParticleSystem* empty = ParticleSystem::create(name);
        // Failure shows as an empty node and a log line naming the file, not as a null pointer.
        ASSERT_NE(empty, nullptr) << name;
        EXPECT_TRUE(empty->isEmpty());
        EXPECT_TRUE(logged(name)) << name;
        scene->addChild(empty);
        // Puts the node where the pixel is read at the end, so that a stray particle would be
        // seen.
        empty->setPosition(32, 32);
        empty->stopSystem();
        empty->resetSystem();
        frames(5);
        EXPECT_EQ(empty->getParticleCount(), 0u);
        EXPECT_EQ(empty->getParent(), scene); // it has no end to reach, so it stays
    }
    EXPECT_THAT(at(32, 32), NearPixel(Pixel{0, 0, 0, 255}, 0));
}

TEST_F(ParticleSystemNodeTest, KeepsRunningWhileParkedOffScreenOrHidden) {
    ParticleSystem* spray = ParticleSystem::createWithConfig(stillSquares(50, particle::PositionType::Free));
    scene->addChild(spray);
    // Far beyond the right edge; hidden as well, so neither reason for not drawing may stop the
    // simulation.
    spray->setPosition(7150, 200);
    spray->setVisible(false);
    frames(12);
    // 12 frames at 100 a second give 20 births; 18 leaves room for one frame that adds none. The
    // cap of 50 is not reached.
    EXPECT_GE(spray->getParticleCount(), 18u);
}

TEST_F(ParticleSystemNodeTest, DrawsItsParticlesWhereThePositionTypeSays) {
    struct Case {
        particle::PositionType type;
        // A free particle stays where it was born when the node moves; a grouped one goes along
        // with the node.
        Pixel atBirthPlace, atNewPlace;
    } cases[] = {
        {particle::PositionType::Free, {255, 0, 0, 255}, {0, 0, 0, 255}},
        {particle::PositionType::Grouped, {0, 0, 0, 255}, {255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        // With a cap of one, no second particle can be born at the new place and colour both
        // spots.
        ParticleSystem* system = ParticleSystem::createWithConfig(stillSquares(1, c.type));
        scene->addChild(system);
        system->setPosition(15, 32);
        frames(2);
        // The particle has to be born before the move, or both types would show it at the new
        // place.
        ASSERT_EQ(system->getParticleCount(), 1u);
        system->setPosition(48, 32);
        frames(1);
        EXPECT_THAT(at(15, 32), NearPixel(c.atBirthPlace, 2)) << static_cast<int>(c.type);
        EXPECT_THAT(at(48, 32), NearPixel(c.atNewPlace, 2)) << static_cast<int>(c.type);
        EXPECT_THAT(at(15, 40), NearPixel(Pixel{0, 0, 0, 255}, 0)); // 10-point squares
        // Otherwise the free particle's red square would still be at (15, 32) when the grouped
        // case expects black there.
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemNodeTest, ScaleSizesTheParticlesAndGlobalZDrawsThemOverTheRest) {
    ParticleSystem* system =
        ParticleSystem::createWithConfig(stillSquares(1, particle::PositionType::Grouped));
    system->setPosition(32, 32);
    // Unequal factors tell the axes apart: half sizes become 10 and 15, so 13 up is inside, while
    // 12 across and 17 up are outside.
    system->setScale(2.f, 3.f); // 20 x 30 points
    // Without it the opaque cover, added later, would hide the particles.
    system->setGlobalZOrder(1);
    scene->addChild(system);
    auto* cover = LayerColor::create(Color4B(0, 0, 255, 255), 64, 64);
    scene->addChild(cover); // drawn after the particles in tree order
    frames(2);
    EXPECT_THAT(at(32 + 8, 32 + 13), NearPixel(Pixel{255, 0, 0, 255}, 2));
    EXPECT_THAT(at(32 + 12, 32), NearPixel(Pixel{0, 0, 255, 255}, 0));
    EXPECT_THAT(at(32, 32 + 17), NearPixel(Pixel{0, 0, 255, 255}, 0));
}

TEST_F(ParticleSystemNodeTest, APictureCarriedInsideTheFileStandsInForAMissingOne) {
    // The file names "spark.png", which is not there, and carries a green picture packed inside.
    std::filesystem::remove(dir.file("spark.png"));
    // Written only to get the bytes of a real PNG; the plist does not name this file.
    const std::string png = veil_test::writeSolidPicture(dir, "inside.png", 4, 4, {0, 255, 0, 255});
    std::ifstream in(png, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::string text = veil_test::readFixture("particle/burst.plist");
    // The match needs the fixture's exact newline and tab between key and value.
    const std::string from = "<key>textureImageData</key>\n\t<string>";
    // An offset just past the opening tag; in this test the name hides the fixture's pixel reader
    // at().
    const size_t at = text.find(from) + from.size();
    // Gzip first, then base64. Only text from the offset on changes, so the offset can be used
    // again below.
    text.replace(at, text.find("</string>", at) - at, veil_test::base64(veil_test::gzipPacked(bytes)));
    writeFile("inside.plist", text);
    ParticleSystem* system = ParticleSystem::create("inside.plist");
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 4);
    // A broken packed picture falls back to plain squares, with a line in the log.
    text.replace(at, 8, "@@@@@@@@");
    writeFile("broken-inside.plist", text);
    ParticleSystem* plain = ParticleSystem::create("broken-inside.plist");
    // Not empty, unlike a malformed plist: the settings were read and only the picture is lost.
    EXPECT_FALSE(plain->isEmpty());
    EXPECT_EQ(plain->getTexture(), nullptr);
    EXPECT_TRUE(logged("broken-inside.plist"));
}

TEST_F(ParticleSystemNodeTest, RotationTurnsTheWholeSystemClockwise) {
    // Radius mode without motion: one particle fixed 20 points left of the emitter.
    particle::ParticleConfig c = stillSquares(1, particle::PositionType::Grouped);
    c.mode = particle::EmitterMode::Radius;
    c.startRadius = 20.f;
    c.endRadius = -1.f;
    // Squares 6 wide around a point 20 away stay clear of the emitter, so the old and new places
    // do not overlap.
    c.startSize = c.endSize = 6.f;
    ParticleSystem* system = ParticleSystem::createWithConfig(c);
    system->setPosition(32, 32);
    scene->addChild(system);
    frames(2);
    // 32 - 20 = 12, at the emitter's height.
    EXPECT_THAT(at(12, 32), NearPixel(Pixel{255, 0, 0, 255}, 2));
    system->setRotation(90.f);
    frames(1);
    EXPECT_THAT(at(12, 32), NearPixel(Pixel{0, 0, 0, 255}, 0));
    // With y pointing up, a clockwise quarter turn takes left (-20, 0) to up (0, 20); the other
    // way round it would land at (32, 12).
    EXPECT_THAT(at(32, 52), NearPixel(Pixel{255, 0, 0, 255}, 2));
}

/*
 * Reads skeletons and atlases from fixtures and inline text, then poses and plays them, comparing
 * the results with positions worked out by hand. Most pose tests follow one clock: a dial (bone 1)
 * carries a hand (bone 2) whose tip is bone 3. Applying an animation sets the bones' local values,
 * and updating the world transforms then derives the positions that the tests and the region
 * corners use. A track does both steps itself, while it advances time and reports each end.
 */
#include "engine/scene/skeleton/AnimationTrack.h"
#include "engine/scene/skeleton/Atlas.h"
#include "engine/scene/skeleton/SkeletonJsonReader.h"
#include "engine/scene/skeleton/SkeletonPose.h"

#include "tests/engine/support/FixtureFile.h"
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace eng::skeleton;

namespace {

std::string readFixture(const char* name) {
    return veil_test::readFixture(std::string("skeleton/") + name);
}

SkeletonData clockSkeleton() {
    SkeletonDataResult read = readSkeletonJson(readFixture("clock.json"));
    EXPECT_TRUE(read.data) << read.error;
    // A failed read is recorded as a test failure and yields empty data, so callers that index
    // into the result should check its size first.
    return read.data.value_or(SkeletonData{});
}

Atlas clockAtlas() {
    AtlasResult read = readAtlas(readFixture("clock.atlas"));
    EXPECT_TRUE(read.atlas) << read.error;
    return read.atlas.value_or(Atlas{});
}

// World position of the clock hand's tip (bone 3) at a time of an animation.
void tipAt(const SkeletonData& data, const char* animation, float time, float& x, float& y) {
    // A new pose per call keeps one sampled time from affecting the next. The animation name must
    // exist in the data, since the lookup result is dereferenced unchecked.
    SkeletonPose pose(data);
    pose.apply(*data.findAnimation(animation), time);
    // World positions are derived from the local values that apply has just set, so this has to
    // come between apply and reading worldX and worldY.
    pose.updateWorldTransforms();
    x = pose.bones()[3].worldX;
    y = pose.bones()[3].worldY;
}

} // namespace

TEST(SkeletonJsonReader, ReadsBonesSlotsSkinAndAnimations) {
    SkeletonData data = clockSkeleton();
    ASSERT_EQ(data.bones.size(), 4u);
    EXPECT_EQ(data.bones[0].parent, -1);
    EXPECT_EQ(data.bones[2].name, "hand");
    EXPECT_EQ(data.bones[2].parent, 1);
    EXPECT_FLOAT_EQ(data.bones[2].length, 40.f);
    EXPECT_FLOAT_EQ(data.bones[2].rotation, 90.f);
    EXPECT_FLOAT_EQ(data.bones[1].scaleX, 2.f);
    ASSERT_EQ(data.slots.size(), 3u);
    EXPECT_EQ(data.slots[1].bone, 2);
    EXPECT_EQ(data.slots[1].attachment, "clock_hand");
    EXPECT_FLOAT_EQ(data.slots[1].g, 0.f);
    EXPECT_FLOAT_EQ(data.slots[1].a, 1.f);
    EXPECT_TRUE(data.slots[2].attachment.empty());
    ASSERT_EQ(data.skin.size(), 2u); // the bounding box is not a picture
    const RegionAttachment* hand = data.findAttachment(1, "clock_hand");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->region, "hand_region");
    // The picture is turned by -90 against a bone turned by 90, so in the setup pose it stands
    // upright: 90 - 90 = 0.
    EXPECT_FLOAT_EQ(hand->rotation, -90.f);
    EXPECT_EQ(data.findAttachment(0, "clock_face")->region, "clock_face");
    ASSERT_TRUE(data.findAnimation("clock_1"));
    EXPECT_FLOAT_EQ(data.findAnimation("clock_1")->duration, 4.f);
    EXPECT_FLOAT_EQ(data.findAnimation("clock_2")->duration, 0.5f);
    EXPECT_FALSE(data.findAnimation("clock_3"));
}

TEST(SkeletonJsonReader, ReadsTheOlderSkinLayoutAndAppliesTheSkeletonScale) {
    // Here skins is an object keyed by skin name, then slot, then attachment.
    const char* json =
        R"({"bones":[{"name":"root","x":10}],"slots":[{"name":"s","bone":"root","attachment":"a"}],
        "skins":{"default":{"s":{"a":{"width":20,"height":10,"x":3}}}}})";
    // The scale applies to lengths and offsets of bones and attachments alike: at 0.5 the bone's x
    // goes from 10 to 5 and the picture's width from 20 to 10.
    SkeletonDataResult read = readSkeletonJson(json, 0.5f);
    ASSERT_TRUE(read.data) << read.error;
    EXPECT_FLOAT_EQ(read.data->bones[0].x, 5.f);
    ASSERT_TRUE(read.data->findAttachment(0, "a"));
    EXPECT_FLOAT_EQ(read.data->findAttachment(0, "a")->width, 10.f);
    EXPECT_FLOAT_EQ(read.data->findAttachment(0, "a")->x, 1.5f);
}

TEST(SkeletonJsonReader, VersionFourBezierHandlesArePlayedLinearly) {
    // Version 4 curves give their handles as absolute times and values, four numbers per channel,
    // so translate has eight. The handle values lie far from a straight line to tell the two
    // behaviours apart: easing the rotation would give 0.375 * 360 + 0.125 * 90 = 146.25 at half
    // time, while linear play gives 45.
    const char* json = R"({"skeleton":{"spine":"4.1.17"},"bones":[{"name":"root"}],
        "animations":{"a":{"bones":{"root":{
          "rotate":[{"value":0,"curve":[0.3,0,0.7,360]},{"time":1,"value":90}],
          "translate":[{"x":0,"y":0,"curve":[0.3,0,0.7,10,0.3,0,0.7,20]},{"time":1,"x":10,"y":20}]}}}}})";
    SkeletonDataResult read = readSkeletonJson(json);
    ASSERT_TRUE(read.data) << read.error;
    SkeletonPose pose(*read.data);
    pose.apply(read.data->animations[0], 0.5f);
    EXPECT_NEAR(pose.bones()[0].rotation, 45.f, 1e-3f);
    EXPECT_NEAR(pose.bones()[0].x, 5.f, 1e-3f);
    EXPECT_NEAR(pose.bones()[0].y, 10.f, 1e-3f);
}

TEST(SkeletonJsonReader, MalformedSkeletonsAreErrorsWithoutData) {
    // Apart from the first few, which have no usable document or bone list, each case breaks one
    // rule: a reference to an unknown bone or slot, a second bone without a parent, a value of the
    // wrong type, key times that run backwards, an unknown curve name, or a timeline that is not
    // an array.
    const char* cases[] = {
        "",
        "{ not json",
        "[1, 2]",
        R"({"bones":[]})",
        R"({"slots":[]})",
        R"({"bones":[{"name":"root"},{"name":"arm","parent":"nobody"}]})",
        R"({"bones":[{"name":"root"},{"name":"orphan"}]})",
        R"({"bones":[{"name":"root","x":"left"}]})",
        R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"ghost"}]})",
        R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","color":"red"}]})",
        R"({"bones":[{"name":"root"}],"skins":{"default":{"ghost":{}}}})",
        R"({"bones":[{"name":"root"}],"animations":{"a":{"bones":{"ghost":{}}}}})",
        R"({"bones":[{"name":"root"}],"animations":{"a":{"bones":{"root":{"rotate":[{"time":2},{"time":1}]}}}}})",
        R"({"bones":[{"name":"root"}],"animations":{"a":{"bones":{"root":{"rotate":[{"curve":"wobbly"}]}}}}})",
        R"({"bones":[{"name":"root"}],"animations":{"a":{"bones":{"root":{"rotate":{"time":1}}}}}})",
    };
    for (const char* json : cases) {
        SkeletonDataResult read = readSkeletonJson(json);
        EXPECT_FALSE(read.data) << json;
        EXPECT_FALSE(read.error.empty()) << json;
    }
}

// Each bone names the one before it as its parent; a slot and an animation name the last.
TEST(SkeletonJsonReader, AChainOfAHundredThousandBonesLoadsWithEveryParentFound) {
    // Finding each parent by scanning the names from the first bone would take about five billion
    // comparisons at this length, since every parent is the latest bone read.
    constexpr int kBones = 100000;
    std::string json = R"({"bones":[{"name":"b0"})";
    for (int i = 1; i < kBones; ++i)
        json +=
            R"(,{"name":"b)" + std::to_string(i) + R"(","parent":"b)" + std::to_string(i - 1) + R"(","x":1})";
    const std::string last = std::string(1, 'b').append(std::to_string(kBones - 1));
    json += R"(],"slots":[{"name":"tip","bone":")" + last + R"("}],"animations":{"a":{"bones":{")" + last +
            R"(":{"rotate":[{"time":1,"angle":90}]}}}}})";

    SkeletonDataResult read = readSkeletonJson(json);
    ASSERT_TRUE(read.data) << read.error;
    const SkeletonData& data = *read.data;
    ASSERT_EQ(data.bones.size(), std::size_t(kBones));
    EXPECT_EQ(data.bones[0].parent, -1);
    // A fatal check stops at the first wrong parent instead of reporting up to 99,999 of them.
    for (int i = 1; i < kBones; ++i)
        ASSERT_EQ(data.bones[i].parent, i - 1) << i;
    EXPECT_EQ(data.slots.at(0).bone, kBones - 1);
    EXPECT_EQ(data.animations.at(0).bones.at(0).bone, kBones - 1);
    // One unit along x from each parent: the last bone stands at the chain's length.
    SkeletonPose pose(data);
    pose.updateWorldTransforms();
    // The root stands at 0 and 99,999 bones add 1 each. A float holds whole numbers of this size
    // exactly, so the long sum gathers no rounding error.
    EXPECT_FLOAT_EQ(pose.bones().back().worldX, float(kBones - 1));
}

TEST(Atlas, ReadsPagesAndRegions) {
    Atlas atlas = clockAtlas();
    ASSERT_EQ(atlas.pages.size(), 1u);
    EXPECT_EQ(atlas.pages[0].file, "clock.png");
    EXPECT_EQ(atlas.pages[0].width, 128);
    EXPECT_EQ(atlas.pages[0].height, 64);
    ASSERT_EQ(atlas.regions.size(), 2u);
    const AtlasRegion* face = atlas.findRegion("clock_face");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->x, 2);
    EXPECT_EQ(face->width, 60);
    // The packed region is 60 wide but stands for a picture 64 wide; the transparent border was
    // stripped, and the offsets say where the rest belongs.
    EXPECT_EQ(face->originalWidth, 64);
    EXPECT_EQ(face->offsetY, 2);
    EXPECT_FALSE(face->rotate);
    EXPECT_TRUE(atlas.findRegion("hand_region")->rotate);
    EXPECT_FALSE(atlas.findRegion("nothing"));
}

TEST(Atlas, ReadsTheCompactLayoutWithSeveralPages) {
    // In this layout bounds holds x, y, width and height in one line, and offsets holds the two
    // offsets followed by the original width and height. The blank line ends a page, so the next
    // name is a page file again and not a region.
    const char* text = "one.png\nsize:64,32\nfilter:Linear,Linear\na\nbounds:1,2,10,20\noffsets:1,1,12,22\n"
                       "rotate:90\n\ntwo.png\nsize:16,16\nb\nbounds:0,0,16,16\n";
    AtlasResult read = readAtlas(text);
    ASSERT_TRUE(read.atlas) << read.error;
    ASSERT_EQ(read.atlas->pages.size(), 2u);
    const AtlasRegion* a = read.atlas->findRegion("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->page, 0);
    EXPECT_EQ(a->y, 2);
    EXPECT_EQ(a->height, 20);
    EXPECT_EQ(a->originalHeight, 22);
    EXPECT_TRUE(a->rotate);
    EXPECT_EQ(read.atlas->findRegion("b")->page, 1);
    // Without an offsets line the original size falls back to the packed size, here 16.
    EXPECT_EQ(read.atlas->findRegion("b")->originalWidth, 16);
}

TEST(Atlas, MalformedAtlasesAreErrors) {
    // The second case has a property before any page name. A region must have a size, and its
    // numbers must be complete and numeric.
    const char* cases[] = {
        "",
        "size: 4,4\npage.png\n",
        "page.png\nregion\n  xy: 1, 1\n",                 // no size
        "page.png\nregion\n  xy: 1\n  size: 4, 4\n",      // one number short
        "page.png\nregion\n  xy: a, b\n  size: 4, 4\n",   // not numbers
        "page.png\nregion\n  rotate: 45\n  size: 4, 4\n", // only quarter turns are packed
    };
    for (const char* text : cases) {
        AtlasResult read = readAtlas(text);
        EXPECT_FALSE(read.atlas) << text;
        EXPECT_FALSE(read.error.empty()) << text;
    }
}

TEST(Atlas, TextureCoordinatesOfUprightAndTurnedRegions) {
    Atlas atlas = clockAtlas();
    RegionUVs face = regionUVs(*atlas.findRegion("clock_face"), 128, 64);
    EXPECT_FLOAT_EQ(face.u[0], 2.f / 128.f); // bottom-left
    // v grows downwards in the page, so the bottom edge has the larger value: the region starts at
    // row 2 and is 60 high, which gives 62.
    EXPECT_FLOAT_EQ(face.v[0], 62.f / 64.f);
    EXPECT_FLOAT_EQ(face.u[2], 62.f / 128.f); // top-right
    EXPECT_FLOAT_EQ(face.v[2], 2.f / 64.f);
    // Turned: 8 x 40 upright is 40 x 8 in the page.
    RegionUVs hand = regionUVs(*atlas.findRegion("hand_region"), 128, 64);
    // In the page the hand covers x 64 to 104 and y 2 to 10. Its upright bottom-left corner lies
    // at the page's lower right, (104, 10), and going up the picture to corner 1 runs left along
    // the page to x = 64.
    EXPECT_FLOAT_EQ(hand.u[0], 104.f / 128.f);
    EXPECT_FLOAT_EQ(hand.v[0], 10.f / 64.f);
    EXPECT_FLOAT_EQ(hand.u[1], 64.f / 128.f);
    EXPECT_FLOAT_EQ(hand.v[2], 2.f / 64.f);
}

TEST(SkeletonPose, BonesAtGivenTimes) {
    SkeletonData data = clockSkeleton();
    // The tip stands 40 along the hand, stretched by the dial's scale and added to the dial's
    // position, which is (0, 60) at setup. At 0.5 s that is 2 * 40 * cos 45 = 56.5685 across and
    // 60 + 56.5685 up. At 2 s the dial is at (15, 55) with a y scale of 1, so a hand pointing down
    // ends at 55 - 40 = 15.
    struct Case {
        const char* animation;
        float time, x, y;
    } cases[] = {
        {"clock_1", 0.f, 0.f, 140.f},           // hand straight up; the dial doubles its length
        {"clock_1", 0.5f, 56.5685f, 116.5685f}, // 45 degrees on; before the first translate key
        {"clock_1", 1.f, 80.f, 60.f},           // pointing right; scale still stepped at the setup value
        {"clock_1", 2.f, 15.f, 15.f},           // dial moved half way to (30, -10), scaled (3, 1); hand down
    };
    for (const Case& c : cases) {
        float x = 0.f, y = 0.f;
        tipAt(data, c.animation, c.time, x, y);
        EXPECT_NEAR(x, c.x, 1e-3f) << c.time;
        EXPECT_NEAR(y, c.y, 1e-3f) << c.time;
    }
    // 3.5 s: hand at 90 - 315 = -225 degrees, dial at (30, 50) scaled (3, 1).
    float x = 0.f, y = 0.f;
    tipAt(data, "clock_1", 3.5f, x, y);
    // The dial's scale acts after the hand's rotation, so x is stretched by 3 and y by 1 whatever
    // the hand's angle. This comes to about (-54.85, 78.28).
    EXPECT_NEAR(x, 30.f + 3.f * 40.f * std::cos(-225.f * 3.14159265f / 180.f), 1e-3f);
    EXPECT_NEAR(y, 50.f + 1.f * 40.f * std::sin(-225.f * 3.14159265f / 180.f), 1e-3f);
    // Past the end: hand at 90 - 360, straight up again, from the moved and scaled dial.
    tipAt(data, "clock_1", 9.f, x, y);
    // A time beyond the 4 s duration holds the last keys: the dial stays at (30, 50) and the tip
    // is 40 above it.
    EXPECT_NEAR(x, 30.f, 1e-3f);
    EXPECT_NEAR(y, 90.f, 1e-3f);
}

TEST(SkeletonPose, BezierKeysEaseInAndOut) {
    SkeletonData data = clockSkeleton();
    SkeletonPose pose(data);
    const Animation& ease = *data.findAnimation("clock_2");
    pose.apply(ease, 0.25f);
    EXPECT_NEAR(pose.bones()[1].rotation, 5.f, 1e-3f); // symmetric curve: half way at half time
    // Going back in time on the same pose must give the value for 0.1 s alone, so apply may not
    // build on the earlier result. The turn reaches 10 degrees over 0.5 s, so linear play would be
    // at 2 here.
    pose.apply(ease, 0.1f);
    EXPECT_LT(pose.bones()[1].rotation, 2.f); // slower than linear at the start
    EXPECT_GT(pose.bones()[1].rotation, 0.f);
}

TEST(SkeletonPose, RegionCornersFollowTheirBones) {
    SkeletonData data = clockSkeleton();
    Atlas atlas = clockAtlas();
    SkeletonPose pose(data);
    pose.updateWorldTransforms();
    // The face: 60 wide for a 64-wide original with 2 px stripped on the left, on a dial scaled 2.
    Quad face = attachmentQuad(*data.findAttachment(0, "clock_face"), *atlas.findRegion("clock_face"),
                               pose.bones()[1]);
    // These corners fit a picture drawn 60 units wide for 64 original pixels. The 60 pixels kept
    // cover 60 * 60 / 64 = 56.25 units, and the dial's scale doubles that to 112.5, or 56.25 to
    // each side of the centre.
    EXPECT_NEAR(face.x[0], -56.25f, 1e-3f);
    EXPECT_NEAR(face.y[0], 60.f - 56.25f, 1e-3f);
    EXPECT_NEAR(face.x[2], 56.25f, 1e-3f);
    EXPECT_NEAR(face.y[2], 60.f + 56.25f, 1e-3f);
    // The hand's picture stands upright, centred 20 along the hand (doubled by the dial).
    Quad hand = attachmentQuad(*data.findAttachment(1, "clock_hand"), *atlas.findRegion("hand_region"),
                               pose.bones()[2]);
    // The region lies turned in the page, yet its corners are those of the upright picture: 8 by
    // 40 doubled to 16 by 80, centred at y = 60 + 2 * 20 = 100.
    EXPECT_NEAR(hand.x[0], -8.f, 1e-3f);
    EXPECT_NEAR(hand.y[0], 60.f, 1e-3f);
    EXPECT_NEAR(hand.x[2], 8.f, 1e-3f);
    EXPECT_NEAR(hand.y[2], 140.f, 1e-3f);
}

TEST(AnimationTrack, OneShotEndsOnceAndHoldsItsLastPose) {
    SkeletonData data = clockSkeleton();
    SkeletonPose pose(data);
    AnimationTrack track;
    std::vector<std::pair<std::string, int>> ends;
    int step = 0;
    // The callback captures step by reference, so each entry records the update during which the
    // end was reported.
    track.setCompletion([&](const std::string& name) { ends.emplace_back(name, step); });
    EXPECT_FALSE(track.setAnimation(data, "missing", false));
    EXPECT_FALSE(track.animation());
    ASSERT_TRUE(track.setAnimation(data, "clock_1", false));
    for (step = 1; step <= 60; ++step)
        track.update(0.1f, pose);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].first, "clock_1");
    // Forty steps of 0.1 s make 4 s, but the rounded float sum may fall just short of the
    // duration, in which case the end comes one update later. The remaining updates must not
    // report it again.
    EXPECT_GE(ends[0].second, 40);
    EXPECT_LE(ends[0].second, 41);
    EXPECT_TRUE(track.isComplete());
    // World positions are read without a separate call, so the track's update has to bring the
    // world transforms up to date as well.
    EXPECT_NEAR(pose.bones()[3].worldX, 30.f, 1e-3f);
    EXPECT_NEAR(pose.bones()[3].worldY, 90.f, 1e-3f);
}

TEST(AnimationTrack, LoopNotifiesEveryRoundAndWrapsTheTime) {
    SkeletonData data = clockSkeleton();
    SkeletonPose pose(data);
    AnimationTrack track;
    int ends = 0;
    track.setCompletion([&](const std::string&) { ++ends; });
    ASSERT_TRUE(track.setAnimation(data, "clock_1", true));
    for (int i = 0; i < 90; ++i)
        track.update(0.1f, pose); // 9 s
    // Nine seconds hold two full rounds of 4 s and leave 1 s of the third, so the pose must match
    // the one sampled at 1 s, with the dial back at its setup place and scale.
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(track.isComplete());
    EXPECT_NEAR(track.time(), 1.f, 1e-3f);
    EXPECT_NEAR(pose.bones()[3].worldX, 80.f, 1e-2f);
    // The tip is 80 from its pivot and makes a quarter turn each second, so it moves about 126
    // units per second. Small rounding errors in the summed time show up enlarged here, hence the
    // wider tolerance.
    EXPECT_NEAR(pose.bones()[3].worldY, 60.f, 1e-2f);
}

TEST(AnimationTrack, CompletionMayStartTheNextAnimation) {
    SkeletonData data = clockSkeleton();
    SkeletonPose pose(data);
    AnimationTrack track;
    std::vector<std::string> ends;
    track.setCompletion([&](const std::string& name) {
        ends.push_back(name);
        // This replaces the animation while update is still running, so update must not carry on
        // with the finished one's state after the callback returns.
        if (name == "clock_2") track.setAnimation(data, "clock_1", false);
    });
    track.setAnimation(data, "clock_2", false);
    for (int i = 0; i < 60; ++i)
        track.update(0.1f, pose);
    // The two take 0.5 s and 4 s, so both finish within the 6 s played, and the second end starts
    // nothing new.
    EXPECT_EQ(ends, (std::vector<std::string>{"clock_2", "clock_1"}));
}

// A skeleton file may give a loop any duration; the track's arithmetic stays in range for all of them
// (the sanitizer build checks the conversions), its time inside the loop and its notices bounded.
TEST(AnimationTrack, LoopsOfAnyDurationKeepTheirTimeInRange) {
    // A step of 1/60 s divided by the smallest of these overflows a float to infinity, and divided
    // by 1e-30 it gives more rounds than an integer can hold. At 3e38 not even one round finishes.
    const float durations[] = {0.f, 1e-30f, std::numeric_limits<float>::denorm_min(), 1e-7f, 3e38f};
    for (const float duration : durations) {
        SCOPED_TRACE(duration);
        SkeletonData data = clockSkeleton();
        ASSERT_FALSE(data.animations.empty());
        data.animations[0].duration = duration;
        SkeletonPose pose(data);
        AnimationTrack track;
        long ends = 0;
        track.setCompletion([&](const std::string&) { ++ends; });
        ASSERT_TRUE(track.setAnimation(data, data.animations[0].name, true));
        for (int i = 0; i < 5; ++i)
            track.update(1.f / 60.f, pose);
        EXPECT_TRUE(std::isfinite(track.time()));
        EXPECT_GE(track.time(), 0.f);
        // A loop of zero length has no time below its duration, so there only the finite and
        // non-negative checks apply.
        if (duration > 0.f) {
            EXPECT_LT(track.time(), duration);
        }
        // At 1e-7 a single step spans some 166,000 rounds, so the notices cannot be one per round;
        // the limit allows 1000 for each of the five updates.
        EXPECT_LE(ends, 5 * 1000);
    }
}

/*
 * Reads one designer property list into a ParticleConfig and steps simulations built from altered
 * copies of it. The reader tests compare its values, patch its text or feed in broken text, which
 * must give an error and no config. Most simulation tests replace the random source with a
 * constant 0, so the variances drop out and counts, times and positions can be worked out by hand.
 * Time passes only through update, which takes the step and the emitter's position.
 */
#include "engine/scene/particle/ParticleConfigReader.h"
#include "engine/scene/particle/ParticleSimulation.h"

#include "tests/engine/support/FixtureFile.h"
#include <cmath>

#include <gtest/gtest.h>

using namespace eng::particle;

namespace {

std::string readFixture(const char* name) {
    return veil_test::readFixture(std::string("particle/") + name);
}

ParticleConfig burst() {
    ParticleConfigResult read = readParticleConfig(readFixture("burst.plist"));
    EXPECT_TRUE(read.config) << read.error;
    // ASSERT macros cannot be used in a function that returns a value, so a failed read is
    // recorded by the EXPECT above and a default config is handed back instead of dereferencing an
    // empty one.
    return read.config.value_or(ParticleConfig{});
}

// The random source is expected to give values around 0, so a constant 0 leaves each setting at
// its base value: a life of 0.8 with variance 0.2 is exactly 0.8.
ParticleSimulation::Random constant(float v) {
    return [v] { return v; };
}

void run(ParticleSimulation& sim, float seconds, float step = 1.f / 60.f) {
    // The small margin keeps rounding in the running sum from adding a step: 1.05 s in steps of
    // 0.05 s must be 21 updates, not 22.
    for (float t = 0.f; t < seconds - 1e-6f; t += step) {
        sim.update(step, 0.f, 0.f);
    }
}

} // namespace

TEST(ParticleConfigReader, ReadsEveryFieldOfADesignerFile) {
    ParticleConfig c = burst();
    EXPECT_EQ(c.mode, EmitterMode::Gravity);
    EXPECT_EQ(c.maxParticles, 40);
    EXPECT_FLOAT_EQ(c.duration, 0.25f);
    EXPECT_FLOAT_EQ(c.emissionRate, 50.f); // no rate in the file: 40 particles over a 0.8 s life
    EXPECT_FLOAT_EQ(c.life, 0.8f);
    EXPECT_FLOAT_EQ(c.lifeVariance, 0.2f);
    EXPECT_FLOAT_EQ(c.angle, 90.f);
    EXPECT_FLOAT_EQ(c.angleVariance, 30.f);
    EXPECT_FLOAT_EQ(c.speed, 250.f);
    EXPECT_FLOAT_EQ(c.speedVariance, 50.f);
    EXPECT_FLOAT_EQ(c.gravityX, 0.f);
    EXPECT_FLOAT_EQ(c.gravityY, -300.f);
    EXPECT_FLOAT_EQ(c.radialAccel, -20.f);
    EXPECT_FLOAT_EQ(c.radialAccelVariance, 3.f);
    EXPECT_FLOAT_EQ(c.tangentialAccel, 15.f);
    EXPECT_FLOAT_EQ(c.tangentialAccelVariance, 4.f);
    // The radius settings are read although the mode is Gravity. RadiusModeCirclesTheSource relies
    // on this, as it switches the mode and keeps these radii.
    EXPECT_FLOAT_EQ(c.startRadius, 100.f);
    EXPECT_FLOAT_EQ(c.startRadiusVariance, 10.f);
    EXPECT_FLOAT_EQ(c.endRadius, 5.f);
    EXPECT_FLOAT_EQ(c.endRadiusVariance, 2.f);
    EXPECT_FLOAT_EQ(c.rotatePerSecond, 45.f);
    EXPECT_FLOAT_EQ(c.rotatePerSecondVariance, 5.f);
    EXPECT_FLOAT_EQ(c.startSize, 24.f);
    EXPECT_FLOAT_EQ(c.startSizeVariance, 8.f);
    EXPECT_FLOAT_EQ(c.endSize, 4.f);
    EXPECT_FLOAT_EQ(c.endSizeVariance, 1.f);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.9f);
    EXPECT_FLOAT_EQ(c.startColor.b, 0.5f);
    EXPECT_FLOAT_EQ(c.startColor.a, 1.f);
    EXPECT_FLOAT_EQ(c.startColorVariance.g, 0.1f);
    EXPECT_FLOAT_EQ(c.startColorVariance.b, 0.25f);
    EXPECT_FLOAT_EQ(c.endColor.r, 1.f);
    EXPECT_FLOAT_EQ(c.endColor.g, 0.8f);
    EXPECT_FLOAT_EQ(c.endColor.a, 0.f);
    EXPECT_FLOAT_EQ(c.endColorVariance.b, 0.1f);
    EXPECT_FLOAT_EQ(c.startSpin, 0.f);
    EXPECT_FLOAT_EQ(c.startSpinVariance, 10.f);
    EXPECT_FLOAT_EQ(c.endSpin, 180.f);
    EXPECT_FLOAT_EQ(c.endSpinVariance, 20.f);
    EXPECT_FLOAT_EQ(c.sourcePositionX, 160.f);
    EXPECT_FLOAT_EQ(c.sourcePositionY, 240.f);
    EXPECT_FLOAT_EQ(c.sourcePositionVarianceX, 12.f);
    EXPECT_FLOAT_EQ(c.sourcePositionVarianceY, 6.f);
    EXPECT_EQ(c.positionType, PositionType::Grouped);
    EXPECT_EQ(c.blendSource, 770);
    EXPECT_EQ(c.blendDestination, 1);
    EXPECT_FALSE(c.rotationIsDir);
    EXPECT_EQ(c.textureFileName, "spark.png");
}

TEST(ParticleConfigReader, ExplicitRateRadiusModeAndInfiniteDuration) {
    std::string text = readFixture("burst.plist");
    // Patches the first match. The assertion catches a fixture whose wording or whitespace has
    // changed; it leaves only the lambda, so the test itself goes on and later checks may fail as
    // well.
    auto replace = [&text](const std::string& from, const std::string& to) {
        size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
    replace("<key>emitterType</key>\n\t<real>0</real>", "<key>emitterType</key>\n\t<real>1</real>");
    replace("<key>duration</key>\n\t<real>0.25</real>", "<key>duration</key>\n\t<real>-1.000000</real>");
    // The fixture has no emissionRate, so one is slipped in behind this key. The explicit 7.5 must
    // win over the 50 otherwise derived from 40 particles and a 0.8 s life.
    replace("<key>rotationIsDir</key>\n\t<false/>",
            "<key>rotationIsDir</key>\n\t<true/>\n\t<key>emissionRate</key>\n\t<real>7.5</real>");
    ParticleConfigResult read = readParticleConfig(text);
    ASSERT_TRUE(read.config) << read.error;
    EXPECT_EQ(read.config->mode, EmitterMode::Radius);
    EXPECT_FLOAT_EQ(read.config->duration, -1.f);
    EXPECT_FLOAT_EQ(read.config->emissionRate, 7.5f);
    EXPECT_TRUE(read.config->rotationIsDir);
}

TEST(ParticleConfigReader, MalformedFilesAreErrorsWithoutAConfig) {
    const std::string valid = readFixture("burst.plist");
    auto without = [&valid](const std::string& cut) {
        std::string text = valid;
        // If the text to cut is not found, erase gets npos and throws std::out_of_range, so a
        // changed fixture cannot quietly turn this into a test of the valid file.
        text.erase(text.find(cut), cut.size());
        return text;
    };
    // The short lists that test another key include a valid maxParticles of 10, because a missing
    // count is already an error and would hide the one under test.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not xml", "this is not a property list"},
        {"cut short", valid.substr(0, valid.size() / 2)},
        {"no dict", "<plist version=\"1.0\"><array/></plist>"},
        {"no particle count", without("<key>maxParticles</key>\n\t<real>40</real>")},
        {"zero particles", "<plist><dict><key>maxParticles</key><real>0</real></dict></plist>"},
        {"absurd count", "<plist><dict><key>maxParticles</key><integer>99999999</integer></dict></plist>"},
        {"bad number", "<plist><dict><key>maxParticles</key><real>10</real><key>speed</key><real>fast</real>"
                       "</dict></plist>"},
        {"infinite number",
         "<plist><dict><key>maxParticles</key><real>10</real><key>speed</key><real>inf</real>"
         "</dict></plist>"},
        {"key without value",
         "<plist><dict><key>maxParticles</key><real>10</real><key>speed</key></dict></plist>"},
        {"unknown emitter", "<plist><dict><key>maxParticles</key><real>10</real><key>emitterType</key>"
                            "<real>4</real></dict></plist>"},
        // 2^32 + 512 would wrap to a plausible 512 if squeezed into an int.
        {"count past int",
         "<plist><dict><key>maxParticles</key><integer>4294967808</integer></dict></plist>"},
        {"emitter past int", "<plist><dict><key>maxParticles</key><real>10</real><key>emitterType</key>"
                             "<real>1e30</real></dict></plist>"},
    };
    for (const Case& c : cases) {
        ParticleConfigResult read = readParticleConfig(c.text);
        EXPECT_FALSE(read.config) << c.what;
        EXPECT_FALSE(read.error.empty()) << c.what;
    }
}

TEST(ParticleSimulation, EmitsAtTheRateUpToTheMaximum) {
    ParticleConfig c = burst();
    c.duration = -1.f;
    c.emissionRate = 10.f;
    c.lifeVariance = 0.f;
    // A life far longer than the run means no particle dies, so the live count equals the number
    // emitted.
    c.life = 100.f;
    c.maxParticles = 25;
    ParticleSimulation sim(c, constant(0.f));
    // 21 steps make 1.05 s, which at 10 per second is 10.5 particles' worth. Stopping between two
    // births keeps rounding from deciding the count.
    run(sim, 1.05f, 0.05f);
    EXPECT_EQ(sim.particles().size(), 10u);
    // Ten more seconds would bring the total to about 110, so 25 can only come from the maximum.
    // Reaching it must not end the emitter.
    run(sim, 10.f, 0.05f);
    EXPECT_EQ(sim.particles().size(), 25u); // capped
    EXPECT_TRUE(sim.isActive());
    EXPECT_FALSE(sim.isFinished());
}

TEST(ParticleSimulation, ExtremeRatesFromAFileStayWellBehaved) {
    ParticleConfig c = burst();
    c.duration = -1.f;
    c.life = 100.f;
    // One frame at this rate owes more than 10^28 particles, far beyond any integer count, so the
    // number must be limited before it is converted or looped over.
    c.emissionRate = 1e30f;
    ParticleSimulation flood(c, constant(0.f));
    flood.update(1.f / 60.f, 0.f, 0.f);
    EXPECT_EQ(flood.particles().size(), 40u); // all at once, capped
    // The other extreme: one particle every 1e30 seconds, so 600 frames, or 10 s, must produce
    // none.
    c.emissionRate = 1e-30f;
    ParticleSimulation trickle(c, constant(0.f));
    for (int i = 0; i < 600; ++i) {
        trickle.update(1.f / 60.f, 0.f, 0.f);
    }
    EXPECT_TRUE(trickle.particles().empty());
    c.emissionRate = 2.f;
    trickle = ParticleSimulation(c, constant(0.f));
    // At 2 per second births fall due at 0.5 s and 1.0 s. The 61st frame carries the clock clearly
    // past 1.0 s, where 60 frames might land just short of it through rounding.
    for (int i = 0; i < 61; ++i) {
        trickle.update(1.f / 60.f, 0.f, 0.f);
    }
    EXPECT_EQ(trickle.particles().size(), 2u);
}

TEST(ParticleSimulation, FiniteSystemFinishesWhenItsLastParticleDies) {
    ParticleConfig c = burst(); // 0.25 s at 50 per second, each particle lives 0.8 s without variance
    ParticleSimulation sim(c, constant(0.f));
    const float step = 0.01f;
    float t = 0.f;
    size_t most = 0;
    // The 5 s bound ends the loop if the system never finishes; the check after it then fails.
    while (!sim.isFinished() && t < 5.f) {
        sim.update(step, 0.f, 0.f);
        t += step;
        most = std::max(most, sim.particles().size());
        // Emission lasts 0.25 s; the extra 0.05 s leaves room for step rounding.
        if (t > 0.3f) {
            EXPECT_FALSE(sim.isActive()) << t;
        }
    }
    EXPECT_TRUE(sim.isFinished());
    EXPECT_TRUE(sim.particles().empty());
    // 0.25 s at 50 per second is 12.5 births, so 12 or 13 depending on rounding. None dies before
    // 0.8 s, so the peak equals the total emitted.
    EXPECT_GE(most, 12u);
    EXPECT_LE(most, 13u);
    // The last particle is born by 0.26 s and lives 0.8 s.
    EXPECT_GT(t, 0.8f);
    // Birth by 0.26 s plus 0.8 s of life gives 1.06 s, and the rest allows for whole steps.
    EXPECT_LT(t, 1.1f);
}

TEST(ParticleSimulation, StopKeepsLiveParticlesAndResetStartsOver) {
    ParticleConfig c = burst();
    c.duration = -1.f;
    ParticleSimulation sim(c, constant(0.f));
    // Half a second is shorter than the 0.8 s life and yields about 25 particles, below the
    // maximum of 40, so neither deaths nor the cap affect the count.
    run(sim, 0.5f);
    const size_t live = sim.particles().size();
    ASSERT_GT(live, 0u);
    sim.stop();
    EXPECT_FALSE(sim.isActive());
    // The oldest particle is only about half a second old, so an unchanged count shows that
    // stopping neither emits nor removes anything.
    sim.update(0.01f, 0.f, 0.f);
    EXPECT_EQ(sim.particles().size(), live);
    run(sim, 1.f);
    EXPECT_TRUE(sim.particles().empty());
    EXPECT_FALSE(sim.isFinished()); // stopped by hand, not by its duration: it waits for a restart
    sim.reset();
    EXPECT_TRUE(sim.isActive());
    run(sim, 0.5f);
    // The same count as in the first run shows that reset leaves no live particles or emission
    // time behind that would alter it.
    EXPECT_EQ(sim.particles().size(), live);
}

TEST(ParticleSimulation, GravityModeMotionColourSizeAndSpin) {
    ParticleConfig c = burst();
    // With these two switched off, gravity of -300 is the only acceleration left.
    c.radialAccel = c.tangentialAccel = 0.f;
    c.emissionRate = 1.f;
    {
        ParticleSimulation shortLived(c, constant(0.f));
        shortLived.update(1.f, 0.f, 0.f); // born and aged by the same step: its 0.8 s are over at once
        EXPECT_TRUE(shortLived.particles().empty());
    }
    c.life = 10.f;
    ParticleSimulation slow(c, constant(0.f));
    // Just over the one-second interval, so exactly one particle is born. The longer life set
    // above keeps it alive for the next step.
    slow.update(1.001f, 0.f, 0.f);
    ASSERT_EQ(slow.particles().size(), 1u);
    // A copy, because the next update changes the particle in place.
    const Particle p0 = slow.particles()[0];
    slow.update(0.5f, 0.f, 0.f);
    const Particle& p = slow.particles()[0];
    // Gravity adds -300 * 0.5 = -150 to the vertical speed. The position then moves by the new
    // speed over the whole step, not by the old one or their average. The angle of 90 degrees is
    // straight up, so x stays at 0.
    EXPECT_NEAR(p.dirY, p0.dirY - 150.f, 1e-3f);
    EXPECT_NEAR(p.y - p0.y, p.dirY * 0.5f, 1e-3f);
    EXPECT_NEAR(p.x, 0.f, 1e-3f);
    // Colour and size move towards their ends over the life.
    EXPECT_NEAR(p.size - p0.size, (4.f - 24.f) / 10.f * 0.5f, 1e-4f);
    EXPECT_NEAR(p.color.a - p0.color.a, -1.f / 10.f * 0.5f, 1e-4f);
    // Half a second of a 10 s life is a twentieth of each change: size falls by 1, alpha by 0.05,
    // and the rotation grows by 9 degrees.
    EXPECT_NEAR(p.rotation - p0.rotation, 180.f / 10.f * 0.5f, 1e-3f);
}

TEST(ParticleSimulation, RadiusModeCirclesTheSource) {
    ParticleConfig c = burst();
    c.mode = EmitterMode::Radius;
    c.life = 2.f;
    c.emissionRate = 1000.f;
    // At 1000 per second the next step would add many more; the maximum of 1 leaves a single
    // particle to follow.
    c.maxParticles = 1;
    c.angle = 0.f;
    ParticleSimulation sim(c, constant(0.f));
    const float first = 0.0011f; // one emission interval and a little
    sim.update(first, 0.f, 0.f);
    ASSERT_EQ(sim.particles().size(), 1u);
    // Positions are the negated cosine and sine times the radius, so angle 0 starts at x = -100,
    // left of the source.
    EXPECT_NEAR(sim.particles()[0].x, -100.f, 0.1f);
    EXPECT_NEAR(sim.particles()[0].y, 0.f, 0.1f);
    sim.update(1.f, 0.f, 0.f); // radius 100 -> 5 over 2 s; 45 degrees a second
    const Particle& p = sim.particles()[0];
    // The step in which a particle is born ages it in full, so both steps count. At 1.0011 s the
    // radius is about 52.4 and the angle about 45 degrees, which puts the particle near (-37.1,
    // -37.1).
    const float age = first + 1.f;
    const float radius = 100.f - 95.f / 2.f * age;
    const float angle = 45.f * age * 3.14159265f / 180.f;
    EXPECT_NEAR(std::hypot(p.x, p.y), radius, 1e-2f);
    EXPECT_NEAR(p.x, -std::cos(angle) * radius, 1e-2f);
    EXPECT_NEAR(p.y, -std::sin(angle) * radius, 1e-2f);
}

TEST(ParticleSimulation, NewParticlesRememberWhereTheEmitterStood) {
    ParticleConfig c = burst();
    c.life = 10.f;
    ParticleSimulation sim(c, constant(0.f));
    // At 50 per second a birth falls due every 0.02 s. The clock reads 0.021 and then 0.041 s, so
    // each step produces one particle, at the emitter position passed to that step. The first must
    // keep its 100 after the emitter has moved to 130.
    sim.update(0.021f, 100.f, 50.f);
    sim.update(0.02f, 130.f, 10.f);
    ASSERT_EQ(sim.particles().size(), 2u);
    EXPECT_EQ(sim.particles()[0].startX, 100.f);
    EXPECT_EQ(sim.particles()[1].startX, 130.f);
    EXPECT_EQ(sim.particles()[1].startY, 10.f);
}

TEST(ParticleSimulation, SameRandomSequenceGivesTheSameRun) {
    // Each call returns a new generator with its own state, always starting at the same seed. The
    // unsigned arithmetic wraps by definition, so the sequence is repeatable.
    auto lcg = [] {
        return [state = 12345u]() mutable {
            state = state * 1664525u + 1013904223u;
            // Dropping 8 bits leaves 24, which a float holds exactly. Dividing by 2^24 and scaling
            // gives values from -1 up to but not including 1; a shifted state of 2^23 becomes 0.
            return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.f - 1.f;
        };
    };
    ParticleConfig c = burst();
    // Separate generators keep the alternating updates below from drawing on each other's
    // sequence.
    ParticleSimulation a(c, lcg()), b(c, lcg());
    for (int i = 0; i < 30; ++i) {
        a.update(1.f / 60.f, 0.f, 0.f);
        b.update(1.f / 60.f, 0.f, 0.f);
    }
    ASSERT_EQ(a.particles().size(), b.particles().size());
    ASSERT_FALSE(a.particles().empty());
    // Guards against a comparison that passes merely because every particle sits at the same x.
    bool varied = false;
    for (size_t i = 0; i < a.particles().size(); ++i) {
        // Exact equality is intended: the same operations on the same inputs must give identical
        // floats.
        EXPECT_EQ(a.particles()[i].x, b.particles()[i].x);
        EXPECT_EQ(a.particles()[i].size, b.particles()[i].size);
        varied = varied || a.particles()[i].x != a.particles()[0].x;
    }
    EXPECT_TRUE(varied);
}

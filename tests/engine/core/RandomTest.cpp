/*
 * Checks the random generator for repeatable seeds, range ends, scripted values and an even spread
 * of rotations. The generator is static state shared by the tests, so each one seeds it before
 * rolling and doesn't depend on what ran earlier. The statistical checks combine fixed seeds with
 * wide margins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/Random.h"

using namespace engine;

namespace {

// Alternates float value() with integer Range(), so both kinds of roll have to repeat for a seed.
std::vector<double> Rolls(uint32_t seed) {
    Random::InitState(seed);
    std::vector<double> v;
    for (int i = 0; i < 20; ++i)
        v.push_back(i % 2 ? Random::Range(0, 1000) : Random::value());
    return v;
}

}  // namespace

TEST(Random, SameSeedSameRollsOtherSeedOthers) {
    EXPECT_EQ(Rolls(7), Rolls(7));
    EXPECT_NE(Rolls(7), Rolls(8));
}

TEST(Random, IntRangeExcludesItsMaximumAndReachesEveryOtherValue) {
    Random::InitState(3);
    struct Case {
        int min, max;
    };
    for (Case c : {Case{1, 3}, Case{0, 2}, Case{3, 8}, Case{-2, 1}}) {
        std::set<int> seen;
        // With at most 5 possible values, 400 rolls make a missed one practically impossible, so
        // comparing the sets finds both a stray maximum and a value that is never rolled.
        for (int i = 0; i < 400; ++i)
            seen.insert(Random::Range(c.min, c.max));
        std::set<int> want;
        for (int v = c.min; v < c.max; ++v)
            want.insert(v);
        EXPECT_EQ(seen, want) << c.min << ".." << c.max;
    }
    // An empty or reversed range gives its minimum.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Random::InitState(4);
    float lo = 1.f, hi = -1.f;
    for (int i = 0; i < 5000; ++i) {
        float v = Random::Range(-1.f, -0.65f);
        ASSERT_GE(v, -1.f);
        ASSERT_LE(v, -0.65f);
        float u = Random::value();
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_FLOAT_EQ(Random::Range(2.f, 2.f), 2.f);
}

TEST(Random, ScriptedRollsComeFirstClampedToTheRange) {
    Random::InitState(5);
    Random::Script({2, 9, 0.25, -3});
    EXPECT_EQ(Random::Range(1, 4), 2);
    EXPECT_EQ(Random::Range(1, 4), 3);  // 9 clamped to the largest value, 3
    EXPECT_FLOAT_EQ(Random::Range(0.f, 1.f), 0.25f);
    EXPECT_FLOAT_EQ(Random::Range(-1.f, 1.f), -1.f);
    // Then the generator again, as seeded.
    int next = Random::Range(0, 1000);
    // The same seed without a script gives the same roll, so the four scripted values used up
    // nothing from the generator.
    Random::InitState(5);
    EXPECT_EQ(Random::Range(0, 1000), next);
    Random::Script({1});
    Random::InitState(5);  // seeding drops what is left of a script
    EXPECT_EQ(Random::Range(0, 1000), next);
}

TEST(Random, UniformRotationsAreUnitAndCoverEveryDirection) {
    Random::InitState(6);
    Vec3 mean(0.f);
    int up = 0, n = 4000;
    for (int i = 0; i < n; ++i) {
        Quat q = Random::rotationUniform();
        ASSERT_NEAR(std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w), 1.f, 1e-5f);
        Vec3 f = q * Vec3(0, 0, 1);
        mean += f;
        if (f.y > 0.5f) ++up;
    }
    mean /= static_cast<float>(n);
    // A uniform direction averages to zero and lies in the cap y > 0.5 a quarter of the time.
    EXPECT_LT(glm::length(mean), 0.05f);
    // 4000 samples give a standard deviation of about 0.007, so 0.03 leaves room for more than
    // four of them.
    EXPECT_NEAR(up / static_cast<float>(n), 0.25f, 0.03f);
    Vec3 s = Random::onUnitSphere();
    EXPECT_NEAR(glm::length(s), 1.f, 1e-5f);
}

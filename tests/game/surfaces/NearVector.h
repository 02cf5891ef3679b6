/*
 * Compares two vectors axis by axis within an absolute tolerance, so a failure shows the axis and
 * the caller's text.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Math.h"

inline void ExpectNearVector(const engine::Vec3& got, const engine::Vec3& want, const std::string& what,
                             float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

/*
 * Runs one frame of a sceneless engine and expects frameCount 1.
 */
#include <gtest/gtest.h>
#include "engine/core/Engine.h"
TEST(CoreSmoke, Builds) { nl::HeadlessPlatform p; nl::Engine e(p); e.Frame(1.0/60); EXPECT_EQ(e.time.frameCount, 1); }

/*
 * Compares the generator with the standard library's mt19937, output by output as signed 32-bit
 * values, and checks the life cycle of its single instance.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <random>

#include "data/Random.h"

namespace {

TEST(Random, MatchesReferenceMersenneTwister) {
  for (uint32_t seed : {5489u, 0u, 123456789u, 0xFFFFFFFFu}) {
    Random r(seed);
    std::mt19937 reference(seed);
    for (int i = 0; i < 2000; i++) // crosses several regenerations of the state
      ASSERT_EQ((int32_t)reference(), r.nextInt()) << "seed " << seed << " output " << i;
  }
}

// The C++ standard gives 4123659995 as the 10000th output of mt19937 with its default seed, 5489.
TEST(Random, TenThousandthOutputOfDefaultSeed) {
  Random r(5489u);
  int32_t v = 0;
  for (int i = 0; i < 10000; i++)
    v = r.nextInt();
  EXPECT_EQ((int32_t)4123659995u, v);
}

TEST(Random, InstancesOfTheSameSecondAgree) {
  for (int attempt = 0; attempt < 3; attempt++) {
    time_t before = time(nullptr);
    Random *first = Random::getInstance();
    int32_t a = first->nextInt(), b = first->nextInt();
    // Dropping the instance makes the next getInstance start a new sequence instead of continuing
    // the old one.
    Random::deleteInstance();
    Random *second = Random::getInstance();
    int32_t c = second->nextInt(), d = second->nextInt();
    Random::deleteInstance();
    if (time(nullptr) != before)
      continue; // a second boundary fell in between
    EXPECT_EQ(a, c);
    EXPECT_EQ(b, d);
    return;
  }
}

} // namespace

#include "engine/random.h"

#include <gmock/gmock.h>

#include <set>

namespace kestan2 {
namespace {

TEST(Random, ReachesBothEndsOfARangeAndNothingBeyond) {
    Random random(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) seen.insert(random.between(-2, 1));
    EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
}

}  // namespace
}  // namespace kestan2

// Every target briefly, on its seeds and on blind mutations of them. scripts/fuzz.sh runs one in earnest.

#include <gtest/gtest.h>

#include "fuzz/target.h"
#include "support/mutation.h"

namespace kestan2::fuzz {
namespace {

struct Fuzz : testing::TestWithParam<decltype(targets)::value_type> {};

TEST_P(Fuzz, SurvivesMutationsOfItsSeeds) {
    const std::unique_ptr<Target> target = GetParam().second();
    const std::vector<std::string> seeds = target->seeds();
    for (const std::string& seed : seeds) target->feed(seed);

    Random random(1);
    for (int left = target->briefRun(); left > 0; --left) {
        const std::string bytes = mutated(anyOf(seeds, random), random);
        target->feed(bytes);
        ASSERT_FALSE(HasFailure()) << testing::PrintToString(bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, Fuzz, testing::ValuesIn(targets),
                         [](const auto& target) { return target.param.first; });

}  // namespace
}  // namespace kestan2::fuzz

// The random player's runs. Each plays until it has seen every screen and fired its share of the guns. To
// play on for longer, or with other seeds:
//
//     KESTAN2_PLAY_MINUTES=60 KESTAN2_PLAY_SEED=7 build/tests/kestan2-random_play-tests

#include <cstdlib>
#include <iostream>

#include "random_play/random_player.h"

namespace kestan2 {
namespace {

// As many seeds in a row meet both languages on all three platforms.
constexpr int runs = 6;
constexpr Millis longestTour = 6h;

int setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : 0;
}

std::vector<std::string> shareOfGuns(int seed) {
    std::vector<std::string> ids;
    int turn = seed + seed / runs;
    for (const GunRecord& gun : guns::getGunList()) {
        if (turn++ % runs == 0) ids.push_back(gun.GunId);
    }
    return ids;
}

struct RandomPlay : testing::TestWithParam<int> {};

TEST_P(RandomPlay, GetsEverywhereAndBreaksNothing) {
    const int seed = setting("KESTAN2_PLAY_SEED") * runs + GetParam();
    const std::chrono::minutes atLeast(setting("KESTAN2_PLAY_MINUTES"));

    RandomPlayer player(static_cast<std::uint64_t>(seed), shareOfGuns(seed));
    player.playUntil([&] { return player.stillToDo().empty() || player.played() > longestTour; });
    ASSERT_FALSE(HasFailure());
    ASSERT_THAT(player.stillToDo(), testing::IsEmpty()) << player.summary();
    player.playUntil([&] { return player.played() >= atLeast; });
    std::cout << player.summary() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(0, runs));

}  // namespace
}  // namespace kestan2

#include <gmock/gmock.h>

#include <regex>

#include "bake/files.h"

// What the see-through magazines of the drawings let the player read.
namespace kestan2::bake {
namespace {

// The follower under the rounds, in each picture of the rounds behind the walls, from the fewest rounds up.
std::vector<float> followerDepths(const std::string& drawing) {
    const std::string svg = readFile(std::filesystem::path(KESTAN2_SOURCES) / "art/guns" / drawing);
    const std::regex picture(
        R"re(<g id="mag_\d+_\d+"[^>]*>.*?<use href="#aug-follower" transform="translate\([\d.]+ ([\d.]+))re");
    std::vector<float> depths;
    for (auto found = std::sregex_iterator(svg.begin(), svg.end(), picture); found != std::sregex_iterator();
         ++found) {
        depths.push_back(std::stof((*found)[1]));
    }
    return depths;
}

// The AUG's magazine comes out of the stock only halfway down. However few rounds it holds, its follower
// shows in the window below the stock, and it goes further down for each two rounds more.
TEST(MagazineWindow, TheAugShowsItsLastRoundsBelowTheStock) {
    constexpr float stockEdge = 285;
    const std::vector<float> depths = followerDepths("aug.svg");
    ASSERT_EQ(depths.size(), 15U);
    EXPECT_GT(depths.front(), stockEdge);
    for (std::size_t fuller = 1; fuller < depths.size(); ++fuller)
        EXPECT_GT(depths[fuller], depths[fuller - 1]);
}

}  // namespace
}  // namespace kestan2::bake

#include "ui/reticle.h"

#include "support/rig.h"

namespace kestan2 {
namespace {

TEST(TextAnime, TypesBlocksOfSixRowsUntilItIsRemoved) {
    Rig rig;
    Random random(1);
    const Node group = TextAnime(rig.game().stage.root(), random, 1, {{100, 200}, {0, 0}});
    int blocks = 0;
    std::vector<Vec2> places;
    for (int step = 0; step < 500; ++step, rig.run(30ms)) {
        const std::vector<Node> glyphs = group.children();
        const Vec2 at = group.toScreen(glyphs.back().position());
        EXPECT_THAT(glyphs.back().text(), testing::MatchesRegex("[4-9A-O]"));
        if (glyphs.size() == 1) {
            EXPECT_EQ(at, Vec2(106, 208));
            EXPECT_TRUE(blocks++ == 0 || places.back().y == 248);
        } else if (at.y != places.back().y) {
            EXPECT_EQ(at, Vec2(106, places.back().y + 8));
            EXPECT_GE(places.back().x, 100 + 5 * 6);
        }
        places.push_back(at);
    }
    EXPECT_GT(blocks, 3);

    group.remove();
    Random untouched = random;
    rig.run(100ms);
    EXPECT_EQ(random.bits(), untouched.bits());
}

}  // namespace
}  // namespace kestan2

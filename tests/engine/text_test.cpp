#include "engine/text.h"

#include <gmock/gmock.h>

#include "engine/log.h"

namespace kestan2 {
namespace {

using testing::ElementsAre;

TEST(Text, SplitKeepsOnlyInnerEmptyPieces) {
    EXPECT_THAT(split("a,b,,c", ","), ElementsAre("a", "b", "", "c"));
    EXPECT_THAT(split(",a,", ","), ElementsAre("a"));
    EXPECT_THAT(split("", ","), ElementsAre());
}

TEST(Text, ANumberIsTheWholeTextAndWithinItsBounds) {
    EXPECT_EQ(numberWithin<double>(trimmed(" -1.5\r\n"), -1.5, 9), -1.5);
    for (const char* text : {"", " 1", "1x", "10", "-2", "nan", "inf", "1e999"}) {
        EXPECT_EQ(numberWithin<double>(text, -1.5, 9), std::nullopt) << text;
    }
}

TEST(Console, GetsOneHarmlessLineWhateverIsQuoted) {
    testing::internal::CaptureStderr();
    logLine("a\n\x1b[2J" + std::string(9000, 'x'));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "a  [2J" + std::string(1994, 'x') + "\n");
}

TEST(Text, UrlCodingGoesBothWays) {
    EXPECT_EQ(url_encode("a b/é\n+"), "a+b%2F%C3%A9%0D%0A%2B");
    EXPECT_EQ(url_decode("a+b%2f%C3%A9%0D%0A%2B"), "a b/é\n+");
    EXPECT_EQ(url_decode("100%zz%4"), "100%zz%4");
}

}  // namespace
}  // namespace kestan2

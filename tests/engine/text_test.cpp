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

TEST(Text, APrintableTextKeepsWholeCharactersThatShow) {
    EXPECT_EQ(printableCharacters("Ann\xc3\xa9\xe6\x97\xa5\xf0\x9f\x8e\xaf", 9),
              "Ann\xc3\xa9\xe6\x97\xa5\xf0\x9f\x8e\xaf");
    EXPECT_EQ(printableCharacters("Ann\xc3\xa9\xe6\x97\xa5", 4), "Ann\xc3\xa9");
    // Controls, C1 controls, the soft hyphen, a zero width space, a direction override, a byte order mark and
    // a tag.
    const std::string unseen = "\t\x7f\xc2\x85\xc2\xad\xe2\x80\x8b\xe2\x80\xae\xef\xbb\xbf\xf3\xa0\x80\x81";
    // A lone continuation, an overlong slash, a surrogate, a cut character and one beyond Unicode.
    const std::string broken = "\x80\xc0\xaf\xed\xa0\x80\xe6\x97\xf4\x90\x80\x80";
    EXPECT_EQ(printableCharacters(unseen + "A" + broken + "B", 15), "AB");
    EXPECT_EQ(printableCharacters(std::string(300, '\a') + "ABC", 2), "AB");
}

TEST(Text, UrlCodingGoesBothWays) {
    EXPECT_EQ(url_encode("a b/é\n+"), "a+b%2F%C3%A9%0D%0A%2B");
    EXPECT_EQ(url_decode("a+b%2f%C3%A9%0D%0A%2B"), "a b/é\n+");
    EXPECT_EQ(url_decode("100%zz%4"), "100%zz%4");
}

}  // namespace
}  // namespace kestan2

#include "state/Value.h"

#include <gtest/gtest.h>

namespace vy {
namespace {

TEST(Value, NumbersAndTextsCompareByTheGamesRules) {
    struct Case {
        Value item;
        Value other;
        bool equal;
    };
    const Case cases[] = {
        {Value(1), Value("1"), true},  // a number meets its text either way round
        {Value("1"), Value(1), true},     {Value(0), Value("0"), true},        {Value("0"), Value(1), false},
        {Value(" 1 "), Value(1), true},  // a test against a number reads the text as a number
        {Value("+1"), Value(1), true},    {Value("-1"), Value(-1), true},      {Value("1x"), Value(1), false},
        {Value(""), Value(0), false},    // an item past the end is not 0
        {Value("1"), Value("1"), true},  // text against text is exact
        {Value(" 1"), Value("1"), false}, {Value("Key"), Value("key"), false}, {Value(1), Value(1), true},
        {Value(1), Value(2), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.item == c.other, c.equal) << c.item.text() << " vs " << c.other.text();
        EXPECT_EQ(c.other == c.item, c.equal) << c.other.text() << " vs " << c.item.text();
    }
}

TEST(Value, TestsAgainstLiterals) {
    EXPECT_TRUE(Value("1") == 1);
    EXPECT_TRUE(Value(" 1") == 1);
    EXPECT_FALSE(Value(" 1") == "1");  // against text: the item's text form, exactly
    EXPECT_TRUE(Value(1) == "1");
    EXPECT_FALSE(Value(1) == " 1");
    EXPECT_TRUE(Value(1) != 0);
    EXPECT_TRUE(1 == Value("1"));
}

TEST(Value, KindsAndTextForms) {
    EXPECT_TRUE(Value().isNumber());
    EXPECT_EQ(Value().text(), "0");
    EXPECT_EQ(Value(-1).text(), "-1");
    EXPECT_TRUE(Value("7").isText());
    EXPECT_EQ(Value("7").numberOr(), 7);
    EXPECT_EQ(Value("seven").numberOr(-5), -5);
    EXPECT_EQ(Value(32768).asNumber(), -32768);  // numbers are 16-bit
}

}  // namespace
}  // namespace vy

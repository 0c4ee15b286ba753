#include "data/TextOps.h"

#include <gtest/gtest.h>

namespace vy::data {
namespace {

TEST(TextOps, TileCodeValue) {
    const std::pair<std::string, int> cases[] = {
        {"0", 0},      {"7", 7},   {"9", 9},      {"A", 10}, {"B", 11},
        {"Z", 35},     {"a", 42},  {"\xb0", 121},                         // a byte above 127 counts as unsigned
        {"\xff", 200}, {"12", 12}, {"098", 98},   {"", 0},   {"AB", 10},  // only the first character of a code counts
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(TileCodeValue(text), value) << text;
}

TEST(TextOps, FileTitle) {
    struct Case {
        std::string path;
        bool keepExtension;
        std::string title;
    };
    const Case cases[] = {
        {"/game/Data/Vyice.bgx", false, "Vyice"},
        {"/game/Data/Vyice.bgx", true, "Vyice.bgx"},
        {"C:\\Vy25\\Data\\Vywater.bgx", false, "Vywater"},
        {"C:\\Vy25/Data\\Vyfire.bgx", false, "Vyfire"},  // the last separator of either kind
        {"/game/Data\\sub/x.mid", true, "x.mid"},
        {"Vyice.bgx", false, ""},  // no separator, no title
        {"/game/Data/", true, ""},
        {"/game/a.b", false, ""},  // shorter than an extension
        {"/game/abcd", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FileTitle(c.path, c.keepExtension), c.title) << c.path;
}

TEST(TextOps, UpperChangesOnlyLetters) {
    EXPECT_EQ(upper("VyOverWorld.exi"), "VYOVERWORLD.EXI");
    EXPECT_EQ(upper("a1 z\xe9"), "A1 Z\xe9");
}

}  // namespace
}  // namespace vy::data

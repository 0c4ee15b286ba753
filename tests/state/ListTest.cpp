/*
 * Checks how a list with positions counted from 1 grows and what it gives outside its range.
 * Writing past the end extends it, writing at zero or below changes nothing, and reading outside
 * it yields empty text.
 */
#include "state/List.h"

#include <gtest/gtest.h>

namespace vy {
namespace {

List listOf(std::initializer_list<Value> values) {
    List list;
    for (const Value& value : values) list.append(value);
    return list;
}

// Compares by text form only, so the number 1 and the text "1" look alike here; tests that care
// about the kind ask the item itself.
std::vector<std::string> texts(const List& list) {
    std::vector<std::string> result;
    for (const Value& value : list.items()) result.push_back(value.text());
    return result;
}

TEST(List, ReplaceItem) {
    List empty;
    empty.replaceItem(1, Value(1));
    EXPECT_EQ(texts(empty), std::vector<std::string>({"1"}));

    List five = listOf({"a", "b", "c", "d", "e"});
    five.replaceItem(3, Value("C"));
    EXPECT_EQ(texts(five), std::vector<std::string>({"a", "b", "C", "d", "e"}));
    five.replaceItem(1, Value("A"));
    five.replaceItem(5, Value("E"));
    EXPECT_EQ(texts(five), std::vector<std::string>({"A", "b", "C", "d", "E"}));
    five.replaceItem(6, Value("f"));  // one past the end appends
    EXPECT_EQ(texts(five), std::vector<std::string>({"A", "b", "C", "d", "E", "f"}));

    List nine;
    for (int position = 1; position <= 9; ++position) nine.replaceItem(position, Value(1));
    EXPECT_EQ(nine.count(), 9);
}

TEST(List, ReplaceItemFarPastTheEndKeepsThePosition) {
    List flags = listOf({"1", "1"});
    // Positions 3 and 4 do not exist yet and are filled with the number 0, so the new value really
    // lands at 5.
    flags.replaceItem(5, Value(1));
    ASSERT_EQ(flags.count(), 5);
    EXPECT_TRUE(flags.item(3) == 0);
    EXPECT_TRUE(flags.item(4).isNumber());
    EXPECT_TRUE(flags.item(5) == 1);
    flags.replaceItem(0, Value(9));
    flags.replaceItem(-3, Value(9));
    EXPECT_EQ(flags.count(), 5);
}

TEST(List, ReadingPastTheEndGivesEmptyText) {
    List list = listOf({Value(4)});
    EXPECT_EQ(list.item(1), 4);
    // The missing item is text and not the number 0, so it does not pass for a cleared flag.
    EXPECT_TRUE(list.item(2).isText());
    EXPECT_EQ(list.text(2), "");
    EXPECT_EQ(list.text(0), "");
    EXPECT_EQ(list.text(-1), "");
}

}  // namespace
}  // namespace vy

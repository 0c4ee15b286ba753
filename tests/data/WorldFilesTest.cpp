/*
 * Checks the readers of a world's data files: plain rows, the entry file, picture names and
 * message points. The tests write small files into a temporary folder, in places ask for them in
 * other capitals, and compare the list or struct that comes back. Broken input goes through
 * faultOf, which hands back the FileError the call threw, so that its file, line and problem text
 * can be compared. Lists count from 1.
 */
#include "data/WorldFiles.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "base/FileError.h"
#include "support/FileFaults.h"

namespace vy::data {
namespace {

using test::faultOf;

TEST(WorldFiles, RowsReplaceTheList) {
    test::TempFolder folder;
    // Of the four lines the blank one is dropped and the repeated 1111 is kept, which makes three
    // rows; the old item would have made it four.
    folder.write("Vyice.bgx", "1111\r\n1AB1\r\n\r\n1111\r\n");
    List rows;
    rows.append(Value("old"));
    readRows(folder.file("VYICE.BGX"), rows);
    ASSERT_EQ(rows.count(), 3);
    EXPECT_EQ(rows.text(2), "1AB1");

    // An empty file is no error: it clears the list, which still holds the three rows from above.
    folder.write("NoANM.anm", "");
    readRows(folder.file("NoANM.anm"), rows);
    EXPECT_TRUE(rows.empty());
}

TEST(WorldFiles, MessageTextsKeepQuotedCommas) {
    test::TempFolder folder;
    folder.write("World.gab", "\"Halt, who goes there?\"\r\nHello, hero\r\nLast\r\n");
    List texts;
    readRows(folder.file("World.gab"), texts);
    ASSERT_EQ(texts.count(), 4);  // the unquoted comma splits its text and shifts the rest
    EXPECT_EQ(texts.text(1), "Halt, who goes there?");
    EXPECT_EQ(texts.text(2), "Hello");
    EXPECT_EQ(texts.text(3), "hero");
    EXPECT_EQ(texts.text(4), "Last");
}

TEST(WorldFiles, EntryFile) {
    test::TempFolder folder;
    // The values come in a fixed order: music, start cell, then the start room's column and row.
    folder.write("VyOverWorld.exi", "\"faxtown.mid\"\r\n98\r\n7\r\n7\r\n");
    EntryFile entry = readEntryFile(folder.file("VyOverWorld.Exi"));
    EXPECT_EQ(entry.music, "faxtown.mid");
    EXPECT_EQ(entry.startCell, 98);
    EXPECT_EQ(entry.mapPosX, 7);
    EXPECT_EQ(entry.mapPosY, 7);
    EXPECT_EQ(readEntryMusic(folder.file("vyoverworld.exi")), "faxtown.mid");

    struct Case {
        std::string bytes;
        int line;
        std::string problem;
    };
    // The line is where the value failed or was missed: three lines without the row give 4, one
    // past the last, while values sharing a line give 1. The view has 11 by 11 cells, so 122 is
    // the first start cell too high.
    const Case cases[] = {
        {"\"a.mid\"\r\n98\r\n7\r\n", 4, "the file ends before the start room's row"},
        {"\"a.mid\"\r\n", 2, "the file ends before the start cell"},
        {"\"a.mid\",12,three,4\r\n", 1, "expected the start room's column, found \"three\""},
        {"\"a.mid\"\r\n122\r\n1\r\n1\r\n", 2, "the start cell 122 is not a cell of the room (1 to 121)"},
        {"\"a.mid\"\r\n5\r\n0\r\n1\r\n", 3, "the start room's column must be 1 or more"},
    };
    for (const Case& c : cases) {
        std::string path = folder.write("Short.exi", c.bytes);
        FileError error = faultOf([&] { readEntryFile(path); });
        EXPECT_EQ(error.file(), path);
        EXPECT_EQ(error.line(), c.line) << c.bytes;
        EXPECT_EQ(error.problem(), c.problem);
    }
    // A blank line holds no value, so this file counts as ending before its first one.
    FileError empty = faultOf([&] { readEntryMusic(folder.write("Empty.exi", "\r\n")); });
    EXPECT_EQ(empty.problem(), "the file ends before the music name");
    FileError missing = faultOf([&] { readEntryMusic(folder.file("Missing.exi")); });
    EXPECT_EQ(missing.file(), folder.file("Missing.exi"));
}

TEST(WorldFiles, PictureNamesArePairs) {
    test::TempFolder folder;
    folder.write("World.bid", "1,Vy_first.bmp\r\n2,Vy_second.bmp\r\n");
    List names;
    names.append(Value("stale"));
    readPictureNames(folder.file("world.BID"), names);
    ASSERT_EQ(names.count(), 2);
    EXPECT_EQ(names.text(1), "Vy_first.bmp");
    EXPECT_EQ(names.text(2), "Vy_second.bmp");

    // The third picture has a number but no name. The two good pairs before it must not reach the
    // list either.
    std::string broken = folder.write("Broken.bid", "1,Vy_first.bmp\r\n2,Vy_second.bmp\r\n3\r\n");
    List kept;
    kept.append(Value("kept"));
    FileError error = faultOf([&] { readPictureNames(broken, kept); });
    EXPECT_EQ(error.file(), broken);
    EXPECT_EQ(error.line(), 3);
    EXPECT_EQ(error.problem(), "the file ends inside a pair: picture 3 has no file name");
    EXPECT_EQ(kept.text(1), "kept");  // a failed read leaves the list alone
}

TEST(WorldFiles, MessagePointCodes) {
    test::TempFolder folder;
    // A code is room column, room row, cell, portrait, active, once. Z is cell 35 and byte 0xb0 is
    // 176 - 55 = 121, the last cell. The literal is split because a hex escape would swallow the
    // digits after it.
    std::string path = folder.write("World.gai",
                                    "77Z311\r\n\r\n88\xb0"
                                    "110\r\n");
    List points;
    readMessagePoints(path, points);
    ASSERT_EQ(points.count(), 2);
    EXPECT_EQ(points.text(2),
              "88\xb0"
              "110");

    struct Case {
        std::string code;
        std::string problem;
    };
    const Case cases[] = {
        {"77Z31", "a message point has six characters, not 5"},
        {"77Z3111", "a message point has six characters, not 7"},
        {"77Z3X1", "the fifth character of a message point (active) must be a digit"},
        {"77Z31-", "the sixth character of a message point (once) must be a digit"},
        {"07Z311", "the room of a message point must be 1 or more"},
        {"770311", "the cell of a message point must be 1 to 121, not 0"},
        {"77\xb1"
         "311",
         "the cell of a message point must be 1 to 121, not 122"},
        {"77Z011", "the portrait of a message point must be 1 or more"},
    };
    // The same code is checked alone, under the number 4 handed in, and as the third point of a
    // file, where number and line come from its place.
    for (const Case& c : cases) {
        FileError checked = faultOf([&] { checkMessagePoint(path, 4, c.code); });
        EXPECT_EQ(checked.file(), path);
        EXPECT_EQ(checked.problem(), "message point 4 \"" + c.code + "\": " + c.problem);

        std::string file = folder.write("Bad.gai", "77Z311\r\n77Z311\r\n" + c.code + "\r\n");
        FileError read = faultOf([&] { readMessagePoints(file, points); });
        EXPECT_EQ(read.line(), 3);
        EXPECT_EQ(read.problem(), "message point 3 \"" + c.code + "\": " + c.problem);
    }
    // An active digit of 0 is valid: the point is merely silent.
    EXPECT_NO_THROW(checkMessagePoint(path, 1, "77Z301"));
}

}  // namespace
}  // namespace vy::data

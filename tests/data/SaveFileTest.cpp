/*
 * Checks the save slot format in both directions, and what happens to an existing slot when a
 * write fails. The tests build a SaveData, write it with writeSaveFile, then compare the raw bytes
 * or load them again with readSaveFile. Loading ends in one of three ways: Loaded, Incompatible
 * for a foreign first line, or a thrown FileError for a damaged or missing file. Writing goes
 * through a .tmp file beside the slot, which a rename then puts in its place.
 */
#include "data/SaveFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "TempFolder.h"
#include "base/FileError.h"
#include "support/FileFaults.h"

namespace vy::data {
namespace {

using test::faultOf;

// Flattens a list to its texts, so the number 0 and the text "0" compare alike. Where the kind of
// a value matters, a test has to check it separately.
std::vector<std::string> texts(const List& list) {
    std::vector<std::string> result;
    for (const Value& value : list.items()) result.push_back(value.text());
    return result;
}

// The flags mix numbers with a text because the two are written differently, and one item holds a
// comma so that it needs its quotes. SmallSaveBytes spells out this same data, so a change here
// needs the matching change there.
SaveData smallSave() {
    SaveData data;
    data.mapPosX = 9;
    data.mapPosY = 10;
    data.index = 60;
    data.music = "/game/Music/faxtown.mid";
    data.flags.append(Value(0));
    data.flags.append(Value(1));
    data.flags.append(Value("1"));  // a script that stored the text
    data.flags2.append(Value(0));
    data.inventory.append(Value("Magic Water"));
    data.inventory.append(Value("Key, rusty"));
    return data;
}

// Numbers have a blank on either side, while the text flag "1" stands bare. The music and the
// items are quoted. Both flag lists end with a bare XXXXX, the inventory with a quoted one.
const std::string SmallSaveBytes =
    "Compatible\r\n 9 \r\n 10 \r\n 60 \r\n\"/game/Music/faxtown.mid\"\r\n"
    " 0 \r\n 1 \r\n1\r\nXXXXX\r\n 0 \r\nXXXXX\r\n\"Magic Water\"\r\n\"Key, rusty\"\r\n\"XXXXX\"\r\n";

TEST(SaveFile, WritesTheGamesFormat) {
    test::TempFolder folder;
    writeSaveFile(folder.file("Save1.sav"), smallSave());
    EXPECT_EQ(folder.read("Save1.sav"), SmallSaveBytes);
    EXPECT_EQ(saveFileName(2), "Save2.sav");
}

TEST(SaveFile, FreshGameRoundTrip) {
    test::TempFolder folder;
    SaveData fresh;
    fresh.mapPosX = 7;
    fresh.mapPosY = 7;
    fresh.index = 98;
    fresh.music = "/game/Music/dq2world2.mid";
    for (int i = 0; i < 100; ++i) fresh.flags.append(Value(0));
    for (int i = 0; i < 100; ++i) fresh.flags2.append(Value(0));
    // Positions start at 1, so 31 lies inside the first list and 100 is the last place of the
    // second. One is set as a number and the other as a text, to cover both ways of writing.
    fresh.flags.replaceItem(31, Value(1));
    fresh.flags2.replaceItem(100, Value("1"));
    fresh.inventory.append(Value("Sword, of light"));
    const std::string path = folder.file("Save3.sav");
    writeSaveFile(path, fresh);

    SaveRead read = readSaveFile(path);
    ASSERT_EQ(read.outcome, SaveReadOutcome::Loaded);
    const SaveData& data = read.data;
    EXPECT_EQ(data.mapPosX, 7);
    EXPECT_EQ(data.mapPosY, 7);
    EXPECT_EQ(data.index, 98);
    EXPECT_EQ(data.music, "/game/Music/dq2world2.mid");
    ASSERT_EQ(data.flags.count(), 100);
    ASSERT_EQ(data.flags2.count(), 100);
    // Flags come back as texts even when they were saved as numbers.
    for (const Value& item : data.flags.items()) ASSERT_TRUE(item.isText());
    EXPECT_EQ(data.flags.item(1), "0");
    EXPECT_EQ(data.flags.item(31), "1");
    // A flag loaded as the text "1" still equals the number 1, so comparing with a number works
    // the same before and after loading.
    EXPECT_TRUE(data.flags.item(31) == 1);
    EXPECT_EQ(data.flags2.item(100), "1");
    EXPECT_EQ(texts(data.inventory), std::vector<std::string>({"Sword, of light"}));

    // A loaded game saved again writes its text flags without blanks, and reads back alike.
    writeSaveFile(path, data);
    std::string bytes = folder.read("Save3.sav");
    EXPECT_NE(bytes.find("\"/game/Music/dq2world2.mid\"\r\n0\r\n0\r\n"), std::string::npos);
    // The search starts at byte 30 to pass the header numbers, which keep their blanks. The first
    // line takes 12 bytes, the two 7s take 5 each and 98 takes 6, so the music starts at byte 28.
    EXPECT_EQ(bytes.find(" 0 \r\n", 30), std::string::npos);
    SaveRead again = readSaveFile(path);
    EXPECT_EQ(texts(again.data.flags), texts(data.flags));
    EXPECT_EQ(texts(again.data.flags2), texts(data.flags2));
    EXPECT_EQ(texts(again.data.inventory), texts(data.inventory));
}

TEST(SaveFile, TextsThatWouldNotReadBackAreQuotedOrRefused) {
    test::TempFolder folder;
    SaveData odd = smallSave();
    odd.flags.append(Value(""));
    odd.flags.append(Value(" 1"));
    odd.flags.append(Value("a,b"));
    odd.flags.append(Value(-1));
    writeSaveFile(folder.file("Save1.sav"), odd);
    // Without quotes the empty text would be skipped as an empty line, " 1" would lose its blank
    // and "a,b" would split in two. The minus sign of -1 takes the place of the leading blank.
    EXPECT_NE(folder.read("Save1.sav").find("1\r\n\"\"\r\n\" 1\"\r\n\"a,b\"\r\n-1 \r\nXXXXX"), std::string::npos);
    SaveRead read = readSaveFile(folder.file("Save1.sav"));
    EXPECT_EQ(texts(read.data.flags), std::vector<std::string>({"0", "1", "1", "", " 1", "a,b", "-1"}));

    const std::string before = folder.read("Save1.sav");
    SaveData quote = smallSave();
    // A quote inside a text would end the quoted field early on reading, and what follows it would
    // be dropped.
    quote.inventory.append(Value("The \"Eye\""));
    SaveData endMarker = smallSave();
    // As a flag, this text would be taken for the end of the list, and the flags after it would be
    // read as something else.
    endMarker.flags2.append(Value("XXXXX"));
    for (const SaveData& bad : {quote, endMarker}) {
        FileError error = faultOf([&] { writeSaveFile(folder.file("Save1.sav"), bad); });
        EXPECT_EQ(error.file(), folder.file("Save1.sav"));
        // The slot still holds the earlier save byte for byte, so a refused write leaves it alone.
        EXPECT_EQ(folder.read("Save1.sav"), before);
    }
}

TEST(SaveFile, OldStyleFilesLoad) {
    test::TempFolder folder;
    // Flags as " 0 " and as "0" mixed, LF line ends, an inventory written bare.
    folder.write(
        "Save2.sav",
        "Compatible\n7\n 7 \n98\n\"C:\\Vy25\\Music\\faxtown.mid\"\n 0 \n1\n0\nXXXXX\n 1 \nXXXXX\nLamp\n\"XXXXX\"\n");
    SaveRead read = readSaveFile(folder.file("save2.SAV"));
    ASSERT_EQ(read.outcome, SaveReadOutcome::Loaded);
    EXPECT_EQ(read.data.music, "C:\\Vy25\\Music\\faxtown.mid");
    EXPECT_EQ(texts(read.data.flags), std::vector<std::string>({"0", "1", "0"}));
    EXPECT_EQ(texts(read.data.flags2), std::vector<std::string>({"1"}));
    EXPECT_EQ(texts(read.data.inventory), std::vector<std::string>({"Lamp"}));
}

TEST(SaveFile, IncompatibleFirstLine) {
    test::TempFolder folder;
    // The first line has to match exactly: another case, a trailing blank, quotes or an empty line
    // before it each make the file Incompatible. That is a normal result and not a thrown fault.
    for (const char* bytes : {" 7 \r\n 7 \r\n 98 \r\n", "compatible\r\n 7 \r\n", "Compatible \r\n 7 \r\n",
                              "\"Compatible\"\r\n", "\r\nCompatible\r\n"}) {
        folder.write("Save1.sav", bytes);
        EXPECT_EQ(readSaveFile(folder.file("Save1.sav")).outcome, SaveReadOutcome::Incompatible) << bytes;
    }
}

TEST(SaveFile, DamagedFilesSayWhatIsWrong) {
    test::TempFolder folder;
    struct Case {
        std::string bytes;
        int line;
        std::string problem;
    };
    const std::string head = "Compatible\r\n 9 \r\n 10 \r\n 60 \r\n\"m.mid\"\r\n";
    const Case cases[] = {
        {"Compatible\r\n 9 \r\n", 3, "the file ends before the room row"},
        {"Compatible\r\n nine \r\n", 2, "expected the room column, found \"nine\""},
        {"Compatible\r\n 9 \r\n 10 \r\n 0 \r\n\"m.mid\"\r\n", 4,
         "the hero's cell 0 is not a cell of the room (1 to 121)"},
        {"Compatible\r\n 0 \r\n 10 \r\n", 2, "the room column must be 1 or more"},
        {head, 6, "the file ends before the end of the flags"},
        {head + " 0 \r\n 1 \r\n", 8, "the file ends before the end of the flags"},
        {head + " 0 \r\nXXXXX\r\n 0 \r\n", 9, "the file ends before the end of the second flags"},
        {head + "XXXXX\r\nXXXXX\r\n\"Lamp\"\r\n", 9, "the file ends before the end of the inventory"},
        {head + "XXXXX\r\nXXXXX\r\n\"Lamp\"\r\n\"XXX", 9, "a quoted field has no closing quote"},
        {"", 1, "the file is empty"},
        {"Compat", 1, "the file ends inside its first line \"Compat\""},
        {"Compatible", 1, "the file ends before the room column"},
    };
    for (const Case& c : cases) {
        const std::string path = folder.write("Save2.sav", c.bytes);
        FileError error = faultOf([&] { readSaveFile(path); });
        EXPECT_EQ(error.file(), path);
        EXPECT_EQ(error.line(), c.line) << c.bytes;
        EXPECT_EQ(error.problem(), c.problem) << c.bytes;
    }
    // Another first line is an older save, not a damaged one.
    for (const char* first : {"Compat\r\n 9 \r\n", "Compatible2\r\n 9 \r\n", "compatible\r\n"}) {
        // The line end decides. "Compat" at the very end of the file is a cut-off first line and
        // throws, while "Compat" followed by a line end is a complete line of another kind.
        const SaveRead old = readSaveFile(folder.write("Save2.sav", first));
        EXPECT_EQ(old.outcome, SaveReadOutcome::Incompatible) << first;
    }
    // A missing slot throws as well, so a caller can't expect an outcome value for it.
    FileError missing = faultOf([&] { readSaveFile(folder.file("Save3.sav")); });
    EXPECT_EQ(missing.file(), folder.file("Save3.sav"));
    EXPECT_NE(missing.problem().find("cannot open"), std::string::npos);
}

// Takes the place of the rename step and fails the way rename does, with -1 and errno set. The new
// file has already been written by then, which makes this the last moment a save can fail.
int failingRename(const char*, const char*) {
    errno = EIO;
    return -1;
}

TEST(SaveFile, AFailedSaveLeavesTheOldSlotWhole) {
    test::TempFolder folder;
    const std::string path = folder.file("Save1.sav");
    writeSaveFile(path, smallSave());

    SaveData newer = smallSave();
    newer.mapPosX = 3;
    FileError error = faultOf([&] { writeSaveFile(path, newer, failingRename); });
    // The error names the slot that was asked for, not the .tmp file used on the way.
    EXPECT_EQ(error.file(), path);
    EXPECT_NE(error.problem().find("cannot replace the save"), std::string::npos);
    EXPECT_EQ(folder.read("Save1.sav"), SmallSaveBytes);
    // After a failed rename the .tmp file is removed too.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // A save cut off before its rename leaves its .tmp behind; the slot still loads the old save,
    // and the next save goes through.
    folder.write("Save1.sav.tmp", "Compatible\r\n 3 \r\n");
    // 9 comes from the old save and 3 from the cut-off one, so this shows that loading ignores the
    // .tmp file.
    EXPECT_EQ(readSaveFile(path).data.mapPosX, 9);
    writeSaveFile(path, newer);
    EXPECT_EQ(readSaveFile(path).data.mapPosX, 3);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // The new file cannot even be written: the old one stays.
    std::filesystem::remove(path);
    // The slot held the newer save by now, so it is set back to the bytes the last check compares
    // with.
    writeSaveFile(path, smallSave());
    // A folder under the .tmp name can't be opened as a file for writing, so the save fails before
    // the rename.
    std::filesystem::create_directory(path + ".tmp");
    faultOf([&] { writeSaveFile(path, newer); });
    EXPECT_EQ(folder.read("Save1.sav"), SmallSaveBytes);
}

TEST(SaveFile, TheSaveFolderAndTheNamesCase) {
    test::TempFolder folder;
    // Savegames does not exist yet, so the write has to make it first.
    const std::string inNewFolder = folder.file("Savegames/Save1.sav");
    writeSaveFile(inNewFolder, smallSave());
    EXPECT_EQ(readSaveFile(inNewFolder).data.index, 60);

    // An existing slot spelt in another case is the one that gets replaced.
    folder.write("save2.SAV", SmallSaveBytes);
    SaveData newer = smallSave();
    newer.index = 61;
    writeSaveFile(folder.file("Save2.sav"), newer);
    EXPECT_EQ(readSaveFile(folder.file("save2.SAV")).data.index, 61);
    // No second file may appear under the requested spelling, or two files would stand for one
    // slot. This check needs a file system that tells upper from lower case.
    EXPECT_FALSE(std::filesystem::exists(folder.file("Save2.sav")));

    // A save folder that cannot be made.
    folder.write("NotAFolder", "");
    // A plain file already has the folder's name, so the folder can't be created.
    FileError error = faultOf([&] { writeSaveFile(folder.file("NotAFolder/Save1.sav"), smallSave()); });
    EXPECT_NE(error.problem().find("cannot make the save folder"), std::string::npos);
}

}  // namespace
}  // namespace vy::data

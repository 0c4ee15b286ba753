/*
 * Checks how DataReader cuts a file's bytes into fields, counts lines and reports faults through
 * FileError. Each test writes its bytes into a fresh TempFolder and opens a reader on the returned
 * path. Fields are then pulled one after another until the reader runs out or throws. The last
 * test also covers file names that differ in case, and reading a whole file into a List.
 */
#include "data/DataReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "TempFolder.h"
#include "base/FileError.h"

namespace vy::data {
namespace {

// Reads until next() returns an empty optional. An empty field is an optional holding "", so it
// doesn't end the loop: "a,,b" gives three fields. The folder is declared before the reader and so
// outlives it.
std::vector<std::string> fieldsOf(const std::string& bytes) {
    test::TempFolder folder;
    DataReader reader(folder.write("fields.dat", bytes));
    std::vector<std::string> fields;
    while (auto field = reader.next()) fields.push_back(*field);
    return fields;
}

using Fields = std::vector<std::string>;

TEST(DataReader, ReadingRules) {
    struct Case {
        const char* name;
        std::string bytes;
        Fields fields;
    };
    // In the row with bytes above 127, the z also ends the hex escape, since it is not a hex
    // digit. A letter from a to f there would be taken into the escape.
    const Case cases[] = {
        {"CR LF line ends", "ab\r\ncd\r\n", {"ab", "cd"}},
        {"LF line ends", "ab\ncd\n", {"ab", "cd"}},
        {"no final line end", "ab\r\ncd", {"ab", "cd"}},
        {"commas and line ends", "1,Vy_a.bmp\r\n2,Vy_b.bmp\r\n", {"1", "Vy_a.bmp", "2", "Vy_b.bmp"}},
        {"blanks around a field", "  ab  ,\t cd \r\n", {"ab", "cd"}},
        {"empty lines before a field", "ab\r\n\r\n\r\ncd\n\n", {"ab", "cd"}},
        {"quoted field keeps its commas", "\"Hello, hero, go.\"\r\nnext\r\n", {"Hello, hero, go.", "next"}},
        {"quoted field keeps blanks inside", "\"  two  \",x", {"  two  ", "x"}},
        {"unquoted commas split a text", "Hello, hero\r\n", {"Hello", "hero"}},
        {"text after the closing quote is dropped", "\"ab\" junk,cd", {"ab", "cd"}},
        {"empty field between commas", "a,,b", {"a", "", "b"}},
        {"empty quoted field", "\"\"\r\nb", {"", "b"}},
        {"quote inside an unquoted field", "a\"b,c", {"a\"b", "c"}},
        {"bytes above 127 kept", "\xb0\xe9z\r\n", {"\xb0\xe9z"}},
        {"only blanks and line ends", "  \r\n \r\n", {}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fieldsOf(c.bytes), c.fields) << c.name;
    }
}

TEST(DataReader, LinesOfFieldsAndNumbers) {
    test::TempFolder folder;
    DataReader reader(folder.write("World.exi", "\"tune.mid\"\r\n\r\n 98 \r\n\"two\r\nlines\",7\n-3\n"));
    EXPECT_EQ(reader.nextRequired("the music"), "tune.mid");
    EXPECT_EQ(reader.line(), 1);
    EXPECT_EQ(reader.nextNumber("the start cell"), 98);
    EXPECT_EQ(reader.line(), 3);
    EXPECT_EQ(reader.nextRequired("a text"), "two\r\nlines");
    // A field that spans lines is reported at the line where it starts, not where its closing
    // quote stands.
    EXPECT_EQ(reader.line(), 4);
    EXPECT_EQ(reader.nextNumber(), 7);
    // The line break inside the quotes has been counted, although it belongs to the field's text.
    EXPECT_EQ(reader.line(), 5);
    EXPECT_EQ(reader.nextNumber(), -3);
    EXPECT_EQ(reader.line(), 6);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.next().has_value());
}

TEST(DataReader, FaultsNameTheFileAndLine) {
    test::TempFolder folder;
    struct Case {
        std::string bytes;
        int line;
        std::string problem;
    };
    const Case cases[] = {
        {"\"music.mid\"\r\nseven\r\n", 2, "expected the start cell, found \"seven\""},
        {"\"music.mid\"\r\n9x\r\n", 2, "expected the start cell, found \"9x\""},
        {"\"music.mid\"\r\n,\r\n", 2, "expected the start cell, found \"\""},
        {"\"music.mid\"\r\n40000\r\n", 2, "expected the start cell, found 40000, which is out of range"},
        {"\"music.mid\"\r\n\r\n", 3, "the file ends before the start cell"},
    };
    for (const Case& c : cases) {
        DataReader reader(folder.write("Bad.exi", c.bytes));
        reader.next();
        try {
            reader.nextNumber("the start cell");
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no fault for " << c.bytes;
        } catch (const FileError& error) {
            EXPECT_EQ(error.file(), folder.file("Bad.exi"));
            EXPECT_EQ(error.line(), c.line) << c.bytes;
            EXPECT_EQ(error.problem(), c.problem);
        }
    }

    DataReader unclosed(folder.write("Bad.gab", "fine\r\n\"never closed, at all\r\nmore\r\n"));
    unclosed.next();
    try {
        unclosed.next();
        ADD_FAILURE() << "an unclosed quote was read";
    } catch (const FileError& error) {
        // The fault names the line where the quote opens, though the reader has to go on to the
        // end of the file to find it unclosed.
        EXPECT_EQ(error.line(), 2);
        EXPECT_EQ(error.problem(), "a quoted field has no closing quote");
    }
}

TEST(DataReader, MissingFileAndCaseOfTheName) {
    test::TempFolder folder;
    try {
        DataReader reader(folder.file("Nowhere.bgx"));
        FAIL() << "a missing file was opened";
    } catch (const FileError& error) {
        EXPECT_EQ(error.file(), folder.file("Nowhere.bgx"));
        EXPECT_NE(std::string(error.what()).find("cannot open"), std::string::npos);
    }

    // A folder exists under its name, so a check for existence alone would let it through.
    std::filesystem::create_directory(folder.file("Folder.bgx"));
    EXPECT_THROW(DataReader(folder.file("Folder.bgx")), FileError);

    folder.write("VyOverWorld.exi", "\"faxtown.mid\",98,7,7\r\n");
    DataReader reader(folder.file("VYOVERWORLD.Exi"));
    EXPECT_EQ(reader.nextRequired("the music"), "faxtown.mid");

    List fields;
    // An item put in beforehand shows that reading appends instead of clearing: one item plus four
    // fields makes five.
    fields.append(Value("kept"));
    readAllFields(folder.file("vyoverworld.EXI"), fields);
    ASSERT_EQ(fields.count(), 5);
    EXPECT_EQ(fields.text(1), "kept");
    // Positions start at 1, so item 3 is the 98 of the file. It stays text, because no conversion
    // to a number happens here.
    EXPECT_TRUE(fields.item(3).isText());
    EXPECT_EQ(fields.text(5), "7");
}

}  // namespace
}  // namespace vy::data

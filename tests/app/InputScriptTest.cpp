// Reading input scripts: every command, comments and blank lines, and a clear FILE:LINE fault for
// every malformed line.
#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "base/FileError.h"

namespace vy::app {
namespace {

// Hands script text straight to parseInputScript, with no file on disk, and checks what comes
// back. Good text must give a list of commands with kind, key, count, target and source line; bad
// text must throw a FileError whose message starts with the given file name and the line. The name
// passed as second argument is used for those messages.
TEST(InputScript, ReadsEveryCommand) {
    auto commands = parseInputScript(
        "# a walk\n"
        "key Right 3   # three steps\n"
        "\r\n"
        "down Ctrl\r\n"
        "up Ctrl\n"
        "now Space\n"
        "wait 250\n"
        "click Form2.Label5\n"
        "key A\n"
        "key 7\n",
        "walk.txt");
    // Ten lines give eight commands: the comment line and the bare line break yield none. The
    // assertion guards the indexing below.
    ASSERT_EQ(commands.size(), 8u);
    EXPECT_EQ(commands[0].kind, CommandKind::Key);
    EXPECT_EQ(commands[0].virtualKey, 39);
    EXPECT_EQ(commands[0].count, 3);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[0].text, "key Right 3");
    EXPECT_EQ(commands[1].kind, CommandKind::Down);
    EXPECT_EQ(commands[1].virtualKey, 17);
    EXPECT_EQ(commands[2].kind, CommandKind::Up);
    EXPECT_EQ(commands[3].kind, CommandKind::Now);
    EXPECT_EQ(commands[3].virtualKey, 32);
    EXPECT_EQ(commands[4].kind, CommandKind::Wait);
    // For a wait, count holds the milliseconds.
    EXPECT_EQ(commands[4].count, 250);
    EXPECT_EQ(commands[5].kind, CommandKind::Click);
    EXPECT_EQ(commands[5].target, "Form2.Label5");
    EXPECT_EQ(commands[6].virtualKey, 'A');
    EXPECT_EQ(commands[7].virtualKey, '7');
}

TEST(InputScript, MalformedLinesNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"key", "bad.txt:1: \"key\" takes 1 or 2 arguments"},
        {"key Rigth", "bad.txt:1: unknown key \"Rigth\""},
        {"key a", "bad.txt:1: unknown key \"a\""},
        {"key Right 0", "bad.txt:1: the count \"0\" is not a whole number"},
        {"key Right x", "bad.txt:1: the count \"x\""},
        {"down Left 2", "bad.txt:1: \"down\" takes 1 argument"},
        {"wait", "bad.txt:1: \"wait\" takes 1 argument"},
        {"wait -5", "bad.txt:1: wait takes milliseconds"},
        {"wait 1.5", "bad.txt:1: wait takes milliseconds"},
        {"click Form2", "bad.txt:1: click takes FORM.CONTROL"},
        {"click .Label1", "bad.txt:1: click takes FORM.CONTROL"},
        {"press Right", "bad.txt:1: unknown command \"press\""},
    };
    for (const auto& [line, message] : cases) {
        try {
            parseInputScript(line, "bad.txt");
            ADD_FAILURE() << "no fault for \"" << line << "\"";
        } catch (const FileError& fault) {
            // Finding the message at position 0 makes this a test of the beginning only, so a case
            // may leave out the end of a long message.
            EXPECT_EQ(std::string(fault.what()).rfind(message, 0), 0u) << line << " gave: " << fault.what();
        }
    }
    try {
        parseInputScript("key Up\n\n# fine\nkey Sideways\n", "walk.txt");
        ADD_FAILURE();
    } catch (const FileError& fault) {
        EXPECT_EQ(fault.line(), 4);
    }
}

}  // namespace
}  // namespace vy::app

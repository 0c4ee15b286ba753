/*
 * Checks where settings and saves are kept, and how the settings file is read, created and
 * changed. The folder tests set environment variables for the length of a block. The others give
 * loadSettings or updateSetting a path in a TempFolder and collect warnings in a string stream. A
 * bad value or an unwritable folder leads to a default and a report there, not to an exception, so
 * the tests check both the settings and the exact report text.
 */
#include "data/Settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>

#include "TempFolder.h"
#include "data/SaveFolder.h"

namespace vy::data {
namespace {

// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedVariable {
public:
    // A null value unsets the variable. The old value is copied into a string before the change,
    // because setenv may invalidate the pointer from getenv. Only the pointer to the name is kept,
    // so the name must outlive the object; string literals do.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // An empty optional means the variable did not exist, which differs from being set to an empty
    // text, so it is unset again.
    ~ScopedVariable() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly after a later change.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserFolders, SettingsAndSavesFollowTheBaseDirectoryRules) {
    {
        // The trailing slash must not be doubled in the resulting path.
        ScopedVariable config("XDG_CONFIG_HOME", "/cfg/");
        ScopedVariable data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(settingsPath(), "/cfg/veyrune/settings.ini");
        EXPECT_EQ(saveFolder("/opt/vy", true), "/data/veyrune/Savegames/");
    }
    {
        ScopedVariable home("HOME", "/home/hero");
        // The base directory rules accept only absolute paths, so this value is passed over and
        // the folder under HOME is used, just as for the unset variable below.
        ScopedVariable config("XDG_CONFIG_HOME", "relative/ignored");
        ScopedVariable data("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(settingsPath(), "/home/hero/.config/veyrune/settings.ini");
        EXPECT_EQ(saveFolder("/opt/vy", true), "/home/hero/.local/share/veyrune/Savegames/");
    }
    // With false the saves stay beside the game, whatever the environment says.
    EXPECT_EQ(saveFolder("/games/vy", false), "/games/vy/Savegames/");
}

TEST(Settings, FirstRunWritesTheDefaults) {
    test::TempFolder folder;
    const std::string path = folder.file("veyrune/settings.ini");
    std::ostringstream reports;
    Settings settings = loadSettings(path, reports);
    EXPECT_EQ(settings.unlockDuration, "6.0");
    EXPECT_EQ(settings.soundFont, "");
    const std::string written = folder.read("veyrune/settings.ini");
    EXPECT_NE(written.find("\nunlock-duration = 6.0\n"), std::string::npos);
    // An empty value is written with no blank after the equals sign.
    EXPECT_NE(written.find("\nsoundfont =\n"), std::string::npos);
    EXPECT_EQ(written.front(), '#');

    // The second load reads the file the first one wrote. The empty report shows that the written
    // defaults are themselves accepted without a warning.
    Settings again = loadSettings(path, reports);
    EXPECT_EQ(again.unlockDuration, "6.0");
    EXPECT_EQ(reports.str(), "");
}

TEST(Settings, ValuesAndMalformedLines) {
    test::TempFolder folder;
    const std::string path = folder.write("settings.ini",
                                          "# mine\n"
                                          "soundfont = /usr/share/sounds/sf2/My Font.sf2  \r\n"
                                          "\n"
                                          "unlock-duration=7.25\n"
                                          "volume = 3\n"
                                          "just words\n");
    std::ostringstream reports;
    Settings settings = loadSettings(path, reports);
    // The blank inside the name is kept, while the blanks and the carriage return at the end of
    // the line are dropped.
    EXPECT_EQ(settings.soundFont, "/usr/share/sounds/sf2/My Font.sf2");
    EXPECT_EQ(settings.unlockDuration, "7.25");
    EXPECT_EQ(reports.str(), path + ":5: warning: unknown setting \"volume\"\n" + path +
                                 ":6: warning: expected \"key = value\", found \"just words\"\n");

    // "6.0s" starts with a number and "inf" is one to the usual C conversions, so the whole text
    // must be a finite number to count. The empty and the negative value fall back to 6.0 too.
    for (const char* bad : {"six", "", "-1", "6.0s", "inf"}) {
        folder.write("settings.ini", std::string("unlock-duration = ") + bad + "\n");
        std::ostringstream badReports;
        EXPECT_EQ(loadSettings(path, badReports).unlockDuration, "6.0") << bad;
        // Searching backwards from position 0 can only match at the start, so this tests how the
        // report begins.
        EXPECT_EQ(badReports.str().rfind(path + ":1: warning: unlock-duration must be a number", 0), 0u)
            << badReports.str();
    }
}

TEST(Settings, DesktopSettingsAndTheirFaults) {
    test::TempFolder folder;
    const std::string path = folder.write("settings.ini",
                                          "scale = 3\n"
                                          "fullscreen = yes\n"
                                          "music-volume = 40\n"
                                          "sound-volume = 101\n"
                                          "reduce-flashing = sometimes\n"
                                          "key-up = W\n");
    std::ostringstream reports;
    const Settings settings = loadSettings(path, reports);
    EXPECT_EQ(settings.scale, 3);
    // "yes" counts as true and brings no warning.
    EXPECT_TRUE(settings.fullscreen);
    // This key is not in the file, so the default holds, and its absence is not reported.
    EXPECT_FALSE(settings.singleWindow);
    EXPECT_EQ(settings.musicVolume, 40);
    EXPECT_EQ(settings.soundVolume, 100) << "out of range: the default";
    EXPECT_FALSE(settings.reduceFlashing);
    // The part of the key after "key-" becomes the name of the binding.
    EXPECT_EQ(settings.keyBindings.at("up"), "W");
    EXPECT_EQ(reports.str(),
              path + ":4: warning: sound-volume must be a whole number from 0 to 100, not \"101\"; using 100\n" + path +
                  ":5: warning: reduce-flashing must be true or false, not \"sometimes\"; using false\n");
}

TEST(Settings, AChangeIsWrittenInPlaceAndTheRestKept) {
    test::TempFolder folder;
    // The last line has no line end, so the new fullscreen line must not run on from it. A key
    // already present is changed where it stands, and a new one goes to the end.
    const std::string path = folder.write("settings.ini", "# mine\nscale = 2\n# volume below\nmusic-volume = 10");
    std::ostringstream reports;
    updateSetting(path, "scale", "3", reports);
    updateSetting(path, "music-volume", "70", reports);
    updateSetting(path, "fullscreen", "true", reports);
    EXPECT_EQ(folder.read("settings.ini"), "# mine\nscale = 3\n# volume below\nmusic-volume = 70\nfullscreen = true\n");
    EXPECT_EQ(reports.str(), "");
    const Settings settings = loadSettings(path, reports);
    EXPECT_EQ(settings.scale, 3);
    EXPECT_TRUE(settings.fullscreen);
}

TEST(Settings, AnUnwritableFolderIsNotFatal) {
    test::TempFolder folder;
    // A plain file named config blocks the folders that would have to be made below it.
    folder.write("config", "a file where the folder should be");
    std::ostringstream reports;
    Settings settings = loadSettings(folder.file("config/veyrune/settings.ini"), reports);
    EXPECT_EQ(settings.unlockDuration, "6.0");
    const std::string text = reports.str();
    EXPECT_NE(text.find("cannot write the default settings"), std::string::npos);
    EXPECT_EQ(text.find('\n'), text.size() - 1);  // one report
}

}  // namespace
}  // namespace vy::data

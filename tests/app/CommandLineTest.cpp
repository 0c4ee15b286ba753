// The command line as a player or a packager meets it: --help explains every option the usage line
// names and lists the keys and files, --version answers in one line, and a wrong --root is named
// before anything is written.
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

namespace vy::app {
namespace {

namespace fs = std::filesystem;

struct Output {
    int status = -1;
    std::string text;  // standard output and error together
};

Output runGame(const std::string& arguments, const std::string& environment = "") {
    Output out;
    const std::string command = environment + " " + std::string(VY_GAME_DIR) + "/veyrune " + arguments + " 2>&1";
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) out.text += buffer;
        const int status = pclose(pipe);
        out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return out;
}

TEST(CommandLine, HelpExplainsEveryOptionOfTheUsageLineAndListsTheKeysAndFiles) {
    const Output help = runGame("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.text, helpText());
    const std::string usageLine = usage();
    const std::regex option(R"(--?[a-z][a-z-]*)");
    int options = 0;
    for (auto it = std::sregex_iterator(usageLine.begin(), usageLine.end(), option); it != std::sregex_iterator();
         ++it) {
        ++options;
        const std::string name = it->str();
        // The option starts a line of the help, and a sentence follows it.
        const std::regex explained("\n  (-[a-z], )?" + name + "[ ,][^\n]*[A-Z][a-z]+ [^\n]*\n");
        EXPECT_TRUE(std::regex_search(helpText(), explained)) << name << " is not explained";
    }
    EXPECT_GE(options, 14);
    for (const char* part : {"\nKeys:\n", "Arrow keys", "\nFiles:\n", "settings.ini", "Savegames/", "Data/"}) {
        EXPECT_NE(helpText().find(part), std::string::npos) << part;
    }
}

TEST(CommandLine, VersionIsOneLineAndAFaultShowsTheUsage) {
    const Output version = runGame("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(std::regex_match(version.text, std::regex("veyrune [0-9]+\\.[0-9]+\n"))) << version.text;

    const Output wrong = runGame("--scale 0");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.text, "veyrune: --scale takes a whole number from 1 to 16, not \"0\"\n" + usage());
}

TEST(CommandLine, ARootThatDoesNotExistIsNamedAndNothingIsCreated) {
    const fs::path top = fs::temp_directory_path() / ("veyrune-root-" + std::to_string(::getpid()));
    fs::remove_all(top);
    fs::create_directories(top);
    const fs::path missing = top / "no" / "such";
    const Output run =
        runGame("--headless --root " + missing.string(),
                "env XDG_CONFIG_HOME=" + (top / "config").string() + " XDG_DATA_HOME=" + (top / "data").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.text, "veyrune: --root " + missing.string() + ": no such folder\n");
    EXPECT_TRUE(fs::is_empty(top)) << "nothing is created, not even the settings";
    fs::remove_all(top);
}

TEST(CommandLine, WithoutADisplayTheGameSaysSoAndPointsToTheHeadlessRunner) {
    const fs::path top = fs::temp_directory_path() / ("veyrune-nodisplay-" + std::to_string(::getpid()));
    fs::remove_all(top);
    // SDL would fall back to a driver that shows nothing; the run must end rather than play unseen
    // (timeout ends it with 124 if it does not).
    const Output run =
        runGame("--start title", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_CONFIG_HOME=" +
                                     (top / "config").string() + " timeout 20");
    EXPECT_EQ(run.status, 1) << run.text;
    EXPECT_NE(run.text.find("veyrune: cannot open a window: no display"), std::string::npos) << run.text;
    EXPECT_NE(run.text.find("--headless"), std::string::npos) << run.text;
    fs::remove_all(top);
}

}  // namespace
}  // namespace vy::app

// The intro: the debug unlock, the tick counts and texts of both modes, and when the logo shows.
#include "screens/IntroForm.h"

#include "screens/ScreensRig.h"

namespace vy {
namespace {

using test::Rig;

// Runs the intro form on a virtual clock, from its start to the moment it unloads and the title
// form loads. Each test first writes the media and debug files it needs, then calls start, then
// advances the clock to a chosen tick and looks at the labels, the logo and the media name. The
// title is a stub that counts its loads, so the handover can be checked without the real menu. The
// rig is declared first because the stub is built from its app.
struct Intro : ::testing::Test {
    Rig rig;
    test::StubForm title{rig.app, "Form2"};
    std::unique_ptr<IntroForm> intro;

    Intro() { rig.game.titleForm = &title; }

    // Call this after the files are written: the mode and the first sound are already settled when
    // it returns. The 6.0 is the length in seconds that the debug media must have to unlock debug
    // mode.
    void start() {
        intro = std::make_unique<IntroForm>(rig.game, 6.0);
        rig.game.introForm = intro.get();
        intro->show();
    }
    // Converts a tick count to virtual milliseconds at 50 ms a tick, so tick(50) is 2500 ms.
    static std::int64_t tick(int n) { return 50 * std::int64_t{n}; }
    std::string playing() const { return intro->MediaPlayer1.fileName(); }
};

// What "Debugpath.dbg" holds (no file at all for nullptr) and whether that unlocks debug mode.
struct UnlockCase {
    const char* name;
    // A null pointer and an empty string are different cases: the first writes no file, the second
    // writes an empty one.
    const char* debugFile;
    bool debug;
};

class DebugUnlock : public Intro, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(DebugUnlock, DecidesTheModeFromTheDurationOfTheNamedMedia) {
    rig.writeFile("Data/Unlock.wav", test::wavBytes(48000));        // 6.0 s exactly
    rig.writeFile("Data/AlmostUnlock.wav", test::wavBytes(48001));  // 6.000125 s
    rig.writeFile("Music/TEV.wav", test::wavBytes(8000));
    // The null case is replaced by an empty string here because building a std::string from a null
    // pointer is undefined behaviour.
    std::string content = GetParam().debugFile ? GetParam().debugFile : "";
    const std::string absolute = rig.folder.file("Data/Unlock.wav");
    // The rig's folder is known only at run time, so the table holds the eight-letter word
    // ABSOLUTE and the real path is put in its place. Quotes around it stay as they are.
    if (const auto at = content.find("ABSOLUTE"); at != std::string::npos) content.replace(at, 8, absolute);
    if (GetParam().debugFile) rig.writeFile("Data/Debugpath.dbg", content);

    start();

    EXPECT_EQ(rig.state.debugMode, GetParam().debug ? On : Off);
    EXPECT_EQ(intro->Command1.visible(), GetParam().debug);
    // No tick has run yet, so the logo is still waiting in both modes.
    EXPECT_EQ(intro->PicturePending, On);
    if (GetParam().debug) {
        EXPECT_NE(playing().find("Unlock.wav"), std::string::npos) << "the debug media plays as the intro sound";
    } else {
        EXPECT_EQ(playing(), rig.state.folders.musicPath + "TEV.wav");
    }
}

INSTANTIATE_TEST_SUITE_P(Intro, DebugUnlock,
                         ::testing::Values(UnlockCase{"NoDebugFile", nullptr, false},
                                           UnlockCase{"EmptyDebugFile", "", false},
                                           UnlockCase{"MediaMissing", "Nothing.wav\r\n", false},
                                           UnlockCase{"DurationDiffersInAFarPlace", "AlmostUnlock.wav\r\n", false},
                                           UnlockCase{"UnterminatedQuote", "\"Unlock.wav\r\n", false},
                                           UnlockCase{"RelativeToTheDataFolder", "Unlock.wav,other fields\r\n", true},
                                           UnlockCase{"AbsolutePathInQuotes", "\"ABSOLUTE\"\r\n", true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct ModeCase {
    const char* name;
    bool debug;
    // All three are tick counts from the start of the intro, not lengths of the phases.
    int textScreen, secondLine, end;
    const char* firstLine;
    const char* secondLineText;
};

class IntroTimeline : public Intro, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(IntroTimeline, ShowsTheTextsAtTheirTicksAndHandsOverToTheTitle) {
    const ModeCase& mode = GetParam();
    rig.writeFile("Music/TEV.wav", test::wavBytes(8000));
    rig.writeFile("Data/Unlock.wav", test::wavBytes(48000));
    if (mode.debug) rig.writeFile("Data/Debugpath.dbg", "Unlock.wav\r\n");
    start();

    // Checking one tick before and then exactly at each change pins the change to a single tick:
    // in normal mode 2450 ms still has no text and 2500 ms has it.
    ASSERT_FALSE(rig.runUntil(tick(mode.textScreen - 1)));
    EXPECT_FALSE(intro->Label1.visible());
    // The logo is due after a tenth of the opening sound: 0.1 s for the one-second file, 0.6 s for
    // the six-second debug media. Both come well before the text screen.
    EXPECT_TRUE(intro->Image1.visible()) << "the logo shows during the logo phase";

    ASSERT_FALSE(rig.runUntil(tick(mode.textScreen)));
    EXPECT_TRUE(intro->Label1.visible());
    EXPECT_FALSE(intro->Image1.visible());
    EXPECT_EQ(intro->Label1.caption(), mode.firstLine);
    EXPECT_EQ(playing(), rig.state.folders.musicPath + "Scare.mid");

    ASSERT_FALSE(rig.runUntil(tick(mode.secondLine - 1)));
    EXPECT_EQ(intro->Label1.caption(), mode.firstLine);
    ASSERT_FALSE(rig.runUntil(tick(mode.secondLine)));
    // The second line is added below the first in the same label; it does not replace it.
    EXPECT_EQ(intro->Label1.caption(), std::string(mode.firstLine) + "\r\n" + mode.secondLineText);

    ASSERT_FALSE(rig.runUntil(tick(mode.end - 1)));
    EXPECT_TRUE(intro->loaded());
    EXPECT_EQ(title.loads, 0);
    ASSERT_FALSE(rig.runUntil(tick(mode.end)));
    EXPECT_FALSE(intro->loaded());
    EXPECT_EQ(title.loads, 1);
    EXPECT_TRUE(title.visible());
    // The counter stands at the handover tick, which shows that no further tick was counted after
    // it.
    EXPECT_EQ(intro->IntroTicks, mode.end);
}

// Debug mode runs the same steps 100 ticks later, so it ends at 12.5 s where normal mode ends at
// 7.5 s.
INSTANTIATE_TEST_SUITE_P(
    Intro, IntroTimeline,
    ::testing::Values(ModeCase{"Normal", false, 50, 100, 150, "Just when you thought it was over...",
                               "The forces of evil trap you again!"},
                      ModeCase{"Debug", true, 150, 200, 250, "Just when you thought you knew Veyrune...",
                               "You found Debug Mode!!"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Intro, SkipHandsOverAtOnce) {
    rig.writeFile("Data/Unlock.wav", test::wavBytes(48000));
    rig.writeFile("Data/Debugpath.dbg", "Unlock.wav");
    start();
    // The click falls between tick 2 at 100 ms and tick 3 at 150 ms, so the counter must stop at 2
    // although the run goes on to 200 ms. The debug files above are needed because the button is
    // hidden in normal mode.
    rig.platform.click(120, "Form1.Command1");
    ASSERT_FALSE(rig.runUntil(200));
    EXPECT_FALSE(intro->loaded());
    EXPECT_EQ(title.loads, 1);
    EXPECT_EQ(intro->IntroTicks, 2);
}

TEST_F(Intro, LogoShowsAtTheFirstTickPastATenthOfTheIntroSound) {
    rig.writeFile("Music/TEV.wav", test::wavBytes(8000));  // 1 s: a tenth is reached at 100 ms
    start();
    ASSERT_FALSE(rig.runUntil(tick(1)));
    EXPECT_FALSE(intro->Image1.visible());
    // At 100 ms the position is exactly a tenth of the length, and that is already enough.
    ASSERT_FALSE(rig.runUntil(tick(2)));
    EXPECT_TRUE(intro->Image1.visible());
    EXPECT_EQ(intro->PicturePending, Off);

    // The text screen hides it for good: "Scare.mid" is missing here, so its position always stands
    // at a tenth of its (zero) length, yet the logo has been shown once already.
    ASSERT_FALSE(rig.runUntil(tick(60)));
    EXPECT_FALSE(intro->Image1.visible());
}

TEST_F(Intro, LogoStillPendingAtTheTextScreenShowsOverItAgainstTheSecondPiece) {
    rig.writeFile("Music/TEV.wav", test::wavBytes(8000 * 30));  // a tenth is 3 s, after the text screen
    rig.writeFile("Music/Scare.mid", test::midiBytes(2));       // a tenth is 0.2 s
    start();
    // At 2.5 s the opening sound has not reached its 3 s mark, so the text screen begins with the
    // logo still pending.
    ASSERT_FALSE(rig.runUntil(tick(50)));
    EXPECT_FALSE(intro->Image1.visible());
    EXPECT_EQ(intro->PicturePending, On);
    ASSERT_FALSE(rig.runUntil(tick(53)));  // 0.15 s into "Scare.mid"
    EXPECT_FALSE(intro->Image1.visible());
    // The position is now measured in the new piece, which began at tick 50: four ticks make 0.2
    // s, a tenth of its two seconds.
    ASSERT_FALSE(rig.runUntil(tick(54)));  // 0.2 s
    EXPECT_TRUE(intro->Image1.visible());
    EXPECT_TRUE(intro->Label1.visible());
}

}  // namespace
}  // namespace vy

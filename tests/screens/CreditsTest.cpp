// The ending's credits roll and the small credits window.
#include "screens/CreditsForm.h"
#include "screens/EndingForm.h"

#include "screens/ScreensRig.h"

namespace vy {
namespace {

using test::Rig;

// Drives the two credits forms on the rig's virtual clock and checks what they show and how they
// end the program. The roll is sampled once after it is shown and once after each eight-second
// tick, and the collected pages are then compared with the expected texts. The small window is
// first left idle and then closed by a scheduled click. In both tests a true result from runUntil
// means that the program has ended.
struct Lines {
    std::string top, middle, bottom;
};

Lines linesOf(const EndingForm& ending) {
    return {ending.Label1.caption(), ending.Label2.caption(), ending.Label3.caption()};
}

TEST(CreditsRoll, TurnsAPageEveryEightSecondsAndEndsTheProgramOnTheNineteenthTick) {
    Rig rig;
    EndingForm ending(rig.game);
    ending.show();
    EXPECT_EQ(ending.MediaPlayer1.fileName(), rig.state.folders.musicPath + "Vycredit.mid");
    EXPECT_EQ(ending.MediaPlayer1.playCount(), 0) << "the credits music repeats";

    // Page 0 is taken before the first tick, so an index into this list equals the number of ticks
    // that have passed.
    std::vector<Lines> pages{linesOf(ending)};
    for (int tick = 1; tick <= 18; ++tick) {
        // The times are absolute, not steps: tick 3 runs the clock to 24000 ms. Stopping at an
        // early end keeps the fixed page indexes below in range.
        ASSERT_FALSE(rig.runUntil(8000 * tick)) << "ended early, at tick " << tick;
        pages.push_back(linesOf(ending));
    }
    EXPECT_EQ(ending.CreditsPage, 18);

    const Lines& title = pages[0];
    EXPECT_EQ(title.top, "Veyrune 2\xC2\xBD");
    EXPECT_EQ(title.middle, "The Empty Dimension:");
    EXPECT_EQ(title.bottom, "The Credits");

    // The top line of every page: the ones marked "" keep the line before.
    const std::vector<std::string> tops{
        "Concept:", "Creator:", "Music:", "Music:", "Music:", "Music:",         "Special Thanks To:", "",        "",
        "",         "",         "",       "",       "",       "My NEW e-Mail:", "v1.51 Final",        "THE END", ""};
    for (std::size_t page = 0; page < tops.size(); ++page) {
        SCOPED_TRACE(page);
        const Lines& shown = pages[page + 1];
        // The list of tops starts at tick 1, hence the shift by one: tops[7] is empty, so pages[8]
        // must still carry the "Special Thanks To:" of pages[7].
        EXPECT_EQ(shown.top, tops[page].empty() ? pages[page].top : tops[page]);
        if (page < 16) {
            EXPECT_FALSE(shown.middle.empty()) << "only \"THE END\" clears the middle line";
        }
    }
    EXPECT_EQ(pages[6].middle, "Various others");
    EXPECT_EQ(pages[6].bottom, "");
    EXPECT_EQ(pages[7].bottom, "(Of Course!)");
    EXPECT_EQ(pages[8].bottom, "For giving me an A on Veyrune");
    EXPECT_EQ(pages[14].middle, "Everybody else");
    EXPECT_EQ(pages[14].bottom, "who should have been mentioned");
    EXPECT_NE(pages[15].middle.find("\r\n@"), std::string::npos) << "the contact runs over two lines";
    EXPECT_EQ(pages[15].bottom, "Tell me how you liked it!");
    EXPECT_EQ(pages[16].middle, "Compiled on 6/30/03");
    EXPECT_EQ(pages[16].bottom, "Tell me how you liked it!");
    EXPECT_EQ(pages[17].top, "THE END");
    EXPECT_EQ(pages[17].middle, "");
    EXPECT_EQ(pages[17].bottom, "See you next Game!!");
    // Tick 18 changes no text, so the last page stands for 16 seconds, from 136000 to 152000 ms.
    EXPECT_EQ(pages[18].top, pages[17].top);
    EXPECT_EQ(pages[18].middle, pages[17].middle);
    EXPECT_EQ(pages[18].bottom, pages[17].bottom);

    EXPECT_TRUE(rig.runUntil(8000 * 19));
    EXPECT_FALSE(ending.loaded());
    EXPECT_EQ(rig.platform.nowMs(), 152000);
}

TEST(CreditsWindow, EndEndsTheProgram) {
    Rig rig;
    CreditsForm credits(rig.game);
    credits.show();
    EXPECT_EQ(credits.MediaPlayer1.fileName(), rig.state.folders.musicPath + "TheDarkOrchestra.mid");
    ASSERT_TRUE(credits.Picture1.picture());
    // The width identifies the picture: among the rig's bitmaps, Vy_Tarq.bmp alone is 100 wide.
    EXPECT_EQ(credits.Picture1.picture()->pixels->width, 100);
    ASSERT_FALSE(rig.runUntil(10000)) << "the window waits for the player";
    rig.platform.click(10010, "Form3.Command1");
    EXPECT_TRUE(rig.runUntil(20000));
    EXPECT_FALSE(credits.loaded());
}

}  // namespace
}  // namespace vy

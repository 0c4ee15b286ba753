// The boss battle, driven by key events on the virtual clock: collisions, the three phases, the
// missiles, and the victory and defeat paths.
#include "battle/BattleForm.h"

#include "screens/ScreensRig.h"
#include "ui/VirtualKeys.h"

namespace vy {
namespace {

using test::Rig;
using ui::vk::Left;
using ui::vk::Right;
using ui::vk::Space;

// One line of dialogue as the battle said it, with what the battle looked like at that moment.
struct SaidLine {
    std::string portrait;
    std::string text;
    bool sorcererVisible, doorVisible, heroVisible, gameTickRunning;
    int sorcererTop;
    // Compared between lines to tell whether the music was still running.
    double musicPosition;
};

// Shows the battle on a rig of its own, with the ending form replaced by a stub and the dialogue
// by a recorder that fills said. The rig comes first among the members because the two forms are
// built from it and must be destroyed before it.
struct Battle : ::testing::Test {
    Rig rig;
    test::StubForm ending{rig.app, "Form5"};
    BattleForm battle{rig.game};
    std::vector<SaidLine> said;
    int holdEachLineMs = 0;  // how long the player takes to close a line

    Battle() {
        rig.game.endingForm = &ending;
        rig.game.showTransmission = [this](const std::string& portrait, const std::string& text) {
            said.push_back({portrait, text, battle.Image1.visible(), battle.Shape2.visible(), battle.Shape1.visible(),
                            battle.Timer1.enabled(), battle.Image1.top(), battle.MediaPlayer1.currentPosition()});
            // Waits on the virtual clock inside the application's own loop, so timers that are
            // still enabled go on firing while a line is open. With holdEachLineMs at 0 the
            // condition holds at once.
            const std::int64_t until = rig.platform.nowMs() + holdEachLineMs;
            rig.app.waitUntil([this, until] { return rig.platform.nowMs() >= until; }, [until] { return until; });
        };
        battle.show();
    }
    void keyUp(std::int64_t at, int key) { rig.platform.queue(at, test::keyUpEvent(key)); }
    // Keeps the sorcerer still at a place where a sword above the hero (at its start) strikes him.
    void holdSorcererOverTheSword() {
        battle.BossSpeedX = 0;
        battle.BossSpeedY = 0;
        // The sword appears at left 2295 and top 4935, inside the sorcerer's 990 by 1005 area from
        // here. His lower edge at 5505 stays above the hero's top at 6000, so the two do not
        // touch.
        battle.Image1.move(2000, 4500);
    }
    // Turns a random number from 0 up to, but not including, 1 into 1 to 8 points: 0.5 gives 5.
    static int damageOf(double r) { return static_cast<int>(r * 8) + 1; }
};

struct OverlapCase {
    const char* name;
    platform::Rect first, second;
    bool secondVisible;
    bool overlap;
};

class BattleOverlap : public Battle, public ::testing::WithParamInterface<OverlapCase> {};

// Two cells whose tops or lefts are equal do not overlap, even when they cover the same area, and
// neither do a hidden cell and a visible one. Both orders are asked because the answer must not
// depend on which cell comes first.
TEST_P(BattleOverlap, IsStrictOnBothAxes) {
    ui::ImageCell first(battle, "First"), second(battle, "Second");
    const OverlapCase& c = GetParam();
    first.move(c.first.x, c.first.y, c.first.width, c.first.height);
    second.move(c.second.x, c.second.y, c.second.width, c.second.height);
    second.setVisible(c.secondVisible);
    EXPECT_EQ(battle.Overlap(first, second), c.overlap);
    EXPECT_EQ(battle.Overlap(second, first), c.overlap);
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Battle, BattleOverlap,
    ::testing::Values(OverlapCase{"Crossing", {0, 0, 100, 100}, {50, 50, 100, 100}, true, true},
                      OverlapCase{"Inside", {0, 0, 100, 100}, {10, 10, 20, 20}, true, true},
                      OverlapCase{"LevelTops", {0, 0, 100, 100}, {50, 0, 100, 100}, true, false},
                      OverlapCase{"AlignedLefts", {0, 0, 100, 100}, {0, 50, 100, 100}, true, false},
                      OverlapCase{"SamePlace", {0, 0, 100, 100}, {0, 0, 100, 100}, true, false},
                      OverlapCase{"EdgesTouching", {0, 0, 100, 100}, {100, 50, 100, 100}, true, false},
                      OverlapCase{"OneHidden", {0, 0, 100, 100}, {50, 50, 100, 100}, false, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The captions keep their design values until the first game tick, at 50 ms. Here and below,
// runUntil returns false as long as the program has not ended.
TEST_F(Battle, FirstTickReplacesTheDesignCaptions) {
    EXPECT_EQ(battle.Label1.caption(), "500/500");
    EXPECT_EQ(battle.Label2.caption(), "12/12");
    ASSERT_FALSE(rig.runUntil(50));
    EXPECT_EQ(battle.Label1.caption(), "1000/1000");
    EXPECT_EQ(battle.Label2.caption(), "20/20");
}

TEST_F(Battle, HeroReachesBeyondTheRightEdgeAndJustPastTheLeft) {
    // A press moves the hero by 170. From 2160, sixteen presses reach 4880 and the other four
    // change nothing.
    for (int press = 0; press < 20; ++press) rig.platform.keyDown(10 + press, Right);
    ASSERT_FALSE(rig.runUntil(40));
    EXPECT_EQ(battle.Shape1.left(), 4880);
    // Twenty-nine presses lead from 4880 to -50; the remaining eleven must leave him there.
    for (int press = 0; press < 40; ++press) rig.platform.keyDown(41 + press, Left);
    ASSERT_FALSE(rig.runUntil(90));
    EXPECT_EQ(battle.Shape1.left(), -50);
    EXPECT_EQ(battle.Shape1.top(), 6000);
}

TEST_F(Battle, InTheFirstPhaseTheSwordIsAStabHeldOnlyWhileStandingStill) {
    rig.platform.keyDown(10, Space);
    ASSERT_FALSE(rig.runUntil(15));
    EXPECT_TRUE(battle.Image2.visible());
    EXPECT_EQ(battle.Image2.top(), 6000 - 1065);
    // The sword is centred over the hero, 495 wide against its own 225. Both halves are rounded
    // down: 2160 + 247 - 112 = 2295.
    EXPECT_EQ(battle.Image2.left(), 2160 + 495 / 2 - 225 / 2);
    // The tick at 50 has passed by now, and it would have lifted a flying shot by 500.
    ASSERT_FALSE(rig.runUntil(60));
    EXPECT_EQ(battle.Image2.top(), 6000 - 1065) << "a stab does not fly";

    keyUp(70, Space);
    ASSERT_FALSE(rig.runUntil(75));
    EXPECT_FALSE(battle.Image2.visible());

    rig.platform.keyDown(80, Space);
    // A step to the side takes the stab away although Space is still down.
    rig.platform.keyDown(85, Right);
    ASSERT_FALSE(rig.runUntil(90));
    EXPECT_FALSE(battle.Image2.visible());
    EXPECT_EQ(battle.Shape1.left(), 2330);
}

// Below 750 points the sword leaves the hero's hand: neither releasing Space nor stepping aside
// ends it, and each tick lifts it by 500. Ticks at 50 and 100 bring it from 4935 to 3935.
TEST_F(Battle, FromSevenHundredAndFortyNineTheSwordIsAShotThatFliesOn) {
    battle.BossHP = 749;
    rig.platform.keyDown(10, Space);
    keyUp(20, Space);
    rig.platform.keyDown(30, Right);
    ASSERT_FALSE(rig.runUntil(100));
    EXPECT_TRUE(battle.Image2.visible());
    EXPECT_EQ(battle.Image2.top(), 6000 - 1065 - 2 * 500);
    EXPECT_EQ(battle.Image2.left(), 2160 + 495 / 2 - 225 / 2) << "the shot keeps its line";

    // A shot that missed still counts as visible far above the window; Space starts a new one.
    ASSERT_FALSE(rig.runUntil(1000));
    // Twenty ticks of 500 have taken the top from 4935 to -5065.
    EXPECT_TRUE(battle.Image2.visible());
    EXPECT_LT(battle.Image2.top() + battle.Image2.height(), 0);
    rig.platform.keyDown(1010, Space);
    // Read before the tick at 1050, so the new shot is still at its starting height, centred over
    // the hero's new place at 2330.
    ASSERT_FALSE(rig.runUntil(1020));
    EXPECT_EQ(battle.Image2.top(), 6000 - 1065);
    EXPECT_EQ(battle.Image2.left(), 2330 + 495 / 2 - 225 / 2);
    EXPECT_EQ(battle.BossHP, 749);
}

TEST_F(Battle, SorcererTouchingTheHeroJumpsBackToTheTopKeepingItsCourse) {
    battle.Image1.move(1650, 5250);  // the first tick moves it onto the hero
    ASSERT_FALSE(rig.runUntil(50));
    EXPECT_EQ(battle.HeroHP, 19);
    // Only the top is reset. The left is 1650 plus one step of 250, and the downward speed had
    // already been reversed when the touch was dealt with.
    EXPECT_EQ(battle.Image1.top(), 0);
    EXPECT_EQ(battle.Image1.left(), 1900);
    EXPECT_EQ(battle.BossSpeedX, 250);
    EXPECT_EQ(battle.BossSpeedY, -250) << "it had bounced off the floor line";
    EXPECT_EQ(rig.platform.beeps(), 1);
}

TEST_F(Battle, AStrikeThatStaysOnTheSorcererHitsOnEveryTickForFreshDamage) {
    holdSorcererOverTheSword();
    rig.platform.keyDown(10, Space);
    ASSERT_FALSE(rig.runUntil(150));
    // Repeats the battle's own draws, so it must start from the same state as the battle's
    // generator. A further draw by the battle before or between the hits would shift the sequence
    // and break the expected sum.
    Random reference;
    int expected = 1000;
    std::string counterAfterTwoHits;
    for (int tick = 0; tick < 3; ++tick) {
        // The caption is written before the tick's damage is taken off. Hits of 3, 5 and 2 would
        // leave 990 points under a caption of 992/1000.
        if (tick == 2) counterAfterTwoHits = std::to_string(expected) + "/1000";
        expected -= damageOf(reference.next());
    }
    EXPECT_EQ(battle.BossHP, expected);
    EXPECT_EQ(rig.platform.beeps(), 3);
    EXPECT_EQ(battle.Label1.caption(), counterAfterTwoHits) << "the counter shows what the tick began with";
}

struct PhaseCase {
    const char* name;
    int bossHP;
    bool missiles;
    bool enraged;
};

class BattleLowHitPoints : public Battle, public ::testing::WithParamInterface<PhaseCase> {};

// The two limits differ by one point: missiles start at 400 or less, while the sorcerer is slowed
// only below 400.
TEST_P(BattleLowHitPoints, StartMissilesFromFourHundredAndSlowTheSorcererOnceBelowIt) {
    battle.BossHP = static_cast<std::int16_t>(GetParam().bossHP);
    // Two ticks pass, so a sorcerer slowed on each of them would be down to 62 instead of 125.
    ASSERT_FALSE(rig.runUntil(100));
    const int speed = GetParam().enraged ? 125 : 250;
    EXPECT_EQ(battle.Enraged, GetParam().enraged ? On : Off);
    EXPECT_EQ(std::abs(battle.BossSpeedX), speed);
    EXPECT_EQ(std::abs(battle.BossSpeedY), speed) << "halved once only";

    ASSERT_FALSE(rig.runUntil(1699));
    EXPECT_FALSE(battle.Killer1.visible());
    // The launcher fires every 1700 ms, which is also a multiple of the 50 ms tick. The places
    // below match only if the missile is launched after that tick has moved everything.
    ASSERT_FALSE(rig.runUntil(1700));
    EXPECT_EQ(battle.Killer1.visible(), GetParam().missiles);
    EXPECT_FALSE(battle.Killer2.visible());
    if (GetParam().missiles) {
        // The missile starts 1005 below the sorcerer's top and centred under him: half of 990 less
        // half of 600 puts it 195 to the right of his left edge.
        EXPECT_EQ(battle.Killer1.top(), battle.Image1.top() + 1005);
        EXPECT_EQ(battle.Killer1.left(), battle.Image1.left() + 990 / 2 - 600 / 2);
    }
    EXPECT_EQ(std::abs(battle.BossSpeedX), speed);
}

INSTANTIATE_TEST_SUITE_P(Battle, BattleLowHitPoints,
                         ::testing::Values(PhaseCase{"JustAbove", 401, false, false},
                                           PhaseCase{"Exactly400", 400, true, false},
                                           PhaseCase{"Below", 399, true, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Battle, LauncherTakesTheFirstHiddenMissileAndWaitsWhenAllThreeFly) {
    battle.BossHP = 300;
    battle.Killer1.setVisible(true);
    battle.Killer1.move(240, 720);
    battle.Timer1.setEnabled(false);  // nothing falls, so the missiles stay where they are
    ASSERT_FALSE(rig.runUntil(1700));
    EXPECT_TRUE(battle.Killer2.visible());
    EXPECT_FALSE(battle.Killer3.visible());
    ASSERT_FALSE(rig.runUntil(3400));
    EXPECT_TRUE(battle.Killer3.visible());
    const int left3 = battle.Killer3.left();
    // Moves the sorcerer away so that a wrongly reused missile would show: it would be launched at
    // left 195, not stay at 240 or left3.
    battle.Image1.move(0, 0);
    ASSERT_FALSE(rig.runUntil(5100));
    EXPECT_EQ(battle.Killer1.left(), 240);
    EXPECT_EQ(battle.Killer3.left(), left3);
}

TEST_F(Battle, MissilesFallHitTheHeroStopTheShotAndVanishAtTheFloor) {
    // Between the two limits: below 750, so the sword flies, and above 400, so no launched missile
    // joins the three placed here.
    battle.BossHP = 700;
    battle.Killer1.move(2200, 5800);  // on the hero
    battle.Killer2.move(240, 6300);   // about to reach the floor line
    battle.Killer3.move(900, 2000);   // in the way of a shot
    battle.Image2.move(1000, 3000);
    for (ui::ImageCell* cell : {&battle.Killer1, &battle.Killer2, &battle.Killer3, &battle.Image2})
        cell->setVisible(true);

    ASSERT_FALSE(rig.runUntil(50));
    // A missile that hits is hidden at once, so it costs one point and one beep and cannot strike
    // again on the next tick.
    EXPECT_FALSE(battle.Killer1.visible());
    EXPECT_EQ(battle.HeroHP, 19);
    EXPECT_EQ(rig.platform.beeps(), 1);
    EXPECT_TRUE(battle.Killer2.visible());
    // Missiles fall 100 a tick. At 6400 this one still shows; the next tick takes it away.
    EXPECT_EQ(battle.Killer2.top(), 6400);
    // In one tick the shot rises from 3000 to 2500 and the missile falls from 2000 to 2100, which
    // makes them overlap. Only the shot is used up.
    EXPECT_FALSE(battle.Image2.visible()) << "the shot rose into the missile";
    EXPECT_TRUE(battle.Killer3.visible());
    EXPECT_EQ(battle.Killer3.top(), 2100);

    ASSERT_FALSE(rig.runUntil(100));
    EXPECT_FALSE(battle.Killer2.visible());
    EXPECT_EQ(battle.HeroHP, 19);
}

TEST_F(Battle, VictoryShowsTheBannerIgnoresKeysThenPlaysTheDialogueAndOpensTheEnding) {
    holdSorcererOverTheSword();
    // Even the smallest hit takes this last point, and a larger one must still leave 0 rather than
    // a negative number.
    battle.BossHP = 1;
    holdEachLineMs = 100;
    rig.platform.keyDown(10, Space);
    ASSERT_FALSE(rig.runUntil(50));
    EXPECT_EQ(battle.Enraged, On);
    EXPECT_EQ(battle.BossHP, 0);
    // The winning tick writes the caption after the damage, unlike an ordinary hit, whose counter
    // lags by one tick.
    EXPECT_EQ(battle.Label1.caption(), "0/1000");
    EXPECT_TRUE(battle.Label3.visible());
    EXPECT_FALSE(battle.Timer1.enabled());
    EXPECT_FALSE(battle.Timer3.enabled());
    EXPECT_TRUE(battle.Timer4.enabled());

    rig.platform.keyDown(1000, Right);
    rig.platform.keyDown(1010, Space);
    // The banner went up at 50, so this covers almost five seconds of it without a line being
    // said.
    ASSERT_FALSE(rig.runUntil(5049));
    EXPECT_EQ(battle.Shape1.left(), 2160) << "keys are ignored during the banner";
    EXPECT_TRUE(said.empty());

    // Nine lines of 100 ms each take 900 ms, which leaves time for the ending to open.
    ASSERT_FALSE(rig.runUntil(7000));
    // Portrait names are compared with their letter case, and both Vy_Evil.bmp and Vy_evil.bmp
    // occur.
    const std::vector<std::pair<std::string, std::string>> lines{
        {"Vy_Evil.bmp", "No!! This cannot be!!"},
        {"Vy_Tarq.bmp", "Oh, but it is! I have defeated you, now REVEAL YOURSELF!!"},
        {"Vy_evil.bmp", "You know, Tarq-Osmund Ostrevain, I don't think I will. Goodbye!"},
        {"Vy_Tarq.bmp", "WAIT GET BACK HERE!!"},
        {"Vy_Black.bmp", "Goodbye... HaHaHaHa..."},
        {"Vy_Tarq.bmp", "NO!!! YOU COWARD!!!"},
        {"Vy_Tarq.bmp", "Wait...   Is that a door? IT IS!! I CAN FINALLY ESCAPE!"},
        {"Vy_Tarq.bmp", "I hope Zuza and Vuveda find this door. But oh well, I'M OUT OF HERE!"},
        {"Vy_Ex.bmp",
         "And so, Tarq-Osmund went through the white door. It led back to Earth! He was free at "
         "last! But now, he had a job to do. He had to journey across the land to defeat the evil "
         "one once and for all. But that, as they say, is another story... Veyrune 3!"},
    };
    ASSERT_EQ(said.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(said[i].portrait, lines[i].first);
        EXPECT_EQ(said[i].text, lines[i].second);
        // The stage changes between lines: the sorcerer gives way to the door before the fourth,
        // and the hero is gone before the ninth.
        EXPECT_EQ(said[i].sorcererVisible, i < 3);
        EXPECT_EQ(said[i].doorVisible, i >= 3);
        EXPECT_EQ(said[i].heroVisible, i < 8);
        EXPECT_FALSE(said[i].gameTickRunning);
    }
    EXPECT_FALSE(battle.Label3.visible());
    EXPECT_FALSE(battle.loaded());
    EXPECT_EQ(ending.loads, 1);
    EXPECT_TRUE(ending.visible());
}

TEST_F(Battle, DefeatRunsItsDialogueOnceWhileTheBattleGoesOnThenEndsTheProgram) {
    rig.writeFile("Music/StarWarsEI.mid", test::midiBytes(30));
    battle.MediaPlayer1.setFileName(rig.state.folders.musicPath + "StarWarsEI.mid");
    battle.HeroHP = 1;
    battle.Image1.move(1650, 5250);  // the first tick moves it onto the hero
    // The hero falls on the tick at 50, so the lines open at 50, 550 and 1050 and the last closes
    // at 1550. The closing box then waits for the key at 3000. His points stay used up during the
    // ticks in between, yet the dialogue must not start again.
    holdEachLineMs = 500;
    rig.platform.keyDown(3000, ui::vk::Enter);  // closes the closing box

    EXPECT_TRUE(rig.runUntil(10000)) << "the program ends";
    EXPECT_EQ(rig.platform.nowMs(), 3000);
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[0].portrait, "Vy_Tarq.bmp");
    EXPECT_EQ(said[0].text, "Ugh...");
    EXPECT_EQ(said[1].portrait, "Vy_Ex.bmp");
    EXPECT_EQ(said[1].text, "You are dead.");
    EXPECT_EQ(said[2].portrait, "Vy_Evil.bmp");
    EXPECT_EQ(said[2].text, "Hahahah! I am the victor!");
    EXPECT_NE(said[0].sorcererTop, said[1].sorcererTop) << "the sorcerer goes on moving behind the dialogue";
    EXPECT_NE(said[1].sorcererTop, said[2].sorcererTop);
    // The two lines are a second apart, so music still playing would have moved on.
    EXPECT_EQ(said[0].musicPosition, said[2].musicPosition) << "the music stopped before the first line";
    EXPECT_FALSE(battle.loaded());

    const auto boxes = rig.traced(
        {"\"msgbox\"", "\"text\":\"Game over. Better luck next time.\"", "\"title\":\"THE END\"", "\"icon\":\"none\""});
    ASSERT_EQ(boxes.size(), 1u) << rig.traceLines.str();
    const std::string trace = rig.traceLines.str();
    // An unload missing from the trace fails here too, since find then returns npos, which is less
    // than nothing.
    EXPECT_LT(trace.find("\"name\":\"Form4\",\"action\":\"unload\""), trace.find("\"msgbox\""))
        << "the battle window closes before the box";
    EXPECT_EQ(ending.loads, 0);
}

TEST_F(Battle, AShotStillInFlightWhenTheHeroDiesCannotWinTheBattle) {
    battle.BossHP = 1;
    battle.BossSpeedX = 0;
    battle.BossSpeedY = 0;
    battle.Image1.move(2000, 1000);
    battle.Image2.move(2295, 3000);  // reaches the sorcerer on the second tick
    battle.Image2.setVisible(true);
    // The defeat starts on the first tick, with the shot at 2500. On the second it reaches 2000,
    // just above the sorcerer's lower edge at 2005, while the first line is still open. That touch
    // would take his last point if hits still counted.
    battle.HeroHP = 0;
    holdEachLineMs = 500;
    rig.platform.keyDown(3000, ui::vk::Enter);

    EXPECT_TRUE(rig.runUntil(10000));
    EXPECT_EQ(said.size(), 3u);
    EXPECT_EQ(battle.BossHP, 1);
    EXPECT_FALSE(battle.Label3.visible()) << "no victory banner behind the defeat";
    EXPECT_EQ(ending.loads, 0);
}

}  // namespace
}  // namespace vy

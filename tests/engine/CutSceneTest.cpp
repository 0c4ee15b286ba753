// Cut-scenes: what they do to MovementAllowed and ScreenFlashing, the lasers, the curse.
#include "engine/EngineRig.h"

namespace vy::test {
namespace {

// Sequence returns when the scene is over, so the state in the middle of a scene is read by a
// timer at 500 ms. Movement starts Off here to show that the scene itself turns it On at its end.
TEST(CutScenes, EndWithMovementAllowedAndFlashingAsTheySetIt) {
    struct Case {
        int number;
        std::int16_t flashingAfter;  // started with the flashing on
    };
    for (const Case c : {Case{0, On}, Case{3, On}, Case{15, On}, Case{19, On}, Case{21, On}, Case{20, Off}}) {
        EngineRig rig;
        rig.writeMusic("A-Tune2.mid", 1);
        rig.start();
        rig.state.movementAllowed = Off;
        rig.state.screenFlashing = On;
        // Movement starts as the opposite of what scene 20 should show, so a look that never ran
        // fails the test.
        std::int16_t flashingDuring = 0, movementDuring = On;
        At look(rig.app, 500, [&] {
            flashingDuring = rig.state.screenFlashing;
            movementDuring = rig.state.movementAllowed;
        });
        rig.frm.Sequence(c.number);
        EXPECT_EQ(rig.state.movementAllowed, On) << c.number;
        EXPECT_EQ(rig.state.screenFlashing, c.flashingAfter) << c.number;
        if (c.number == 20) {
            EXPECT_EQ(flashingDuring, On);
            EXPECT_EQ(movementDuring, Off);
        }
        EXPECT_EQ(rig.traced({"\"sequence\"", "\"n\":" + std::to_string(c.number)}).size(), 1u);
    }
}

TEST(CutScenes, ThreeAndSevenPlayTheSameJingle) {
    for (int number : {3, 7}) {
        EngineRig rig;
        // The jingle lasts one second, so the look at 500 ms falls in its middle. Afterwards the
        // player may hold the earlier music again, so its file name is copied while the scene
        // runs.
        rig.writeMusic("A-Tune1.mid", 1);
        rig.start();
        std::string playing;
        At look(rig.app, 500, [&] { playing = rig.frm.MediaPlayer1.fileName(); });
        rig.frm.Sequence(number);
        EXPECT_EQ(playing, rig.state.folders.musicPath + "A-Tune1.mid") << number;
    }
}

TEST(CutScenes, SceneTwoRedrawsWithoutTheEntryScript) {
    EngineRig rig;
    rig.start();
    // Starting the game has already run the entry script and drawn the room, so both counts are
    // taken as a base and compared with those after the scene.
    const int entries = rig.entryRuns();
    const std::size_t draws = rig.traced({"\"draw\""}).size();
    rig.frm.Sequence(2);
    EXPECT_EQ(rig.entryRuns(), entries);
    EXPECT_EQ(rig.traced({"\"draw\""}).size(), draws + 1);
    // The scene must not leave this flag set for the draws that come later.
    EXPECT_FALSE(rig.frm.noEntryScript);
}

TEST(CutScenes, TheLaserShowsWhileItsShotSounds) {
    EngineRig rig;
    // The rescue line is recorded instead of shown; a real dialogue would wait for a key that
    // nobody presses here.
    rig.recordDialogue();
    rig.folder.write("Music/TEV.wav", wavBytes(8000));  // one second
    rig.start();
    bool laserDuringShot = false;
    At look(rig.app, 500, [&] { laserDuringShot = rig.frm.Laser1.visible(); });
    rig.frm.Sequence(5);
    EXPECT_TRUE(laserDuringShot);
    EXPECT_FALSE(rig.frm.Laser1.visible());
    EXPECT_EQ(rig.frm.Laser1.x1(), 296);
    EXPECT_EQ(rig.frm.Laser1.y2(), 48);
    ASSERT_EQ(rig.said.size(), 1u);
    EXPECT_EQ(rig.said[0].second, "You rescued Vuveda!");
}

TEST(CutScenes, TheCurseFlashesUntilTheSorcererHasSpoken) {
    EngineRig rig;
    rig.recordDialogue();
    rig.writeMusic("ohno.mid", 1);
    rig.writeMusic("S-Evil.mid", 6);
    rig.start();
    // The flashing is on after a start. Turned off here, it lets the test tell the scene's own
    // flashing from the usual state.
    rig.state.screenFlashing = Off;
    std::vector<std::int16_t> flashingWhenSpoken;
    // This replaces the recorder set above: it still fills said, but also notes the flashing at
    // the moment of each line.
    rig.game.showTransmission = [&](const std::string& portrait, const std::string& text) {
        rig.said.emplace_back(portrait, text);
        flashingWhenSpoken.push_back(rig.state.screenFlashing);
    };
    rig.frm.Sequence(1);
    ASSERT_EQ(rig.said.size(), 9u);
    EXPECT_EQ(rig.said.front().second, "This is not good.");
    EXPECT_EQ(rig.said.back(),
              (std::pair<std::string, std::string>{"Vy_Black.bmp", "We shall see... Tarq-Osmund... We shall see..."}));
    EXPECT_EQ(flashingWhenSpoken.front(), Off);
    EXPECT_EQ(flashingWhenSpoken.back(), On);
    // ohno.mid plays out (1 s), then S-Evil.mid reaches 4 s before the sorcerer speaks.
    EXPECT_GE(rig.platform.nowMs(), 5000);
    // The flashing ends with the scene, and the world's music is back with a play count of 0,
    // which repeats it.
    EXPECT_EQ(rig.state.screenFlashing, Off);
    EXPECT_EQ(rig.state.movementAllowed, On);
    EXPECT_EQ(rig.frm.MediaPlayer1.fileName(), rig.state.folders.musicPath + "Dq2world2.mid");
    EXPECT_EQ(rig.frm.MediaPlayer1.playCount(), 0);
}

TEST(Music, PlayMusicLeavesThePieceThatIsPlayingAlone) {
    EngineRig rig;
    rig.start();
    FrmGame& frm = rig.frm;
    const std::string music = rig.state.folders.musicPath;
    // The world's Music.mid is already playing; asked for in capitals it counts as the same piece,
    // so the player keeps its old file name.
    frm.PlayMusic(music + "MUSIC.MID");
    EXPECT_EQ(frm.MediaPlayer1.fileName(), music + "Music.mid");

    // With Flags item 31 at "1", the lower-case dq2world2.mid brings Divazudorev.mid, while the
    // call after it, with a capital D, gets the piece it names.
    rig.state.flags.replaceItem(31, "1");
    frm.PlayMusic(music + "dq2world2.mid");
    EXPECT_EQ(frm.MediaPlayer1.fileName(), music + "Divazudorev.mid");
    frm.PlayMusic(music + "Dq2world2.mid");
    EXPECT_EQ(frm.MediaPlayer1.fileName(), music + "Dq2world2.mid");
}

}  // namespace
}  // namespace vy::test

// Tile animation (two timers taking turns) and the screen flashing.
#include "engine/EngineRig.h"

namespace vy::test {
namespace {

TEST(Animation, TwoPicturesAlternateAndPauseDuringADialogue) {
    EngineRig rig;
    rig.writeData("NoANM.anm", "34\r\n");  // WaterA and WaterB take turns
    rig.start();
    const std::string waterA = rig.graphics("WaterA.bmp");
    const std::string waterB = rig.graphics("WaterB.bmp");
    ASSERT_EQ(rig.state.cellPictures.text(50), waterA);

    rig.runFor(260);  // Timer1 at 250 ms: A to B
    EXPECT_EQ(rig.state.cellPictures.text(50), waterB);
    EXPECT_EQ(rig.frm.Map(50).picture()->path, waterB);
    EXPECT_FALSE(rig.frm.Timer1.enabled());
    EXPECT_TRUE(rig.frm.Timer2.enabled());
    rig.runFor(250);  // Timer2 250 ms after that pass: back to A
    EXPECT_EQ(rig.state.cellPictures.text(50), waterA);
    EXPECT_EQ(rig.state.cellPictures.text(1), rig.graphics("Floor.bmp"));

    // A dialogue opened at 600 ms and closed with Ctrl at 1500 ms: nothing animates meanwhile.
    std::string duringDialogue;
    bool timersOff = false;
    rig.platform.keyDown(1500, ui::vk::Ctrl);
    At open(rig.app, 600 - static_cast<int>(rig.platform.nowMs()),
            [&] { rig.game.showTransmission("Tarq.bmp", "Hush."); });
    At look(rig.app, 1400 - static_cast<int>(rig.platform.nowMs()), [&] {
        duringDialogue = rig.state.cellPictures.text(50);
        timersOff = !rig.frm.Timer1.enabled() && !rig.frm.Timer2.enabled();
    });
    rig.runFor(1510 - static_cast<int>(rig.platform.nowMs()));
    EXPECT_EQ(duringDialogue, waterA);
    EXPECT_TRUE(timersOff);
    EXPECT_TRUE(rig.frm.Timer1.enabled());  // resumes with A to B
    EXPECT_TRUE(rig.frm.enabled());
    rig.runFor(250);
    EXPECT_EQ(rig.state.cellPictures.text(50), waterB);
}

TEST(Animation, AnEntryOfOnePictureChangesNothing) {
    EngineRig rig;
    rig.writeData("NoANM.anm", "33\r\n");
    rig.start();
    rig.runFor(600);
    EXPECT_EQ(rig.state.cellPictures.text(50), rig.graphics("WaterA.bmp"));
}

TEST(ScreenFlashing, FlickersAtRandomOrStaysBlackedOut) {
    EngineRig rig;
    rig.start();
    FrmGame& frm = rig.frm;
    int shown = 0;
    for (int tick = 0; tick < 1000; ++tick) {
        frm.Timer3.onTick();
        shown += frm.Shape1.visible();
    }
    EXPECT_GT(shown, 400);
    EXPECT_LT(shown, 600);

    rig.state.screenFlashing = Off;
    frm.Timer3.onTick();
    EXPECT_FALSE(frm.Shape1.visible());
    frm.Shape1.setDrawMode(ui::DrawMode::Blackness);
    frm.Timer3.onTick();
    EXPECT_TRUE(frm.Shape1.visible());
}

// With the flashing reduced the view never inverts: a dim shade changes at most 3 times a second,
// and the random numbers are drawn as without the setting.
TEST(ScreenFlashing, ReducedItIsADimPulseOfAtMostThreeChangesASecond) {
    EngineRig rig;
    rig.game.reduceFlashing = true;
    rig.start();
    FrmGame& frm = rig.frm;
    Random reference = rig.state.random;
    int changes = 0;
    bool dimmed = frm.FlashDim.visible();
    const int ticksInThreeSeconds = 3000 / frm.Timer3.interval();
    for (int tick = 0; tick < ticksInThreeSeconds; ++tick) {
        frm.Timer3.onTick();
        reference.next();
        EXPECT_FALSE(frm.Shape1.visible()) << tick;
        changes += frm.FlashDim.visible() != dimmed;
        dimmed = frm.FlashDim.visible();
    }
    EXPECT_GE(changes, 6);
    EXPECT_LE(changes, 9);
    EXPECT_EQ(rig.state.random.next(), reference.next());

    rig.state.screenFlashing = Off;
    frm.Timer3.onTick();
    EXPECT_FALSE(frm.FlashDim.visible());
}

}  // namespace
}  // namespace vy::test

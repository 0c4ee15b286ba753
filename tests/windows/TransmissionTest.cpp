// The dialogue window: paging one-, three- and five-line texts, Ctrl, the held key, the arrow.
#include "engine/EngineRig.h"

namespace vy::test {
namespace {

platform::Event keyUp(int key) { return keyUpEvent(key); }

struct Paging : ::testing::Test {
    EngineRig rig;
    Paging() { rig.start(); }

    // Presses Down (down and up again) every 100 ms from 100 ms on, count times.
    void pages(int count, int key = ui::vk::Down) {
        const std::int64_t from = rig.platform.nowMs();
        for (int k = 1; k <= count; ++k) {
            rig.platform.keyDown(from + 100 * k, key);
            rig.platform.queue(from + 100 * k + 50, keyUp(key));
        }
    }
    // Shows the text; returns the moment the window closed, in ms after it opened.
    std::int64_t show(const std::string& text) {
        const std::int64_t opened = rig.platform.nowMs();
        ShowTransmission(rig.game, rig.transmission, "Tarq.bmp", text);
        return rig.platform.nowMs() - opened;
    }
};

TEST_F(Paging, EachPageKeyShowsTwoMoreLinesAndTheLastOneCloses) {
    struct Case {
        std::string text;
        int pressesToClose;
    };
    for (const Case& c : {Case{"One line.", 1}, Case{"One\nTwo\nThree", 2}, Case{"1\n2\n3\n4\n5", 3}}) {
        pages(4);
        EXPECT_EQ(show(c.text), 100 * c.pressesToClose) << c.text;
        EXPECT_FALSE(rig.transmission.loaded());
        EXPECT_FALSE(rig.transmission.AtEnd);
        // Drain the presses left over.
        rig.runFor(500);
    }
}

TEST_F(Paging, TheArrowFlashesWhileMoreTextFollows) {
    std::vector<bool> arrowShown;
    std::vector<bool> brightFrame;
    const auto look = [&] {
        arrowShown.push_back(rig.transmission.Image1.visible());
        brightFrame.push_back(rig.transmission.Image1.picture() == rig.transmission.Image3.picture());
    };
    At first(rig.app, 60, look);
    At second(rig.app, 210, look);
    At third(rig.app, 260, look);  // after the first page: two lines left
    rig.platform.keyDown(250, ui::vk::Down);
    rig.platform.queue(255, keyUp(ui::vk::Down));
    rig.platform.keyDown(400, ui::vk::Space);
    show("One\nTwo\nThree");
    ASSERT_EQ(arrowShown.size(), 3u);
    EXPECT_TRUE(arrowShown[0]);
    EXPECT_TRUE(arrowShown[1]);
    EXPECT_NE(brightFrame[0], brightFrame[1]);  // 150 ms apart: one flash
    EXPECT_FALSE(arrowShown[2]);
}

TEST_F(Paging, AHeldKeyPagesOnceAndCtrlClosesAtAnyMoment) {
    // Down held (repeats, no key-up) pages once; the text stays open until Ctrl.
    rig.platform.keyDown(100, ui::vk::Down);
    rig.platform.keyDown(150, ui::vk::Down);
    rig.platform.keyDown(200, ui::vk::Down);
    int topBeforeCtrl = 0;
    At look(rig.app, 290, [&] { topBeforeCtrl = rig.transmission.What.top(); });
    rig.platform.keyDown(300, ui::vk::Ctrl);
    EXPECT_EQ(show("1\n2\n3\n4\n5"), 300);
    EXPECT_EQ(topBeforeCtrl, -TransmissionForm::PageStep);

    // Opened again while the key is still down: the first key-down counts as a fresh press.
    rig.platform.keyDown(rig.platform.nowMs() + 100, ui::vk::Down);
    EXPECT_EQ(show("Short."), 100);
}

TEST_F(Paging, TheGameWindowWaitsAndComesBack) {
    bool gameEnabled = true;
    At look(rig.app, 50, [&] { gameEnabled = rig.frm.enabled(); });
    rig.frm.Timer1.setEnabled(false);
    rig.platform.keyDown(100, ui::vk::Ctrl);
    show("Hello.");
    EXPECT_FALSE(gameEnabled);
    EXPECT_TRUE(rig.frm.enabled());
    EXPECT_TRUE(rig.frm.Timer1.enabled());  // also when it was not running before
    EXPECT_EQ(rig.state.transmissionText, "Hello.");
    EXPECT_EQ(rig.traced({"\"transmission\"", "Tarq.bmp", "Hello."}).size(), 1u);
}

}  // namespace
}  // namespace vy::test

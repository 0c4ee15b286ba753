// The World of the Sky on its shipped map: the two switches that choose between the gold bridge and
// the cloud arch (and keep their choice for the whole run, not in a save), the two Sacred Flames and
// their sockets, the crystals, the fall and the vine down.
#include "scripts/StoryWalkRig.h"

namespace vy::test {
namespace {

using Said = std::pair<std::string, std::string>;  // portrait, text

struct SkyRig : StoryWalkRig {
    // As the sprout of the overworld sends the hero up (what he walked against was down there).
    void enterSky() {
        state.targetCell = 61;
        frm.LoadWorld("VySky.bgx", "VySky.bbi", "VySky.anm", "VySky.exi", "VySky.bid", 0, 0, 0, "");
        frm.LoadWorldTables("VySky.gab", "VySky.gai", "Scripts.aid");
        frm.DrawMap();
        traceLines.str("");
    }
    void pressFirstSwitch() { walkAgainst(4, 5, 61, Down); }
    void pressSecondSwitch() { walkAgainst(4, 1, 40, Up); }

    // Which way the clouds leave open, from the world tables: "bridge", "arch", "neither", or
    // "mixed" when the tiles do not agree with one another.
    std::string openPassage() const {
        const std::vector<std::string> bridge = {tileAt(3, 3, 5, 1), tileAt(3, 2, 5, 11), tileAt(3, 3, 6, 1),
                                                 tileAt(3, 2, 6, 11)};
        const std::string arch = tileAt(2, 2, 5, 6);
        const bool bridgeLaid = bridge == std::vector<std::string>{"40", "40", "20", "20"};
        const bool bridgeShut = bridge == std::vector<std::string>(4, "F1");
        if (bridgeLaid && arch == "F1") return "bridge";
        if (bridgeShut && arch == "B0") return "arch";
        if (bridgeShut && arch == "F1") return "neither";
        return "mixed";
    }
};

TEST(SkyWorld, TheSwitchesChooseBetweenTheBridgeAndTheArchAtTheNextKey) {
    enum Press { First, Second };
    struct Case {
        std::vector<Press> presses;
        const char* open;
    };
    const std::vector<Case> cases = {
        {{}, "neither"},           {{First}, "bridge"},         {{Second}, "arch"},
        {{First, Second}, "arch"}, {{Second, First}, "bridge"}, {{First, First}, "bridge"},
    };
    for (const Case& c : cases) {
        SkyRig rig;
        rig.enterSky();
        std::string before = "neither";
        for (Press p : c.presses) {
            p == First ? rig.pressFirstSwitch() : rig.pressSecondSwitch();
            EXPECT_EQ(rig.story({"scene"}), std::vector<std::string>{"scene 6"});
            EXPECT_EQ(rig.state.skyWarpState, p == First ? 2 : 3);
            // The key that pressed the switch ran the clouds of the state before it.
            EXPECT_EQ(rig.openPassage(), before);
            rig.standStill();
            before = rig.openPassage();
        }
        rig.standStill();
        EXPECT_EQ(rig.openPassage(), c.open) << c.presses.size() << " presses";
    }
}

TEST(SkyWorld, TheChosenPassageShowsWhenItsRoomIsDrawn) {
    SkyRig rig;
    rig.enterSky();
    rig.pressFirstSwitch();
    rig.standStill();
    rig.standAt(3, 3, 38);
    EXPECT_EQ(rig.frm.Map(5).tag(), "0");
    EXPECT_EQ(rig.frm.Map(6).tag(), "0");
    ASSERT_TRUE(rig.walkTo({3, 2, 94}));  // over the bridge
    rig.pressSecondSwitch();
    rig.standStill();
    rig.standAt(2, 2, 62);
    EXPECT_EQ(rig.frm.Map(60).tag(), "0");
    ASSERT_TRUE(rig.walkTo({2, 2, 59}));  // through the arch
}

TEST(SkyWorld, AFirstVisitLeavesBothPassagesAsTheFilesGiveThem) {
    for (std::uint8_t start : {0, 1}) {
        SkyRig rig;
        rig.state.skyWarpState = start;
        rig.enterSky();
        rig.standStill();
        rig.press(Right);
        EXPECT_EQ(rig.openPassage(), "neither") << "state " << int{start};
    }
}

TEST(SkyWorld, TheSwitchesChoiceLastsTheRunThroughLeavingAndLoadingButIsNotSaved) {
    SkyRig rig;
    rig.enterSky();
    rig.pressSecondSwitch();
    rig.walkAgainst(3, 5, 83, Down);  // down the vine
    ASSERT_EQ(rig.state.worldName, "VYOVERWORLD");
    rig.frm.SaveGame(2);
    rig.state.skyWarpState = 3;
    rig.frm.LoadGame(2);
    EXPECT_EQ(rig.state.skyWarpState, 3) << "loading a game leaves it alone";
    rig.enterSky();
    rig.standStill();
    EXPECT_EQ(rig.openPassage(), "arch");

    // Another run of the program that loads the same game starts with the files' clouds.
    SkyRig later;
    later.folder.write("Savegames/Save2.sav", rig.folder.read("Savegames/Save2.sav"));
    later.frm.LoadGame(2);
    later.enterSky();
    later.standStill();
    EXPECT_EQ(later.openPassage(), "neither");
}

TEST(SkyWorld, BothSacredFlamesCarriedToTheirSocketsOpenTheGateInEitherOrder) {
    for (const std::vector<int>& order : {std::vector<int>{1, 2}, std::vector<int>{2, 1}}) {
        SCOPED_TRACE("socket " + std::to_string(order[0]) + " first");
        SkyRig rig;
        rig.enterSky();
        rig.walkAgainst(5, 5, 61, Down);
        rig.walkAgainst(3, 1, 64, Down);
        EXPECT_EQ(rig.tileAt(5, 5, 6, 7), "E0");
        EXPECT_EQ(rig.tileAt(3, 1, 9, 7), "E0");
        EXPECT_EQ(rig.state.inventory.items(), (std::vector<Value>{"Sacred Flame 1", "Sacred Flame 2"}));
        EXPECT_EQ(rig.said.back(), (Said{"Vy_Ex.bmp", "You got a Sacred Flame!"}));
        for (int n : {56, 57}) EXPECT_EQ(rig.state.flags.item(n), 1) << n;

        for (std::size_t k = 0; k < order.size(); ++k) {
            EXPECT_EQ(rig.tileAt(1, 2, 6, 8), "D1") << "the gate before socket " << order[k];
            rig.walkAgainst(1, 2, order[k] == 1 ? 59 : 63, Down);
            EXPECT_EQ(rig.tileAt(1, 2, order[k] == 1 ? 4 : 8, 7), "C1");
            EXPECT_EQ(rig.story({"scene"}), std::vector<std::string>{"scene 7"});
        }
        EXPECT_EQ(rig.tileAt(1, 2, 6, 8), "A0");
        EXPECT_EQ(rig.frm.Map(83).tag(), "0") << "drawn open";
        for (int n : {21, 22}) EXPECT_EQ(rig.state.flags2.item(n), 1) << "the flames are still carried";
        EXPECT_EQ(rig.state.inventory.count(), 2);
    }
}

TEST(SkyWorld, EachSocketTakesOnlyItsOwnFlame) {
    struct Case {
        bool carriesOne, carriesTwo;
        int socket;
        bool lit;
    };
    const std::vector<Case> cases = {
        {false, false, 1, false}, {false, false, 2, false}, {true, false, 1, true},
        {true, false, 2, false},  {false, true, 1, false},  {false, true, 2, true},
    };
    for (const Case& c : cases) {
        SkyRig rig;
        if (c.carriesOne) rig.setFlag2(21);
        if (c.carriesTwo) rig.setFlag2(22);
        rig.enterSky();
        rig.walkAgainst(1, 2, c.socket == 1 ? 59 : 63, Down);
        const std::string tile = rig.tileAt(1, 2, c.socket == 1 ? 4 : 8, 7);
        EXPECT_EQ(tile, c.lit ? "C1" : "81") << c.carriesOne << c.carriesTwo << " socket " << c.socket;
        EXPECT_EQ(rig.state.flags.item(c.socket == 1 ? 58 : 59), c.lit ? 1 : 0);
        EXPECT_EQ(rig.tileAt(1, 2, 6, 8), "D1");
    }
}

TEST(SkyWorld, EachCrystalIsTakenOnce) {
    struct Case {
        int x, y, from, tileX, tileY;
        int lensFlag;
        const char* item;
        const char* line;
        int hasFlag2;
    };
    const std::vector<Case> cases = {
        {1, 5, 61, 6, 7, 0, "SKY CRYSTAL", "You got the Sky Crystal! GOOD JOB!", 23},
        {2, 5, 72, 6, 8, 82, "2ND SKY CRYSTAL", "You got the Second Sky Crystal! GOOD JOB!", 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        SkyRig rig;
        if (c.lensFlag) rig.setFlag(c.lensFlag);
        rig.enterSky();
        rig.walkAgainst(c.x, c.y, c.from, Down);
        EXPECT_EQ(rig.tileAt(c.x, c.y, c.tileX, c.tileY), "A0");
        EXPECT_EQ(rig.state.flags2.item(c.hasFlag2), 1);
        EXPECT_EQ(rig.story({"scene", "said"}),
                  (std::vector<std::string>{"scene 8", std::string("Vy_Ex.bmp: ") + c.line}));
        // Onto the bare pedestal and against it again: nothing more.
        rig.press(Up);
        rig.press(Down);
        rig.press(Down);
        EXPECT_EQ(rig.state.inventory.items(), (std::vector<Value>{c.item}));
        EXPECT_EQ(rig.story({"scene"}), std::vector<std::string>{"scene 8"});
    }
}

TEST(SkyWorld, EnteringAgainRestoresEveryChangeOfTheStory) {
    struct Change {
        int x, y, tileX, tileY;
        const char* before;
        const char* after;
    };
    const std::vector<Change> changes = {
        {5, 5, 6, 7, "71", "E0"},                            // the first flame taken
        {3, 1, 9, 7, "71", "E0"},                            // the second
        {1, 2, 4, 7, "81", "C1"},                            // both set
        {1, 2, 8, 7, "81", "C1"}, {1, 2, 6, 8, "D1", "A0"},  // the temple gate
        {1, 5, 6, 7, "91", "A0"},                            // the Sky Crystal taken
        {1, 5, 8, 4, "31", "30"},                            // the hidden way: still open sky to look at
        {2, 5, 6, 8, "I1", "A0"},                            // the second crystal taken
    };
    SkyRig fresh;
    fresh.enterSky();
    SkyRig later;
    later.setFlags({56, 57, 58, 59, 60, 82});
    later.setFlag2(41);
    later.enterSky();
    for (const Change& c : changes) {
        SCOPED_TRACE("tile (" + std::to_string(c.tileX) + ", " + std::to_string(c.tileY) + ") of room (" +
                     std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
        EXPECT_EQ(fresh.tileAt(c.x, c.y, c.tileX, c.tileY), c.before);
        EXPECT_EQ(later.tileAt(c.x, c.y, c.tileX, c.tileY), c.after);
    }
}

TEST(SkyWorld, OnlyOneFlameSetLeavesTheGateShutAfterEntering) {
    for (int set : {58, 59}) {
        SkyRig rig;
        rig.setFlag(set);
        rig.enterSky();
        EXPECT_EQ(rig.tileAt(1, 2, 6, 8), "D1") << set;
    }
}

TEST(SkyWorld, TheLensShowsTheHiddenWayAsTheOneSkyWithoutABorder) {
    SkyRig rig;
    rig.setFlag(82);
    rig.enterSky();
    rig.state.lensOfTruth = On;
    rig.standAt(1, 5, 39);
    EXPECT_FALSE(rig.frm.Map(41).border());
    EXPECT_TRUE(rig.frm.Map(31).border());
    EXPECT_TRUE(rig.frm.Map(53).border());
    EXPECT_EQ(rig.state.cellPictures.text(41), rig.state.cellPictures.text(31)) << "it looks like open sky";
}

TEST(SkyWorld, TheFallAndTheVineLeadToTheirPlacesOnTheOverworld) {
    SkyRig rig;
    rig.enterSky();
    rig.walkAgainst(4, 1, 14, Up);  // into the hole
    EXPECT_TRUE(rig.frm.AtPosition(5, 6, 23));
    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    EXPECT_EQ(rig.musicPlaying(), "Divazudorev.mid");
    EXPECT_EQ(rig.said.back(), (Said{"Vy_Tarq.bmp", "...?\?!! I'm still alive! I survived!"}));

    rig.enterSky();
    rig.walkAgainst(3, 5, 83, Down);
    EXPECT_TRUE(rig.frm.AtPosition(7, 6, 61));
    EXPECT_EQ(rig.musicPlaying(), "Divazudorev.mid");
    EXPECT_EQ(rig.story({"draw"}), (std::vector<std::string>{"draw 7,6", "draw 7,6"}));
}

// The last step tried is still the target after a room change, so the fall also fires for a hero who
// comes into room (4, 1) from below after trying cell 3 of the room he left. The map keeps that
// column closed; the rule holds as written.
TEST(SkyWorld, TheFallFiresOnArrivalWhenTheLastStepTriedWasCellThree) {
    for (int lastTried : {3, 14}) {
        SkyRig rig;
        rig.enterSky();
        rig.standAt(4, 2, 3);
        rig.state.targetCell = static_cast<std::int16_t>(lastTried);
        rig.press(Up);
        if (lastTried == 3) {
            EXPECT_TRUE(rig.frm.AtPosition(5, 6, 23));
            EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
        } else {
            EXPECT_TRUE(rig.frm.AtPosition(4, 1, 113));
            EXPECT_EQ(rig.state.worldName, "VYSKY");
        }
    }
}

}  // namespace
}  // namespace vy::test

// The two lost levels on the shipped worlds. The first: its teleport pairs, a switch and the door
// worked again and again, the combination lock entered right, wrong and out of order, the straight
// run broken by each key in each of its rooms, the trail out of order, what a second visit in the
// same run keeps, and the Lost Crystal that puts the hero back on the overworld. The second: the
// Turbo Crystal that shows again on every visit, and the exit ring.
#include "scripts/Lost1Tables.h"
#include "scripts/Lost2Tables.h"
#include "scripts/StoryWalkRig.h"
#include "state/StoryFlags.h"

namespace vy::test {
namespace {

using story::flags2::LostCrystal;
using story::flags2::TurboCrystal;

struct LostRig : StoryWalkRig {
    explicit LostRig(const char* level = "VyLost1") { enter(level); }

    // As the overworld's door does it: the level's files and tables, then a drawing.
    void enter(const std::string& level) {
        frm.LoadWorld(level + ".bgx", level + ".bbi", level + ".anm", level + ".exi", level + ".bid", 0, 0, 0, "");
        frm.LoadWorldTables(level + ".GAB", level + ".gai", "Scripts.aid");
        frm.DrawMap();
        said.clear();
        traceLines.str("");
    }

    std::string tileOf(const vy::TileChange& c) const { return tileAt(c.xRoom, c.yRoom, c.xTile, c.yTile); }
    void make(std::span<const vy::TileChange> changes) {
        for (const vy::TileChange& c : changes) frm.ChangePicture(c.xRoom, c.yRoom, c.xTile, c.yTile, c.code, c.wall);
    }
    // Put on a cell, and one key that does not move him: the step half sees him standing there.
    void standOn(int x, int y, int cell) {
        standAt(x, y, cell);
        standStill();
    }
    // Walks against a stone of the lock room from the corridor between its two rows.
    void pressStone(int cell) {
        if (cell == 0) return standOn(lost1::LockRoomX, lost1::LockRoomY, 28);
        const bool upperRow = cell < 23;
        walkAgainst(lost1::LockRoomX, lost1::LockRoomY, upperRow ? cell + 11 : cell - 11, upperRow ? Up : Down);
        ASSERT_EQ(state.targetCell, cell);
    }
    void wakeTheLock() { standOn(lost1::LockWakeRoomX, lost1::LockWakeRoomY, 61); }
    bool lockOpen() const {
        for (const vy::TileChange& c : lost1::lockRoomLower) {
            if (tileOf(c) != "M0") return false;
        }
        return true;
    }
    int count(const std::string& item) const {
        const auto& items = state.inventory.items();
        return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const Value& v) { return v == item; }));
    }
};

TEST(FirstLostLevel, EveryTeleportCellSendsTheHeroToItsPartnerWhoStaysThere) {
    LostRig rig;
    for (std::span<const lost1::MazeRule> rules : {std::span<const lost1::MazeRule>(lost1::firstMazeRules),
                                                   std::span<const lost1::MazeRule>(lost1::secondMazeRules)}) {
        for (const lost1::MazeRule& rule : rules) {
            if (rule.kind != lost1::RuleKind::Teleport) continue;
            const std::string where =
                std::to_string(rule.x) + "," + std::to_string(rule.y) + " cell " + std::to_string(rule.target);
            // Onto the cell from the first floor beside it.
            bool stepped = false;
            for (int key : {Up, Down, Left, Right}) {
                const int from = rule.target + (key == Up ? 11 : key == Down ? -11 : key == Left ? 1 : -1);
                if (from < 1 || from > 121) continue;
                rig.standAt(rule.x, rule.y, from);
                if (rig.frm.Map(from).tag() != "0") continue;
                rig.press(key);
                stepped = true;
                break;
            }
            ASSERT_TRUE(stepped) << where << " has no floor beside it";
            EXPECT_TRUE(rig.frm.AtPosition(rule.toX, rule.toY, rule.toCell)) << where;
            EXPECT_TRUE(rig.heroOn(rule.toCell)) << where;
            rig.standStill();
            EXPECT_TRUE(rig.frm.AtPosition(rule.toX, rule.toY, rule.toCell)) << where << ": the partner sent him back";
        }
    }
}

// Switches keep no flag: each walk onto one opens its wall again and plays its scene again.
TEST(FirstLostLevel, ASwitchWorksEveryTimeAndTheDoorOpensAndShutsAsOftenAsTheHeroLikes) {
    LostRig rig;
    for (int time = 1; time <= 2; ++time) {
        rig.walkAgainst(3, 5, 30, Right);  // the switch beside the teleport cell of the long hall's room
        EXPECT_EQ(rig.story(), (std::vector<std::string>{"scene 7"})) << time;
        for (const vy::TileChange& c : lost1::firstHallGate) EXPECT_EQ(rig.tileOf(c), "M0") << time;
    }

    const std::string shut = rig.tileOf(lost1::doorOpens);
    EXPECT_EQ(shut, "C1");
    for (int time = 1; time <= 2; ++time) {
        rig.walkAgainst(1, 5, 72, Down);  // onto the opening plate
        EXPECT_EQ(rig.tileOf(lost1::doorOpens), "D0") << time;
        EXPECT_EQ(rig.story(), (std::vector<std::string>{"scene 12"})) << time;
        // Up beside the shutting plate to the row of the door, and through it.
        for (int key : {Left, Up, Up, Up, Up, Right, Right}) rig.press(key);
        EXPECT_TRUE(rig.frm.AtPosition(1, 5, 40)) << time << ": in the open doorway";
        rig.walkAgainst(1, 5, 49, Right);  // onto the shutting plate
        EXPECT_EQ(rig.tileOf(lost1::doorOpens), "M1") << time;
        EXPECT_EQ(rig.story(),
                  (std::vector<std::string>{"Vy_Tarq.bmp: A plate in the floor. Stepping on it shuts the door again."}))
            << time;
    }
}

// Steps in the lock room: a stone's cell is walked against; 0 is a step that touches nothing.
TEST(FirstLostLevel, TheLockOpensForItsStonesInOrderOnceTheHummingStoneHasWokenIt) {
    struct Case {
        const char* name;
        std::vector<int> steps;
        int wokenBefore;  // the step before which room (5, 4) is visited; -1 never
        bool opens;
    };
    const std::vector<Case> cases{
        {"in order", {39, 19, 13}, 0, true},
        {"in order, never woken", {39, 19, 13}, -1, false},
        {"in order, woken after: the next step in the room opens it", {39, 19, 13, 0}, 3, true},
        {"the first stone twice starts over", {39, 39, 19, 13}, 0, false},
        {"the second stone first does nothing", {19, 39, 19, 13}, 0, true},
        {"the second stone twice does nothing", {39, 19, 19, 13}, 0, true},
        {"a plain stone between starts over", {39, 16, 19, 13}, 0, false},
        {"the third stone out of turn starts over", {39, 13, 19, 13}, 0, false},
        {"the third stone again starts over", {39, 19, 13, 13}, -1, false},
        {"started over, then in order", {39, 41, 39, 19, 13}, 0, true},
    };
    for (const Case& c : cases) {
        LostRig rig;
        int scenes = 0;
        for (std::size_t k = 0; k < c.steps.size(); ++k) {
            if (static_cast<int>(k) == c.wokenBefore) rig.wakeTheLock();
            rig.pressStone(c.steps[k]);
            scenes += static_cast<int>(rig.story().size());
        }
        EXPECT_EQ(rig.lockOpen(), c.opens) << c.name;
        EXPECT_EQ(rig.state.lockOpened, c.opens ? On : Off) << c.name;
        EXPECT_EQ(scenes, c.opens ? 1 : 0) << c.name << ": cut-scene 7 once when it opens";
    }
}

TEST(FirstLostLevel, EveryPlainStoneStartsTheLockOver) {
    for (int plain : lost1::lockResetCells) {
        LostRig rig;
        rig.wakeTheLock();
        for (int cell : {39, 19, plain, 13}) rig.pressStone(cell);
        EXPECT_FALSE(rig.lockOpen()) << plain;
        EXPECT_FALSE(rig.state.lockStep1) << plain;
        EXPECT_EQ(rig.state.lockStep3, Off) << plain;
    }
}

// All the walls across the long hall open, the hero runs from room (3, 5) to room (6, 5) along its
// middle row; in one room on the way he presses another key once.
struct StraightRun : LostRig {
    StraightRun() {
        using namespace lost1;
        for (auto gate :
             {std::span<const vy::TileChange>(firstHallGate), std::span<const vy::TileChange>(firstHallEnd),
              std::span<const vy::TileChange>(hubGateA), std::span<const vy::TileChange>(hubGateB),
              std::span<const vy::TileChange>(hubGateC), std::span<const vy::TileChange>(hubGateD),
              std::span<const vy::TileChange>(hubGateE), std::span<const vy::TileChange>(lastHallGateA),
              std::span<const vy::TileChange>(lastHallGateB), std::span<const vy::TileChange>(lastHallGateC)}) {
            make(gate);
        }
    }
    // Returns the story of the room (6, 5) arrival.
    void run(int breakX = 0, int breakKey = 0) {
        standOn(3, 5, 58);
        EXPECT_EQ(state.eastRunArmed, On);
        for (int presses = 0; !(state.mapPosX == 6 && state.mapPosY == 5) && presses < 60; ++presses) {
            const bool breakHere = state.mapPosX == breakX && state.index == 60;  // his sixth cell of the room
            press(breakHere ? breakKey : Right);
            if (breakHere) breakX = 0;
        }
        ASSERT_TRUE(frm.AtPosition(6, 5, state.index)) << "he never came out of the hall";
    }
    bool rewarded() const {
        for (const vy::TileChange& c : lost1::runRewardWay) {
            if (tileOf(c) != "M0") return false;
        }
        return state.trailSteps[0] == On;
    }
};

TEST(FirstLostLevel, TheStraightRunIsRewardedOnceAndBrokenByAnyKeyButRightInItsRooms) {
    {
        StraightRun rig;
        rig.run();
        EXPECT_TRUE(rig.rewarded());
        EXPECT_EQ(rig.story(), (std::vector<std::string>{"scene 6"}));
        rig.run();
        EXPECT_TRUE(rig.story().empty()) << "the reward is given once";
    }
    struct Case {
        int room;
        int key;
        const char* name;
    };
    const std::vector<Case> cases{
        {4, Up, "Up"}, {4, Down, "Down"}, {4, Left, "Left"}, {4, ui::vk::Enter, "Enter"}, {4, 'Z', "Z"},
        {5, Up, "Up"}, {5, Down, "Down"}, {5, Left, "Left"}, {5, ui::vk::Enter, "Enter"}, {5, 'Z', "Z"},
    };
    for (const Case& c : cases) {
        StraightRun rig;
        rig.run(c.room, c.key);
        EXPECT_EQ(rig.state.eastRunArmed, Off) << c.name << " in room (" << c.room << ", 5)";
        EXPECT_FALSE(rig.rewarded()) << c.name << " in room (" << c.room << ", 5)";
        EXPECT_TRUE(rig.story().empty()) << c.name << " in room (" << c.room << ", 5)";
    }
}

TEST(FirstLostLevel, TheTrailLightsEachMarkOnceAndOnlyAfterTheOneBefore) {
    LostRig rig;
    const auto& trail = lost1::trail;
    const auto unlit = [&](std::size_t k) {
        for (const vy::TileChange& c : trail[k].lights) {
            if (rig.tileOf(c)[0] == 'N') return false;
        }
        return true;
    };
    const auto standOnMark = [&](std::size_t k) { rig.standOn(trail[k].x, trail[k].y, trail[k].cell); };

    standOnMark(1);  // the second mark first
    EXPECT_TRUE(unlit(1));
    EXPECT_TRUE(rig.story().empty());
    EXPECT_EQ(rig.state.trailSteps[2], Off);

    standOnMark(0);
    EXPECT_FALSE(unlit(0));
    EXPECT_EQ(rig.story(), (std::vector<std::string>{"scene 20"}));
    standOnMark(0);
    EXPECT_TRUE(rig.story().empty()) << "each mark lights once";

    standOnMark(2);  // the third, skipping the second
    EXPECT_TRUE(unlit(2));
    EXPECT_EQ(rig.state.trailSteps[3], Off);

    // In order from the second to the last: each lights its tiles (their wall codes kept).
    for (std::size_t k = 1; k < trail.size(); ++k) {
        std::vector<std::string> before;
        for (const vy::TileChange& c : trail[k].lights) before.push_back(rig.tileOf(c));
        standOnMark(k);
        EXPECT_EQ(rig.state.trailSteps[k + 1], On) << "mark " << k + 1;
        for (std::size_t t = 0; t < before.size(); ++t)
            EXPECT_EQ(rig.tileOf(trail[k].lights[t]), std::string(1, 'N') + before[t][1]) << "mark " << k + 1;
        EXPECT_EQ(rig.story().front(), "scene 20") << "mark " << k + 1;
    }
    for (const vy::TileChange& c : lost1::hubGateD) EXPECT_EQ(rig.tileOf(c), "M0") << "the third mark's gate";
    EXPECT_EQ(rig.tileOf(lost1::sealBroken[0]), "50") << "the eighth mark's seal";
}

// Leaving (only through the crystal) and coming back starts from the files, while the lock and the
// trail remember that they have opened.
TEST(FirstLostLevel, ASecondVisitStartsFromTheFilesButTheLockAndTrailDoNotOpenAgain) {
    LostRig rig;
    rig.wakeTheLock();
    for (int cell : {39, 19, 13}) rig.pressStone(cell);
    ASSERT_TRUE(rig.lockOpen());
    rig.standOn(lost1::trail[0].x, lost1::trail[0].y, lost1::trail[0].cell);
    ASSERT_EQ(rig.state.trailSteps[1], On);

    rig.enter("VyLost1");
    EXPECT_FALSE(rig.lockOpen());
    rig.wakeTheLock();
    for (int cell : {39, 19, 13}) rig.pressStone(cell);
    EXPECT_FALSE(rig.lockOpen());
    rig.standOn(lost1::trail[0].x, lost1::trail[0].y, lost1::trail[0].cell);
    EXPECT_NE(rig.tileOf(lost1::trail[0].lights[0])[0], 'N');
    EXPECT_TRUE(rig.story().empty());
}

TEST(FirstLostLevel, TheLostCrystalPutsTheHeroBackOnCellSixOfOverworldRoomSixSix) {
    LostRig rig;
    rig.walkAgainst(lost1::CrystalRoomX, lost1::CrystalRoomY, lost1::CrystalCell - 1, Right);
    EXPECT_EQ(rig.state.flags2.item(LostCrystal), 1);
    EXPECT_EQ(rig.count("LOST CRYSTAL"), 1);
    EXPECT_EQ(rig.story(), (std::vector<std::string>{
                               "scene 8",
                               "Vy_Ex.bmp: You got the Lost Crystal! EXCELLENT!! You are one of the few.",
                               "Vy_Ex.bmp: You will now be taken outside...",
                               "world VYOVERWORLD",
                           }));
    EXPECT_TRUE(rig.frm.AtPosition(6, 6, 6));
    EXPECT_TRUE(rig.heroOn(6));
    // Room (6, 6) has no piece of its own on the overworld: the one the level asked for plays on.
    EXPECT_EQ(rig.musicPlaying(), "Divazudorev.mid");
}

TEST(TurboLevel, TheCrystalShowsOnEveryVisitAndIsTakenOnlyOnce) {
    using namespace lost2;
    LostRig rig("VyLost2");
    const std::string crystal = rig.tileOf(crystalTaken);
    EXPECT_EQ(crystal[1], '1');
    rig.walkAgainst(CrystalRoomX, CrystalRoomY, CrystalCell + 1, Left);
    EXPECT_EQ(rig.story(), (std::vector<std::string>{"scene 8", "Vy_Ex.bmp: You got the Turbo Crystal!!!"}));
    EXPECT_EQ(rig.tileOf(crystalTaken), "B0");
    EXPECT_EQ(rig.state.flags2.item(TurboCrystal), 1);

    const std::string gone =
        "Vy_Ex.bmp: This is where the turbo crystal used to be. It is no longer here. What you see is only your "
        "imagination.";
    rig.walkAgainst(CrystalRoomX, CrystalRoomY, CrystalCell + 1, Left);  // onto the empty place
    EXPECT_EQ(rig.story(), (std::vector<std::string>{gone}));

    rig.enter("VyLost2");
    EXPECT_EQ(rig.tileOf(crystalTaken), crystal) << "the crystal is back";
    rig.walkAgainst(CrystalRoomX, CrystalRoomY, CrystalCell + 1, Left);
    EXPECT_EQ(rig.story(), (std::vector<std::string>{gone}));
    EXPECT_EQ(rig.tileOf(crystalTaken), crystal);
    EXPECT_EQ(rig.count("TURBO CRYSTAL"), 1);
}

TEST(TurboLevel, TheExitRingLeadsToTheMountainDoorWithTheMountainsMusic) {
    using namespace lost2;
    LostRig rig("VyLost2");
    rig.walkAgainst(ExitRoomX, ExitRoomY, ExitCell + 1, Left);
    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    EXPECT_TRUE(rig.frm.AtPosition(1, 3, 82));
    EXPECT_TRUE(rig.heroOn(82));
    // The overworld's own rules choose the mountain's piece for room (1, 3).
    EXPECT_EQ(rig.musicPlaying(), "S-Peak.mid");
}

}  // namespace
}  // namespace vy::test

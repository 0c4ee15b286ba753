// The first lost level: its switches, teleport cells, door, lock, straight run and trail, read from
// the tables its script uses, and the stages in which the story opens its gates.
#include <span>

#include "ShippedWorlds.h"
#include "scripts/Lost1Tables.h"

namespace vy::validator {

namespace {

using namespace vy::lost1;

void append(std::vector<TileChange>& to, std::span<const vy::TileChange> changes) {
    for (const vy::TileChange& c : changes) to.push_back(c);
}

// The tiles a switch of the maze opens.
std::vector<TileChange> opensOf(const MazeRule& rule) {
    std::vector<TileChange> changes;
    append(changes, rule.opens);
    append(changes, rule.opensToo);
    return changes;
}

// Every switch and teleport cell, in the script's order.
std::vector<MazeRule> mazeRules() {
    std::vector<MazeRule> rules(firstMazeRules.begin(), firstMazeRules.end());
    rules.insert(rules.end(), secondMazeRules.begin(), secondMazeRules.end());
    return rules;
}

}  // namespace

WorldCheck lost1Tables() {
    WorldCheck w;
    w.name = "VyLost1";
    w.bgx = "VyLost1.bgx";
    w.bbi = "VyLost1.bbi";
    w.anm = "VyLost1.anm";
    w.exi = "VyLost1.exi";
    w.bid = "VyLost1.bid";
    w.gab = "VyLost1.GAB";
    w.gai = "VyLost1.gai";

    const std::string start = "at the start";
    const std::string west = "with the way south to the door open";
    const std::string door = "with the door open";
    const std::string hall = "with every wall across the long hall open";
    const std::string run = "after the straight run";
    const std::string lock = "with both gates of the lock room open";
    const std::string seal = "with the seal broken and the crystal hall open";

    // Each teleport cell sends the hero to its partner; those that can be walked onto from the start
    // lead to places that can be stood on from the start.
    std::vector<Place> teleports;
    std::vector<Place> westTeleports;
    {
        for (const MazeRule& rule : mazeRules()) {
            if (rule.kind != RuleKind::Teleport) continue;
            // The pair between rooms (1, 6) and (5, 5) lies behind the west gate and the last hall's.
            const bool behindGates = (rule.x == 1 && rule.y == 6) || (rule.x == 5 && rule.y == 5 && rule.target == 101);
            (behindGates ? westTeleports : teleports).push_back({rule.toX, rule.toY, rule.toCell});
        }
    }

    std::vector<TileChange> westGate, hallGates, lockGates;
    {
        for (const MazeRule& rule : mazeRules()) {
            if (rule.kind != RuleKind::Switch) continue;
            std::vector<TileChange> opens = opensOf(rule);
            std::vector<TileChange>& into = rule.x == 4 && rule.y == 1   ? westGate
                                            : rule.x == 4 && rule.y == 4 ? lockGates
                                            : rule.x == 5 && rule.y == 1 ? westGate
                                                                         : hallGates;
            into.insert(into.end(), opens.begin(), opens.end());
        }
    }
    append(hallGates, hubGateD);
    append(lockGates, lockRoomLower);
    std::vector<TileChange> runWay, sealAndHall;
    append(runWay, runRewardWay);
    append(sealAndHall, sealBroken);
    append(sealAndHall, crystalHallGate);

    w.stages = {
        Stage{start, {}, {}, teleports, true},
        Stage{west, {start}, westGate, teleports, true},
        Stage{door, {west}, {doorOpens}, teleports, true},
        Stage{hall, {door}, hallGates, teleports, true},
        Stage{run, {hall}, runWay, teleports, true},
        Stage{lock, {run}, lockGates, teleports, true},
        Stage{seal, {lock}, sealAndHall, teleports, true},
    };
    for (std::size_t k = 2; k < w.stages.size(); ++k) {
        Stage& stage = w.stages[k];
        stage.arrivals.insert(stage.arrivals.end(), westTeleports.begin(), westTeleports.end());
    }

    // The long hall's west end and the crystal hall's west wall open on one side only.
    w.oneSidedEdges = {{4, 5, 45}, {4, 5, 56}, {4, 5, 67}, {5, 6, 66}, {5, 6, 77}};

    {
        for (const MazeRule& rule : mazeRules()) {
            const bool isTeleport = rule.kind == RuleKind::Teleport;
            const bool late = (rule.x == 1 && rule.y == 6) || (rule.x == 5 && rule.y == 5 && rule.target == 101);
            w.triggers.push_back(Trigger{isTeleport ? "a teleport cell" : "a floor switch",
                                         Reach::WalkAgainst,
                                         {rule.x, rule.y, rule.target},
                                         late ? door : start});
        }
    }
    w.triggers.push_back({"the door's opening plate", Reach::WalkAgainst, {DoorRoomX, DoorRoomY, DoorOpenCell}, west});
    w.triggers.push_back({"the door's shutting plate", Reach::WalkAgainst, {DoorRoomX, DoorRoomY, DoorShutCell}, west});
    w.triggers.push_back({"the humming stone's room", Reach::EnterRoom, {LockWakeRoomX, LockWakeRoomY, 0}, start});
    for (int cell : {LockFirst, LockSecond, LockThird}) {
        w.triggers.push_back({"a marked stone of the lock", Reach::WalkAgainst, {LockRoomX, LockRoomY, cell}, start});
    }
    for (int cell : lockResetCells) {
        w.triggers.push_back({"a plain stone of the lock", Reach::WalkAgainst, {LockRoomX, LockRoomY, cell}, start});
    }
    w.triggers.push_back({"the start of the straight run", Reach::EnterRoom, {RunStartX, RunStartY, 0}, start});
    w.triggers.push_back({"the end of the straight run", Reach::EnterRoom, {RunEndX, RunEndY, 0}, hall});
    for (std::size_t k = 0; k < trail.size(); ++k) {
        const TrailMark& mark = trail[k];
        // Marks one to six from the start; seven and eight behind the door.
        w.triggers.push_back(
            {"mark " + std::to_string(k + 1), Reach::StandOn, {mark.x, mark.y, mark.cell}, k < 6 ? start : door});
        for (const vy::TileChange& c : mark.lights) w.otherChanges.push_back(c);
    }
    w.triggers.push_back(
        {"the crystal hall's switch", Reach::WalkAgainst, {CrystalHallX, CrystalHallY, CrystalHallSwitch}, start});
    w.triggers.push_back({"the Lost Crystal", Reach::WalkAgainst, {CrystalRoomX, CrystalRoomY, CrystalCell}, seal});

    w.sealed = {
        {"the crystal before the seal is broken", {CrystalRoomX, CrystalRoomY, 0}, lock},
        {"the marks beyond the door before it opens", {2, 6, 0}, west},
    };
    w.otherChanges.push_back(doorShuts);
    w.otherChanges.push_back(crystalTaken);

    // Room (6, 6) of the overworld is open at cell 6 only after the Gate of Eight: the overworld's
    // table checks that arrival in its stage.
    w.exits = {
        WorldExit{"the way back after the crystal",
                  "VyOverWorld.bgx",
                  "VyOverWorld.bbi",
                  {},
                  {"VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid", "VyOverWorld.gab", "VyOverWorld.gai"}}};
    w.pictures = {"Vy_Ex.bmp"};
    w.music = {BackMusic};
    return w;
}

}  // namespace vy::validator

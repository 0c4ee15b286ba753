// The themed worlds that are not built yet: one room each, with the exit that brings the hero back to
// the overworld where that world's exit leads.
#include "ShippedWorlds.h"

namespace vy::validator {

namespace {

struct StandIn {
    const char* name;
    const char* bgx;
    const char* bbi;
    const char* anm;
    const char* exi;
    const char* bid;
    const char* gab;
    const char* gai;
    Place exit;  // the room and cell the exit trigger watches
    Reach reach;
    Place back;                // where the exit puts the hero on the overworld (x 0: checked there)
    std::vector<Place> other;  // rooms of further exit rules that the stand-in does not draw
    const char* music;         // the music of the way back
};

WorldExit overworld(const Place& place) {
    return WorldExit{"the way back",
                     "VyOverWorld.bgx",
                     "VyOverWorld.bbi",
                     place,
                     {"VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid", "VyOverWorld.gab", "VyOverWorld.gai"}};
}

}  // namespace

std::vector<WorldCheck> standInWorldTables() {
    // clang-format off
    const std::vector<StandIn> worlds = {
        // name        files ...                                                                                                                       exit           reach               back           other       music
        {"VyElectric", "VyElectric.bgx", "VyElectric.bbi", "VyElectric.anm", "VyElectric.Exi", "VyElectric.bid", "VyElectric.gab", "VyElectric.gai", {5, 1, 21},   Reach::WalkAgainst, {10, 10, 61},  {},         "SMB2.mid"},
        {"VyDead",     "VyDead.bgx",     "VyDead.bbi",     "VyDead.anm",     "VyDead.exi",     "VyDead.bid",     "VyDead.gab",     "VyDead.gai",     {4, 2, 31},   Reach::WalkAgainst, {7, 10, 28},   {},         "A-Tomb.mid"},
    };
    // clang-format on
    std::vector<WorldCheck> checks;
    for (const StandIn& s : worlds) {
        WorldCheck w;
        w.name = s.name;
        w.bgx = s.bgx;
        w.bbi = s.bbi;
        w.anm = s.anm;
        w.exi = s.exi;
        w.bid = s.bid;
        w.gab = s.gab;
        w.gai = s.gai;
        w.triggers = {Trigger{"the way back to the overworld", s.reach, s.exit, "at the start"}};
        w.otherRooms = s.other;
        w.exits = {overworld(s.back)};
        w.music = {s.music};
        checks.push_back(w);
    }
    // A stand-in by its name (the list loses rows as the worlds are built).
    const auto named = [&checks](const std::string& name) -> WorldCheck* {
        for (WorldCheck& check : checks) {
            if (check.name == name) return &check;
        }
        return nullptr;
    };
    // The electric line that the overworld draws into room (5, 1) when wire A is connected.
    if (WorldCheck* electric = named("VyElectric")) {
        for (int tx = 2; tx <= 6; ++tx) electric->otherChanges.push_back({5, 1, tx, 7, "8", ""});
        electric->otherChanges.push_back({5, 1, 1, 6, "1", "NO"});
        electric->otherChanges.push_back({5, 1, 1, 5, "1", "NO"});
    }
    return checks;
}

}  // namespace vy::validator

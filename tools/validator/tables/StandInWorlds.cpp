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
        {"VyFire",     "VyFire.bgx",     "VyFire.bbi",     "VyFire.anm",     "VyFire.exi",     "VyFire.bid",     "VyFire.gab",     "VyFire.gai",     {1, 5, 61},   Reach::WalkAgainst, {8, 2, 40},    {},         "Volcano.mid"},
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
    return checks;
}

}  // namespace vy::validator

// The World of the Sky: the south of the vine, the north over the gold bridge, the west through the
// cloud arch. The story: the first flame and the first switch in the south, the bridge north to the
// second flame and the second switch, the arch west to the temple, its gate south to the Sky Crystal,
// and with the Lens the hidden way to the second one. The fall through the north's hole in the clouds
// leads down whenever the bridge has closed behind the hero.
#include "ShippedWorlds.h"
#include "scripts/SkyTables.h"

namespace vy::validator {

namespace {

template <typename Changes>
std::vector<TileChange> asChanges(const Changes& changes) {
    std::vector<TileChange> out;
    out.reserve(changes.size());
    for (const vy::TileChange& c : changes) out.push_back(c);
    return out;
}

WorldExit overworldAt(const std::string& what, const Place& place) {
    return WorldExit{what,
                     "VyOverWorld.bgx",
                     "VyOverWorld.bbi",
                     place,
                     {"VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid", "VyOverWorld.gab", "VyOverWorld.gai"}};
}

}  // namespace

WorldCheck skyTables() {
    WorldCheck w;
    w.name = "VySky";
    w.bgx = "VySky.bgx";
    w.bbi = "VySky.bbi";
    w.anm = "VySky.anm";
    w.exi = "VySky.exi";
    w.bid = "VySky.bid";
    w.gab = "VySky.gab";
    w.gai = "VySky.gai";

    const std::string start = "at the start";
    const std::string bridge = "with the bridge laid";
    const std::string arch = "with the arch open";
    const std::string archOnEntry = "entered again with the arch open";
    const std::string flamesSet = "with both flames set";
    const std::string lens = "with the Lens of Truth";

    // The hero stands south of the second switch when he presses it.
    const Place bySecondSwitch{sky::switches[1].place.x, sky::switches[1].place.y, sky::switches[1].place.cell + 11};
    std::vector<TileChange> bothSet = asChanges(sky::archOpen);
    for (const sky::Flame& f : sky::flames) bothSet.push_back(f.taken);
    for (const sky::Socket& s : sky::sockets) bothSet.push_back(s.lit);
    bothSet.push_back(sky::templeGateOpen);
    std::vector<TileChange> lensAndCrystal{sky::crystalTaken, sky::hiddenWayOpen};
    w.stages = {
        Stage{start, {}, {}, {}, true},
        Stage{bridge, {}, asChanges(sky::bridgeOpen), {}, true},
        // The second switch is pressed in the north: from there on the bridge is gone.
        Stage{arch, {}, asChanges(sky::archOpen), {bySecondSwitch}, false},
        // Coming back up the vine later in the same run, the arch is still open and the bridge gone.
        Stage{archOnEntry, {}, asChanges(sky::archOpen), {}, true},
        Stage{flamesSet, {}, bothSet, {bySecondSwitch}, false},
        Stage{lens, {flamesSet}, lensAndCrystal, {bySecondSwitch}, false},
    };

    w.triggers = {
        {"the first switch", Reach::WalkAgainst, sky::switches[0].place, start},
        {"Sacred Flame 1", Reach::WalkAgainst, sky::flames[0].place, start},
        {"the way down the vine", Reach::WalkAgainst, sky::vineDown, start},
        {"the first switch, with the arch open", Reach::WalkAgainst, sky::switches[0].place, archOnEntry},
        {"Sacred Flame 2", Reach::WalkAgainst, sky::flames[1].place, bridge},
        {"the second switch", Reach::WalkAgainst, sky::switches[1].place, bridge},
        {"the fall, with the bridge laid", Reach::WalkAgainst, sky::holeInTheClouds, bridge},
        {"socket 1", Reach::WalkAgainst, sky::sockets[0].place, arch},
        {"socket 2", Reach::WalkAgainst, sky::sockets[1].place, arch},
        {"the fall, with the arch open", Reach::WalkAgainst, sky::holeInTheClouds, arch},
        {"the Sky Crystal", Reach::WalkAgainst, sky::crystal, flamesSet},
        {"the fall, with the Sky Crystal", Reach::WalkAgainst, sky::holeInTheClouds, flamesSet},
        {"the Second Sky Crystal", Reach::WalkAgainst, sky::secondCrystal, lens},
    };
    w.sealed = {
        {"the north before the bridge", {3, 2, 0}, start},
        {"the temple before the arch", {1, 2, 0}, start},
        {"the temple while the bridge is laid", {1, 2, 0}, bridge},
        {"the Sky Crystal's room before its gate", {1, 5, 0}, arch},
        {"the north when the bridge is gone", {3, 2, 0}, archOnEntry},
        {"the second crystal's island before the Lens", {2, 5, 0}, flamesSet},
    };
    w.exits = {
        overworldAt("the way down the vine", sky::vineArrival),
        overworldAt("the fall", sky::fallArrival),
    };
    w.music = {"Divazudorev.mid", "StarWarsEI.mid"};
    return w;
}

}  // namespace vy::validator

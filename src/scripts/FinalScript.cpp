// The final puzzle: nine switches, one in each hall of a 3 x 3 grid of halls (the rooms with odd
// coordinates). Stepping onto a lit switch flips it and every switch in its row and column; with all
// nine out the slab below the centre hall's stairs turns to floor, and the stairs lead to the boss
// world.
#include <array>

#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"

namespace vy {

namespace {

// Every switch sits on tile (6, 4) of its hall, the cell the hero steps onto to press it.
constexpr int SwitchTileX = 6;
constexpr int SwitchTileY = 4;
constexpr int SwitchCell = 39;
constexpr int SwitchCount = 9;

struct SwitchTrigger {
    int roomX, roomY;
    int switchNumber;
    std::array<int, 5> toggles;  // ToggleFinalSwitch calls, in order
};

// The centre switch 5 has no trigger of its own: it follows its row and column partners.
// clang-format off
constexpr std::array switchTriggers{
    //            hall    switch  flips, in this order
    SwitchTrigger{1, 1,   1,      {1, 2, 3, 4, 7}},
    SwitchTrigger{3, 1,   2,      {2, 1, 3, 5, 8}},
    SwitchTrigger{5, 1,   3,      {1, 2, 3, 6, 9}},
    SwitchTrigger{1, 3,   4,      {1, 4, 5, 6, 7}},
    SwitchTrigger{5, 3,   6,      {3, 4, 5, 6, 9}},
    SwitchTrigger{1, 5,   7,      {1, 4, 7, 8, 9}},
    SwitchTrigger{3, 5,   8,      {2, 5, 7, 8, 9}},
    SwitchTrigger{5, 5,   9,      {3, 6, 7, 8, 9}},
};
// clang-format on

class Final : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {
        // All lights out: the slab below the stairs is floor.
        if (allSwitchesOff()) change(3, 3, 6, 7, "1", "NO");
    }

    void step() override {
        for (const SwitchTrigger& trigger : switchTriggers) {
            if (room(trigger.roomX, trigger.roomY) && target(SwitchCell) && finalSwitch(trigger.switchNumber) == 1) {
                for (int k : trigger.toggles) ToggleFinalSwitch(k);
                draw();
            }
        }
        // The stairs in the middle of the centre hall. The message tables stay those of this world.
        if (on(3, 3, 61)) {
            loadWorld("VyBoss.bgx", "VyBoss.bbi", "VyBoss.anm", "VyBoss.exi", "VyBoss.bid");
            draw();
        }
    }

private:
    // Flips switch k and shows it lit ("4") or dark ("7") in its hall; draws nothing.
    void ToggleFinalSwitch(int k) {
        const int roomX = 2 * ((k - 1) % 3) + 1;
        const int roomY = 2 * ((k - 1) / 3) + 1;
        const bool wasOff = finalSwitch(k) == 0;
        setFinalSwitch(k, wasOff ? 1 : 0);
        change(roomX, roomY, SwitchTileX, SwitchTileY, wasOff ? "4" : "7");
    }

    bool allSwitchesOff() const {
        for (int k = 1; k <= SwitchCount; ++k) {
            if (!(finalSwitch(k) == 0)) return false;
        }
        return true;
    }
};

}  // namespace

void FinalScript(Game& game, int mode) { Final(game).run(mode); }

}  // namespace vy

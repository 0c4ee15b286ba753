/*
 * Supplies the story checks that a Game calls through its function slots once wireStoryRules has
 * filled them. The key checks look at the hero's room before and after a key and only ever clear
 * the armed flags in GameState, never set them. The Lens check reads state and changes nothing.
 */
#include "scripts/StoryRules.h"

#include "data/TextOps.h"
#include "engine/FrmGame.h"
#include "engine/Game.h"
#include "scripts/OverworldTables.h"
#include "state/StoryFlags.h"
#include "ui/VirtualKeys.h"

namespace vy {

void straightRunsBeforeKey(Game& game, int keyCode) {
    GameState& s = game.state;
    const bool runRoom = s.mapPosY == 5 && (s.mapPosX == 4 || s.mapPosX == 5);
    if (runRoom && keyCode != ui::vk::Right) s.eastRunArmed = Off;
}

void straightRunsAfterKey(Game& game, int keyCode) {
    GameState& s = game.state;
    // Left and Right break the run at any time, Down only until StraightRunDone is set; Up leaves
    // it armed.
    const bool breaksTheRun = (s.flags.item(story::flags::StraightRunDone) == 0 && keyCode == ui::vk::Down) ||
                              keyCode == ui::vk::Right || keyCode == ui::vk::Left;
    if (breaksTheRun && s.mapPosX == 8 && s.mapPosY >= 3 && s.mapPosY <= 7) {
        s.northRunArmed = Off;
        if (game.frmGame) game.frmGame->ChangePicture(overworld::straightRunDisarmed);
    }
}

bool lensAllowed(const Game& game) {
    const std::string world = data::upper(game.state.worldName);
    return game.state.flags2.item(story::flags2::CarriesLens) == 1 && world != "VYLOST1" && world != "VYLOST2";
}

void wireStoryRules(Game& game) {
    // Each lambda refers to the Game that stores it, so that object must not be moved or copied.
    game.beforeKey = [&game](int keyCode) { straightRunsBeforeKey(game, keyCode); };
    game.afterKey = [&game](int keyCode) { straightRunsAfterKey(game, keyCode); };
    game.afterLoad = [&game] { OverworldAfterLoad(game); };
    game.musicFor = [&game](const std::string& path) { return OverworldMusicFor(game, path); };
    game.lensAllowed = [&game] { return lensAllowed(game); };
}

}  // namespace vy

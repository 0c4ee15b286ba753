/*
 * Carries out the words of a world script by passing them on to the game window or to the lists in
 * GameState. run picks one half of the script; the tests read the hero's place and the flags, and
 * the actions change tiles, flags, sound or world. Nothing is cached here, so a test sees what an
 * earlier action in the same run has left.
 */
#include "scripts/WorldScript.h"

#include "ui/MessageBox.h"

namespace vy {

void WorldScript::run(ScriptMode mode) {
    if (mode == ScriptMode::Entry)
        entry();
    else
        step();
}

bool WorldScript::room(int x, int y) const { return window().AtPosition(x, y, 0); }
bool WorldScript::on(int x, int y, int cell) const { return window().AtPosition(x, y, cell); }
bool WorldScript::target(int cell) const { return state().targetCell == cell; }
int WorldScript::targetCell() const { return state().targetCell; }
int WorldScript::index() const { return state().index; }

const Value& WorldScript::flag(int n) const { return state().flags.item(n); }
const Value& WorldScript::flag2(int n) const { return state().flags2.item(n); }
void WorldScript::setFlag(int n, const Value& value) { state().flags.replaceItem(n, value); }
void WorldScript::setFlag2(int n, const Value& value) { state().flags2.replaceItem(n, value); }
const Value& WorldScript::finalSwitch(int n) const { return state().finalSwitches.item(n); }
void WorldScript::setFinalSwitch(int n, const Value& value) { state().finalSwitches.replaceItem(n, value); }
void WorldScript::gain(const std::string& item) { state().inventory.append(item); }

void WorldScript::change(int xRoom, int yRoom, int xTile, int yTile, const std::string& code, WallChange wall) {
    window().ChangePicture(xRoom, yRoom, xTile, yTile, code, wall);
}

namespace {
char codeAt(const List& rows, int xRoom, int yRoom, int xTile, int yTile) {
    // Rooms are blocks of 11 by 11 tiles laid edge to edge, and rooms and tiles both count from 1.
    // Room (3, 5), tile (2, 4) gives row 55 + 4 - 11 = 48 and column 33 + 2 - 11 = 24, which is
    // character 23 of the string.
    const int r = yRoom * 11 + yTile - 11;
    const int c = xRoom * 11 + xTile - 11;
    const std::string row = rows.text(r);
    return c >= 1 && c <= static_cast<int>(row.size()) ? row[static_cast<std::size_t>(c - 1)] : '\0';
}
}  // namespace

char WorldScript::tile(int xRoom, int yRoom, int xTile, int yTile) const {
    return codeAt(state().tileRows, xRoom, yRoom, xTile, yTile);
}
char WorldScript::wall(int xRoom, int yRoom, int xTile, int yTile) const {
    return codeAt(state().wallRows, xRoom, yRoom, xTile, yTile);
}

// The redraw runs entry() again, so entry() itself must not call this, and a flag that entry()
// tests has to be set before the call to count in that drawing.
void WorldScript::draw() { window().DrawMap(); }
void WorldScript::setMessagePoint(int position, const std::string& code) {
    state().messagePoints.replaceItem(position, code);
}

void WorldScript::say(const std::string& portrait, const std::string& text) {
    // With no handler set the line is skipped and the script carries on.
    if (game_.showTransmission) game_.showTransmission(portrait, text);
}
void WorldScript::box(const std::string& text) { ui::messageBox(game_.app, text); }
void WorldScript::jingle(const std::string& file) { window().PlayJingle(file); }
void WorldScript::music(const std::string& file) { window().PlayMusic(state().folders.musicPath + file); }
void WorldScript::scene(int number) { window().Sequence(number); }

void WorldScript::teleport(int x, int y, int cell) { window().Teleport(x, y, cell); }

void WorldScript::loadWorld(const std::string& bgx, const std::string& bbi, const std::string& anm,
                            const std::string& exi, const std::string& bid, int cell, int x, int y,
                            const std::string& musicName) {
    window().LoadWorld(bgx, bbi, anm, exi, bid, cell, x, y, musicName);
}

void WorldScript::loadTables(const std::string& gab, const std::string& gai) {
    window().LoadWorldTables(gab, gai, "Scripts.aid");
}

void WorldScript::enterWorld(const std::string& base, const std::string& title, const std::string& anm) {
    // No position or music is passed, so the defaults of loadWorld apply. The redraw comes last,
    // once the map files and tables are both in.
    loadWorld(base + ".bgx", base + ".bbi", anm.empty() ? base + ".anm" : anm, base + ".exi", base + ".bid");
    loadTables(base + ".gab", base + ".gai");
    box(title);
    draw();
}

// The cell comes first here, then the room, unlike teleport, which takes the room first.
void WorldScript::returnToOverworld(int cell, int x, int y, const std::string& musicName) {
    loadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.exi", "VyOverWorld.bid", cell, x, y,
              musicName);
    loadTables("VyOverWorld.gab", "VyOverWorld.gai");
}

}  // namespace vy

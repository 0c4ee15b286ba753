/*
 * Writes a snapshot of the running game as one JSON object on a single line, ended by a newline.
 * stateDumpJson streams the plain state itself and calls small helpers for lists, map cells and
 * forms; each helper returns a finished piece of JSON, and the commas between pieces are placed by
 * hand. Text values go through jsonQuote. The game window and the music player may be null, and
 * their fields are then written with empty or zero values, so the set of top-level keys stays the
 * same.
 */
#include "app/StateDump.h"

#include <cstdio>
#include <sstream>

#include "audio/MediaPlayer.h"
#include "data/TextOps.h"
#include "engine/FrmGame.h"
#include "engine/Game.h"
#include "ui/MessageBox.h"
#include "ui/Trace.h"

namespace vy::app {

namespace {

using ui::jsonQuote;

// A number goes out bare in the value's own text, not through numberJson, so it is not cut to six
// digits.
std::string valueJson(const Value& value) { return value.isNumber() ? value.text() : jsonQuote(value.text()); }

std::string listJson(const List& list) {
    std::string out = "[";
    // List items count from 1, so the last index is count() itself. An empty list gives [].
    for (int i = 1; i <= list.count(); ++i) {
        if (i > 1) out += ",";
        out += valueJson(list.item(i));
    }
    return out + "]";
}

std::string boolJson(bool value) { return value ? "true" : "false"; }

std::string numberJson(double value) {
    char text[64];
    // Six significant digits without trailing zeros: 12.3456789 becomes 12.3457 and 0.0 becomes 0.
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

// Cuts the folder off as plain text, with case counting: "art/" and "art/a.bmp" give "a.bmp". A
// folder without its closing separator leaves that separator in front, and a path from elsewhere
// stays whole.
std::string relativeTo(const std::string& folder, const std::string& path) {
    if (!folder.empty() && path.compare(0, folder.size(), folder) == 0) return path.substr(folder.size());
    return path;
}

std::string viewJson(const Game& game) {
    std::string out = "[";
    const FrmGame* window = game.frmGame;
    // Without a window the 121 entries are still written, blank, so an entry's place always tells
    // its cell: cell 1 is element 0 of the array.
    for (int cell = 1; cell <= 121; ++cell) {
        if (cell > 1) out += ",";
        bool visible = false, border = false;
        std::string picture, tag;
        if (window) {
            const ui::ImageCell& image = window->Map(cell);
            visible = image.visible();
            border = image.border();
            tag = image.tag();
            // A cell without a picture keeps the empty string; the others are named relative to
            // the graphics folder, so the dump does not depend on where that folder lies.
            if (image.picture()) picture = relativeTo(game.state.folders.graphicsPath, image.picture()->path);
        }
        out += "{\"visible\":" + boolJson(visible) + ",\"picture\":" + jsonQuote(picture) +
               ",\"tag\":" + jsonQuote(tag) + ",\"border\":" + boolJson(border) + "}";
    }
    return out + "]";
}

std::string formsJson(const Game& game) {
    std::string out = "[";
    // The comma depends on what has been written, not on the position in the list, because forms
    // that are not loaded are skipped.
    bool first = true;
    ui::OpenMessageBox box = ui::currentMessageBox(game.app);
    for (const ui::Form* form : game.app.forms()) {
        if (!form->loaded()) continue;
        if (!first) out += ",";
        first = false;
        out += "{\"name\":" + jsonQuote(form->name()) + ",\"visible\":" + boolJson(form->visible()) +
               ",\"enabled\":" + boolJson(form->enabled());
        if (form == game.transmissionForm) out += ",\"text\":" + jsonQuote(game.state.transmissionText);
        // The box's title and text come from the open message box, not from the form, and are left
        // out when none is open.
        if (form->name() == "MessageBox" && box.open) {
            out += ",\"title\":" + jsonQuote(box.title) + ",\"text\":" + jsonQuote(box.text);
        }
        out += "}";
    }
    return out + "]";
}

}  // namespace

std::string stateDumpJson(const Game& game, const audio::MediaPlayer* music) {
    const GameState& s = game.state;
    std::ostringstream out;
    out << "{\"world\":" << jsonQuote(s.worldName) << ",\"mapPosX\":" << s.mapPosX << ",\"mapPosY\":" << s.mapPosY
        << ",\"index\":" << s.index << ",\"targetCell\":" << s.targetCell;
    // The values are held as int, so a switch that is a bool appears as 0 or 1 here, unlike the
    // true and false of boolJson.
    const std::pair<const char*, int> modes[] = {
        {"debugMode", s.debugMode},           {"triggersOn", s.triggersOn},   {"movementAllowed", s.movementAllowed},
        {"screenFlashing", s.screenFlashing}, {"lensOfTruth", s.lensOfTruth}, {"ghostMode", s.ghostMode},
        {"loadRequested", s.loadRequested},   {"loadSlot", s.loadSlot},       {"northRunArmed", s.northRunArmed},
        {"eastRunArmed", s.eastRunArmed}};
    for (const auto& [name, value] : modes) out << ",\"" << name << "\":" << value;
    // Pointers keep the lists from being copied into the table; listJson reads them in place.
    const std::pair<const char*, const List*> lists[] = {{"flags", &s.flags},
                                                         {"flags2", &s.flags2},
                                                         {"inventory", &s.inventory},
                                                         {"finalSwitches", &s.finalSwitches},
                                                         {"messagePoints", &s.messagePoints},
                                                         {"messageTexts", &s.messageTexts},
                                                         {"tileRows", &s.tileRows},
                                                         {"wallRows", &s.wallRows}};
    for (const auto& [name, list] : lists) out << ",\"" << name << "\":" << listJson(*list);
    // The cast makes the stream write the state as a number.
    out << ",\"skyWarpState\":" << static_cast<int>(s.skyWarpState) << ",\"dragonSlain\":" << s.dragonSlain;
    out << ",\"music\":{\"file\":" << jsonQuote(music ? data::FileTitle(music->fileName(), true) : "")
        << ",\"path\":" << jsonQuote(music ? music->fileName() : "")
        << ",\"playCount\":" << (music ? music->playCount() : 0)
        << ",\"position\":" << numberJson(music ? music->currentPosition() : 0.0) << "}";
    // Without a window the hero is written as hidden at 0,0, which these fields alone do not tell
    // apart from a hero really hidden there.
    const FrmGame* window = game.frmGame;
    out << ",\"hero\":{\"left\":" << (window ? window->imgHero.left() : 0)
        << ",\"top\":" << (window ? window->imgHero.top() : 0)
        << ",\"visible\":" << boolJson(window && window->imgHero.visible()) << "}";
    out << ",\"view\":" << viewJson(game);
    out << ",\"forms\":" << formsJson(game);
    // The time is read from the application's clock in milliseconds, after the other fields have
    // been gathered.
    out << ",\"time\":" << game.app.nowMs() << "}\n";
    return out.str();
}

}  // namespace vy::app

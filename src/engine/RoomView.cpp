/*
 * Fills the window's cells from the world's tile and wall rows, and runs the messages, tile
 * animation and flashing on top of them. Drawing leaves behind two things that later steps rely
 * on: the tag of a cell, which is the wall code a step is tested against, and the path of the
 * picture it shows, by which the animation finds the cells to swap. Tile changes go into the rows
 * alone and appear at the next draw. Rows, pictures, portraits and message points count from 1,
 * and unusable entries raise a FileError that names the world file to blame.
 */
#include "engine/RoomView.h"

#include <filesystem>
#include <utility>

#include "base/CaseInsensitivePath.h"
#include "base/FileError.h"
#include "data/TextOps.h"
#include "data/WorldFiles.h"
#include "engine/FrmGame.h"
#include "ui/Application.h"

namespace vy {

using data::TileCodeValue;

namespace {

constexpr int Cells = 121;

bool pictureFileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(resolveCaseInsensitive(path), error);
}

// Positions count from 1; one outside the text gives an empty string, so short codes and rows need
// no length check at the call.
std::string character(const std::string& text, int position) {
    return position >= 1 && position <= static_cast<int>(text.size())
               ? std::string(1, text[static_cast<std::size_t>(position - 1)])
               : std::string();
}

}  // namespace

// A room is 11 rows of 11 characters, in both tables. Room (2, 3) needs rows 23 to 33, each at
// least 22 characters long.
bool RoomView::roomExists(int x, int y) const {
    const GameState& s = window_.state();
    if (x < 1 || y < 1 || s.tileRows.count() < y * 11 || s.wallRows.count() < y * 11) return false;
    for (int r = y * 11 - 10; r <= y * 11; ++r) {
        if (static_cast<int>(s.tileRows.text(r).size()) < x * 11) return false;
        if (static_cast<int>(s.wallRows.text(r).size()) < x * 11) return false;
    }
    return true;
}

// Applies the same limits as roomExists, but throws with the file and line at fault. draw calls it
// before touching a cell, so a room that is cut short is not drawn in part.
void RoomView::checkRoomDrawable() const {
    const GameState& s = window_.state();
    const LoadedWorldFiles& files = window_.loadedFiles();
    const int x = s.mapPosX, y = s.mapPosY;
    const std::string room = "room (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    if (x < 1 || y < 1) throw FileError(files.bgx, 0, room + " is outside the world");
    for (int r = y * 11 - 10; r <= y * 11; ++r) {
        for (auto [rows, path] : {std::pair{&s.tileRows, &files.bgx}, std::pair{&s.wallRows, &files.bbi}}) {
            if (!rows->has(r)) {
                const data::FieldLines& lines = rows == &s.tileRows ? files.tileRowLines : files.wallRowLines;
                throw FileError(*path, lines.empty() ? 1 : lines.back(),
                                "the file has " + std::to_string(rows->count()) + " rows, but " + room + " needs " +
                                    std::to_string(y * 11));
            }
            int length = static_cast<int>(rows->text(r).size());
            if (length < x * 11) {
                const data::FieldLines& lines = rows == &s.tileRows ? files.tileRowLines : files.wallRowLines;
                throw FileError(*path, LoadedWorldFiles::lineOf(lines, r),
                                "the row has " + std::to_string(length) + " tiles, but " + room + " needs " +
                                    std::to_string(x * 11));
            }
        }
    }
}

void RoomView::draw() {
    FrmGame& w = window_;
    if (w.unloaded) return;
    GameState& s = w.state();
    ui::Application& app = w.app();
    app.trace().event("draw", {{"x", std::int64_t{s.mapPosX}}, {"y", std::int64_t{s.mapPosY}}});
    // Both animation timers stay off while the cells are refilled. Only Timer1 is started again
    // below, the one a BToA pass also leaves running, so a new room enters the cycle at that
    // point.
    w.Timer1.setEnabled(false);
    w.Timer2.setEnabled(false);
    checkRoomDrawable();

    // The columns before this room: for mapPosX 2 it is 11, so j from 1 to 11 reads characters 12
    // to 22 of the row.
    const int o = s.mapPosX * 11 - 11;
    for (int i = 1; i <= 11; ++i) {
        const int row = s.mapPosY * 11 + i - 11;
        const std::string t = s.tileRows.text(row);
        const std::string walls = s.wallRows.text(row);
        for (int j = 1; j <= 11; ++j) {
            const int n = j + 11 * (i - 1);
            ui::ImageCell& cell = w.Map(n);
            const std::string code = character(t, j + o);
            const std::string c = character(walls, j + o);
            const int p = TileCodeValue(code);
            // Value 0 means no picture and hides the cell; its wall code is still stored below.
            if (p != 0) {
                if (p < 0 || p > s.pictureNames.count()) {
                    throw FileError(w.loadedFiles().bgx, LoadedWorldFiles::lineOf(w.loadedFiles().tileRowLines, row),
                                    "the tile \"" + code + "\" in column " + std::to_string(j + o) + " names picture " +
                                        std::to_string(p) + ", but " + data::FileTitle(w.loadedFiles().bid, true) +
                                        " lists " + std::to_string(s.pictureNames.count()) + " pictures");
                }
                cell.setVisible(true);
                std::string path = w.graphicsPath() + s.pictureNames.text(p);
                cell.setPicture(worldPicture(p));
                // With the lens on, wall codes 1 to 9 get a border and others lose it; with the
                // lens off the border is left alone.
                if (s.lensOfTruth == On) cell.setBorder(c.size() == 1 && c[0] >= '1' && c[0] <= '9');
                // The full path is kept because animationPass compares it with full paths.
                s.cellPictures.replaceItem(n, path);
            } else {
                cell.setVisible(false);
            }
            cell.setTag(c);
        }
    }
    w.Timer1.setEnabled(true);
    // Tag "0" is the one okToMove lets through, so this opens every cell. The wall rows keep their
    // codes, and a draw without ghost mode brings the walls back.
    if (s.ghostMode == On) {
        for (int n = 1; n <= Cells; ++n) w.Map(n).setTag("0");
    }
    // The script runs last, so that what it does to the cells is not overwritten by the drawing.
    if (!w.noEntryScript && w.game().runWorldScript) w.game().runWorldScript(ScriptMode::Entry);
}

ui::PictureHandle RoomView::worldPicture(int n) {
    const GameState& s = window_.state();
    const std::string path = window_.graphicsPath() + s.pictureNames.text(n);
    try {
        return window_.app().pictures().load(path);
    } catch (const FileError&) {
        if (pictureFileExists(path)) throw;  // there, but damaged: the picture's own fault
        const LoadedWorldFiles& files = window_.loadedFiles();
        throw FileError(
            files.bid, LoadedWorldFiles::lineOf(files.pictureLines, n),
            "picture " + std::to_string(n) + " \"" + s.pictureNames.text(n) + "\" is not in " + window_.graphicsPath());
    }
}

void RoomView::changePicture(int xRoom, int yRoom, int xTile, int yTile, const std::string& changeTo, WallChange wall) {
    GameState& s = window_.state();
    // Room and tile become one row and one column of the whole world: tile (4, 5) of room (2, 3)
    // is row 33 + 5 - 11 = 27, column 22 + 4 - 11 = 15.
    const int r = yRoom * 11 + yTile - 11;
    const int c = xRoom * 11 + xTile - 11;
    // A tile beyond the loaded rows or columns does not exist; nothing changes.
    if (!s.tileRows.has(r) || c < 1 || c > static_cast<int>(s.tileRows.text(r).size())) return;
    // An empty changeTo keeps the tile, so a caller can change the wall alone; of a longer text
    // only the first character counts.
    if (!changeTo.empty()) {
        std::string row = s.tileRows.text(r);
        row[static_cast<std::size_t>(c - 1)] = changeTo[0];
        s.tileRows.replaceItem(r, row);
    }
    if (wall == WallChange::Keep) return;
    // The wall row is checked on its own because it may be shorter than the tile row; the tile
    // change above stands even then.
    if (!s.wallRows.has(r) || c > static_cast<int>(s.wallRows.text(r).size())) return;
    std::string walls = s.wallRows.text(r);
    // okToMove reads the tags of the cells, not these rows, so the new wall takes effect when the
    // room is next drawn.
    walls[static_cast<std::size_t>(c - 1)] = wall == WallChange::Wall ? '1' : '0';
    s.wallRows.replaceItem(r, walls);
}

// A code holds, by position, the room's x and y, the cell, the portrait, "1" while the point is
// active, and a value of 1 if it shows only once. Point k takes text k, so the two lists must stay
// in step. Every matching point is shown, in list order.
void RoomView::checkCharacter(int mapIndex) {
    GameState& s = window_.state();
    const LoadedWorldFiles& files = window_.loadedFiles();
    s.targetCell = static_cast<std::int16_t>(mapIndex);
    const int n = s.messagePoints.count();
    for (int k = 1; k <= n; ++k) {
        const std::string code = s.messagePoints.text(k);
        if (code.size() < 6) continue;  // the list changed under a dialogue; no point stands here
        const bool match = TileCodeValue(character(code, 1)) == s.mapPosX &&
                           TileCodeValue(character(code, 2)) == s.mapPosY &&
                           TileCodeValue(character(code, 3)) == s.targetCell && character(code, 5) == "1";
        if (!match) continue;
        const int portrait = TileCodeValue(character(code, 4));
        const int pointLine = LoadedWorldFiles::lineOf(files.messagePointLines, k);
        if (!s.portraits.has(portrait)) {
            throw FileError(files.gai, pointLine,
                            "the message point \"" + code + "\" names portrait " + std::to_string(portrait) + ", but " +
                                data::FileTitle(files.aid, true) + " lists " + std::to_string(s.portraits.count()));
        }
        if (!s.messageTexts.has(k)) {
            throw FileError(files.gai, pointLine,
                            "message point " + std::to_string(k) + " has no text: " + data::FileTitle(files.gab, true) +
                                " holds " + std::to_string(s.messageTexts.count()) + " texts");
        }
        const std::string portraitName = s.portraits.text(portrait);
        try {
            window_.say(portraitName, s.messageTexts.text(k));
        } catch (const FileError&) {
            // A portrait that is not there is blamed on the line of the portrait list that names it.
            if (pictureFileExists(window_.graphicsPath() + portraitName)) throw;
            throw FileError(files.aid, LoadedWorldFiles::lineOf(files.portraitLines, portrait),
                            "portrait " + std::to_string(portrait) + " \"" + portraitName + "\" is not in " +
                                window_.graphicsPath());
        }
        // Retires a point that shows once. For ABCD1x, where x has the value 1, the new entry is
        // CD1x01: still six characters, but the fifth is now 0, so the active test fails from here
        // on.
        if (TileCodeValue(character(code, 6)) == 1) s.messagePoints.replaceItem(k, code.substr(2, 4) + "01");
    }
}

// An entry's first two characters name pictures a and b. Cells showing a are given b, and the BToA
// phase swaps the two to turn them back. Entries run in order on the updated paths, so a cell
// changed by one entry can be changed again by a later one.
void RoomView::animationPass(Phase phase) {
    FrmGame& w = window_;
    GameState& s = w.state();
restart:
    w.StopAnimation();
    const int n = s.animList.count();
    for (int k = 1; k <= n; ++k) {
        // Events handled during the pass can replace the list; if it has become shorter than k,
        // the pass begins again on the new one.
        if (k > s.animList.count()) goto restart;
        const std::string entry = s.animList.text(k);
        int a = TileCodeValue(character(entry, 1));
        int b = TileCodeValue(character(entry, 2));
        if (phase == Phase::BToA) std::swap(a, b);
        if (a > s.pictureNames.count() || b > s.pictureNames.count()) goto restart;
        w.StartAnimation();
        for (int cell = 1; cell <= Cells; ++cell) {
            // The ranges are tested for each cell because doEvents may have let another picture
            // list in since the last one.
            if (a >= 1 && a <= s.pictureNames.count() && b >= 1 && b <= s.pictureNames.count() &&
                s.cellPictures.text(cell) == w.graphicsPath() + s.pictureNames.text(a)) {
                std::string path = w.graphicsPath() + s.pictureNames.text(b);
                w.Map(cell).setPicture(worldPicture(b));
                s.cellPictures.replaceItem(cell, path);
            }
            // Events are handled after each cell, so the window can be unloaded in mid-pass; the
            // return then leaves cells and timers alone.
            w.app().doEvents();
            if (w.unloaded) return;
        }
    }
    // One timer at most is left running, chosen by the phase just finished, so that the two phases
    // can alternate.
    w.Timer1.setEnabled(phase == Phase::BToA);
    w.Timer2.setEnabled(phase == Phase::AToB);
}

void RoomView::flashTick() {
    GameState& s = window_.state();
    ui::Shape& shape = window_.Shape1;
    ui::Shape& dim = window_.FlashDim;
    // A shape in Blackness mode is serving as a shade, so it stays visible when flashing is off or
    // reduced.
    const bool shade = shape.drawMode() == ui::DrawMode::Blackness;
    if (s.screenFlashing != On) {
        shape.setVisible(shade);
        dim.setVisible(false);
        // Starting from 0 makes the next reduced flashing show its shade on the first tick.
        flashPulseTicks_ = 0;
        return;
    }
    // The random draw happens either way, so that the rest of the game sees the same numbers.
    const bool flashOn = static_cast<int>(2 * s.random.next()) + 1 == 1;
    if (!window_.game().reduceFlashing) {
        shape.setVisible(flashOn);
        return;
    }
    // Reduced: the view stays as it is and a dim shade comes and goes every 350 ms.
    shape.setVisible(shade);
    constexpr int TicksPerChange = 7;
    // Visibility flips at counts 0, 7, 14 and so on: the shade appears at 0, goes at 7 and returns
    // at 14.
    if (flashPulseTicks_++ % TicksPerChange == 0) dim.setVisible(!dim.visible());
}

}  // namespace vy

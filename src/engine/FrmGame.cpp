/*
 * Builds the game window, loads a world's files into the game state, and turns keys into steps,
 * hot-key actions and script runs. Loading reads the rows first, then the start position and
 * music, then the pictures, and throws FileError when one file disagrees with another. Drawing,
 * walking, saving and cut-scenes are passed to helper objects that reach back through this window;
 * the GameState they find there belongs to Game. Waits for music let events run, so a key can be
 * handled in the middle of another call. The unloaded flag marks a closed window whose controls
 * must be left alone.
 */
#include "engine/FrmGame.h"

#include <algorithm>

#include "base/CaseInsensitivePath.h"
#include "base/FileError.h"
#include "data/TextOps.h"
#include "data/WorldFiles.h"
#include "engine/QuitQuestion.h"
#include "ui/Application.h"
#include "ui/MessageBox.h"
#include "ui/VirtualKeys.h"

namespace vy {

using data::TileCodeValue;
using data::upper;

namespace {

// A row of 11 cells of 33 pixels fills the view: 11 x 33 = 363. cellLeft and cellTop hold the same
// 33 as a literal, so the two must change together.
constexpr int CellSize = 33;
constexpr int ViewSize = 363;
constexpr int Cells = 121;

// Slot 0 stays null so that a cell's number is also its index; only 1 to 121 may be dereferenced.
std::array<std::unique_ptr<ui::ImageCell>, 122> makeCells(ui::Form& form) {
    std::array<std::unique_ptr<ui::ImageCell>, 122> cells;
    for (int n = 1; n <= Cells; ++n) {
        auto cell = std::make_unique<ui::ImageCell>(form, "Map(" + std::to_string(n) + ")");
        cell->move(FrmGame::cellLeft(n), FrmGame::cellTop(n), CellSize, CellSize);
        cells[static_cast<std::size_t>(n)] = std::move(cell);
    }
    return cells;
}

// Positions count from 1, and one outside the text gives an empty string rather than a fault: in
// "AB", position 2 gives "B" and position 3 gives nothing.
std::string character(const std::string& text, int position) {
    return position >= 1 && position <= static_cast<int>(text.size())
               ? std::string(1, text[static_cast<std::size_t>(position - 1)])
               : std::string();
}

// Any value other than Off counts as on and becomes Off.
std::int16_t toggled(std::int16_t flag) { return flag == Off ? On : Off; }

}  // namespace

// Members are built in the order the header declares them, whatever the order here; map_ stands
// first there so that the cells lie under the marker and the overlays. The helpers at the end
// receive the window before the constructor body has run, so their constructors must not rely on
// the settings made below.
FrmGame::FrmGame(Game& game)
    : ui::Form(game.app, "FrmGame"),
      map_(makeCells(*this)),
      imgHero(*this, "imgHero"),
      imgHero2(*this, "imgHero2"),
      Shape1(*this, "Shape1"),
      FlashDim(*this, "FlashDim"),
      Laser1(*this, "Laser1", 296, 48, 96, 48, ui::rgb(255, 0, 0)),
      Laser2(*this, "Laser2", 296, 180, 0, 180, ui::rgb(255, 0, 0)),
      Laser3(*this, "Laser3", 148, 98, 148, 180, ui::rgb(255, 0, 0)),
      Laser4(*this, "Laser4", 296, 180, 148, 180, ui::rgb(255, 0, 0)),
      MediaPlayer1(*this),
      Timer1(*this, "Timer1", 250, false),
      Timer2(*this, "Timer2", 250, false),
      Timer3(*this, "Timer3", 50, true),
      game_(game),
      view_(*this),
      movement_(*this),
      saves_(*this),
      cutScenes_(*this) {
    // The two escaped bytes are the one-half sign in UTF-8.
    caption = "Veyrune 2\xC2\xBD";
    width = ViewSize;
    height = ViewSize;
    border = ui::Border::Fixed;
    backColour = ui::rgb(0, 0, 0);

    imgHero.setKind(ui::ShapeKind::Circle);
    // A bright fill in a dark ring: on every floor, light or dark, one of them stands out.
    imgHero.setBorderColour(ui::rgb(26, 20, 32));
    imgHero.setBorderWidth(3);
    imgHero.setFillColour(ui::rgb(255, 176, 32));
    imgHero.setFilled(true);
    // Cell 61 is the middle of the view: 60 mod 11 and 60 div 11 are both 5, so the marker starts
    // at left 165, top 165.
    imgHero.move(cellLeft(61), cellTop(61), CellSize, CellSize);

    imgHero2.move(0, 0, CellSize, CellSize);
    imgHero2.setVisible(false);

    Shape1.setKind(ui::ShapeKind::Rectangle);
    Shape1.setBorderColour(ui::rgb(192, 192, 192));
    Shape1.setFilled(true);
    Shape1.setDrawMode(ui::DrawMode::Invert);
    Shape1.move(0, 0, ViewSize, ViewSize);
    Shape1.setVisible(false);
    FlashDim.setFilled(true);
    FlashDim.setDrawMode(ui::DrawMode::Dim);
    FlashDim.move(0, 0, ViewSize, ViewSize);
    FlashDim.setVisible(false);

    for (ui::Line* laser : {&Laser1, &Laser2, &Laser3, &Laser4}) {
        laser->thickness = 2;
        laser->setVisible(false);
    }

    MediaPlayer1.setPlayCount(0);

    // The two timers drive the two halves of the animation; StartAnimation enables only this first
    // one.
    Timer1.onTick = [this] { view_.animationPass(RoomView::Phase::AToB); };
    Timer2.onTick = [this] { view_.animationPass(RoomView::Phase::BToA); };
    Timer3.onTick = [this] { view_.flashTick(); };
    // While the screen does not flash and the shade is as it should be, a tick would change nothing.
    Timer3.isIdle = [this] {
        // The shade is as it should be when Shape1 is visible in Blackness mode or hidden in any
        // other mode. An inverting Shape1 that is still visible, or a visible FlashDim, keeps the
        // timer from counting as idle even after flashing has been turned off.
        return state().screenFlashing != On && Shape1.visible() == (Shape1.drawMode() == ui::DrawMode::Blackness) &&
               !FlashDim.visible();
    };
}

FrmGame::~FrmGame() = default;

// The parts are joined without a separator, so the folder in the state must already end with one.
std::string FrmGame::dataFile(const std::string& name) const { return state().folders.dataPath + name; }

// ---------------------------------------------------------------------------------------------
// Opening and closing the window.

void FrmGame::onLoad() {
    if (unloaded) return;
    GameState& s = state();
    s.screenFlashing = On;
    noEntryScript = false;
    s.triggersOn = On;
    s.movementAllowed = On;
    Timer3.setEnabled(true);

    // FillList appends, so these calls count on empty lists to end with 100 items each. It also
    // starts the animation, which LoadWorld stops again before reading.
    FillList(s.flags, 100);
    FillList(s.flags2, 100);
    // This comes before the first load because dataFile takes its folder from the state.
    SetPaths(s);

    // The three zeros and the empty music name are not used: this entry file supplies the start
    // cell, the room and the music itself.
    LoadWorld("Darkness.bgx", "Darkness.bbi", "NoANM.anm", "Darkness.Exi", "Darkness.bid", 0, 0, 0, "");
    LoadWorldTables("Darkness.gab", "Darkness.gai", "Scripts.aid");
    DrawMap();
    for (int k = 1; k <= 9; ++k) s.finalSwitches.replaceItem(k, 1);

    // A requested load is laid over the finished start world. A slot outside 1 to 3 loads nothing,
    // and the start world is simply drawn again.
    if (s.loadRequested != On) return;
    if (s.loadSlot >= 1 && s.loadSlot <= 3) LoadGame(s.loadSlot);
    DrawMap();
}

// Nothing in this class clears the flag again, so a later onLoad returns at once and PlaceHero
// does nothing.
void FrmGame::onUnload() { unloaded = true; }

// ---------------------------------------------------------------------------------------------
// World loading.

void FrmGame::LoadWorld(const std::string& bgx, const std::string& bbi, const std::string& anm, const std::string& exi,
                        const std::string& bid, int index, int mapPosX, int mapPosY, const std::string& music) {
    // The state's lists are replaced and the hero's position is set, but the room is not drawn;
    // the caller follows with DrawMap, as onLoad does.
    GameState& s = state();
    StopAnimation();

    files_.bgx = resolveCaseInsensitive(dataFile(bgx));
    data::readRows(files_.bgx, s.tileRows, &files_.tileRowLines);
    s.worldName = upper(data::FileTitle(dataFile(bgx), false));
    app().trace().event("world", {{"name", s.worldName}});

    files_.bbi = resolveCaseInsensitive(dataFile(bbi));
    data::readRows(files_.bbi, s.wallRows, &files_.wallRowLines);
    // Every room is checked now, not only when the hero reaches it.
    const data::WorldSize size = data::checkWorldRooms({files_.bgx, s.tileRows, files_.tileRowLines},
                                                       {files_.bbi, s.wallRows, files_.wallRowLines});

    StopAnimation();
    files_.anm = resolveCaseInsensitive(dataFile(anm));
    data::readRows(files_.anm, s.animList, &files_.animationLines);
    StartAnimation();

    std::string entryPath = resolveCaseInsensitive(dataFile(exi));
    // The comparison is exact, letter case included. Only this entry file leaves the start cell,
    // room and music to the caller's last four arguments; with any other name they are ignored.
    if (exi != "VyOverWorld.exi") {
        data::EntryFile entry = data::readEntryFile(entryPath);
        // Rooms count from 1, so the size itself is still a valid room: in a world 3 rooms wide,
        // column 3 passes and column 4 throws.
        if (entry.mapPosX > size.columns || entry.mapPosY > size.rows) {
            throw FileError(entryPath, entry.roomLine,
                            "the start room (" + std::to_string(entry.mapPosX) + ", " + std::to_string(entry.mapPosY) +
                                ") is not a room of the world: " + data::FileTitle(files_.bgx, true) + " is " +
                                std::to_string(size.columns) + " by " + std::to_string(size.rows) + " rooms");
        }
        // The piece is set directly, so unlike PlayMusic below it is neither passed through
        // musicFor nor skipped when it is already playing.
        MediaPlayer1.setFileName(musicPath() + entry.music, entryPath, entry.musicLine);
        s.index = static_cast<std::int16_t>(entry.startCell);
        PlaceHero(s.index);
        s.mapPosX = static_cast<std::int16_t>(entry.mapPosX);
        s.mapPosY = static_cast<std::int16_t>(entry.mapPosY);
    } else {
        data::readEntryMusic(entryPath);
        s.index = static_cast<std::int16_t>(index);
        s.mapPosX = static_cast<std::int16_t>(mapPosX);
        s.mapPosY = static_cast<std::int16_t>(mapPosY);
        PlaceHero(s.index);
        PlayMusic(musicPath() + music);
    }

    files_.bid = resolveCaseInsensitive(dataFile(bid));
    data::readPictureNames(files_.bid, s.pictureNames, &files_.pictureLines);
    // This check needs the tile rows, the size found by checkWorldRooms and the new picture count,
    // so it cannot move above the reading of the names.
    data::checkTileCodes({files_.bgx, s.tileRows, files_.tileRowLines}, size, files_.bid, s.pictureNames.count());

    // An animation entry that names a picture the world does not list would make every pass start
    // over for ever; it is a fault of the world's files.
    for (int k = 1; k <= s.animList.count(); ++k) {
        const std::string entry = s.animList.text(k);
        const int line = LoadedWorldFiles::lineOf(files_.animationLines, k);
        // Only the first two characters are used, one picture code each; a longer entry passes and
        // the rest of it is not checked.
        if (entry.size() < 2) {
            throw FileError(files_.anm, line, "the animation entry \"" + entry + "\" needs two picture codes");
        }
        for (int side = 1; side <= 2; ++side) {
            int picture = TileCodeValue(character(entry, side));
            if (picture < 1 || picture > s.pictureNames.count()) {
                throw FileError(files_.anm, line,
                                "the animation entry \"" + entry + "\" names picture " + std::to_string(picture) +
                                    ", but " + data::FileTitle(files_.bid, true) + " lists " +
                                    std::to_string(s.pictureNames.count()) + " pictures");
            }
        }
    }
}

void FrmGame::LoadWorldTables(const std::string& gab, const std::string& gai, const std::string& aid) {
    GameState& s = state();
    files_.gab = resolveCaseInsensitive(dataFile(gab));
    data::readRows(files_.gab, s.messageTexts);
    files_.gai = resolveCaseInsensitive(dataFile(gai));
    data::readMessagePoints(files_.gai, s.messagePoints, &files_.messagePointLines);
    files_.aid = resolveCaseInsensitive(dataFile(aid));
    data::readRows(files_.aid, s.portraits, &files_.portraitLines);

    // Every point has its text and its portrait; one that has not would stay silent when stepped on.
    for (int k = 1; k <= s.messagePoints.count(); ++k) {
        const std::string code = s.messagePoints.text(k);
        const int line = LoadedWorldFiles::lineOf(files_.messagePointLines, k);
        // Point k belongs to text k, so with 5 points and 4 texts point 5 is the fault. Texts
        // beyond the last point are not looked at.
        if (!s.messageTexts.has(k)) {
            throw FileError(files_.gai, line,
                            "message point " + std::to_string(k) +
                                " has no text: " + data::FileTitle(files_.gab, true) + " holds " +
                                std::to_string(s.messageTexts.count()) + " texts");
        }
        // The fourth character of the code is the portrait. readMessagePoints has already refused
        // codes that are not six characters long, so it is there to be read.
        const int portrait = TileCodeValue(character(code, 4));
        if (!s.portraits.has(portrait)) {
            throw FileError(files_.gai, line,
                            "message point " + std::to_string(k) + " names portrait " + std::to_string(portrait) +
                                ", but " + data::FileTitle(files_.aid, true) + " lists " +
                                std::to_string(s.portraits.count()));
        }
    }
}

// Stops the animation as well, and leaves it stopped; FillList or StartAnimation sets it going
// again. A script that only clears a list must restart it itself.
void FrmGame::ClearList(List& list) {
    StopAnimation();
    list.clear();
}

// Adds n zeros behind whatever the list already holds and then starts the animation, even when n
// is 0.
void FrmGame::FillList(List& list, int n) {
    for (int k = 0; k < n; ++k) list.append(0);
    StartAnimation();
}

void FrmGame::StopAnimation() {
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
}

// The cycle restarts with the A to B pass, whichever pass was due before.
void FrmGame::StartAnimation() {
    Timer1.setEnabled(true);
    Timer2.setEnabled(false);
}

// The room and cell are stored first because DrawMap takes no arguments and has only the state to
// go by. The target is not checked here; roomExists can answer that beforehand.
void FrmGame::Teleport(int x, int y, int cell) {
    GameState& s = state();
    s.mapPosX = static_cast<std::int16_t>(x);
    s.mapPosY = static_cast<std::int16_t>(y);
    s.index = static_cast<std::int16_t>(cell);
    DrawMap();
    PlaceHero(cell);
}

// Moves only the marker; s.index is left alone, so callers set it themselves. Cell 12, for
// example, gives left 0 and top 33, the first cell of the second row.
void FrmGame::PlaceHero(int cell) {
    if (unloaded) return;
    imgHero.setTop(cellTop(cell));
    imgHero.setLeft(cellLeft(cell));
}

// ---------------------------------------------------------------------------------------------
// Music.

void FrmGame::PlayMusic(std::string path) {
    // The hook may swap the piece, so it runs before the comparison, which must see the path that
    // will really play.
    if (game_.musicFor) path = game_.musicFor(path);
    // Asking for the piece that is already playing leaves it running instead of starting it over;
    // letter case does not count as a difference.
    if (upper(MediaPlayer1.fileName()) != upper(path)) MediaPlayer1.setFileName(path);
}

// The play count must be 1 before waitForEnd, which returns at once on any other count. Afterwards
// the earlier piece is put back and the count returns to 0, the repeating setting made in the
// constructor.
void FrmGame::PlayJingle(const std::string& file) {
    std::string remembered = MediaPlayer1.fileName();
    MediaPlayer1.setPlayCount(1);
    MediaPlayer1.setCurrentPosition(0);
    MediaPlayer1.setFileName(musicPath() + file);
    waitForEnd();
    MediaPlayer1.setFileName(remembered);
    MediaPlayer1.setPlayCount(0);
}

void FrmGame::PlayThrough(const std::string& file) {
    MediaPlayer1.setCurrentPosition(0);
    MediaPlayer1.setFileName(musicPath() + file);
    // Without this, waitForEnd would see a repeating piece and not wait.
    MediaPlayer1.setPlayCount(1);
    waitForEnd();
    MediaPlayer1.setPlayCount(0);
}

// Waits until the play-once piece playing now has ended, letting events run. A key handled meanwhile
// may start another piece (a nested jingle); the wait then ends too, so that none waits for ever on
// a piece that has started to repeat.
void FrmGame::waitForEnd() {
    const std::string piece = MediaPlayer1.fileName();
    app().waitUntil(
        [this, piece] {
            // The play count matters as well as the name. A jingle nested in this wait puts this
            // same piece back when it ends, but with count 0; the name matches again, and only the
            // count shows that the piece now repeats.
            return !MediaPlayer1.playable() || MediaPlayer1.fileName() != piece || MediaPlayer1.playCount() != 1 ||
                   MediaPlayer1.currentPosition() >= MediaPlayer1.duration();
        },
        [this] { return MediaPlayer1.timeOfPosition(MediaPlayer1.duration()); });
}

// A piece shorter than the position (it repeats, so its position would never get there) is waited
// for to its length.
void FrmGame::WaitForPiece(double seconds) {
    // For 10 seconds asked of a 4-second piece the target is 4. The position never reaches 10, so
    // the clock test on wakeAt ends the wait.
    double target = std::min(seconds, MediaPlayer1.duration());
    // Worked out once, before waiting: the position starts over when the piece repeats, so a time
    // computed afresh could keep moving ahead.
    std::int64_t wakeAt = MediaPlayer1.timeOfPosition(target);
    app().waitUntil(
        [this, seconds, wakeAt] {
            return !MediaPlayer1.playable() || MediaPlayer1.currentPosition() >= seconds || app().nowMs() >= wakeAt;
        },
        [wakeAt] { return wakeAt; });
}

// ---------------------------------------------------------------------------------------------
// Keys.

void FrmGame::onKeyDown(int keyCode, int shift) {
    (void)shift;
    // A reference into the game's state, so the test of movementAllowed below sees what the key's
    // handling has changed.
    GameState& s = state();
    if (game_.beforeKey) game_.beforeKey(keyCode);

    if (const std::optional<Direction> direction = directionOfKey(keyCode))
        movement_.arrowKey(keyCode, *direction);
    else
        hotKey(keyCode);

    // The step script runs after hot keys too, not only after arrows. It is skipped if the key
    // closed the window or left movement off; afterKey still runs in both cases.
    if (!unloaded && s.movementAllowed == On && game_.runWorldScript) game_.runWorldScript(ScriptMode::Step);
    if (game_.afterKey) game_.afterKey(keyCode);
}

// ---------------------------------------------------------------------------------------------
// Hot keys.

void FrmGame::hotKey(int keyCode) {
    GameState& s = state();
    const bool debug = s.debugMode != Off;
    switch (keyCode) {
        case '1':
        case '2':
        case '3':
            // The key code of a digit is its character, so '2' - '0' gives slot 2.
            saves_.saveKey(keyCode - '0');
            break;
        case 'I':
            if (game_.inventoryForm) game_.inventoryForm->showModal();
            break;
        case ui::vk::Enter:
            DrawMap();
            break;
        case 'L':
            // Outside debug mode the lens needs the game's hook, and a game that sets no hook
            // refuses it.
            if (debug || (game_.lensAllowed && game_.lensAllowed())) toggleLens();
            break;
        case 'G':
            if (!debug) break;
            s.ghostMode = toggled(s.ghostMode);
            // The room is redrawn before the message opens, so the new mode already shows behind
            // it.
            DrawMap();
            ui::messageBox(app(), s.ghostMode == On ? "Ghost Mode On" : "Ghost Mode Off");
            break;
        case 'T':
            if (!debug) break;
            s.triggersOn = toggled(s.triggersOn);
            DrawMap();
            ui::messageBox(app(), s.triggersOn == On ? "Triggers On." : "Triggers Off.");
            break;
        case 'F':
            if (debug) s.screenFlashing = Off;
            break;
        case '0':
            if (debug && !unloaded) imgHero.setVisible(!imgHero.visible());
            break;
        case 'Q':
            if (debug) coordinatesBox();
            break;
        case ui::vk::Escape:
            closeGame(game_);
            break;
        default:
            break;
    }
}

void FrmGame::toggleLens() {
    GameState& s = state();
    if (s.lensOfTruth != Off) {
        s.lensOfTruth = Off;
        DrawMap();
        ui::messageBox(app(), "Lens of truth Off");
        // Tested after the message box, since the window may have been closed while it was open.
        if (!unloaded) {
            for (int n = 1; n <= Cells; ++n) Map(n).setBorder(false);
        }
    } else {
        s.lensOfTruth = On;
        DrawMap();
        ui::messageBox(app(), "Lens of truth On");
    }
}

void FrmGame::coordinatesBox() {
    // Tiles are shown counting from 1: index 61 has left 165, and (165 + 33) / 33 gives Xtile 6;
    // its top gives YTile 6 in the same way.
    const GameState& s = state();
    const std::string text = "Your Coordinates are, In order:\r\nMapPosX: " + std::to_string(s.mapPosX) +
                             "\r\nMapPosY: " + std::to_string(s.mapPosY) +
                             "\r\nXtile: " + std::to_string((cellLeft(s.index) + CellSize) / CellSize) +
                             "\r\nYTile: " + std::to_string((cellTop(s.index) + CellSize) / CellSize) +
                             "\r\nIndex: " + std::to_string(s.index);
    ui::messageBox(app(), text, "Your Coordinates!", ui::MessageIcon::Critical);
}

// Cell 0 stands for any cell of the room, so AtPosition(2, 3, 0) is true wherever the hero stands
// in room (2, 3).
bool FrmGame::AtPosition(int x, int y, int cell) const {
    const GameState& s = state();
    return s.mapPosX == x && s.mapPosY == y && (cell == 0 || s.index == cell);
}

// Without the hook the line is dropped and the caller goes on at once.
void FrmGame::say(const std::string& portrait, const std::string& text) {
    if (game_.showTransmission) game_.showTransmission(portrait, text);
}

}  // namespace vy

#include "engine/FrmGame.h"

#include <algorithm>
#include <filesystem>

#include "base/CaseInsensitivePath.h"
#include "base/FileError.h"
#include "data/SaveFile.h"
#include "data/TextOps.h"
#include "data/WorldFiles.h"
#include "state/StoryFlags.h"
#include "ui/Application.h"
#include "ui/MessageBox.h"
#include "ui/VirtualKeys.h"

namespace vy {

using data::TileCodeValue;
using data::upper;

namespace {

constexpr int CellSize = 33;
constexpr int ViewSize = 363;
constexpr int Cells = 121;

std::array<std::unique_ptr<ui::ImageCell>, 122> makeCells(ui::Form& form) {
    std::array<std::unique_ptr<ui::ImageCell>, 122> cells;
    for (int n = 1; n <= Cells; ++n) {
        auto cell = std::make_unique<ui::ImageCell>(form, "Map(" + std::to_string(n) + ")");
        cell->move(FrmGame::cellLeft(n), FrmGame::cellTop(n), CellSize, CellSize);
        cells[static_cast<std::size_t>(n)] = std::move(cell);
    }
    return cells;
}

int cellStep(const std::string& direction) {
    if (direction == "UP") return -11;
    if (direction == "DOWN") return 11;
    if (direction == "LEFT") return -1;
    if (direction == "RIGHT") return 1;
    return 0;
}

std::string directionOfKey(int keyCode) {
    switch (keyCode) {
        case ui::vk::Left:
            return "LEFT";
        case ui::vk::Up:
            return "UP";
        case ui::vk::Right:
            return "RIGHT";
        case ui::vk::Down:
            return "DOWN";
        default:
            return {};
    }
}

std::string character(const std::string& text, int position) {
    return position >= 1 && position <= static_cast<int>(text.size())
               ? std::string(1, text[static_cast<std::size_t>(position - 1)])
               : std::string();
}

std::int16_t toggled(std::int16_t flag) { return flag == Off ? On : Off; }

}  // namespace

FrmGame::FrmGame(Game& game)
    : ui::Form(game.app, "FrmGame"),
      map_(makeCells(*this)),
      imgHero(*this, "imgHero"),
      imgHero2(*this, "imgHero2"),
      Shape1(*this, "Shape1"),
      Laser1(*this, "Laser1", 296, 48, 96, 48, ui::rgb(255, 0, 0)),
      Laser2(*this, "Laser2", 296, 180, 0, 180, ui::rgb(255, 0, 0)),
      Laser3(*this, "Laser3", 148, 98, 148, 180, ui::rgb(255, 0, 0)),
      Laser4(*this, "Laser4", 296, 180, 148, 180, ui::rgb(255, 0, 0)),
      MediaPlayer1(game.app, "FrmGame"),
      Timer1(*this, "Timer1", 250, false),
      Timer2(*this, "Timer2", 250, false),
      Timer3(*this, "Timer3", 50, true),
      game_(game) {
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
    imgHero.move(cellLeft(61), cellTop(61), CellSize, CellSize);

    imgHero2.move(0, 0, CellSize, CellSize);
    imgHero2.setVisible(false);

    Shape1.setKind(ui::ShapeKind::Rectangle);
    Shape1.setBorderColour(ui::rgb(192, 192, 192));
    Shape1.setFilled(true);
    Shape1.setDrawMode(ui::DrawMode::Invert);
    Shape1.move(0, 0, ViewSize, ViewSize);
    Shape1.setVisible(false);

    for (ui::Line* laser : {&Laser1, &Laser2, &Laser3, &Laser4}) {
        laser->thickness = 2;
        laser->setVisible(false);
    }

    MediaPlayer1.setPlayCount(0);

    Timer1.onTick = [this] { animationPass(Phase::AToB); };
    Timer2.onTick = [this] { animationPass(Phase::BToA); };
    Timer3.onTick = [this] { flashTick(); };
    // While the screen does not flash and the shade is as it should be, a tick would change nothing.
    Timer3.isIdle = [this] {
        return state().screenFlashing != On && Shape1.visible() == (Shape1.drawMode() == ui::DrawMode::Blackness);
    };
}

FrmGame::~FrmGame() = default;

std::string FrmGame::graphicsPath() const { return state().folders.graphicsPath; }
std::string FrmGame::musicPath() const { return state().folders.musicPath; }
std::string FrmGame::dataFile(const std::string& name) const { return state().folders.dataPath + name; }

// ---------------------------------------------------------------------------------------------
// Opening and closing the window.

void FrmGame::onLoad() {
    if (Unloaded) return;
    GameState& s = state();
    s.screenFlashing = On;
    NoEntryScript = false;
    s.triggersOn = On;
    s.movementAllowed = On;
    Timer3.setEnabled(true);

    FillList(s.flags, 100);
    FillList(s.flags2, 100);
    SetPaths(s);

    LoadWorld("Darkness.bgx", "Darkness.bbi", "NoANM.anm", "Darkness.Exi", "Darkness.bid", 0, 0, 0, "");
    LoadWorldTables("Darkness.gab", "Darkness.gai", "Scripts.aid");
    DrawMap();
    for (int k = 1; k <= 9; ++k) s.finalSwitches.replaceItem(k, 1);

    if (s.loadRequested != On) return;
    if (s.loadSlot >= 1 && s.loadSlot <= 3) LoadGame(s.loadSlot);
    DrawMap();
}

void FrmGame::onUnload() { Unloaded = true; }

// ---------------------------------------------------------------------------------------------
// World loading.

void FrmGame::LoadWorld(const std::string& bgx, const std::string& bbi, const std::string& anm, const std::string& exi,
                        const std::string& bid, int Index, int MapPosX, int MapPosY, const std::string& music) {
    GameState& s = state();
    StopAnimation();

    bgxPath_ = resolveCaseInsensitive(dataFile(bgx));
    data::readRows(bgxPath_, s.tileRows);
    s.worldName = upper(data::FileTitle(dataFile(bgx), false));
    app().trace().event("world", {{"name", s.worldName}});

    bbiPath_ = resolveCaseInsensitive(dataFile(bbi));
    data::readRows(bbiPath_, s.wallRows);

    StopAnimation();
    anmPath_ = resolveCaseInsensitive(dataFile(anm));
    data::readRows(anmPath_, s.animList);
    StartAnimation();

    std::string entryPath = resolveCaseInsensitive(dataFile(exi));
    if (exi != "VyOverWorld.exi") {
        data::EntryFile entry = data::readEntryFile(entryPath);
        if (entry.startCell < 1 || entry.startCell > Cells) {
            throw FileError(
                entryPath, 0,
                "the start cell " + std::to_string(entry.startCell) + " is not a cell of the view (1 to 121)");
        }
        MediaPlayer1.setFileName(musicPath() + entry.music);
        s.index = static_cast<std::int16_t>(entry.startCell);
        PlaceHero(s.index);
        s.mapPosX = static_cast<std::int16_t>(entry.mapPosX);
        s.mapPosY = static_cast<std::int16_t>(entry.mapPosY);
    } else {
        data::readEntryMusic(entryPath);
        s.index = static_cast<std::int16_t>(Index);
        s.mapPosX = static_cast<std::int16_t>(MapPosX);
        s.mapPosY = static_cast<std::int16_t>(MapPosY);
        PlaceHero(s.index);
        PlayMusic(musicPath() + music);
    }

    bidPath_ = resolveCaseInsensitive(dataFile(bid));
    data::readPictureNames(bidPath_, s.pictureNames);

    // An animation entry that names a picture the world does not list would make every pass start
    // over for ever; it is a fault of the world's files.
    for (int k = 1; k <= s.animList.count(); ++k) {
        const std::string entry = s.animList.text(k);
        if (entry.size() < 2) {
            throw FileError(anmPath_, k, "the animation entry \"" + entry + "\" needs two picture codes");
        }
        for (int side = 1; side <= 2; ++side) {
            int picture = TileCodeValue(character(entry, side));
            if (picture < 1 || picture > s.pictureNames.count()) {
                throw FileError(anmPath_, k,
                                "the animation entry \"" + entry + "\" names picture " + std::to_string(picture) +
                                    ", but " + data::FileTitle(bidPath_, true) + " lists " +
                                    std::to_string(s.pictureNames.count()) + " pictures");
            }
        }
    }
}

void FrmGame::LoadWorldTables(const std::string& gab, const std::string& gai, const std::string& aid) {
    GameState& s = state();
    gabPath_ = resolveCaseInsensitive(dataFile(gab));
    data::readRows(gabPath_, s.messageTexts);
    gaiPath_ = resolveCaseInsensitive(dataFile(gai));
    data::readRows(gaiPath_, s.messagePoints);
    for (int k = 1; k <= s.messagePoints.count(); ++k) data::checkMessagePoint(gaiPath_, k, s.messagePoints.text(k));
    aidPath_ = resolveCaseInsensitive(dataFile(aid));
    data::readRows(aidPath_, s.portraits);
}

void FrmGame::ClearList(List& list) {
    StopAnimation();
    list.clear();
}

void FrmGame::FillList(List& list, int n) {
    for (int k = 0; k < n; ++k) list.append(0);
    StartAnimation();
}

void FrmGame::StopAnimation() {
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
}

void FrmGame::StartAnimation() {
    Timer1.setEnabled(true);
    Timer2.setEnabled(false);
}

void FrmGame::Teleport(int x, int y, int i) {
    GameState& s = state();
    s.mapPosX = static_cast<std::int16_t>(x);
    s.mapPosY = static_cast<std::int16_t>(y);
    s.index = static_cast<std::int16_t>(i);
    DrawMap();
    PlaceHero(i);
}

void FrmGame::PlaceHero(int cell) {
    if (Unloaded) return;
    imgHero.setTop(cellTop(cell));
    imgHero.setLeft(cellLeft(cell));
}

// ---------------------------------------------------------------------------------------------
// Music.

void FrmGame::PlayMusic(std::string path) {
    if (path == musicPath() + "dq2world2.mid" && state().flags.item(story::flags::GateOfTwoOpen) == 1)
        path = musicPath() + "Divazudorev.mid";
    if (upper(MediaPlayer1.fileName()) != upper(path)) MediaPlayer1.setFileName(path);
}

void FrmGame::PlayJingle(const std::string& file) {
    std::string remembered = MediaPlayer1.fileName();
    MediaPlayer1.setPlayCount(1);
    MediaPlayer1.setCurrentPosition(0);
    MediaPlayer1.setFileName(musicPath() + file);
    waitForEnd();
    MediaPlayer1.setFileName(remembered);
    MediaPlayer1.setPlayCount(0);
}

// Waits until the play-once piece playing now has ended, letting events run. A key handled meanwhile
// may start another piece (a nested jingle); the wait then ends too, so that none waits for ever on
// a piece that has started to repeat.
void FrmGame::waitForEnd() {
    const std::string piece = MediaPlayer1.fileName();
    app().waitUntil(
        [this, piece] {
            return !MediaPlayer1.playable() || MediaPlayer1.fileName() != piece || MediaPlayer1.playCount() != 1 ||
                   MediaPlayer1.currentPosition() >= MediaPlayer1.duration();
        },
        [this] { return MediaPlayer1.timeOfPosition(MediaPlayer1.duration()); });
}

// Waits until the piece playing now has reached a position, letting events run. A piece shorter
// than that (it repeats, so its position would never get there) is waited for to its length.
void FrmGame::waitForPiece(double seconds) {
    double target = std::min(seconds, MediaPlayer1.duration());
    std::int64_t wakeAt = MediaPlayer1.timeOfPosition(target);
    app().waitUntil(
        [this, seconds, wakeAt] {
            return !MediaPlayer1.playable() || MediaPlayer1.currentPosition() >= seconds || app().nowMs() >= wakeAt;
        },
        [wakeAt] { return wakeAt; });
}

// ---------------------------------------------------------------------------------------------
// Drawing.

bool FrmGame::roomExists(int x, int y) const {
    const GameState& s = state();
    if (x < 1 || y < 1 || s.tileRows.count() < y * 11 || s.wallRows.count() < y * 11) return false;
    for (int r = y * 11 - 10; r <= y * 11; ++r) {
        if (static_cast<int>(s.tileRows.text(r).size()) < x * 11) return false;
        if (static_cast<int>(s.wallRows.text(r).size()) < x * 11) return false;
    }
    return true;
}

void FrmGame::checkRoomDrawable() const {
    const GameState& s = state();
    const int x = s.mapPosX, y = s.mapPosY;
    const std::string room = "room (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    if (x < 1 || y < 1) throw FileError(bgxPath_, 0, room + " is outside the world");
    for (int r = y * 11 - 10; r <= y * 11; ++r) {
        for (auto [rows, path] : {std::pair{&s.tileRows, &bgxPath_}, std::pair{&s.wallRows, &bbiPath_}}) {
            if (!rows->has(r)) {
                throw FileError(*path, 0,
                                "the file has " + std::to_string(rows->count()) + " rows, but " + room + " needs " +
                                    std::to_string(y * 11));
            }
            int length = static_cast<int>(rows->text(r).size());
            if (length < x * 11) {
                throw FileError(*path, r,
                                "the row has " + std::to_string(length) + " tiles, but " + room + " needs " +
                                    std::to_string(x * 11));
            }
        }
    }
}

void FrmGame::DrawMap() {
    if (Unloaded) return;
    GameState& s = state();
    app().trace().event("draw", {{"x", std::int64_t{s.mapPosX}}, {"y", std::int64_t{s.mapPosY}}});
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    checkRoomDrawable();

    const int o = s.mapPosX * 11 - 11;
    for (int i = 1; i <= 11; ++i) {
        const int row = s.mapPosY * 11 + i - 11;
        const std::string t = s.tileRows.text(row);
        const std::string w = s.wallRows.text(row);
        for (int j = 1; j <= 11; ++j) {
            const int n = j + 11 * (i - 1);
            ui::ImageCell& cell = Map(n);
            const std::string code = character(t, j + o);
            const std::string c = character(w, j + o);
            const int p = TileCodeValue(code);
            if (p != 0) {
                if (p < 0 || p > s.pictureNames.count()) {
                    throw FileError(bgxPath_, row,
                                    "the tile \"" + code + "\" in column " + std::to_string(j + o) + " names picture " +
                                        std::to_string(p) + ", but " + data::FileTitle(bidPath_, true) + " lists " +
                                        std::to_string(s.pictureNames.count()) + " pictures");
                }
                cell.setVisible(true);
                std::string path = graphicsPath() + s.pictureNames.text(p);
                cell.setPicture(app().pictures().load(path));
                if (s.lensOfTruth == On) cell.setBorder(c.size() == 1 && c[0] >= '1' && c[0] <= '9');
                s.cellPictures.replaceItem(n, path);
            } else {
                cell.setVisible(false);
            }
            cell.setTag(c);
        }
    }
    Timer1.setEnabled(true);
    if (s.ghostMode == On) {
        for (int n = 1; n <= Cells; ++n) Map(n).setTag("0");
    }
    if (!NoEntryScript && game_.runWorldScript) game_.runWorldScript(On);
}

// ---------------------------------------------------------------------------------------------
// Movement.

bool FrmGame::WillGoOffTheMap(const std::string& Direction) const {
    const int i = state().index;
    if (Direction == "UP") return i >= 1 && i <= 11;
    if (Direction == "DOWN") return i >= 111 && i <= 121;
    if (Direction == "LEFT") return i >= 1 && i <= 111 && (i - 1) % 11 == 0;
    if (Direction == "RIGHT") return i >= 11 && i <= 121 && i % 11 == 0;
    return false;
}

bool FrmGame::OkToMove(const std::string& WhichDirection) {
    GameState& s = state();
    if (s.movementAllowed != On) return false;
    if (WhichDirection == "DOWN" && upper(s.worldName) == "VYICE" &&
        (AtPosition(3, 2, 0) || AtPosition(1, 1, 0) || AtPosition(1, 2, 0)) && (s.index == 102 || s.index == 113)) {
        return true;
    }
    const int target = s.index + cellStep(WhichDirection);
    // Above the top row or below the bottom one there is no cell (a slide asks this on those edges).
    if (target < 1 || target > Cells) return false;
    CheckCharacter(target);
    if (Unloaded) return false;
    return Map(target).tag() == "0";
}

void FrmGame::PutInPlace(const std::string& Dir) {
    GameState& s = state();
    int shift = 0;
    if (Dir == "UP")
        shift = 110;
    else if (Dir == "DOWN")
        shift = -110;
    else if (Dir == "LEFT")
        shift = 10;
    else if (Dir == "RIGHT")
        shift = -10;
    else
        return;
    const int cell = s.index + shift;
    if (!Unloaded) {
        if (Dir == "UP" || Dir == "DOWN")
            imgHero.setTop(cellTop(cell));
        else
            imgHero.setLeft(cellLeft(cell));
    }
    s.index = static_cast<std::int16_t>(cell);
}

void FrmGame::arrowKey(int KeyCode, const std::string& d) {
    GameState& s = state();
    if (!WillGoOffTheMap(d)) {
        if (OkToMove(d) && !Unloaded) {
            if (d == "UP" || d == "DOWN")
                imgHero.setTop(imgHero.top() + (d == "UP" ? -CellSize : CellSize));
            else
                imgHero.setLeft(imgHero.left() + (d == "LEFT" ? -CellSize : CellSize));
            s.index = static_cast<std::int16_t>(s.index + cellStep(d));
        }
    } else {
        int x = s.mapPosX, y = s.mapPosY;
        if (d == "UP")
            --y;
        else if (d == "DOWN")
            ++y;
        else if (d == "LEFT")
            --x;
        else
            ++x;
        // A room the world's rows do not hold cannot be entered: the hero stays where he is.
        if (roomExists(x, y)) {
            s.mapPosX = static_cast<std::int16_t>(x);
            s.mapPosY = static_cast<std::int16_t>(y);
            DrawMap();
            PutInPlace(d);
        }
    }

    const std::string world = upper(s.worldName);
    const bool slides = (world == "VYDEAD" && (AtPosition(1, 1, 0) || AtPosition(4, 1, 0))) ||
                        (world == "VYICE" && (AtPosition(1, 2, 0) || AtPosition(1, 1, 0) || AtPosition(3, 2, 0)));
    if (!slides) return;
    while (!Unloaded) {
        const bool ok = OkToMove(d);
        const bool off = WillGoOffTheMap(d);
        if (!ok || off || Unloaded) break;
        onKeyDown(KeyCode, 0);
    }
}

void FrmGame::onKeyDown(int KeyCode, int Shift) {
    (void)Shift;
    GameState& s = state();
    if ((AtPosition(4, 5, 0) || AtPosition(5, 5, 0)) && KeyCode != ui::vk::Right) s.eastRunArmed = Off;

    const std::string direction = directionOfKey(KeyCode);
    if (!direction.empty())
        arrowKey(KeyCode, direction);
    else
        hotKey(KeyCode);

    if (!Unloaded && s.movementAllowed == On && game_.runWorldScript) game_.runWorldScript(Off);

    const bool northRunKey = (s.flags.item(story::flags::StraightRunDone) == 0 && KeyCode == ui::vk::Down) ||
                             KeyCode == ui::vk::Right || KeyCode == ui::vk::Left;
    if (northRunKey && s.mapPosX == 8 && s.mapPosY >= 3 && s.mapPosY <= 7) {
        s.northRunArmed = Off;
        ChangePicture(8, 8, 4, 5, "V", "");
    }
}

// ---------------------------------------------------------------------------------------------
// Hot keys.

void FrmGame::hotKey(int KeyCode) {
    GameState& s = state();
    const bool debug = s.debugMode != Off;
    switch (KeyCode) {
        case '1':
        case '2':
        case '3':
            saveKey(KeyCode - '0');
            break;
        case 'I':
            if (game_.frmInventory) game_.frmInventory->showModal();
            break;
        case ui::vk::Enter:
            DrawMap();
            break;
        case 'L': {
            const std::string world = upper(s.worldName);
            if (debug || (s.flags2.item(story::flags2::CarriesLens) == 1 && world != "VYLOST1" && world != "VYLOST2"))
                toggleLens();
            break;
        }
        case 'G':
            if (!debug) break;
            s.ghostMode = toggled(s.ghostMode);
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
            if (debug && !Unloaded) imgHero.setVisible(!imgHero.visible());
            break;
        case 'Q':
            if (debug) coordinatesBox();
            break;
        default:
            break;
    }
}

void FrmGame::saveKey(int slot) {
    const std::string number = std::to_string(slot);
    if (upper(state().worldName) != "VYOVERWORLD") {
        ui::messageBox(app(), "You can only save on the overworld");
        return;
    }
    try {
        SaveGame(slot);
    } catch (const FileError& error) {
        // The slot's previous save stays as it was; the game goes on.
        ui::messageBox(app(), "The game could not be saved in slot " + number + ".\r\n" + error.what(), "Save Game",
                       ui::MessageIcon::Critical);
        return;
    }
    ui::messageBox(app(), "Game Saved in slot " + number + ".");
}

void FrmGame::toggleLens() {
    GameState& s = state();
    if (s.lensOfTruth != Off) {
        s.lensOfTruth = Off;
        DrawMap();
        ui::messageBox(app(), "Lens of truth Off");
        if (!Unloaded) {
            for (int n = 1; n <= Cells; ++n) Map(n).setBorder(false);
        }
    } else {
        s.lensOfTruth = On;
        DrawMap();
        ui::messageBox(app(), "Lens of truth On");
    }
}

void FrmGame::coordinatesBox() {
    const GameState& s = state();
    const std::string text = "Your Coordinates are, In order:\r\nMapPosX: " + std::to_string(s.mapPosX) +
                             "\r\nMapPosY: " + std::to_string(s.mapPosY) +
                             "\r\nXtile: " + std::to_string((cellLeft(s.index) + CellSize) / CellSize) +
                             "\r\nYTile: " + std::to_string((cellTop(s.index) + CellSize) / CellSize) +
                             "\r\nIndex: " + std::to_string(s.index);
    ui::messageBox(app(), text, "Your Coordinates!", ui::MessageIcon::Critical);
}

// ---------------------------------------------------------------------------------------------
// Tile changes and message points.

void FrmGame::ChangePicture(int Xroom, int Yroom, int Xtile, int Ytile, const std::string& ChangeTo,
                            const std::string& Wall) {
    GameState& s = state();
    const int r = Yroom * 11 + Ytile - 11;
    const int c = Xroom * 11 + Xtile - 11;
    // A tile beyond the loaded rows or columns does not exist; nothing changes.
    if (!s.tileRows.has(r) || c < 1 || c > static_cast<int>(s.tileRows.text(r).size())) return;
    if (!ChangeTo.empty()) {
        std::string row = s.tileRows.text(r);
        row[static_cast<std::size_t>(c - 1)] = ChangeTo[0];
        s.tileRows.replaceItem(r, row);
    }
    char code = 0;
    if (Wall == "YES")
        code = '1';
    else if (Wall == "NO")
        code = '0';
    else
        return;
    if (!s.wallRows.has(r) || c > static_cast<int>(s.wallRows.text(r).size())) return;
    std::string walls = s.wallRows.text(r);
    walls[static_cast<std::size_t>(c - 1)] = code;
    s.wallRows.replaceItem(r, walls);
}

void FrmGame::CheckCharacter(int MapIndex) {
    GameState& s = state();
    s.targetCell = static_cast<std::int16_t>(MapIndex);
    const int n = s.messagePoints.count();
    for (int k = 1; k <= n; ++k) {
        const std::string code = s.messagePoints.text(k);
        if (code.size() < 6) continue;  // the list changed under a dialogue; no point stands here
        const bool match = TileCodeValue(character(code, 1)) == s.mapPosX &&
                           TileCodeValue(character(code, 2)) == s.mapPosY &&
                           TileCodeValue(character(code, 3)) == s.targetCell && character(code, 5) == "1";
        if (!match) continue;
        const int portrait = TileCodeValue(character(code, 4));
        if (!s.portraits.has(portrait)) {
            throw FileError(gaiPath_, k,
                            "the message point \"" + code + "\" names portrait " + std::to_string(portrait) + ", but " +
                                data::FileTitle(aidPath_, true) + " lists " + std::to_string(s.portraits.count()));
        }
        if (!s.messageTexts.has(k)) {
            throw FileError(gabPath_, 0,
                            "message point " + std::to_string(k) + " has no text: the file holds " +
                                std::to_string(s.messageTexts.count()) + " texts");
        }
        say(s.portraits.text(portrait), s.messageTexts.text(k));
        if (TileCodeValue(character(code, 6)) == 1) s.messagePoints.replaceItem(k, code.substr(2, 4) + "01");
    }
}

bool FrmGame::AtPosition(int x, int y, int i) const {
    const GameState& s = state();
    return s.mapPosX == x && s.mapPosY == y && (i == 0 || s.index == i);
}

void FrmGame::say(const std::string& portrait, const std::string& text) {
    if (game_.showTransmission) game_.showTransmission(portrait, text);
}

// ---------------------------------------------------------------------------------------------
// Animation and flashing.

void FrmGame::animationPass(Phase phase) {
    GameState& s = state();
restart:
    StopAnimation();
    const int n = s.animList.count();
    for (int k = 1; k <= n; ++k) {
        if (k > s.animList.count()) goto restart;
        const std::string entry = s.animList.text(k);
        int a = TileCodeValue(character(entry, 1));
        int b = TileCodeValue(character(entry, 2));
        if (phase == Phase::BToA) std::swap(a, b);
        if (a > s.pictureNames.count() || b > s.pictureNames.count()) goto restart;
        StartAnimation();
        for (int cell = 1; cell <= Cells; ++cell) {
            if (a >= 1 && a <= s.pictureNames.count() && b >= 1 && b <= s.pictureNames.count() &&
                s.cellPictures.text(cell) == graphicsPath() + s.pictureNames.text(a)) {
                std::string path = graphicsPath() + s.pictureNames.text(b);
                Map(cell).setPicture(app().pictures().load(path));
                s.cellPictures.replaceItem(cell, path);
            }
            app().doEvents();
            if (Unloaded) return;
        }
    }
    Timer1.setEnabled(phase == Phase::BToA);
    Timer2.setEnabled(phase == Phase::AToB);
}

void FrmGame::flashTick() {
    GameState& s = state();
    if (s.screenFlashing == On) {
        const double r = s.random.next();
        Shape1.setVisible(static_cast<int>(2 * r) + 1 == 1);
    } else {
        Shape1.setVisible(Shape1.drawMode() == ui::DrawMode::Blackness);
    }
}

// ---------------------------------------------------------------------------------------------
// Cut-scenes.

void FrmGame::Sequence(int SequenceNumber) {
    GameState& s = state();
    app().trace().event("sequence", {{"n", std::int64_t{SequenceNumber}}});
    s.movementAllowed = Off;
    switch (SequenceNumber) {
        case 1:
            ChangePicture(6, 7, 11, 8, "J", "YES");
            ChangePicture(6, 7, 11, 9, "J", "YES");
            ChangePicture(6, 7, 11, 10, "J", "YES");
            DrawMap();
            curseScene();
            break;
        case 2:
            ChangePicture(8, 8, 11, 5, "8", "NO");
            ChangePicture(8, 8, 11, 6, "8", "NO");
            NoEntryScript = true;
            DrawMap();
            NoEntryScript = false;
            PlayJingle("OhNo.mid");
            break;
        case 3:
            PlayJingle("A-Tune1.mid");
            break;
        case 4:
            for (int y = 2; y <= 10; ++y) ChangePicture(8, 3, 1, y, "H", "NO");
            DrawMap();
            PlayJingle("Z4Clear.mid");
            break;
        case 5:
            Laser1.setVisible(true);
            ChangePicture(7, 3, 2, 7, "V", "");
            DrawMap();
            PlayJingle("TEV.wav");
            Laser1.setVisible(false);
            ChangePicture(7, 3, 2, 2, "S", "");
            DrawMap();
            PlayJingle("Ray_Theme.mid");
            say("Vy_Ex.bmp", "You rescued Vuveda!");
            break;
        case 6:
            PlayJingle("Openin.mid");
            break;
        case 7:
            PlayJingle("A-Tune1.mid");
            break;
        case 8:
            PlayJingle("S-Clear.mid");
            break;
        case 9:
            PlayJingle("Pick.mid");
            break;
        case 10:
            PlayJingle("A-Tune2.mid");
            break;
        case 11:
            PlayJingle("TEV.wav");
            break;
        case 12:
            PlayJingle("Z4Clear.mid");
            break;
        case 13:
            Laser2.setVisible(true);
            ChangePicture(7, 2, 9, 9, "V", "");
            DrawMap();
            PlayJingle("TEV.wav");
            ChangePicture(7, 2, 9, 9, "U", "");
            say("Vy_Tarq.bmp", "What? It missed?");
            Laser2.setVisible(false);
            DrawMap();
            break;
        case 14:
            Laser3.setVisible(true);
            Laser4.setVisible(true);
            ChangePicture(7, 2, 9, 9, "V", "");
            DrawMap();
            PlayJingle("TEV.wav");
            ChangePicture(7, 2, 9, 9, "U", "");
            ChangePicture(7, 2, 6, 3, "Y", "YES");
            ChangePicture(7, 2, 6, 2, "H", "NO");
            ChangePicture(7, 2, 5, 2, "H", "NO");
            ChangePicture(7, 2, 5, 3, "8", "NO");
            Laser3.setVisible(false);
            Laser4.setVisible(false);
            DrawMap();
            PlayJingle("Dw_ThemeStart.mid");
            say("Vy_Ex.bmp", "You Rescued Zuza!");
            break;
        case 20:
            s.screenFlashing = On;
            PlayJingle("A-Tune2.mid");
            s.screenFlashing = Off;
            break;
        default:
            break;
    }
    s.movementAllowed = On;
}

void FrmGame::curseScene() {
    GameState& s = state();
    MediaPlayer1.setCurrentPosition(0);
    MediaPlayer1.setFileName(musicPath() + "ohno.mid");
    MediaPlayer1.setPlayCount(1);
    waitForEnd();
    MediaPlayer1.setPlayCount(0);

    MediaPlayer1.setFileName(musicPath() + "Scare.mid");
    say("Vy_Tarq.bmp", "This is not good.");

    MediaPlayer1.setFileName(musicPath() + "S-Evil.mid");
    app().doEvents();
    s.screenFlashing = On;
    waitForPiece(4.0);

    say("Vy_Tarq.bmp", "Oh No! What's happening?!");
    say("Vy_Evil.bmp",
        "Ah ha, Tarq-Osmund Ostrevain! It is I, the one who has imprisoned you in the empty demention! You cannot "
        "escape my curse that easilly!");
    say("Vy_Tarq.bmp",
        "It's YOU! THE EVIL SORCERER! Where have you trapped me? What am I doing here? Get me out of here and fight "
        "like a man!");
    say("Vy_Evil.bmp",
        "Aha, Tarq, It is not I that has entrapped you now. You have done it to yourself. You took a wrong turn in "
        "that world of darkness, and you have ended up here.");
    say("Vy_Evil.bmp",
        "You see, I knew you would try to escape from that world. I put you there simply to buy time, So I could do "
        "my work without being bothered by you.");
    say("Vy_Evil.bmp", "But now, it seems that you are trapped for eternity! HAHAHAHA! YOU WILL NEVER DEFEAT ME!!");
    say("Vy_Tarq.bmp", "I will remember you! I am coming to defeat you! I WILL ESCAPE FROM THIS PLACE!");
    say("Vy_Black.bmp", "We shall see... Tarq-Osmund... We shall see...");

    s.screenFlashing = Off;
    MediaPlayer1.setFileName(musicPath() + "Dq2world2.mid");
}

// ---------------------------------------------------------------------------------------------
// Saving and loading.

void FrmGame::SaveGame(int slot) {
    const GameState& s = state();
    app().trace().event("save", {{"slot", std::int64_t{slot}}});
    std::error_code ignored;
    std::filesystem::create_directories(s.folders.savePath, ignored);
    data::SaveData save;
    save.mapPosX = s.mapPosX;
    save.mapPosY = s.mapPosY;
    save.index = s.index;
    save.music = MediaPlayer1.fileName();
    save.flags = s.flags;
    save.flags2 = s.flags2;
    save.inventory = s.inventory;
    data::writeSaveFile(s.folders.savePath + data::saveFileName(slot), save);
}

void FrmGame::LoadGame(int slot) {
    GameState& s = state();
    app().trace().event("load", {{"slot", std::int64_t{slot}}});
    const std::string path = s.folders.savePath + data::saveFileName(slot);

    // The slot is read whole before anything changes: a slot that cannot be used leaves the new
    // game in the starting world as it is.
    data::SaveRead save;
    try {
        save = data::readSaveFile(path);
        if (save.outcome == data::SaveReadOutcome::Loaded) {
            const data::SaveData& d = save.data;
            if (d.index < 1 || d.index > Cells) {
                throw FileError(path, 4, "the hero's cell " + std::to_string(d.index) + " is not a cell of the view");
            }
            List overworld;
            data::readRows(resolveCaseInsensitive(dataFile("VyOverWorld.bgx")), overworld);
            bool held = d.mapPosX >= 1 && d.mapPosY >= 1 && overworld.count() >= d.mapPosY * 11;
            for (int r = d.mapPosY * 11 - 10; held && r <= d.mapPosY * 11; ++r) {
                held = static_cast<int>(overworld.text(r).size()) >= d.mapPosX * 11;
            }
            if (!held) {
                throw FileError(path, 2,
                                "room (" + std::to_string(d.mapPosX) + ", " + std::to_string(d.mapPosY) +
                                    ") is not a room of the overworld");
            }
        }
    } catch (const FileError& error) {
        std::string where = data::FileTitle(error.file(), true);
        if (where.empty()) where = error.file();
        if (error.line() > 0) where += ":" + std::to_string(error.line());
        ui::messageBox(app(),
                       "Save slot " + std::to_string(slot) + " cannot be loaded.\r\n" + where + ": " + error.problem() +
                           "\r\nA new game starts instead.",
                       "Load Game", ui::MessageIcon::Critical);
        return;
    }

    LoadWorld("VyOverWorld.bgx", "VyOverWorld.bbi", "VyOverWorld.anm", "VyOverWorld.Exi", "VyOverWorld.bid", 0, 0, 0,
              "");
    LoadWorldTables("VyOverWorld.gab", "VyOverWorld.gai", "Scripts.aid");
    s.screenFlashing = Off;

    if (save.outcome == data::SaveReadOutcome::Incompatible) {
        ui::messageBox(app(),
                       "You are trying to load a save file from v1.4 or lower! v1.5 does not support old save files! "
                       "Sorry!",
                       "INCOMPATIBILITY", ui::MessageIcon::Critical);
        app().endProgram();
    }

    data::SaveData& d = save.data;
    s.mapPosX = static_cast<std::int16_t>(d.mapPosX);
    s.mapPosY = static_cast<std::int16_t>(d.mapPosY);
    s.index = static_cast<std::int16_t>(d.index);
    PlaceHero(s.index);

    // A save made before the game's folder moved names music that is no longer there: the piece of
    // the same name in the music folder plays instead.
    std::string music = d.music;
    if (!music.empty() && !std::filesystem::exists(resolveCaseInsensitive(music))) {
        std::string name = data::FileTitle(music, true);
        music = musicPath() + (name.empty() ? music : name);
    }

    s.flags = d.flags;
    s.flags2 = d.flags2;
    for (const Value& item : d.inventory.items()) s.inventory.append(item);
    MediaPlayer1.setFileName(music);
    DrawMap();

    bool secondCrystals = true;
    for (int k = story::flags2::FirstSecondCrystal; k <= story::flags2::LastSecondCrystal; ++k)
        secondCrystals = secondCrystals && s.flags2.item(k) == 1;
    if (AtPosition(9, 10, 0) && secondCrystals && s.flags2.item(story::flags2::LostCrystal) == 0) {
        ChangePicture(9, 10, 11, 4, "J", "YES");
        ChangePicture(9, 10, 11, 10, "J", "YES");
        ChangePicture(9, 10, 6, 1, "G", "NO");
        DrawMap();
    }
}

}  // namespace vy

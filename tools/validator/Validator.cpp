/*
 * Checks a game folder against tables describing its worlds and collects what does not fit as
 * faults in a Report. One Checker does the work: it first parses the data folder file by file,
 * then takes each world in turn, then the files named by the program itself. For a world it loads
 * the tile and wall rows into a WorldMap, replays the story stages on copies of it, and records
 * which spots the hero can reach in each stage. Triggers, sealed places and message points are
 * judged against those reach sets, so they have to come after the stages.
 */
#include "Validator.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "WorldMap.h"
#include "base/CaseInsensitivePath.h"
#include "base/FileError.h"
#include "data/DataReader.h"
#include "data/TextOps.h"
#include "data/WorldFiles.h"

namespace vy::validator {

namespace fs = std::filesystem;
using data::TileCodeValue;

std::string Fault::text() const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

namespace {

// A room is Side by Side cells, numbered 1 to 121 row by row: cell 11 ends the first row, cell 12
// starts the second, and 111 to 121 form the last.
constexpr int Side = 11;
// Width and height in pixels that a BMP in a world's picture list must have.
constexpr int TileSize = 33;
// Width and height in pixels that a BMP named in Scripts.aid must have.
constexpr int PortraitSize = 100;

// Changes only the ASCII letters A to Z, so the result does not depend on the locale and other
// bytes pass through untouched.
std::string lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string roomName(int x, int y) { return "room (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Cell 0 stands for the room as a whole, so only the room is named then.
std::string placeName(const Place& p) {
    return p.cell == 0 ? roomName(p.x, p.y) : "cell " + std::to_string(p.cell) + " of " + roomName(p.x, p.y);
}

// A sign or a terminal is something the player stops to read: the picture's title ends in "_Sign"
// or "_Terminal".
bool isReadable(const std::string& pictureName) {
    // Lower case first, so that the endings match however the picture list spells them;
    // "Old_Sign.BMP" becomes "old_sign" and matches.
    const std::string name = lower(pictureName);
    const std::size_t dot = name.rfind('.');
    const std::string title = dot == std::string::npos ? name : name.substr(0, dot);
    for (const std::string end : {"_sign", "_terminal"}) {
        // The size test has to come first: without it the subtraction would wrap around for a
        // title shorter than the ending.
        if (title.size() >= end.size() && title.compare(title.size() - end.size(), end.size(), end) == 0) return true;
    }
    return false;
}

// Printable ASCII is shown in quotes and other codes by number, which keeps control bytes out of
// the report.
std::string codeName(char code) {
    // Where char is signed, a code above 127 would be negative; the conversion makes it print as,
    // say, byte 233 instead of -23.
    const auto byte = static_cast<unsigned char>(code);
    if (byte >= 32 && byte < 127) return "\"" + std::string(1, code) + "\"";
    return "byte " + std::to_string(byte);
}

// The existing file of that name in the folder, found without regard to letter case.
std::optional<std::string> findFile(const std::string& folder, const std::string& name) {
    const std::string path = resolveCaseInsensitive(folder + name);
    std::error_code error;
    // The overload with an error code makes an unreadable path count as not found instead of
    // throwing. A folder of that name does not count as a file either.
    if (fs::is_regular_file(path, error)) return path;
    return std::nullopt;
}

// Width and height of a BMP file from its header; nothing when the file is not a BMP.
std::optional<std::pair<int, int>> bmpSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // 26 bytes reach just to the end of the height field, which fills bytes 22 to 25; a shorter
    // file is refused by the read below.
    unsigned char header[26] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    if (header[0] != 'B' || header[1] != 'M') return std::nullopt;
    const auto int32 = [&](int at) {
        // Puts the little-endian bytes together by hand, so the byte order of the machine does not
        // matter. The shifts are done unsigned and converted at the end: DF FF FF FF becomes -33.
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(header[at]) | static_cast<std::uint32_t>(header[at + 1]) << 8 |
            static_cast<std::uint32_t>(header[at + 2]) << 16 | static_cast<std::uint32_t>(header[at + 3]) << 24);
    };
    const int width = int32(18);
    const int height = int32(22);
    // A BMP stored from the top row down has a negative height; its sign says nothing about the
    // size, so -33 counts as 33.
    return std::pair{width, height < 0 ? -height : height};
}

// Looks only at the two bytes that open a JPEG stream; the dimensions are not read, so a JPEG is
// accepted at whatever size it has.
bool isJpeg(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char magic[2] = {};
    return in.read(reinterpret_cast<char*>(magic), 2) && magic[0] == 0xFF && magic[1] == 0xD8;
}

// Holds the folders and the report for one validation run. The report is kept by reference and
// must outlive the checker, and the set of faults already seen is shared by the checks of all
// worlds.
class Checker {
public:
    // The folder paths end in a slash because file names are simply appended to them later.
    Checker(const std::string& gameFolder, Report& report)
        : data_(gameFolder + "/Data/"),
          graphics_(gameFolder + "/Graphics/"),
          music_(gameFolder + "/Music/"),
          report_(report) {}

    void parseDataFolder();
    void checkWorld(const WorldCheck& world);
    // These pictures have no prescribed size, hence the 0. They need no map, so this does not
    // depend on checkWorld having run.
    void checkProgramFiles(const ProgramFiles& files) {
        for (const std::string& name : files.pictures) checkPicture(name, files.namedBy, 0);
        for (const std::string& name : files.music) checkMusic(name, files.namedBy);
    }

private:
    void fault(const std::string& file, int line, const std::string& message) {
        const Fault f{file, line, message};
        // Only the first fault with a given text is kept. Worlds that share a portrait list would
        // otherwise report the same missing portrait once each.
        if (seen_.insert(f.text()).second) report_.faults.push_back(f);
    }
    void fault(const FileError& error) { fault(error.file(), error.line(), error.problem()); }

    // A data file named by a world or a script; a fault when it is missing.
    std::optional<std::string> dataFile(const std::string& name, const std::string& namedBy);
    void checkPicture(const std::string& name, const std::string& namedBy, int size);
    void checkMusic(const std::string& name, const std::string& namedBy);

    void checkRows(const std::string& bgx, const std::string& bbi, const WorldMap& map, int pictures);
    // Every edge but those listed as one-sided; those only where the hero can stand (reach given).
    void checkEdges(const WorldMap& map, const std::string& file, const std::string& when,
                    const std::set<Spot>& oneSided = {}, const std::set<Spot>* reach = nullptr);
    void checkChange(const TileChange& change, const WorldMap& map, int pictures, const std::string& file,
                     const std::string& what);

    std::string data_, graphics_, music_;
    Report& report_;
    // The texts of the faults reported so far, as Fault::text gives them; two faults differing
    // only in their stage name are both kept.
    std::set<std::string> seen_;
};

// Parses every entry of the data folder by its extension, whether or not a world names it. The
// contents are thrown away; what counts is whether the reader throws a FileError.
void Checker::parseDataFolder() {
    std::error_code error;
    if (!fs::is_directory(data_, error)) {
        fault(data_, 0, "the data folder is missing");
        return;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(data_, error)) files.push_back(entry.path());
    // A directory is listed in no guaranteed order; sorting keeps the report the same from one
    // machine or run to the next.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string path = file.string();
        const std::string kind = lower(file.extension().string());
        try {
            // A fresh list for each file, so that no rows carry over from the one before.
            List list;
            // Debugpath.dbg is read field by field too.
            if (kind == ".bgx" || kind == ".bbi" || kind == ".anm" || kind == ".gab" || kind == ".aid" ||
                kind == ".dbg") {
                data::readRows(path, list);
            } else if (kind == ".exi") {
                data::readEntryFile(path);
            } else if (kind == ".bid") {
                data::readPictureNames(path, list);
            } else if (kind == ".gai") {
                data::readMessagePoints(path, list);
            } else {
                report_.notes.push_back(path + ": not a kind of file the game reads");
                // Skips the counter below, so filesParsed holds only files that a reader got
                // through without a FileError.
                continue;
            }
            ++report_.filesParsed;
        } catch (const FileError& e) {
            fault(e);
        }
    }
}

// Returns the path as found on disk, which may differ in letter case from the name; the fault
// shows the name as it was asked for.
std::optional<std::string> Checker::dataFile(const std::string& name, const std::string& namedBy) {
    auto path = findFile(data_, name);
    if (!path) fault(data_ + name, 0, "the file is missing (named by " + namedBy + ")");
    return path;
}

// A size of 0 accepts any dimensions. Otherwise a BMP must be exactly size by size, while for a
// JPEG only the kind of file is checked.
void Checker::checkPicture(const std::string& name, const std::string& namedBy, int size) {
    auto path = findFile(graphics_, name);
    if (!path) {
        fault(graphics_ + name, 0, "the picture is missing (named by " + namedBy + ")");
        return;
    }
    if (auto dimensions = bmpSize(*path)) {
        if (size > 0 && (dimensions->first != size || dimensions->second != size)) {
            fault(*path, 0,
                  "the picture is " + std::to_string(dimensions->first) + " x " + std::to_string(dimensions->second) +
                      ", but " + namedBy + " needs " + std::to_string(size) + " x " + std::to_string(size));
        }
    } else if (!isJpeg(*path)) {
        fault(*path, 0, "not a BMP or JPEG picture (named by " + namedBy + ")");
    }
}

void Checker::checkMusic(const std::string& name, const std::string& namedBy) {
    // An empty name means that no music is asked for, so there is no file to look for.
    if (name.empty()) return;
    if (!findFile(music_, name)) fault(music_ + name, 0, "the music file is missing (named by " + namedBy + ")");
}

// Compares the tile and wall rows cell by cell and checks each code on its own. Pictures is the
// length of the world's picture list and thus the highest picture number a tile may have.
void Checker::checkRows(const std::string& bgx, const std::string& bbi, const WorldMap& map, int pictures) {
    const List& tiles = map.tileRows();
    const List& walls = map.wallRows();
    if (tiles.count() != walls.count()) {
        fault(bbi, 0,
              "the file has " + std::to_string(walls.count()) + " rows, but " + data::FileTitle(bgx, true) + " has " +
                  std::to_string(tiles.count()));
    }
    if (tiles.count() % Side != 0) {
        fault(bgx, 0, "the file has " + std::to_string(tiles.count()) + " rows, not a whole number of rooms (11 each)");
    }
    // Rows count from 1, which also makes r the line number in the fault. When the files differ in
    // length only the rows both have are compared.
    for (int r = 1; r <= std::min(tiles.count(), walls.count()); ++r) {
        const std::string t = tiles.text(r), w = walls.text(r);
        if (t.size() != w.size()) {
            fault(bbi, r,
                  "the row has " + std::to_string(w.size()) + " tiles, but row " + std::to_string(r) + " of " +
                      data::FileTitle(bgx, true) + " has " + std::to_string(t.size()));
        }
        if (t.size() % Side != 0) {
            fault(bgx, r, "the row has " + std::to_string(t.size()) + " tiles, not a whole number of rooms (11 each)");
        }
        for (std::size_t c = 0; c < w.size(); ++c) {
            // One fault per row is enough: a row that is shifted or damaged would otherwise yield
            // one for each of its remaining columns.
            if (w[c] < '0' || w[c] > '9') {
                fault(bbi, r, "column " + std::to_string(c + 1) + " holds " + codeName(w[c]) + ", not a digit");
                break;
            }
        }
        for (std::size_t c = 0; c < t.size(); ++c) {
            const int picture = TileCodeValue(std::string(1, t[c]));
            // Picture 0 passes here, unlike in the animation entries, where both numbers must be
            // at least 1.
            if (picture < 0 || picture > pictures) {
                fault(bgx, r,
                      "column " + std::to_string(c + 1) + " holds the tile " + codeName(t[c]) + ", picture " +
                          std::to_string(picture) + ", but the picture list has " + std::to_string(pictures));
                break;
            }
        }
    }
}

// Finds room borders where one side is open and the other is a wall. Without reach it judges the
// edges not listed in oneSided; with reach it judges only the listed ones, so the two calls
// together cover each edge.
void Checker::checkEdges(const WorldMap& map, const std::string& file, const std::string& when,
                         const std::set<Spot>& oneSided, const std::set<Spot>* reach) {
    for (int y = 1; y <= map.roomRows(); ++y) {
        for (int x = 1; x <= map.roomColumns(); ++x) {
            if (!map.roomExists(x, y)) continue;
            // East and south neighbours; each shared edge is looked at from both sides.
            struct Neighbour {
                int dx, dy;
                const char* there;
                const char* back;
            };
            // Looking east and south from each room meets every shared border once; west and north
            // would only repeat it from the neighbour.
            for (Neighbour n : {Neighbour{1, 0, "east", "west"}, Neighbour{0, 1, "south", "north"}}) {
                const int nx = x + n.dx, ny = y + n.dy;
                if (!map.roomExists(nx, ny)) continue;
                for (int k = 1; k <= Side; ++k) {
                    // For k = 3 the east edge is cell 33 and the hero lands on cell 23 next door;
                    // the south edge is cell 113 and he lands on cell 3.
                    const int here = n.dx ? k * Side : 110 + k;       // the edge cell of this room
                    const int there = n.dx ? here - 10 : here - 110;  // where the hero lands
                    const bool open = map.passable(x, y, here), landing = map.passable(nx, ny, there);
                    // An edge counts as listed if the cell on either side of it is. A corner cell
                    // such as 121 lies on both the east and the south edge and so lists both.
                    if (oneSided.count({x, y, here}) || oneSided.count({nx, ny, there})) {
                        // A one-sided edge is a fault only where the hero can stand on its open side.
                        if (!reach) continue;
                        if (open && !landing && !reach->count({x, y, here})) continue;
                        if (landing && !open && !reach->count({nx, ny, there})) continue;
                    } else if (reach) {
                        continue;
                    }
                    if (open && !landing) {
                        fault(file, 0,
                              "cell " + std::to_string(here) + " of " + roomName(x, y) + " leads " + n.there +
                                  " onto a wall, cell " + std::to_string(there) + " of " + roomName(nx, ny) + when);
                    } else if (landing && !open) {
                        fault(file, 0,
                              "cell " + std::to_string(there) + " of " + roomName(nx, ny) + " leads " + n.back +
                                  " onto a wall, cell " + std::to_string(here) + " of " + roomName(x, y) + when);
                    }
                }
            }
        }
    }
}

// Checks that a tile change hits an existing cell and that its new picture is in the list. An
// empty picture code leaves the picture unchecked.
void Checker::checkChange(const TileChange& change, const WorldMap& map, int pictures, const std::string& file,
                          const std::string& what) {
    const std::string where = "tile (" + std::to_string(change.xTile) + ", " + std::to_string(change.yTile) + ") of " +
                              roomName(change.xRoom, change.yRoom);
    // The place is tested first, and a change outside the world gets this one fault without a look
    // at its picture.
    if (!map.roomExists(change.xRoom, change.yRoom) || change.xTile < 1 || change.xTile > Side || change.yTile < 1 ||
        change.yTile > Side) {
        fault(file, 0, what + " changes " + where + ", which the world does not have");
        return;
    }
    if (const std::string code(change.pictureCode()); !code.empty()) {
        const int picture = TileCodeValue(code.substr(0, 1));
        if (picture < 0 || picture > pictures) {
            fault(file, 0,
                  what + " turns " + where + " into " + codeName(code[0]) + ", picture " + std::to_string(picture) +
                      ", but the picture list has " + std::to_string(pictures));
        }
    }
}

// Runs the checks of one world in an order that matters: files and map first, then the start, then
// the stages, whose reach sets the triggers, sealed places and message points below are tested
// against.
void Checker::checkWorld(const WorldCheck& world) {
    ++report_.worldsChecked;
    const std::string script = "the " + world.name + " world";
    auto bgx = dataFile(world.bgx, script);
    auto bbi = dataFile(world.bbi, script);
    auto anm = dataFile(world.anm, script);
    auto exi = dataFile(world.exi, script);
    auto bid = dataFile(world.bid, script);
    // Nothing further can be checked without a map. The other files are optional from here on, and
    // each later block tests whether its own was found.
    if (!bgx || !bbi) return;

    // Declared outside the try block because the map is needed to the end of the function, yet can
    // be built only once both files have been read.
    std::optional<WorldMap> base;
    try {
        List tiles, walls;
        data::readRows(*bgx, tiles);
        data::readRows(*bbi, walls);
        base.emplace(std::move(tiles), std::move(walls));
    } catch (const FileError& e) {
        fault(e);
        return;
    }
    const std::string& file = *bgx;

    List pictureNames;
    if (bid) {
        try {
            data::readPictureNames(*bid, pictureNames);
        } catch (const FileError& e) {
            fault(e);
        }
        for (int k = 1; k <= pictureNames.count(); ++k) {
            checkPicture(pictureNames.text(k), data::FileTitle(*bid, true) + " (picture " + std::to_string(k) + ")",
                         TileSize);
        }
    }
    // The limit for tile codes, animation entries and tile changes alike, so the list must be read
    // before any of them is checked.
    const int pictures = pictureNames.count();
    checkRows(*bgx, *bbi, *base, pictures);

    if (anm) {
        try {
            List entries;
            data::readRows(*anm, entries);
            for (int k = 1; k <= entries.count(); ++k) {
                const std::string entry = entries.text(k);
                // An entry needs two characters, each the code of a picture from 1 to the length
                // of the list; the loop stops at the first that fails.
                bool named = entry.size() >= 2;
                for (std::size_t side = 0; named && side < 2; ++side) {
                    const int picture = TileCodeValue(std::string(1, entry[side]));
                    named = picture >= 1 && picture <= pictures;
                }
                if (!named) fault(*anm, k, "the entry \"" + entry + "\" does not name two pictures of the list");
            }
        } catch (const FileError& e) {
            fault(e);
        }
    }

    // The start: from the entry file, or given by the script that enters the world.
    Place start = world.start;
    if (exi) {
        try {
            if (world.startFromEntryFile) {
                const data::EntryFile entry = data::readEntryFile(*exi);
                start = {entry.mapPosX, entry.mapPosY, entry.startCell};
                checkMusic(entry.music, data::FileTitle(*exi, true));
            } else {
                // The start comes from the table here, so the result is dropped and only a
                // FileError from the reading matters.
                data::readEntryMusic(*exi);
            }
        } catch (const FileError& e) {
            fault(e);
        }
    }
    // Rooms count from 1, so an x of 0 means that no start is known and there is nothing to test.
    if (start.x > 0) {
        if (!base->roomExists(start.x, start.y)) {
            fault(exi.value_or(file), 0,
                  "the start is in " + roomName(start.x, start.y) + ", which the world does not have");
        } else if (!base->passable(start.x, start.y, start.cell)) {
            fault(exi.value_or(file), 0, "the hero starts in a wall, " + placeName(start));
        }
    }

    // Rooms and tiles the script names.
    const auto named = [&](const Place& p, const std::string& what) {
        if (!base->roomExists(p.x, p.y))
            fault(file, 0, what + " names " + placeName(p) + ", which the world does not have");
    };
    for (const Trigger& t : world.triggers) named(t.place, t.what);
    for (const Sealed& s : world.sealed) named(s.place, s.what);
    for (const Place& p : world.otherRooms) named(p, "the script");
    for (const TileChange& c : world.otherChanges) checkChange(c, *base, pictures, file, "the script");

    // The stages of the story: their tiles, and where the hero can walk in each.
    std::set<Spot> oneSided;
    for (const Place& p : world.oneSidedEdges) {
        named(p, "a one-sided edge");
        oneSided.insert({p.x, p.y, p.cell});
    }
    // The map as the files give it, before any story change. Listed edges are left out here
    // because judging them needs the reach of a stage.
    checkEdges(*base, file, "", oneSided);
    // Stages already passed, by name. The pointers aim into storyStages, which must therefore stay
    // unchanged while they are in use.
    std::map<std::string, const Stage*> stages;
    std::map<std::string, std::set<Spot>> reach;
    // Brings a map to the state of a stage: first the stages it follows, each with its own
    // predecessors, then its own changes on top. If C follows B and B follows A, the order is A,
    // B, C.
    const std::function<bool(const Stage&, WorldMap&, int)> applyStage = [&](const Stage& stage, WorldMap& map,
                                                                             int depth) {
        // Names are looked up in the latest stage that bears them, so a repeated name could lead a
        // stage back to itself; the limit ends such a chain.
        if (depth > 32) return false;
        for (const std::string& before : stage.after) {
            auto it = stages.find(before);
            if (it == stages.end()) {
                fault(file, 0,
                      "the stage \"" + stage.name + "\" follows \"" + before + "\", which comes later or not at all");
                continue;
            }
            if (!applyStage(*it->second, map, depth + 1)) return false;
        }
        for (const TileChange& change : stage.changes) map.apply(change);
        return true;
    };
    // A table without stages has one: the world as its files give it, from the start.
    const std::vector<Stage> storyStages =
        world.stages.empty() ? std::vector<Stage>{Stage{"at the start"}} : world.stages;
    for (const Stage& stage : storyStages) {
        const std::string what = "the stage \"" + stage.name + "\"";
        for (const TileChange& c : stage.changes) checkChange(c, *base, pictures, file, what);
        // Each stage starts from a fresh copy of the base map, so changes reach it only through
        // the stages it names in after.
        WorldMap map = *base;
        applyStage(stage, map, 0);
        // Entered only after applyStage has run, so a stage can follow only those before it in the
        // table, and naming itself is reported. It is entered even if the stage turns out to have
        // no starting place, because later stages may still follow it.
        stages[stage.name] = &stage;
        std::vector<Place> from = stage.arrivals;
        if (stage.fromStart && start.x > 0) from.push_back(start);
        if (from.empty()) {
            // Without a start (the entry file is at fault) nothing can be said of what is reachable.
            std::string note = file;
            note += ": " + what + " has no place to start from; its triggers are not checked";
            report_.notes.push_back(std::move(note));
            // Leaves the stage without an entry in reach, which reachOf takes as a sign to skip
            // what depends on it.
            continue;
        }
        for (const Place& arrival : stage.arrivals) {
            named(arrival, what);
            if (map.roomExists(arrival.x, arrival.y) && !map.passable(arrival.x, arrival.y, arrival.cell)) {
                fault(file, 0, what + " puts the hero into a wall, " + placeName(arrival));
            }
        }
        // Everything the hero can get to from any of the stage's arrivals, and from the start if
        // the stage allows it, on the map as it is in this stage.
        reach[stage.name] = map.reachable(from);
        // A stage that changes nothing and follows nothing has the base map, whose edges were
        // checked above.
        if (!stage.changes.empty() || !stage.after.empty()) checkEdges(map, file, " (" + stage.name + ")", oneSided);
        // Needed even for a stage without changes, since the check of the base map passed over the
        // listed edges.
        if (!oneSided.empty()) checkEdges(map, file, " (" + stage.name + ")", oneSided, &reach[stage.name]);
    }

    // Returns null when there is no reach set to test against. That is a fault only if the table
    // lacks the stage; a stage without a starting place has already left a note.
    const auto reachOf = [&](const std::string& stage, const std::string& what) -> const std::set<Spot>* {
        auto it = reach.find(stage);
        if (it == reach.end()) {
            if (!stages.count(stage)) {
                fault(file, 0, what + " names the stage \"" + stage + "\", which the table does not have");
            }
            return nullptr;
        }
        return &it->second;
    };
    for (const Trigger& t : world.triggers) {
        const std::set<Spot>* r = reachOf(t.stage, t.what);
        // A missing room was already reported by named, so no second fault is added about reaching
        // it.
        if (!r || !base->roomExists(t.place.x, t.place.y)) continue;
        bool ok = false;
        std::string how;
        switch (t.reach) {
            case Reach::StandOn:
                ok = r->count({t.place.x, t.place.y, t.place.cell}) > 0;
                how = "stood on";
                break;
            case Reach::WalkAgainst:
                ok = WorldMap::canWalkAgainst(*r, t.place);
                how = "walked against";
                break;
            case Reach::EnterRoom:
                ok = WorldMap::entersRoom(*r, t.place.x, t.place.y);
                how = "entered";
                break;
        }
        if (!ok) {
            // The stage name ends the sentence, so names should read like "at the start": "cannot
            // be stood on at the start".
            fault(file, 0, t.what + ": " + placeName(t.place) + " cannot be " + how + " " + t.stage);
        }
    }
    // The reverse of a trigger: here it is a fault if the hero can get to the place in that stage.
    // Cell 0 seals the whole room, another number just that cell.
    for (const Sealed& s : world.sealed) {
        const std::set<Spot>* r = reachOf(s.stage, s.what);
        if (!r) continue;
        const bool reached = s.place.cell == 0 ? WorldMap::entersRoom(*r, s.place.x, s.place.y)
                                               : r->count({s.place.x, s.place.y, s.place.cell}) > 0;
        if (reached) fault(file, 0, s.what + ": " + placeName(s.place) + " can be reached " + s.stage);
    }

    // Message points: a room of the world, a portrait of the list, a text, and a cell the hero can
    // walk against in some stage (an inactive point may be switched on by the script).
    if (world.tables == MessageTables::Own) {
        auto gab = dataFile(world.gab, script);
        auto gai = dataFile(world.gai, script);
        auto aid = dataFile("Scripts.aid", script);
        List texts, points, portraits;
        try {
            if (gab) data::readRows(*gab, texts);
            if (gai) data::readMessagePoints(*gai, points);
            if (aid) data::readRows(*aid, portraits);
        } catch (const FileError& e) {
            fault(e);
        }
        // More points than the script needs are allowed; fewer would leave it naming a point that
        // does not exist.
        if (gai && points.count() < world.messagePointsNamed) {
            fault(*gai, 0,
                  "the file holds " + std::to_string(points.count()) + " message points, but the script needs point " +
                      std::to_string(world.messagePointsNamed));
        }
        if (gab && gai && texts.count() != points.count()) {
            fault(*gab, 0,
                  "the file holds " + std::to_string(texts.count()) + " texts for the " +
                      std::to_string(points.count()) + " message points of " + data::FileTitle(*gai, true));
        }
        // Cells that carry a message point, collected here for the search for silent signs below.
        std::set<Spot> pointed;
        for (int k = 1; gai && k <= points.count(); ++k) {
            const std::string code = points.text(k);
            // One character each for room x, room y, cell and portrait, decoded like tile codes,
            // so that one character can hold a cell number above 9.
            const Place p{TileCodeValue(code.substr(0, 1)), TileCodeValue(code.substr(1, 1)),
                          TileCodeValue(code.substr(2, 1))};
            const int portrait = TileCodeValue(code.substr(3, 1));
            if (!base->roomExists(p.x, p.y)) {
                fault(*gai, k, "the message point names " + roomName(p.x, p.y) + ", which the world does not have");
                continue;
            }
            if (aid && portrait > portraits.count()) {
                fault(*gai, k,
                      "the message point names portrait " + std::to_string(portrait) + ", but Scripts.aid lists " +
                          std::to_string(portraits.count()));
            }
            // Comes before the test of the fifth character, so a sign whose point is switched off
            // still counts as having something to say.
            pointed.insert({p.x, p.y, p.cell});
            // Only points marked '1' must be reachable. With no reach set at all, every one of
            // them would be reported, so the test is skipped.
            if (code[4] != '1' || reach.empty()) continue;
            bool fires = false;
            // Being reachable in a single stage is enough, since a point may open up only later in
            // the story.
            for (const auto& [name, r] : reach) fires = fires || WorldMap::canWalkAgainst(r, p);
            if (!fires) fault(*gai, k, "the message point on " + placeName(p) + " can never be walked against");
        }
        for (int k = 1; aid && k <= portraits.count(); ++k)
            checkPicture(portraits.text(k), "Scripts.aid", PortraitSize);
        // A sign or terminal with nothing to say looks like a clue the player cannot read.
        for (int y = 1; gai && y <= base->roomRows(); ++y) {
            for (int x = 1; x <= base->roomColumns(); ++x) {
                if (!base->roomExists(x, y)) continue;
                for (int cell = 1; cell <= Side * Side; ++cell) {
                    // Reads the base map, so signs that appear only through a stage's tile changes
                    // are not looked at.
                    const int picture = TileCodeValue(std::string(1, base->tileCode(x, y, cell)));
                    if (picture < 1 || picture > pictures || !isReadable(pictureNames.text(picture))) continue;
                    if (pointed.count({x, y, cell}) > 0) continue;
                    fault(file, 0,
                          pictureNames.text(picture) + " on " + placeName({x, y, cell}) +
                              " has nothing to say: no message point stands on it");
                }
            }
        }
    }

    // Other worlds the script sends the hero to.
    for (const WorldExit& exit : world.exits) {
        const std::string what = exit.what + " of " + script;
        for (const std::string& name : exit.otherFiles) dataFile(name, what);
        auto toTiles = dataFile(exit.bgx, what);
        auto toWalls = dataFile(exit.bbi, what);
        // An x of 0 means the exit gives no place to arrive at; its files have been looked up by
        // then, but there is no cell to test.
        if (!toTiles || !toWalls || exit.place.x == 0) continue;
        try {
            List tiles, walls;
            data::readRows(*toTiles, tiles);
            data::readRows(*toWalls, walls);
            // The target map is used as its files give it, without the tile changes of any stage.
            const WorldMap there(std::move(tiles), std::move(walls));
            if (!there.roomExists(exit.place.x, exit.place.y)) {
                fault(*toTiles, 0,
                      what + " leads to " + roomName(exit.place.x, exit.place.y) + ", which the world does not have");
            } else if (!there.passable(exit.place.x, exit.place.y, exit.place.cell)) {
                fault(*toTiles, 0, what + " puts the hero into a wall, " + placeName(exit.place));
            }
        } catch (const FileError& e) {
            fault(e);
        }
    }

    for (const std::string& name : world.pictures) checkPicture(name, script, 0);
    for (const std::string& name : world.music) checkMusic(name, script);
}

}  // namespace

// Uses one checker for the whole run, so a fault met again in another world is reported once. The
// data folder goes first, which puts the parsing faults at the head of the report, followed by the
// worlds in the order given.
Report validate(const std::string& gameFolder, const std::vector<WorldCheck>& worlds,
                const std::vector<ProgramFiles>& program) {
    Report report;
    Checker checker(gameFolder, report);
    checker.parseDataFolder();
    for (const WorldCheck& world : worlds) checker.checkWorld(world);
    for (const ProgramFiles& files : program) checker.checkProgramFiles(files);
    return report;
}

}  // namespace vy::validator

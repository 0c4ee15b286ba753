/*
 * Writes a saved game as lines of text and reads it back. The layout is a fixed first line, three
 * numbers, the music name and three lists that each end in a mark; saveText and readSaveFile must
 * follow the same order, as nothing in the file names its values. Writing builds the whole text in
 * memory, puts it in a temporary file, syncs it and renames it over the save, so a failure before
 * the rename leaves the old save as it was. Reading goes through DataReader, whose rules on quotes
 * and blanks decide how items are written.
 */
#include "data/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "base/CaseInsensitivePath.h"
#include "base/FileError.h"
#include "data/DataReader.h"

namespace vy::data {

namespace {
constexpr const char* FirstLine = "Compatible";
// DataReader drops the quotes, so an item with this text would end its list early even when
// quoted; textForm and quotedForm refuse it.
constexpr const char* ListEnd = "XXXXX";
constexpr int CellCount = 121;

std::string systemError(int error) { return std::strerror(error); }

// " 9 " for 9, "-1 " for -1: a blank stands where a minus sign would.
std::string numberForm(int number) {
    return number < 0 ? std::to_string(number) + " " : " " + std::to_string(number) + " ";
}

bool hasBlankAtAnEnd(const std::string& text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return !text.empty() && (blank(text.front()) || blank(text.back()));
}

// A text item is written as its characters. One that would not read back as itself that way (an
// empty text, blanks at its ends, a comma, a line end, a leading quote) is quoted, which reads back
// the same; one that cannot be written at all is refused.
std::string textForm(const std::string& path, const std::string& what, const std::string& text) {
    if (text == ListEnd) throw FileError(path, 0, "cannot save " + what + " \"XXXXX\": it would end the list");
    // A double quote further in can stay in a bare field, which runs to a comma or line end: a"b
    // is written as it is, but a"b,c would need quoting and is refused below.
    bool plain = !text.empty() && !hasBlankAtAnEnd(text) && text.front() != '"' &&
                 text.find_first_of(",\r\n") == std::string::npos;
    if (plain) return text;
    if (text.find('"') != std::string::npos) {
        throw FileError(path, 0, "cannot save " + what + " \"" + text + "\": it holds a double quote");
    }
    return "\"" + text + "\"";
}

std::string quotedForm(const std::string& path, const std::string& what, const std::string& text) {
    if (text == ListEnd) throw FileError(path, 0, "cannot save " + what + " \"XXXXX\": it would end the list");
    // The text is quoted in every case, so a double quote anywhere in it would close the field
    // early.
    if (text.find('"') != std::string::npos) {
        throw FileError(path, 0, "cannot save " + what + " \"" + text + "\": it holds a double quote");
    }
    return "\"" + text + "\"";
}

std::string itemForm(const std::string& path, const std::string& what, const Value& item) {
    return item.isNumber() ? numberForm(item.numberOr()) : textForm(path, what, item.text());
}

std::string saveText(const std::string& path, const SaveData& data) {
    const std::string lineEnd = "\r\n";
    std::string text = std::string(FirstLine) + lineEnd;
    text += numberForm(data.mapPosX) + lineEnd;
    text += numberForm(data.mapPosY) + lineEnd;
    text += numberForm(data.index) + lineEnd;
    text += quotedForm(path, "the music name", data.music) + lineEnd;
    for (const Value& item : data.flags.items()) text += itemForm(path, "a flag", item) + lineEnd;
    text += std::string(ListEnd) + lineEnd;
    for (const Value& item : data.flags2.items()) text += itemForm(path, "a flag", item) + lineEnd;
    text += std::string(ListEnd) + lineEnd;
    for (const Value& item : data.inventory.items()) {
        text += quotedForm(path, "the inventory item", item.text()) + lineEnd;
    }
    text += "\"" + std::string(ListEnd) + "\"" + lineEnd;
    return text;
}

// Writes all of text to a new file and makes it reach the disk.
void writeDurably(const std::string& path, const std::string& text) {
    // O_TRUNC empties a temporary file left by an interrupted save.
    int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) throw FileError(path, 0, "cannot write the file: " + systemError(errno));
    std::size_t written = 0;
    // write may take only part of the text, or be interrupted by a signal before it takes any, so
    // the loop goes on from what was written.
    while (written < text.size()) {
        ssize_t count = ::write(file, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            // A count of 0 sets no errno, so EIO is reported for it. The value is kept before
            // close can change it.
            int error = count < 0 ? errno : EIO;
            ::close(file);
            throw FileError(path, 0, "cannot write the file: " + systemError(error));
        }
        written += static_cast<std::size_t>(count);
    }
    // The data must be on disk before the rename, or a power cut could leave the save's name on an
    // incomplete file.
    if (::fsync(file) != 0) {
        int error = errno;
        ::close(file);
        throw FileError(path, 0, "cannot write the file to disk: " + systemError(error));
    }
    if (::close(file) != 0) throw FileError(path, 0, "cannot write the file: " + systemError(errno));
}

// Makes a rename inside the folder reach the disk. Some file systems cannot sync a folder; the save
// itself is complete by then, so that is not a fault.
void syncFolder(const std::string& folder) {
    int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

int systemRename(const char* from, const char* to) { return std::rename(from, to); }
}  // namespace

std::string saveFileName(int slot) { return "Save" + std::to_string(slot) + ".sav"; }

void writeSaveFile(const std::string& path, const SaveData& data) { writeSaveFile(path, data, systemRename); }

void writeSaveFile(const std::string& path, const SaveData& data, RenameStep rename) {
    namespace fs = std::filesystem;
    const std::string text = saveText(path, data);  // refuses unwritable values before touching disk

    fs::path folder = fs::path(path).parent_path();
    // A bare file name has no folder part; the current folder is then the one to sync.
    if (folder.empty()) folder = ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw FileError(path, 0, "cannot make the save folder " + folder.string() + ": " + error.message());

    // Overwrite the file that is there under whatever case its name has.
    const std::string target = resolveCaseInsensitive(path);
    // Beside the target, so both are on one file system and the rename replaces the save in one
    // step.
    const std::string temporary = target + ".tmp";
    try {
        writeDurably(temporary, text);
    } catch (const FileError& fault) {
        ::unlink(temporary.c_str());
        throw FileError(target, 0, fault.problem() + " (" + temporary + ")");
    }
    if (rename(temporary.c_str(), target.c_str()) != 0) {
        // Kept before unlink can change errno.
        int renameError = errno;
        ::unlink(temporary.c_str());
        throw FileError(target, 0, "cannot replace the save: " + systemError(renameError));
    }
    syncFolder(folder.string());
}

SaveRead readSaveFile(const std::string& path) {
    DataReader reader(path);  // a missing file: "cannot open the file"
    SaveRead result;
    auto first = reader.nextLine();
    if (!first) throw FileError(reader.path(), 1, "the file is empty");
    if (*first != FirstLine) {
        const std::string whole = FirstLine;
        // A file that stops partway through the line, such as one holding only Comp, was cut short
        // and is an error; with more text after it, it counts as incompatible.
        if (reader.atEnd() && !first->empty() && whole.compare(0, first->size(), *first) == 0) {
            throw FileError(reader.path(), 1, "the file ends inside its first line \"" + *first + "\"");
        }
        // Reported as an outcome and not thrown, with data left at its defaults.
        result.outcome = SaveReadOutcome::Incompatible;
        result.firstLine = *first;
        return result;
    }
    SaveData& data = result.data;
    data.mapPosX = reader.nextNumber("the room column");
    if (data.mapPosX < 1) throw FileError(reader.path(), reader.line(), "the room column must be 1 or more");
    data.mapPosY = reader.nextNumber("the room row");
    if (data.mapPosY < 1) throw FileError(reader.path(), reader.line(), "the room row must be 1 or more");
    data.index = reader.nextNumber("the hero's cell");
    if (data.index < 1 || data.index > CellCount) {
        throw FileError(reader.path(), reader.line(),
                        "the hero's cell " + std::to_string(data.index) + " is not a cell of the room (1 to 121)");
    }
    // An empty name is found as well, since it is written as two quotes; an empty line would be
    // skipped.
    data.music = reader.nextRequired("the music line");

    auto readList = [&reader](List& into, const std::string& what) {
        // Running out of fields before the mark throws, so a file cut off in a list is refused and
        // not read as a shorter list.
        for (std::string value = reader.nextRequired(what); value != ListEnd; value = reader.nextRequired(what)) {
            into.append(Value(std::move(value)));
        }
    };
    readList(data.flags, "the end of the flags");
    readList(data.flags2, "the end of the second flags");
    readList(data.inventory, "the end of the inventory");
    return result;
}

}  // namespace vy::data

// Fuzz target: the world's data files. Every reader of src/data/WorldFiles and the field reader
// underneath them must end in fields or a FileError, whatever the bytes.
#include <cstdint>
#include <cstdlib>

#include "FuzzFile.h"
#include "base/FileError.h"
#include "data/DataReader.h"
#include "data/TextOps.h"
#include "data/WorldFiles.h"

namespace {

template <typename Read>
void tolerate(Read read) {
    try {
        read();
    } catch (const vy::FileError& error) {
        if (error.file().empty()) std::abort();  // a fault must name its file
    }
}

// Reads the file with a mix of field, number and line reads chosen by the first bytes.
void readMixed(const std::string& path, const std::uint8_t* data, std::size_t size) {
    vy::data::DataReader reader(path);
    int lastLine = 0;
    for (std::size_t step = 0; step < 4096; ++step) {
        const std::uint8_t choice = size == 0 ? 0 : data[step % size];
        if (choice % 4 == 0) {
            if (!reader.nextLine()) break;
        } else if (choice % 4 == 1) {
            if (reader.atEnd()) break;
            (void)reader.nextNumber("a number");
        } else {
            auto field = reader.next();
            if (!field) break;
            (void)vy::data::TileCodeValue(*field);
            (void)vy::data::TileCodeValue(field->substr(0, 1));
        }
        if (reader.line() < lastLine) std::abort();  // lines only go forward
        lastLine = reader.line();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = vy::fuzz::fuzzFolder().write("World.bgx", data, size);
    tolerate([&] {
        vy::List rows;
        vy::data::readRows(path, rows);
        vy::List again;
        vy::data::readAllFields(path, again);
        if (rows.count() != again.count()) std::abort();
    });
    tolerate([&] { (void)vy::data::readEntryFile(path); });
    tolerate([&] { (void)vy::data::readEntryMusic(path); });
    tolerate([&] {
        vy::List names;
        vy::data::readPictureNames(path, names);
    });
    tolerate([&] {
        vy::List points;
        vy::data::readMessagePoints(path, points);
        int position = 0;
        for (const vy::Value& point : points.items()) vy::data::checkMessagePoint(path, ++position, point.text());
    });
    tolerate([&] { readMixed(path, data, size); });
    return 0;
}

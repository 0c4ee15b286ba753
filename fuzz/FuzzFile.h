#pragma once
// Fuzz targets whose reader takes a path: the input is written to a file in a folder of this process
// under /dev/shm (or $TMPDIR when that is missing), removed when the process ends.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace vy::fuzz {

class FuzzFolder {
public:
    FuzzFolder() {
        std::error_code error;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        path_ = (base / ("vy-fuzz-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(path_, error);
    }
    ~FuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    // Writes the bytes as the file of that name and returns its path.
    std::string write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        std::string file = path_ + "/" + name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return file;
    }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// One folder for the whole run.
inline const FuzzFolder& fuzzFolder() {
    static const FuzzFolder folder;
    return folder;
}

}  // namespace vy::fuzz

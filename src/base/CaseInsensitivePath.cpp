/*
 * Finds a file whose name differs from the given one only in letter case, by scanning its folder.
 * Only the last component is matched this way; the folder must be spelled as it is on disk
 * wherever the file system minds case.
 */
#include "base/CaseInsensitivePath.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace vy {

namespace {
bool sameIgnoringCase(const std::string& a, const std::string& b) {
    // tolower() is undefined for negative values, hence the casts to unsigned char.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::string resolveCaseInsensitive(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists(path, error)) return path;
    fs::path asPath(path);
    fs::path folder = asPath.has_parent_path() ? asPath.parent_path() : fs::path(".");
    const std::string wanted = asPath.filename().string();
    // A folder that cannot be read sets error and ends the loop, so the path comes back unchanged.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (sameIgnoringCase(it->path().filename().string(), wanted)) {
            // A bare name stays bare, without the "." that was put in for the scan.
            return asPath.has_parent_path() ? (folder / it->path().filename()).string()
                                            : it->path().filename().string();
        }
    }
    return path;
}

}  // namespace vy

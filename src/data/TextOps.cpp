/*
 * Converts tile characters, paths and letter case byte by byte, without the locale, so results do
 * not change with the system's language.
 */
#include "data/TextOps.h"

#include <algorithm>
#include <limits>

namespace vy::data {

int TileCodeValue(const std::string& text) {
    if (text.empty()) return 0;
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        long long number = 0;
        for (char c : text) {
            number = number * 10 + (c - '0');
            // Tested after each digit while number is still a long long, so the next
            // multiplication cannot overflow: "9999999999" gives the largest int.
            if (number > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        }
        return static_cast<int>(number);
    }
    // The first byte counts, read as unsigned so that bytes above 127 give 73 and more.
    return static_cast<int>(static_cast<unsigned char>(text[0])) - 55;
}

std::string FileTitle(const std::string& path, bool keepExtension) {
    std::size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos) return std::string();
    std::string title = path.substr(separator + 1);
    if (keepExtension) return title;
    // "Data/Map.txt" gives "Map"; a title of four characters or fewer gives an empty string.
    return title.size() > 4 ? title.substr(0, title.size() - 4) : std::string();
}

std::string upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

}  // namespace vy::data

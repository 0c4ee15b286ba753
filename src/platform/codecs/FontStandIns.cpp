// The table of stand-in fonts. The stand-ins come from fonts-urw-base35, fonts-liberation2 and
// fonts-dejavu-core; the README shows the same table for players.
#include "platform/codecs/FontStandIns.h"

#include <algorithm>
#include <cctype>

namespace vy::platform {

namespace {

struct TableRow {
    std::string_view family;
    std::vector<FontStandIn> standIns;
};

constexpr auto bold = StandInWeight::AlwaysBold;
constexpr auto asRequested = StandInWeight::AsRequested;

const std::vector<TableRow>& table() {
    // clang-format off
    // family               stand-ins, best first                                    why
    static const std::vector<TableRow> rows = {
        {"Calisto MT",       {{"P052", asRequested}, {"C059", asRequested}, {"DejaVu Serif", asRequested}}},  // bookish old-style serif
        {"Swis721 BlkEx BT", {{"DejaVu Sans", bold}, {"Nimbus Sans", bold}}},                                // wide, heavy grotesque
        {"Tempus Sans ITC",  {{"Z003", asRequested}, {"URW Bookman", asRequested}}},                         // informal, hand-drawn feel
        {"Fixedsys",         {{"DejaVu Sans Mono", bold}, {"Liberation Mono", bold}}},                       // heavy monospace
        {"Arial Black",      {{"Nimbus Sans", bold}, {"DejaVu Sans", bold}}},                                // heavy sans
        {"Courier New",      {{"Liberation Mono", asRequested}, {"Nimbus Mono PS", asRequested}}},           // metric twin
        {"Lucida Console",   {{"DejaVu Sans Mono", asRequested}, {"Liberation Mono", asRequested}}},         // clean monospace
        {"Arial",            {{"Liberation Sans", asRequested}, {"Nimbus Sans", asRequested}}},              // metric twin
    };
    // clang-format on
    return rows;
}

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

const std::vector<FontStandIn>& fontStandInsFor(std::string_view family) {
    for (const auto& row : table()) {
        if (sameName(row.family, family)) return row.standIns;
    }
    static const std::vector<FontStandIn> plainSans = {
        {"Liberation Sans", asRequested}, {"DejaVu Sans", asRequested}, {"Nimbus Sans", asRequested}};
    return plainSans;
}

}  // namespace vy::platform

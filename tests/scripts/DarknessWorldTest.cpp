// The starting world: the flashing first room, the rune circle to the far cave, the portal to the
// overworld; walked with the player's keys, and arrived at by a redraw.
#include <functional>
#include <utility>
#include <vector>

#include "scripts/WorldsRig.h"

namespace vy::test {
namespace {

using namespace ui::vk;

// A stand-in overworld of 7 x 7 open rooms: the portal's destination only.
void writeOverworld(WorldsRig& rig) {
    std::string tiles, walls;
    for (int row = 1; row <= 77; ++row) {
        tiles += std::string(77, '1') + "\r\n";
        walls += std::string(77, '0') + "\r\n";
    }
    rig.folder.write("Data/VyOverWorld.bgx", tiles);
    rig.folder.write("Data/VyOverWorld.bbi", walls);
    rig.folder.write("Data/VyOverWorld.anm", "");
    rig.folder.write("Data/VyOverWorld.exi", "\"Dq2world2.mid\",61,1,1\r\n");
    rig.folder.write("Data/VyOverWorld.bid", "1,\"Ow_Grass1.bmp\"\r\n");
    rig.folder.write("Data/VyOverWorld.gab", "\"Nothing\"\r\n");
    rig.folder.write("Data/VyOverWorld.gai", "111100\r\n");  // never fires
    rig.folder.write("Graphics/Ow_Grass1.bmp", bmpBytes(33, 33));
}

// Keys pressed in runs: {Up, 4} is Up four times.
std::vector<int> repeated(const std::vector<std::pair<int, int>>& runs) {
    std::vector<int> codes;
    for (const auto& [key, count] : runs) codes.insert(codes.end(), static_cast<std::size_t>(count), key);
    return codes;
}

void expectOnOverworld(const WorldsRig& rig) {
    EXPECT_EQ(rig.state.worldName, "VYOVERWORLD");
    EXPECT_EQ(rig.state.mapPosX, 7);
    EXPECT_EQ(rig.state.mapPosY, 7);
    EXPECT_EQ(rig.state.index, 98);
    EXPECT_TRUE(rig.heroOn(98));
    EXPECT_EQ(rig.frm.MediaPlayer1.fileName(), rig.state.folders.musicPath + "faxtown.mid");
    ASSERT_EQ(rig.state.messagePoints.count(), 1) << "the overworld's own message tables are loaded";
    EXPECT_EQ(rig.state.messagePoints.text(1), "111100");
}

TEST(DarknessWorld, TheHeroWalksFromTheStartThroughTheRuneCircleAndThePortal) {
    WorldsRig rig;
    writeOverworld(rig);
    rig.start();
    EXPECT_EQ(rig.state.worldName, "DARKNESS");
    EXPECT_EQ(rig.state.mapPosX, 1);
    EXPECT_EQ(rig.state.mapPosY, 1);
    EXPECT_EQ(rig.state.screenFlashing, On);
    EXPECT_EQ(rig.frm.MediaPlayer1.fileName(), rig.state.folders.musicPath + "Darknessmusic.mid");

    // Out of the start's nook, round the rock and down into the glowing chamber of the rune circle.
    rig.keys({Right});
    rig.closeLines(1);  // the first step's message
    rig.keys({Up, Up, Right, Up, Right, Up, Right, Right, Down, Right, Down, Down, Down, Right});
    rig.closeLines(1);  // the rune circle's message, shown before the step onto it
    rig.play();
    EXPECT_EQ(rig.state.mapPosX, 3);
    EXPECT_EQ(rig.state.mapPosY, 5);
    EXPECT_EQ(rig.state.index, 105);
    EXPECT_TRUE(rig.heroOn(105));
    EXPECT_EQ(rig.state.screenFlashing, Off);

    // Up from the landing, then the long way round the cave: west and up through the chambers, east
    // along its top and down the eastern passage to the portal.
    rig.keys({Up});
    rig.closeLines(1);
    rig.keys(repeated({{Up, 4},   {Right, 1}, {Up, 2},   {Left, 1},  {Up, 8},   {Left, 4},  {Down, 1}, {Left, 4},
                       {Up, 2},   {Left, 1},  {Up, 1},   {Left, 1},  {Up, 1},   {Left, 2},  {Up, 1},   {Left, 1},
                       {Up, 3},   {Right, 2}, {Up, 5},   {Right, 7}, {Down, 1}, {Right, 7}, {Down, 1}, {Right, 1},
                       {Down, 1}, {Right, 4}, {Down, 8}, {Right, 2}, {Down, 1}, {Right, 1}, {Down, 4}, {Left, 2},
                       {Down, 3}, {Right, 1}, {Down, 2}, {Left, 1}}));
    rig.closeLines(1);  // the portal's message
    rig.play();
    expectOnOverworld(rig);
    ASSERT_EQ(rig.said.size(), 4u);
    for (const Line& line : rig.said) EXPECT_EQ(line.first, "Vy_Tarq.bmp");
    EXPECT_EQ(rig.state.screenFlashing, Off);
}

// The rules run in the entry half too: a hero who is drawn on the rune circle or the portal moves on
// at once, and the first room flashes however he got there.
TEST(DarknessWorld, TheRulesRunWhenTheRoomIsDrawn) {
    struct Case {
        const char* name;
        int x, y, cell;
        std::function<void(const WorldsRig&)> expect;
    };
    const std::vector<Case> cases = {
        {"on the rune circle", 1, 1, 64,
         [](const WorldsRig& rig) {
             EXPECT_EQ(rig.state.mapPosX, 3);
             EXPECT_EQ(rig.state.mapPosY, 5);
             EXPECT_EQ(rig.state.index, 105);
             EXPECT_TRUE(rig.heroOn(105));
             EXPECT_EQ(rig.state.screenFlashing, Off);
         }},
        {"on the portal", 4, 5, 37, [](const WorldsRig& rig) { expectOnOverworld(rig); }},
        {"back in the first room", 1, 1, 61,
         [](const WorldsRig& rig) {
             EXPECT_EQ(rig.state.index, 61);
             EXPECT_EQ(rig.state.screenFlashing, On);
         }},
        {"elsewhere", 3, 5, 61,
         [](const WorldsRig& rig) {
             EXPECT_EQ(rig.state.index, 61);
             EXPECT_EQ(rig.state.screenFlashing, Off);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldsRig rig;
        writeOverworld(rig);
        rig.start();
        rig.state.screenFlashing = Off;
        rig.state.skyWarpState = 3;
        rig.state.mapPosX = static_cast<std::int16_t>(c.x);
        rig.state.mapPosY = static_cast<std::int16_t>(c.y);
        rig.state.index = static_cast<std::int16_t>(c.cell);
        rig.frm.PlaceHero(c.cell);
        rig.frm.DrawMap();
        EXPECT_EQ(rig.state.skyWarpState, 1);
        c.expect(rig);
        EXPECT_TRUE(rig.said.empty()) << "no message point fires without a step";
    }
}

}  // namespace
}  // namespace vy::test

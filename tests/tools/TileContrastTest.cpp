// The contrast check of the shipped worlds: roles read from where pictures stand in a world's map,
// the pairs it measures, and the figure it gives a pair that falls short.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../data/TempFolder.h"
#include "../support/Bitmaps.h"
#include "TileContrast.h"
#include "base/FileError.h"

using namespace vy::artgen;
namespace fs = std::filesystem;

namespace {

// A world "Cave" of one row of 32 tiles: floor "1" on 14 passable tiles, wall "2" on 14 blocking ones,
// a door "3" on one passable tile, water "4" (animated with "5") on three blocking tiles.
struct CaveFixture {
    vy::test::TempFolder folder;
    fs::path data = fs::path(folder.path()) / "Data";
    fs::path graphics = fs::path(folder.path()) / "Graphics";

    CaveFixture(std::uint8_t floorGrey, std::uint8_t wallGrey) {
        fs::create_directories(data);
        fs::create_directories(graphics);
        write(data / "Cave.bid",
              "1,\"Floor.bmp\"\r\n2,\"Wall.bmp\"\r\n3,\"Door.bmp\"\r\n4,\"Water_A.bmp\"\r\n5,\"Water_B.bmp\"\r\n");
        write(data / "cave.BGX", "11111111111111322222222222222444\r\n");  // the files are spelt in other cases
        write(data / "Cave.bbi", "00000000000000011111111111111111\r\n");
        write(data / "Cave.anm", "45\r\n");
        picture("Floor.bmp", floorGrey);
        picture("Wall.bmp", wallGrey);
        picture("Door.bmp", floorGrey);
        picture("Water_A.bmp", 20);
        picture("Water_B.bmp", 200);
    }
    static void write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void picture(const std::string& name, std::uint8_t grey) const {
        write(graphics / name, vy::test::bmpBytes(4, 4, grey, grey, grey));
    }
    WorldTiles read() const { return readWorld(data, graphics, "Cave"); }
};

const Figure* find(const std::vector<Figure>& figures, const std::string& kind, const std::string& second,
                   const std::string& first = {}) {
    for (const Figure& f : figures)
        if (f.kind == kind && f.second == second && (first.empty() || f.first == first)) return &f;
    return nullptr;
}

}  // namespace

TEST(TileContrast, RatioOfKnownColours) {
    EXPECT_NEAR(contrastRatio(0xFFFFFF, 0x000000), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(0x000000, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(0x777777, 0x777777), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(0x767676, 0xFFFFFF), 4.54, 0.01);
}

TEST(TileContrast, RolesComeFromWhereThePicturesStand) {
    const CaveFixture cave(200, 30);
    const WorldTiles world = cave.read();
    const auto picture = [&](const std::string& file) {
        const auto p = std::find_if(world.pictures.begin(), world.pictures.end(),
                                    [&](const WorldPicture& w) { return w.file == file; });
        EXPECT_NE(p, world.pictures.end()) << file;
        return p == world.pictures.end() ? WorldPicture{} : *p;
    };
    EXPECT_FALSE(picture("Floor.bmp").wall);
    EXPECT_FALSE(picture("Floor.bmp").object);
    EXPECT_TRUE(picture("Wall.bmp").wall);
    EXPECT_TRUE(picture("Door.bmp").object);     // on one tile only
    EXPECT_TRUE(picture("Water_B.bmp").wall);    // shows where its partner stands
    EXPECT_TRUE(picture("Water_B.bmp").object);  // three tiles, like its partner
    EXPECT_EQ(world.colours, 3);                 // the greys 200, 30 and 20 over all five pictures
}

TEST(TileContrast, APairThatFallsShortNamesWorldPicturesAndRatio) {
    const CaveFixture dim(120, 100);
    const std::vector<Figure> figures = contrastFigures(dim.read());
    const Figure* pair = find(figures, "wall/floor", "Floor.bmp", "Wall.bmp");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->world, "Cave");
    EXPECT_FALSE(pair->passes());
    EXPECT_NEAR(pair->ratio, contrastRatio(0x787878, 0x646464), 1e-9);
    // Objects stay out of the wall/floor pairs, but the hero is measured on every floor he can reach.
    EXPECT_EQ(find(figures, "wall/floor", "Door.bmp"), nullptr);
    EXPECT_EQ(find(figures, "wall/floor", "Floor.bmp", "Water_A.bmp"), nullptr);
    EXPECT_NE(find(figures, "hero/floor", "Door.bmp"), nullptr);
    EXPECT_EQ(find(figures, "hero/floor", "Wall.bmp"), nullptr);

    const CaveFixture clear(200, 30);
    for (const Figure& f : contrastFigures(clear.read())) EXPECT_TRUE(f.passes()) << f.first << " / " << f.second;
}

TEST(TileContrast, TheHeroMarkerCountsItsBetterColour) {
    // On a mid grey floor the bright fill is too close, the dark ring stands out.
    const CaveFixture grey(150, 10);
    const std::vector<Figure> figures = contrastFigures(grey.read());
    const Figure* hero = find(figures, "hero/floor", "Floor.bmp");
    ASSERT_NE(hero, nullptr);
    EXPECT_NEAR(hero->ratio, contrastRatio(heroRing, 0x969696), 1e-9);
    EXPECT_TRUE(hero->passes());
}

// A flash inverts the view: a dark pair that reads apart by day may not in a flash, and only the
// worlds played under lightning are measured so.
TEST(TileContrast, AWorldUnderLightningIsMeasuredAgainAsAFlashShowsIt) {
    const auto world = [](const std::string& name) {
        WorldTiles tiles;
        tiles.world = name;
        tiles.pictures = {{"Floor.bmp", false, false, 40, 0x000000}, {"Wall.bmp", true, false, 40, 0x404040}};
        return tiles;
    };
    const std::vector<Figure> storm = contrastFigures(world("vystorm"));
    const Figure* day = find(storm, "wall/floor", "Floor.bmp", "Wall.bmp");
    const Figure* flash = find(storm, "wall/floor flash", "Floor.bmp", "Wall.bmp");
    ASSERT_NE(day, nullptr);
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(day->passes()) << day->ratio;
    EXPECT_FALSE(flash->passes()) << flash->ratio;
    EXPECT_NEAR(flash->ratio, contrastRatio(0xFFFFFF, 0xBFBFBF), 1e-9);
    // The hero marker is inverted with the floor under it.
    const Figure* hero = find(storm, "hero/floor flash", "Floor.bmp");
    ASSERT_NE(hero, nullptr);
    EXPECT_NEAR(
        hero->ratio,
        std::max(contrastRatio(~heroFill & 0xFFFFFFu, 0xFFFFFF), contrastRatio(~heroRing & 0xFFFFFFu, 0xFFFFFF)), 1e-9);

    for (const Figure& f : contrastFigures(world("Cave")))
        EXPECT_EQ(f.kind.find("flash"), std::string::npos) << f.kind << " in a world without lightning";
}

TEST(TileContrast, FaultyWorldFilesAreNamed) {
    {
        const CaveFixture cave(200, 30);
        fs::remove(cave.graphics / "Wall.bmp");
        try {
            cave.read();
            FAIL() << "a missing picture was not reported";
        } catch (const vy::FileError& e) {
            EXPECT_NE(e.file().find("Wall.bmp"), std::string::npos) << e.what();
        }
    }
    {
        const CaveFixture cave(200, 30);
        CaveFixture::write(cave.data / "Cave.bbi", "0000\r\n");
        EXPECT_THROW(cave.read(), vy::FileError);
    }
    {
        const CaveFixture cave(200, 30);
        CaveFixture::write(cave.data / "cave.BGX", "11111111111111322222222222222449\r\n");  // "9" names no picture
        try {
            cave.read();
            FAIL() << "an unknown tile code was not reported";
        } catch (const vy::FileError& e) {
            EXPECT_EQ(e.line(), 1);
            EXPECT_NE(e.problem().find("\"9\""), std::string::npos) << e.what();
        }
    }
}

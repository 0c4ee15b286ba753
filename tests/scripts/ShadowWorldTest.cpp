// The World of Shadows on its shipped data with the real scripts: the Shadow Crystal that ends the
// visit outside, the Lens handed over once on a later visit, the hidden ways the Lens shows, the
// Second Shadow Crystal taken once, and every change restored when the world is entered again.
#include "scripts/ShadowTables.h"
#include "scripts/StoryWalkRig.h"
#include "state/StoryFlags.h"

namespace vy::test {
namespace {

using namespace story;

constexpr int FifthOrb = flags2::FirstGoldOrb + 4;

struct ShadowRig : StoryWalkRig {
    ShadowRig() { state.screenFlashing = Off; }

    // The world as the overworld's door loads it (without its title box), drawn.
    void enterShadows() {
        frm.LoadWorld("Vyshadow.bgx", "VyShadow.bbi", "VyShadow.anm", "VyShadow.exi", "VyShadow.bid", 0, 0, 0, "");
        frm.LoadWorldTables("VyShadow.gab", "VyShadow.gai", "Scripts.aid");
        frm.DrawMap();
    }
    // Stands on a cell and tries to step with one key; forgets what was said before.
    void bump(int x, int y, int fromCell, int key) {
        said.clear();
        walkAgainst(x, y, fromCell, key);
    }
    int held(const std::string& item) const {
        int n = 0;
        for (const Value& v : state.inventory.items()) n += v == Value(item);
        return n;
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& [portrait, text] : said) out.push_back(portrait + ": " + text);
        return out;
    }
    template <std::size_t N>
    static std::vector<std::string> lines(const std::array<shadows::Line, N>& scene) {
        std::vector<std::string> out;
        for (const shadows::Line& line : scene) out.push_back(std::string(line.portrait) + ": " + line.text);
        return out;
    }
    bool onOverworldDoor() const {
        return state.worldName == "VYOVERWORLD" && frm.AtPosition(4, 1, 83) && heroOn(83) &&
               musicPlaying() == "A-Btower.mid";
    }
};

TEST(ShadowWorld, TheCrystalWakesTheGuardianAndTheVisitEndsOutsideEvenWithTheOrbs) {
    for (bool orbs : {false, true}) {
        SCOPED_TRACE(orbs ? "with the five orbs" : "without the orbs");
        ShadowRig rig;
        if (orbs) rig.setFlag2(FifthOrb);
        rig.enterShadows();
        rig.bump(5, 1, 59, Right);

        EXPECT_EQ(rig.state.flags.item(shadow::CrystalTaken), 1);
        EXPECT_EQ(rig.state.flags2.item(flags2::ShadowCrystal), 1);
        EXPECT_EQ(rig.held("SHADOW CRYSTAL"), 1);
        EXPECT_EQ(rig.story({"scene"}), std::vector<std::string>{"scene 8"});
        EXPECT_EQ(rig.lines(), ShadowRig::lines(shadows::CrystalScene));
        EXPECT_TRUE(rig.onOverworldDoor());
        // The Lens waits for the next visit: the scene put the hero outside before its trigger was tested.
        EXPECT_EQ(rig.state.flags.item(shadow::LensHandedOver), 0);
        EXPECT_EQ(rig.state.flags2.item(flags2::CarriesLens), 0);
        EXPECT_EQ(rig.held("THE LENS OF TRUTH"), 0);
    }
}

TEST(ShadowWorld, TheGuardianHandsOverTheLensOnceOnALaterVisitWithTheOrbs) {
    ShadowRig rig;
    rig.setFlag(shadow::CrystalTaken);
    rig.setFlag2(flags2::ShadowCrystal);

    // Without the orbs the crystal's empty place says nothing.
    rig.enterShadows();
    rig.bump(5, 1, 59, Right);
    EXPECT_TRUE(rig.lines().empty());
    EXPECT_TRUE(rig.frm.AtPosition(5, 1, 60)) << "the crystal's place is floor";

    rig.setFlag2(FifthOrb, "1");  // as a loaded game holds it
    rig.bump(5, 1, 59, Right);
    EXPECT_EQ(rig.lines(), ShadowRig::lines(shadows::LensScene));
    EXPECT_EQ(rig.state.flags.item(shadow::LensHandedOver), 1);
    EXPECT_EQ(rig.state.flags2.item(flags2::CarriesLens), 1);
    EXPECT_EQ(rig.held("THE LENS OF TRUTH"), 1);
    EXPECT_EQ(rig.state.worldName, "VYSHADOW") << "the hero stays";

    rig.bump(5, 1, 59, Right);
    rig.enterShadows();
    rig.bump(5, 1, 59, Right);
    EXPECT_TRUE(rig.lines().empty());
    EXPECT_EQ(rig.held("THE LENS OF TRUTH"), 1);
}

TEST(ShadowWorld, TheLensShowsTheHiddenWays) {
    ShadowRig rig;
    rig.setFlag2(flags2::CarriesLens);
    rig.enterShadows();

    // Before the Lens is handed over, the cold hall's east wall holds.
    rig.bump(1, 3, 65, Right);
    EXPECT_TRUE(rig.frm.AtPosition(1, 3, 65));

    rig.setFlag(shadow::LensHandedOver);
    rig.standAt(1, 3, 65);
    rig.answerBoxes(1);
    rig.press('L');
    ASSERT_EQ(rig.state.lensOfTruth, On);
    // The hidden way looks like the wall around it, and only the Lens leaves it without a border.
    EXPECT_EQ(rig.state.cellPictures.text(66), rig.state.cellPictures.text(55));
    EXPECT_TRUE(rig.frm.Map(55).border());
    EXPECT_FALSE(rig.frm.Map(66).border());
    rig.press(Right);
    rig.press(Right);
    EXPECT_TRUE(rig.frm.AtPosition(2, 3, 56)) << "through the wall into the passage beyond";

    // The hall of lying shadows: walls that are ways and floors that are walls. Each looks like a
    // cell that is what it seems, and the Lens tells them apart.
    rig.standAt(3, 3, 57);
    struct Lie {
        int cell;
        int looksLike;
        bool border;
    };
    for (const Lie& lie :
         {Lie{58, 47, false}, Lie{64, 47, false}, Lie{66, 47, false}, Lie{28, 27, true}, Lie{94, 93, true}}) {
        SCOPED_TRACE("cell " + std::to_string(lie.cell));
        EXPECT_EQ(rig.state.cellPictures.text(lie.cell), rig.state.cellPictures.text(lie.looksLike));
        EXPECT_EQ(rig.frm.Map(lie.cell).border(), lie.border);
        EXPECT_NE(rig.frm.Map(lie.looksLike).border(), lie.border);
    }
}

TEST(ShadowWorld, TheSecondCrystalIsTakenOnce) {
    ShadowRig rig;
    rig.setFlag(shadow::LensHandedOver);
    rig.enterShadows();
    rig.bump(5, 2, 60, Right);
    EXPECT_EQ(rig.state.flags2.item(flags2::ShadowSecondCrystal), 1);
    EXPECT_EQ(rig.held("2ND SHADOW CRYSTAL"), 1);
    EXPECT_EQ(rig.story({"scene"}), std::vector<std::string>{"scene 8"});
    EXPECT_EQ(rig.lines(), std::vector<std::string>{"Vy_Ex.bmp: You got the Second Shadow Crystal! GOOD JOB!"});
    EXPECT_EQ(rig.tileAt(5, 2, 6, 6), "30");

    for (bool reentered : {false, true}) {
        if (reentered) rig.enterShadows();
        rig.bump(5, 2, 60, Right);
        EXPECT_TRUE(rig.frm.AtPosition(5, 2, 61)) << "onto the empty place";
        EXPECT_TRUE(rig.story({"scene"}).empty());
        EXPECT_TRUE(rig.lines().empty());
        EXPECT_EQ(rig.held("2ND SHADOW CRYSTAL"), 1);
    }
}

TEST(ShadowWorld, EnteringAgainRestoresEachChangeFromItsOwnFlag) {
    struct Case {
        const char* what;
        int flagsPosition, flags2Position;
        std::vector<TileAt> changed;
    };
    const TileAt crystal{5, 1, 5, 6}, second{5, 2, 6, 6}, hidden{1, 3, 11, 6};
    const std::vector<Case> cases = {
        {"nothing done", 0, 0, {}},
        {"the Shadow Crystal taken", shadow::CrystalTaken, 0, {crystal}},
        {"the Lens handed over", shadow::LensHandedOver, 0, {hidden}},
        {"the Second Shadow Crystal taken", 0, flags2::ShadowSecondCrystal, {second}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShadowRig rig;
        if (c.flagsPosition) rig.setFlag(c.flagsPosition, "1");
        if (c.flags2Position) rig.setFlag2(c.flags2Position, "1");
        rig.enterShadows();
        auto isChanged = [&c](const TileAt& t) {
            return std::any_of(c.changed.begin(), c.changed.end(), [&t](const TileAt& u) {
                return u.xRoom == t.xRoom && u.yRoom == t.yRoom && u.xTile == t.xTile && u.yTile == t.yTile;
            });
        };
        EXPECT_EQ(rig.tileAt(5, 1, 5, 6), isChanged(crystal) ? "30" : "61");
        EXPECT_EQ(rig.tileAt(5, 2, 6, 6), isChanged(second) ? "30" : "71");
        EXPECT_EQ(rig.tileAt(1, 3, 11, 6), isChanged(hidden) ? "10" : "11") << "the picture stays a wall";
    }
}

TEST(ShadowWorld, TheWayOutLeadsToTheOverworldDoor) {
    ShadowRig rig;
    rig.enterShadows();
    EXPECT_TRUE(rig.frm.AtPosition(3, 5, 39)) << "the entry file's start";
    EXPECT_EQ(rig.musicPlaying(), "Shad2rm.mid");
    rig.bump(3, 5, 94, Down);
    EXPECT_TRUE(rig.onOverworldDoor());
    EXPECT_EQ(rig.story({"world"}), std::vector<std::string>{"world VYOVERWORLD"});
}

}  // namespace
}  // namespace vy::test

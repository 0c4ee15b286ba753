// The boss world, played with the player's keys: the sword path past the red beast into the
// sorcerer's hall and the battle, and the rescue ending without the sword.
#include "scripts/WorldsRig.h"

namespace vy::test {
namespace {

using namespace ui::vk;

struct BossRig : WorldsRig {
    explicit BossRig(const Value& redSword) {
        start();
        state.screenFlashing = Off;
        state.flags2.replaceItem(47, redSword);
        enter("VyBoss", "VyFinal");  // the final puzzle's message tables stay in force
    }
    // From the arrival cell 108 along the bottom corridor onto the beast's cell 94.
    void walkToTheBeast() { keys({Left, Left, Left, Up}); }
    std::vector<std::string> portraits() const {
        std::vector<std::string> list;
        for (const Line& line : said) list.push_back(line.first);
        return list;
    }
};

const std::vector<Line> beastSlain = {
    {"Vy_Dragon.bmp", "An Intruder! I shall eat you by will of the sorcerer!"},
    {"Vy_Tarq.bmp", "I don't think so, you idiot. I shall slay YOU!"},
    {"Vy_Dragon.bmp", "Ahhh! NO! THE RED SWORD!!! AHHH!"},
    {"Vy_Tarq.bmp", "DIE!! <Slash!> <Stab!>"},
    {"Vy_Tarq.bmp", "Well, that's over... Now for the sorcerer!"},
};
const std::vector<Line> confrontation = {
    {"Vy_Tarq.bmp", "All right!! Come out and fight me, you coward!! I know you are here!"},
    {"Vy_Evil.bmp",
     "Well, well, if it isn't the fly. You have done well to get this far. But you are very annoying! I think I will "
     "just crush you right now and get it over with!"},
    {"Vy_Tarq.bmp", "Finally, you want to fight!! BRING IT ON!!"},
    {"Vy_Evil.bmp", "Oh, I shall, Tarq-Osmund, I shall!!"},
};

TEST(BossWorld, WithTheRedSwordTheHeroSlaysTheBeastOnceAndMeetsTheSorcerer) {
    BossRig rig(Value("1"));  // as a loaded save holds it
    EXPECT_EQ(rig.frm.MediaPlayer1.fileName(), rig.state.folders.musicPath + "S-Rites.mid");
    rig.walkToTheBeast();
    rig.closeLines(5);
    rig.play();
    EXPECT_EQ(rig.said, beastSlain);
    EXPECT_EQ(rig.state.dragonSlain, On);
    EXPECT_EQ(rig.tile(1, 1, 4, 4), '7');
    EXPECT_EQ(rig.traced("\"event\":\"sequence\"").size(), 1u);

    // Back onto the beast's cell: nothing more happens.
    rig.keys({Down, Up});
    rig.play();
    EXPECT_EQ(rig.state.index, 94);
    EXPECT_EQ(rig.said.size(), beastSlain.size());

    // Up the passage into the lair, past the remains and east into the sorcerer's hall.
    rig.keys({Up, Up, Up, Up, Up, Up, Right, Right, Right, Right, Right, Right});
    rig.closeLines(4);
    rig.play();
    ASSERT_EQ(rig.said.size(), beastSlain.size() + confrontation.size());
    EXPECT_EQ(std::vector<Line>(rig.said.begin() + 5, rig.said.end()), confrontation);
    EXPECT_EQ(rig.state.mapPosX, 2);
    EXPECT_EQ(rig.battle.loads, 1);
    EXPECT_TRUE(rig.frm.unloaded);
    EXPECT_EQ(rig.credits.loads, 0);
    const double stoppedAt = rig.frm.MediaPlayer1.currentPosition();
    rig.play();  // a second more
    EXPECT_EQ(rig.frm.MediaPlayer1.currentPosition(), stoppedAt) << "the music stopped";
}

TEST(BossWorld, WithoutTheSwordHisFriendsSaveHimAndTheGameEndsInTheCredits) {
    BossRig rig(Value("0"));
    rig.walkToTheBeast();
    rig.closeLines(24);
    rig.play();

    const std::vector<std::string> expected = {
        "Vy_Dragon.bmp", "Vy_Tarq.bmp",   "Vy_Dragon.bmp", "Vy_Zuza.bmp",   "Vy_Dragon.bmp", "Vy_Zuza.bmp",
        "Vy_Ex.bmp",     "Vy_Dragon.bmp", "Vy_Vuveda.bmp", "Vy_Ex.bmp",     "Vy_Dragon.bmp", "Vy_Metabble.bmp",
        "Vy_Dragon.bmp", "Vy_Dragon.bmp", "Vy_Tarq.bmp",   "Vy_Vuveda.bmp", "Vy_Zuza.bmp",   "Vy_Tarq.bmp",
        "Vy_Zuza.bmp",   "Vy_Vuveda.bmp", "Vy_Zuza.bmp",   "Vy_ex.bmp",     "Vy_Ex.bmp",     "Vy_Ex.bmp"};
    EXPECT_EQ(rig.portraits(), expected);
    ASSERT_EQ(rig.said.size(), 24u);
    EXPECT_EQ(rig.said[1].second,
              "AAAH! The RED BEAST! I knew I was forgetting something! I do not have the red sword!");
    EXPECT_EQ(rig.said[23].second, "But that, as they say, is another story...");

    // Zuza, Vuveda and her hole, the beast's remains; the view black; the credits instead of the battle.
    EXPECT_EQ(rig.tile(1, 1, 2, 2), '2');
    EXPECT_EQ(rig.tile(1, 1, 2, 8), '4');
    for (auto [x, y] : {std::pair{3, 8}, std::pair{2, 9}, std::pair{3, 9}}) EXPECT_EQ(rig.tile(1, 1, x, y), '0');
    EXPECT_EQ(rig.tile(1, 1, 4, 4), '7');
    EXPECT_FALSE(rig.frm.imgHero.visible());
    EXPECT_TRUE(rig.frm.Shape1.visible());
    EXPECT_EQ(rig.frm.Shape1.drawMode(), ui::DrawMode::Blackness);
    EXPECT_EQ(rig.frm.MediaPlayer1.fileName(), rig.state.folders.musicPath + "Shad2rm.mid");
    EXPECT_EQ(rig.credits.loads, 1);
    EXPECT_TRUE(rig.frm.unloaded);
    EXPECT_EQ(rig.battle.loads, 0);
    EXPECT_EQ(rig.state.dragonSlain, Off);
}

}  // namespace
}  // namespace vy::test

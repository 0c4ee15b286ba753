#pragma once
// The story's cut-scenes, by number, as steps the game window plays (see engine/CutScene.h). Scenes
// 1 to 5, 7 and 20 belong to the overworld, 13 and 14 to Zuza's cage, 11 to the laser shot of the
// boss world; the rest are a jingle each for the worlds that call them.
#include <array>

#include "engine/CutScene.h"
#include "scripts/OverworldTables.h"

namespace vy::cutscenes {

using namespace scene;

// The sorcerer's trap in room (6, 7): the way back closes and he speaks while the screen flickers.
inline constexpr std::array curse{
    changes(overworld::trapWalls),
    draw(),
    playThrough("ohno.mid"),
    music("Scare.mid"),
    say("Vy_Tarq.bmp", "This is not good."),
    music("S-Evil.mid"),
    letEventsRun(),
    flashing(true),
    waitForPiece(4.0),
    say("Vy_Tarq.bmp", "Oh No! What's happening?!"),
    say("Vy_Evil.bmp",
        "Ah ha, Tarq-Osmund Ostrevain! It is I, the one who has imprisoned you in the empty demention! You cannot "
        "escape my curse that easilly!"),
    say("Vy_Tarq.bmp",
        "It's YOU! THE EVIL SORCERER! Where have you trapped me? What am I doing here? Get me out of here and fight "
        "like a man!"),
    say("Vy_Evil.bmp",
        "Aha, Tarq, It is not I that has entrapped you now. You have done it to yourself. You took a wrong turn in "
        "that world of darkness, and you have ended up here."),
    say("Vy_Evil.bmp",
        "You see, I knew you would try to escape from that world. I put you there simply to buy time, So I could do "
        "my work without being bothered by you."),
    say("Vy_Evil.bmp", "But now, it seems that you are trapped for eternity! HAHAHAHA! YOU WILL NEVER DEFEAT ME!!"),
    say("Vy_Tarq.bmp", "I will remember you! I am coming to defeat you! I WILL ESCAPE FROM THIS PLACE!"),
    say("Vy_Black.bmp", "We shall see... Tarq-Osmund... We shall see..."),
    flashing(false),
    music("Dq2world2.mid"),
};

// The leaf opens the east side of room (8, 8); the entry rules are not asked again for this drawing.
inline constexpr std::array leafOpensTheWall{changes(overworld::eastSide), drawQuietly(), jingle("OhNo.mid")};

// The straight run's reward: the west edge of room (8, 3) opens.
inline constexpr std::array straightRunReward{changes(overworld::straightRunDoors), draw(), jingle("Z4Clear.mid")};

// The laser frees Vuveda.
inline constexpr std::array vuvedaRescue{
    laser(1, true),
    changes(overworld::vuvedaLaserFires),
    draw(),
    jingle("TEV.wav"),
    laser(1, false),
    changes(overworld::vuvedaCageOpens),
    draw(),
    jingle("Ray_Theme.mid"),
    say("Vy_Ex.bmp", "You rescued Vuveda!"),
};

// The laser of room (7, 2) without the Bend Block: it misses Zuza's cage.
inline constexpr std::array laserMisses{
    laser(2, true),
    changes(overworld::zuzaLaserFires),
    draw(),
    jingle("TEV.wav"),
    changes(overworld::zuzaLaserMisses),
    say("Vy_Tarq.bmp", "What? It missed?"),
    laser(2, false),
    draw(),
};

// With the Bend Block the laser turns and opens Zuza's cage.
inline constexpr std::array zuzaRescue{
    laser(3, true),
    laser(4, true),
    changes(overworld::zuzaLaserFires),
    draw(),
    jingle("TEV.wav"),
    changes(overworld::zuzaFree),
    laser(3, false),
    laser(4, false),
    draw(),
    jingle("Dw_ThemeStart.mid"),
    say("Vy_Ex.bmp", "You Rescued Zuza!"),
};

// The skull's path opens with the screen flickering.
inline constexpr std::array pathOpens{flashing(true), jingle("A-Tune2.mid"), flashing(false)};

inline constexpr std::array switchTune{jingle("A-Tune1.mid")};
inline constexpr std::array openingTune{jingle("Openin.mid")};
inline constexpr std::array socketTune{jingle("A-Tune1.mid")};
inline constexpr std::array stageClearTune{jingle("S-Clear.mid")};
inline constexpr std::array pickTune{jingle("Pick.mid")};
inline constexpr std::array secondTune{jingle("A-Tune2.mid")};
inline constexpr std::array laserShot{jingle("TEV.wav")};
inline constexpr std::array clearTune{jingle("Z4Clear.mid")};

// clang-format off
inline constexpr std::array table{
    //       number  steps
    CutScene{1,      curse},
    CutScene{2,      leafOpensTheWall},
    CutScene{3,      switchTune},          // the switch of room (9, 3)
    CutScene{4,      straightRunReward},
    CutScene{5,      vuvedaRescue},
    CutScene{6,      openingTune},
    CutScene{7,      socketTune},          // a crystal fits its socket or eye
    CutScene{8,      stageClearTune},
    CutScene{9,      pickTune},
    CutScene{10,     secondTune},
    CutScene{11,     laserShot},           // the blow that slays the red beast
    CutScene{12,     clearTune},
    CutScene{13,     laserMisses},
    CutScene{14,     zuzaRescue},
    CutScene{20,     pathOpens},
};
// clang-format on

}  // namespace vy::cutscenes

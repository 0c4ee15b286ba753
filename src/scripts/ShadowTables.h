#pragma once
// The World of Shadows as data, for its script and the validator: the tiles the story changes, the
// places its triggers watch, the way back to the overworld and the Guardian's two conversations.
#include <array>

#include "scripts/TileChange.h"

namespace vy::shadows {

struct Line {
    const char* portrait;
    const char* text;
};

// The cell each trigger watches (the hero walks against it).
inline constexpr Place CrystalSpot{5, 1, 60};        // the Shadow Crystal, and later the Lens
inline constexpr Place SecondCrystalSpot{5, 2, 61};  // the Second Shadow Crystal in its shrine
inline constexpr Place ExitSpot{3, 5, 105};          // the silver ring of the entrance hall

// Tile changes of the story.
// clang-format off
inline constexpr TileChange CrystalCleared      {5, 1,     5, 6,  "3", WallChange::Floor};  // the crystal's place turns to floor
inline constexpr TileChange SecondCrystalCleared{5, 2,     6, 6,  "3", WallChange::Floor};  // likewise in the shrine
inline constexpr TileChange HiddenWayOpen       {1, 3,     11, 6, "",  WallChange::Floor};  // the east wall of the cold hall lets the hero through, looking as it did
// clang-format on

// Where both ways out put the hero: the door of overworld room (4, 1).
inline constexpr Place OverworldDoor{4, 1, 83};
inline constexpr const char* OverworldMusic = "A-Btower.mid";

// Taking the Shadow Crystal wakes the Guardian, who sends the hero away for the five gold orbs.
inline constexpr std::array CrystalScene{
    Line{"Vy_Ex.bmp", "You got the Shadow Crystal! GOOD JOB!"},
    Line{"Vy_Tarq.bmp",
         "YES!! I have all 8 crystals! ... But something doesn't feel right... There must be a catch..."},
    Line{"Vy_Black.bmp",
         "I am the Guardian of the Lens of Truth. Whoooooo! Scary! Who dares desturb my precious sleep??"},
    Line{"Vy_Tarq.bmp", "Ha? WHO SAID THAT!?"},
    Line{"Vy_Metabble.bmp", "It's me!! I said it!"},
    Line{"Vy_Tarq.bmp", "You? What are you?"},
    Line{"Vy_Metabble.bmp", "I just told you! I AM THE GUARDIAN OF THE LENS OF TRUTH!!"},
    Line{"Vy_Tarq.bmp", "Ok... What do you want?"},
    Line{"Vy_Metabble.bmp",
         "Nothing. I'm just here to tell you- You need the 5 gold orbs from all over the world to get the lens of "
         "truth."},
    Line{"Vy_Tarq.bmp", "Um... I don't want the lens of truth! I have the 8 crystals, I'm out of here!"},
    Line{"Vy_Metabble.bmp", "Aww! Come back! If you change your mind, bring the 5 orbs here and the Lens will appear."},
    Line{"Vy_Tarq.bmp", "I'll remember that, but I doubt that I'll need it. Goodbye!"},
    Line{"Vy_Metabble.bmp", "In that case, I'll take you outside!"},
};

// With the five orbs, on a later visit, the Guardian hands over the Lens.
inline constexpr std::array LensScene{
    Line{"Vy_Metabble.bmp", "Excellent!!! You've gotten all the orbs! Now I can unlock the Lens of Truth for you!!"},
    Line{"Vy_Ex.bmp", "YOU'VE GOTTEN THE LENS OF TRUTH!"},
    Line{"Vy_Tarq.bmp", "Awesome! Now... What does this lens do?"},
    Line{"Vy_Metabble.bmp", "It guids you through the darkness. It shows you what is a wall and what is not."},
    Line{"Vy_Metabble.bmp",
         "An unfortunate side effect is that it will make your normal vision distorted, which can get annoying."},
    Line{"Vy_Metabble.bmp", "You may enable or disable it by pressing L."},
    Line{"Vy_Tarq.bmp", "Wow! Thank you so much! With this, I can easially get the last 8 orbs and get out of here!"},
    Line{"Vy_Metabble.bmp", "Oh well, now I guess I will disappear for a few more centuries. Good luck!"},
};

inline constexpr Line SecondCrystalLine{"Vy_Ex.bmp", "You got the Second Shadow Crystal! GOOD JOB!"};

}  // namespace vy::shadows

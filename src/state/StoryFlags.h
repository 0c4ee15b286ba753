#pragma once
// The positions of the story lists, by what they mean when they hold 1, for every world's script,
// the game window and the tools. The lists themselves stay 1-based lists of values
// (GameState::flags and ::flags2). A position that several worlds share is named once, where the
// world that sets it is; each world's own positions have a block of their own.
namespace vy::story {

// Positions of Flags.
namespace flags {
constexpr int TrapSprung = 1;       // the exit walls of room (6, 7) stand
constexpr int LeafTaken = 2;        // the Lone Tree Leaf has been taken
constexpr int EastSideOpen = 3;     // the leaf has opened the east side of room (8, 8)
constexpr int SwitchPressed = 4;    // the switch of room (9, 3)
constexpr int StraightRunDone = 5;  // the straight run north is done
constexpr int VuvedaRescued = 6;
constexpr int WaterTokenTaken = 7;        // and with it the Electricity entrance is open
constexpr int WaterSocket = 15;           // socket "T" holds the Water Crystal
constexpr int WireAConnected = 18;        // in room (5, 1) of the World of Electricity
constexpr int ElectricCrystalTaken = 28;  // in the World of Electricity
constexpr int ElectricSocket = 29;        // socket "W"
constexpr int PassageAOpen = 30;          // room (10, 1)
constexpr int GateOfTwoOpen = 31;         // the overworld's music changes with it
constexpr int WallKeyFound = 32;
constexpr int PassageDOpen = 33;     // room (10, 1)
constexpr int PassageEOpen = 34;     // room (10, 1), opened with the Wall Key
constexpr int IceCrystalTaken = 42;  // in the World of Ice
constexpr int IceSocket = 43;        // socket "["
constexpr int BendBlockTaken = 44;
constexpr int BendBlockSetIn = 45;  // into the laser path of room (7, 2)
constexpr int LavaTokenHalfAFound = 46;
constexpr int ZuzaFreed = 52;            // his cage is open
constexpr int ZuzaGreeted = 53;          // his first conversation is done
constexpr int FireSocket = 55;           // socket "]"
constexpr int SproutWatered = 62;        // and with it the Sky entrance is open
constexpr int SkySocket = 63;            // socket "^"
constexpr int PicturePuzzleSolved = 64;  // room (5, 10)
constexpr int DeadSocket = 70;           // socket "_"
constexpr int PassageCOpen = 71;         // room (10, 1)
constexpr int StormSocket = 77;          // socket backquote
constexpr int PassageBOpen = 78;         // room (10, 1)
constexpr int ShadowSocket = 80;         // socket "c"
constexpr int GateOfEightOpen = 81;      // and the first gold orb is shown
constexpr int LensHandedOver = 82;       // by the World of Shadows: every second crystal can be reached
constexpr int LostEyeFilled = 83;        // the skull's eye at (2, 2, 4, 5)
constexpr int TurboEyeFilled = 84;       // the skull's eye at (2, 2, 6, 5)
constexpr int SkullPathOpen = 85;        // the path below the skull
}  // namespace flags

// Positions of Flags2: what the hero carries or has done.
namespace flags2 {
constexpr int CarriesLeaf = 1;
constexpr int CarriesWaterToken = 2;
constexpr int WaterCrystal = 6;
constexpr int CarriesLavaTokenHalfA = 7;
constexpr int CarriesLavaTokenHalfB = 12;
constexpr int ElectricCrystal = 13;
constexpr int CarriesWallKey = 14;
constexpr int CarriesBendBlock = 17;
constexpr int IceCrystal = 18;
constexpr int FireCrystal = 19;    // and Zuza has moved to the vine
constexpr int ZuzaSealGiven = 20;  // Zuza is free; the volcano may be entered
constexpr int SkyCrystal = 23;
constexpr int LookingGlassGiven = 24;  // Zuza asks for the Magic Water
constexpr int MagicWater = 25;
constexpr int DeathCrystal = 28;
constexpr int StormCrystal = 29;
constexpr int ShadowCrystal = 30;
constexpr int FirstGoldOrb = 31;  // gold orbs 1 to 5 are 31 to 35
constexpr int GoldOrb1 = 31;
constexpr int GoldOrb2 = 32;
constexpr int GoldOrb3 = 33;
constexpr int GoldOrb4 = 34;
constexpr int GoldOrb5 = 35;
constexpr int FirstSecondCrystal = 37;  // the second crystals of Water, Electricity, Ice, Fire,
constexpr int LastSecondCrystal = 44;   // the Sky, the Dead, Storms and Shadows: 37 to 44
constexpr int WaterSecondCrystal = 37;
constexpr int ElectricSecondCrystal = 38;
constexpr int IceSecondCrystal = 39;
constexpr int FireSecondCrystal = 40;
constexpr int SkySecondCrystal = 41;
constexpr int DeadSecondCrystal = 42;
constexpr int StormSecondCrystal = 43;
constexpr int ShadowSecondCrystal = 44;
constexpr int CarriesLens = 36;  // the Lens of Truth, which the L key turns on and off
constexpr int LostCrystal = 45;
constexpr int TurboCrystal = 46;
constexpr int RedSword = 47;
}  // namespace flags2

// Each themed world's own positions, one block per world (the shared ones stay above).

// The World of Water.
namespace water {
// Flags.
constexpr int BlackKeyTaken = 8;  // stored as the text "1"
constexpr int DoorOpened = 9;     // the black door of room (4, 5); stored as the text "1"
constexpr int FirstObjectTaken = 10;
constexpr int FirstRiverFilled = 11;  // room (3, 5)
constexpr int SecondObjectTaken = 12;
constexpr int SecondRiverFilled = 13;  // room (3, 1)
constexpr int CrystalTaken = 14;
constexpr int MagicWaterFound = 61;  // set with the Magic Water; nothing reads it
// Flags2.
constexpr int CarriesBlackKey = 3;
constexpr int CarriesFirstObject = 4;
constexpr int CarriesSecondObject = 5;
constexpr int SecondCrystal = flags2::FirstSecondCrystal;
}  // namespace water

// The World of Electricity.
namespace electric {
// Flags.
constexpr int StoreRoomOpen = 16;  // by the floor switch of room (5, 2)
constexpr int WireATaken = 17;
constexpr int WireBTaken = 19;
constexpr int WireBConnected = 20;  // the line from room (3, 2) to room (3, 1)
constexpr int GateSwitchUsed = 21;  // the floor switch of room (2, 4)
constexpr int BlueKeyTaken = 22;
constexpr int BlueDoorOpened = 23;  // room (4, 3)
constexpr int WireCTaken = 24;
constexpr int WireCConnected = 25;  // and with it the teleporter of room (3, 4) works
constexpr int LavaTokenGuard = 26;  // tested with the Lava Token half; nothing sets it
constexpr int LineKicked = 27;      // the junction box of room (3, 5) works
// Flags2.
constexpr int CarriesWireA = 8;
constexpr int CarriesWireB = 9;
constexpr int CarriesBlueKey = 10;
constexpr int CarriesWireC = 11;
constexpr int SecondCrystal = flags2::FirstSecondCrystal + 1;
}  // namespace electric

// The World of Ice.
namespace ice {
// Flags.
constexpr int HotObjectATaken = 35;
constexpr int FirstCubeMelted = 36;  // room (4, 5)
constexpr int HotObjectBTaken = 37;
constexpr int SecondCubeMelted = 38;  // room (5, 2)
constexpr int DoorwayOpen = 39;       // between rooms (5, 3) and (5, 4)
constexpr int SwitchUsed = 40;        // room (5, 2); it opens the gate of room (4, 2)
constexpr int CrystalRevealed = 41;   // the Ice Crystal stands in room (5, 1)
constexpr int CrystalTaken = flags::IceCrystalTaken;
// Flags2.
constexpr int CarriesHotObjectA = 15;  // stays 1 once the cube has melted
constexpr int CarriesHotObjectB = 16;
constexpr int Crystal = flags2::IceCrystal;
constexpr int SecondCrystal = flags2::FirstSecondCrystal + 2;
}  // namespace ice

// The World of Fire.
namespace fire {
// Flags: each curtain of fire put out for good, and the crystal taken.
constexpr int FirstCurtainOut = 47;   // room (1, 3)
constexpr int SecondCurtainOut = 48;  // room (2, 4), by the lever of room (1, 1)
constexpr int ThirdCurtainOut = 49;   // room (4, 1), by the lever of room (4, 2)
constexpr int FourthCurtainOut = 50;  // room (5, 2), before the shrine
constexpr int CrystalTaken = 51;
// Flags2.
constexpr int Crystal = flags2::FireCrystal;
constexpr int SecondCrystal = flags2::FirstSecondCrystal + 3;
}  // namespace fire

// The World of the Sky. The flames and crystal are positions of Flags, what the hero carries of Flags2.
namespace sky {
constexpr int FlameOneTaken = 56;
constexpr int FlameTwoTaken = 57;
constexpr int FlameOneSet = 58;      // into its socket in the temple, room (1, 2)
constexpr int FlameTwoSet = 59;      // likewise
constexpr int CrystalTaken = 60;     // the Sky Crystal's pedestal is bare
constexpr int CarriesFlameOne = 21;  // Flags2; stays 1 once the flame is set
constexpr int CarriesFlameTwo = 22;  // Flags2
constexpr int SecondCrystal = 41;    // Flags2: the Second Sky Crystal
}  // namespace sky

// The World of the Dead. Skulls, floor plates and the crystal are positions of Flags, what the hero
// carries of Flags2.
namespace dead {
constexpr int BlueSkullExploded = 65;  // room (5, 2)
constexpr int BluePlateUsed = 66;      // room (5, 2): the west passage of room (3, 2) is open
constexpr int RedSkullExploded = 67;   // room (2, 4)
constexpr int RedPlateUsed = 68;       // room (2, 5): the east passage of room (3, 5) is open
constexpr int CrystalTaken = 69;
constexpr int CarriesBlueTooth = 26;  // Flags2; stays 1 once the skull has exploded
constexpr int CarriesRedTooth = 27;   // Flags2
constexpr int SecondCrystal = 42;     // Flags2: the Second Death Crystal
}  // namespace dead

// The World of Storms.
namespace storm {
// Positions of Flags: each floor plate pressed, and the crystal taken.
constexpr int FirstPlate = 72;    // room (1, 3)
constexpr int SecondPlate = 73;   // room (2, 1)
constexpr int ThirdPlate = 74;    // room (3, 3)
constexpr int FourthPlate = 75;   // room (3, 2)
constexpr int CrystalTaken = 76;  // the Storm Crystal's tile is cleared
// Positions of Flags2.
constexpr int SecondCrystal = flags2::FirstSecondCrystal + 6;  // the hero has the Second Storm Crystal
}  // namespace storm

// The World of Shadows. The Lens's flag is read by every themed world: it opens the way to each
// world's second crystal.
namespace shadow {
// Positions of Flags.
constexpr int CrystalTaken = 79;    // the Shadow Crystal's tile is cleared
constexpr int LensHandedOver = 82;  // the Guardian has given the Lens of Truth
}  // namespace shadow

// The lost levels.
namespace lost {}  // namespace lost

}  // namespace vy::story

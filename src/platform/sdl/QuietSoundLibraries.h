#pragma once
// The synthesizer and the sound system write their own notes and warnings to the terminal (a missing
// sound card, an unused SoundFont preset); the game says what matters in its own words instead.

namespace vy::platform {

// Keeps the synthesizer's and ALSA's messages off the terminal from now on.
void quietSoundLibraries();

}  // namespace vy::platform

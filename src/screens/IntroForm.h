#pragma once
// IntroForm: the intro. The team's logo over an intro sound, then a line of story text over a second
// piece, then the title menu. Its load also decides, once per run, whether debug mode is on: the
// data folder's "Debugpath.dbg" names a media file, and a duration of exactly the unlock duration
// turns debug mode on (other texts, a longer intro and a "Skip" button).
#include <cstdint>
#include <string>

#include "audio/MediaPlayer.h"
#include "engine/Game.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace vy {

class IntroForm : public ui::Form {
public:
    // unlockDuration: seconds the debug media must last, from the player's settings.
    IntroForm(Game& game, double unlockDuration);

    // --- Controls, in z-order. ---
    ui::ImageCell Image1;  // the logo, hidden until a tenth of the intro sound has played
    ui::Label Label1;      // the story text
    ui::Button Command1;   // "Skip", debug mode only
    ui::Timer Timer1;      // 50 ms, drives the intro
    audio::MediaPlayer MediaPlayer1;

    // --- Fields of the window. ---
    std::int16_t PicturePending = Off;  // the logo has yet to be shown
    std::int16_t IntroTicks = 0;

    void onLoad() override;

private:
    double unlockDuration_;
    void tick();
    void handOverToTitle();
    // The media file named by "Debugpath.dbg", or nothing when the file is missing or unreadable.
    std::string debugMediaPath() const;

    Game& game_;
};

}  // namespace vy

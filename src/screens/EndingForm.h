#pragma once
// EndingForm: the ending screen after a won battle. Three centred lines over a picture of the hero show
// the title and then, a page every 8 seconds, the credits; after the last page the program ends.
// It takes no keys and no clicks, so the roll cannot be skipped.
#include <cstdint>

#include "audio/MediaPlayer.h"
#include "engine/Game.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace vy {

class EndingForm : public ui::Form {
public:
    explicit EndingForm(Game& game);

    // --- Controls, in z-order. ---
    ui::ImageCell Image1;  // the hero giving a thumbs-up
    ui::Label Label1;      // top line
    ui::Label Label2;      // middle line
    ui::Label Label3;      // bottom line
    ui::Timer Timer1;      // 8000 ms: turns the pages
    audio::MediaPlayer MediaPlayer1;

    // --- Fields of the window. ---
    std::int16_t CreditsPage = 0;  // pages turned so far

    void onLoad() override;

private:
    void nextPage();

    Game& game_;
};

}  // namespace vy

#pragma once
// CreditsForm: the small credits window, the last screen of a run that reaches it (from the title menu's
// "About Veyrune" or the rescue ending). Its only button, "End", ends the program.
#include "audio/MediaPlayer.h"
#include "engine/Game.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace vy {

class CreditsForm : public ui::Form {
public:
    explicit CreditsForm(Game& game);

    // --- Controls, in z-order. ---
    ui::Label Label1;         // the game's name and subtitle
    ui::Label Label4;         // the version
    ui::Label Label2;         // created by
    ui::Label Label3;         // concept by
    ui::Label Label5;         // music by
    ui::PictureBox Picture1;  // the hero's portrait
    ui::Label Label6;         // thanks
    ui::Label Label7;         // where to write
    ui::Button Command1;      // "End"
    audio::MediaPlayer MediaPlayer1;

    void onLoad() override;

private:
    Game& game_;
};

}  // namespace vy

#pragma once
// The dialogue window ("FrmTransmission" in traces and scripts): a portrait on the left and the message on the right in
// large green letters, paged two lines at a time with Down or Space; a flashing arrow says that more text follows. Ctrl
// closes it at once. Opened only through ShowTransmission, modally.
#include "engine/Game.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace vy {

class TransmissionForm : public ui::Form {
public:
    explicit TransmissionForm(Game& game);

    // --- Controls, in z-order. ---
    ui::PictureBox Who;       // the portrait
    ui::PictureBox Picture1;  // the text box; clips What
    ui::Label What;           // the message, inside Picture1
    ui::ImageCell Image1;     // the "more" arrow
    ui::ImageCell Image2;     // the dark frame
    ui::ImageCell Image3;     // the bright frame
    ui::Timer Timer1;         // page test, 1 ms
    ui::Timer ArrowFlash;     // 150 ms

    // --- State of the window, kept between openings. ---
    bool AtEnd = false;
    bool KeyHeld = false;

    // How far one page key moves the text: two lines of 46 pixels.
    static constexpr int PageStep = 92;

    void onLoad() override;
    void onKeyDown(int keyCode, int shift) override;
    void onKeyUp(int keyCode, int shift) override;

private:
    void pageTest();
    void arrowFlash();
    void close();

    Game& game_;
};

}  // namespace vy

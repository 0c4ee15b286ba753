/*
 * Pages a text that may be taller than its box by moving the label up inside it. onLoad resets the
 * layout and takes the text from the game state; Timer1 then keeps comparing the bottoms of text
 * and box to set AtEnd and the arrow, which ArrowFlash switches between two pictures. The key
 * handlers page or close.
 */
#include "windows/TransmissionForm.h"

#include "engine/FrmGame.h"
#include "ui/Application.h"
#include "ui/VirtualKeys.h"

namespace vy {

TransmissionForm::TransmissionForm(Game& game)
    : ui::Form(game.app, "FrmTransmission"),
      Who(*this, "Who"),
      Picture1(*this, "Picture1"),
      What(*this, "What", &Picture1),
      Image1(*this, "Image1"),
      Image2(*this, "Image2"),
      Image3(*this, "Image3"),
      Timer1(*this, "Timer1", 1, true),
      ArrowFlash(*this, "ArrowFlash", 150, true),
      game_(game) {
    caption = "Transmission";
    width = 489;
    height = 124;
    border = ui::Border::None;
    showInTaskbar = false;
    keyPreview = true;
    backColour = ui::rgb(0, 0, 0);

    Who.move(8, 8, 100, 100);
    Who.setBackColour(ui::rgb(0, 0, 0));
    Picture1.move(112, 8, 369, 100);
    Picture1.setBackColour(ui::rgb(0, 0, 0));

    What.move(0, 0, 307, 46);
    What.setForeColour(ui::rgb(0, 255, 0));
    What.setBackColour(ui::rgb(0, 0, 0));
    What.setFont({"Calisto MT", 30, false});
    What.setWordWrap(true);
    What.setAutoSize(true);

    Image1.move(272, 112, 19, 12);
    Image1.setVisible(false);
    Image2.move(136, 112, 19, 12);
    Image3.move(184, 112, 19, 12);
    Image3.setVisible(false);

    Timer1.onTick = [this] { pageTest(); };
    ArrowFlash.onTick = [this] { arrowFlash(); };
}

void TransmissionForm::onLoad() {
    // The window starts as designed on every opening: text at the top, arrow hidden.
    const std::string& graphics = game_.state.folders.graphicsPath;
    if (!Image2.picture()) Image2.setPicture(app().pictures().load(graphics + "Vy_ArrowOff.bmp"));
    if (!Image3.picture()) Image3.setPicture(app().pictures().load(graphics + "Vy_ArrowOn.bmp"));
    What.move(0, 0, 307, 46);
    Image1.setVisible(false);
    Image1.setPicture(nullptr);
    Timer1.setEnabled(true);
    ArrowFlash.setEnabled(true);

    What.setCaption(game_.state.transmissionText);
    KeyHeld = false;
}

void TransmissionForm::pageTest() {
    const float textBottom = static_cast<float>(What.top() + What.height());
    const float boxBottom = static_cast<float>(Picture1.top() + Picture1.height());
    // The box's bottom is 8 + 100 = 108. A text 138 high reaches past it, so the arrow shows; one
    // page on, its bottom is 138 - 92 = 46 and AtEnd is set.
    if (boxBottom > textBottom) {
        Image1.setVisible(false);
        AtEnd = true;
    } else {
        Image1.setVisible(true);
    }
}

void TransmissionForm::arrowFlash() {
    if (Image1.picture() == Image3.picture())
        Image1.setPicture(Image2.picture());
    else
        Image1.setPicture(Image3.picture());
}

void TransmissionForm::onKeyDown(int keyCode, int shift) {
    (void)shift;
    if (!KeyHeld && (keyCode == ui::vk::Down || keyCode == ui::vk::Space)) {
        What.setTop(What.top() - PageStep);
        // AtEnd still holds the result from before this move, so the key that brings up the last
        // page does not close the window; the next one does.
        if (AtEnd) close();
    }
    if (keyCode == ui::vk::Ctrl && loaded()) close();
    // Set by every key, so a held key that repeats turns no further pages until a key is released.
    KeyHeld = true;
}

void TransmissionForm::onKeyUp(int keyCode, int shift) {
    (void)keyCode;
    (void)shift;
    KeyHeld = false;
}

void TransmissionForm::close() {
    // ShowTransmission restores the game window only when something throws; on a normal close it
    // happens here.
    if (game_.frmGame) {
        game_.frmGame->StartAnimation();
        game_.frmGame->setEnabled(true);
    }
    unload();
    // onLoad does not clear this; left set, it would let the first page key close a longer text at
    // the next opening.
    AtEnd = false;
}

}  // namespace vy

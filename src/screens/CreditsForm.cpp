/*
 * Lays out a fixed-size window of coloured text on black around a portrait, with one button that
 * ends the program. The constructor places the controls and wires the button; the picture and the
 * music wait for onLoad, which takes their folders from the game's state.
 */
#include "screens/CreditsForm.h"

namespace vy {

namespace {
enum class Fill { Black, Transparent };

// Shared look of the window's labels: wrapped text over a black back colour, which is set even for
// a transparent label. Alignment and font are left alone, so a label that needs others sets them
// after this call.
void setUpLabel(ui::Label& label, const char* caption, int left, int top, int width, int height, ui::Pixel colour,
                Fill fill) {
    label.move(left, top, width, height);
    label.setForeColour(colour);
    label.setBackColour(ui::rgb(0, 0, 0));
    label.setTransparent(fill == Fill::Transparent);
    label.setWordWrap(true);
    label.setCaption(caption);
}
}  // namespace

// The base class is built first, so it takes the app from the parameter: game_ is not set yet.
// Members are then built in the order the class declares them, whatever the order of this list.
CreditsForm::CreditsForm(Game& game)
    : ui::Form(game.app, "Form3"),
      Label1(*this, "Label1"),
      Label4(*this, "Label4"),
      Label2(*this, "Label2"),
      Label3(*this, "Label3"),
      Label5(*this, "Label5"),
      Picture1(*this, "Picture1"),
      Label6(*this, "Label6"),
      Label7(*this, "Label7"),
      Command1(*this, "Command1"),
      MediaPlayer1(*this),
      game_(game) {
    caption = "Veyrune 2.5: The Credits";
    width = 341;
    height = 233;
    border = ui::Border::Fixed;
    backColour = ui::rgb(0, 0, 0);

    using ui::rgb;
    setUpLabel(Label1, "Veyrune 2.5: The Empty Dimension", 0, 8, 345, 65, rgb(255, 0, 0), Fill::Black);
    Label1.setAlignment(ui::Alignment::Centre);
    Label1.setFont({"Lucida Console", 15.75, false});
    // This box (rows 40 to 57) lies within the height of the title's (8 to 73) and overlaps it, so
    // it is transparent rather than filled with black.
    setUpLabel(Label4, "v1.51, final version", 232, 40, 121, 17, rgb(255, 0, 0), Fill::Transparent);
    // Centred in its box, the version stands clear of the title's second line, which ends just left of it.
    Label4.setAlignment(ui::Alignment::Centre);
    setUpLabel(Label2, "Created by: The Veyrune team", 0, 80, 177, 17, rgb(255, 0, 0), Fill::Black);
    setUpLabel(Label3, "Concept by: The Veyrune team", 184, 80, 185, 17, rgb(0, 255, 0), Fill::Black);
    setUpLabel(Label5, "Music By: The Veyrune team", 0, 104, 105, 73, rgb(255, 255, 0), Fill::Black);
    Picture1.move(112, 104, 105, 97);
    setUpLabel(Label6, "Very Special thanks to: everyone who plays Veyrune", 224, 104, 113, 73, rgb(0, 255, 255),
               Fill::Black);
    setUpLabel(Label7, "If your name should be here, but is not, please contact me at our issue tracker", 0, 200, 265,
               25, rgb(255, 255, 0), Fill::Transparent);
    Label7.setAlignment(ui::Alignment::Centre);

    // The button ends exactly at the form's lower edge: 192 + 41 = 233.
    Command1.move(264, 192, 73, 41);
    Command1.setCaption("End");
    Command1.onClick = [this] {
        unload();
        app().endProgram();
    };
}

void CreditsForm::onLoad() {
    // Folder and file name are joined as they are, so the folder strings must already end in a
    // separator.
    Picture1.setPicture(app().pictures().load(game_.state.folders.graphicsPath + "Vy_Tarq.bmp"));
    MediaPlayer1.setPlayCount(0);  // the window stays until the player ends the program
    MediaPlayer1.setFileName(game_.state.folders.musicPath + "TheDarkOrchestra.mid");
}

}  // namespace vy

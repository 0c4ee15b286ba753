/*
 * Runs the closing credits: three centred lines of text over a full-window picture, with music.
 * onLoad puts up the title page and sets the page counter to 0; from then on each tick of the
 * timer calls nextPage, which takes the next row of a fixed table and changes the three labels. A
 * row may leave a line as it was, so what is on screen depends on the rows before it as well as
 * the current one.
 */
#include "screens/EndingForm.h"

#include <array>
#include <optional>
#include <string>

namespace vy {

namespace {
// One page of the roll; a line without a value keeps the text it had.
struct CreditsPageLines {
    // No value and an empty string differ: the first keeps the label's text, the second clears it.
    std::optional<const char*> top;
    std::optional<const char*> middle;
    std::optional<const char*> bottom;
};

// Keeps a heading up across pages: "Special Thanks To:" is given once and stands through the seven
// rows after it that have Same on top. Moving or removing a row can therefore change the heading
// of those below it.
constexpr auto Same = std::nullopt;

// clang-format off
// The pages in the order they are shown, one every 8 seconds after the title page.
//   top line                middle line                                bottom line
const std::array<CreditsPageLines, 18> CreditsPages{{
    {"Concept:",           "The Veyrune team",                      "a.k.a. The Dreamers"},
    {"Creator:",           "The Veyrune team",                      "a.k.a. The Builders"},
    {"Music:",             "The Builders",                          "The Dreamers"},
    {"Music:",             "The Veyrune songbook",                  "The Veyrune team"},
    {"Music:",             "The Veyrune team",                      "The Pipers"},
    {"Music:",             "Various others",                        ""},
    {"Special Thanks To:", "The Dreamers",                          "(Of Course!)"},
    {Same,                 "Everyone who plays",                    "For giving me an A on Veyrune"},
    {Same,                 "Our play testers",                      "For helping with Veyrune"},
    {Same,                 "Everyone who reports a bug",            "For Tech Support"},
    {Same,                 "Our issue tracker",                     "For excellent programming help"},
    {Same,                 "Every game maker",                      "For making the games we love"},
    {Same,                 "Every puzzle maker",                    "For Making the puzzles we love"},
    {Same,                 "Everybody else",                        "who should have been mentioned"},
    {"My NEW e-Mail:",     "Veyrune issues\r\n@ the issue tracker", "Tell me how you liked it!"},
    {"v1.51 Final",        "Compiled on 6/30/03",                   Same},
    {"THE END",            "",                                      "See you next Game!!"},
    {Same,                 Same,                                    Same},
}};
// clang-format on

void setUpLine(ui::Label& label, int left, int top, int width, int height, ui::Pixel colour, ui::FontSpec font) {
    // Position, size, colour and font are what tell the three lines apart; the rest is common to
    // them. Transparency lets the picture show behind the text.
    label.move(left, top, width, height);
    label.setTransparent(true);
    label.setAlignment(ui::Alignment::Centre);
    label.setWordWrap(true);
    label.setForeColour(colour);
    label.setFont(std::move(font));
    // A stand-by text for all three lines; onLoad replaces it with the title page.
    label.setCaption("Label1");
}

void setLine(ui::Label& label, const std::optional<const char*>& text) {
    // In the "v1.51 Final" row the bottom line is Same, so "Tell me how you liked it!" stays from
    // the page before, while the "" in the "THE END" row empties the middle line.
    if (text) label.setCaption(*text);
}
}  // namespace

EndingForm::EndingForm(Game& game)
    : ui::Form(game.app, "Form5"),
      Image1(*this, "Image1"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      Label3(*this, "Label3"),
      Timer1(*this, "Timer1", 8000, true),
      MediaPlayer1(*this),
      game_(game) {
    width = 399;
    height = 357;
    border = ui::Border::None;
    showInTaskbar = false;

    // The picture's box is taller than the form (487 against 357), so its lower part reaches past
    // the window's edge.
    Image1.move(0, 0, 400, 487);
    setUpLine(Label1, 0, 32, 401, 129, ui::rgb(0, 0, 255), {"Arial Black", 36, false});
    setUpLine(Label2, -1, 160, 401, 73, ui::rgb(255, 0, 0), {"Courier New", 26.25, true});
    setUpLine(Label3, -1, 240, 401, 97, ui::rgb(255, 255, 128), {"Courier New", 26.25, true});
    // The handler holds a bare pointer to this form, which is sound because the timer is a member
    // and goes when the form does.
    Timer1.onTick = [this] { nextPage(); };
}

void EndingForm::onLoad() {
    // The folders were computed when the program started; they do not change during a run.
    CreditsPage = 0;
    // The folder strings must end in a separator, as the file names are simply appended.
    Image1.setPicture(app().pictures().load(game_.state.folders.graphicsPath + "Vy_Ending.bmp"));
    MediaPlayer1.setPlayCount(0);
    MediaPlayer1.setFileName(game_.state.folders.musicPath + "Vycredit.mid");
    // The title page is not in the table: it stands here until the first tick brings row 0.
    Label1.setCaption("Veyrune 2\xC2\xBD");
    Label2.setCaption("The Empty Dimension:");
    Label3.setCaption("The Credits");
}

void EndingForm::nextPage() {
    const int page = CreditsPage;
    // The counter moves on before the row is shown, and page keeps the old value: the first tick
    // shows row 0 and leaves 1 behind. The last row, 17, is all Same, so its tick changes nothing
    // and "THE END" stays up for another 8 seconds.
    ++CreditsPage;
    if (page >= static_cast<int>(CreditsPages.size())) {
        unload();
        app().endProgram();
    }
    const CreditsPageLines& lines = CreditsPages[static_cast<std::size_t>(page)];
    setLine(Label1, lines.top);
    setLine(Label2, lines.middle);
    setLine(Label3, lines.bottom);
}

}  // namespace vy

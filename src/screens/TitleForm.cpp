/*
 * Runs the title menu so that mouse and keys end in the same methods. The constructor lays out the
 * hidden labels and wires the clicks; onLoad then picks music and captions by the debug mode that
 * the intro has already decided. The end of the music, a click on the picture or a first key
 * reveals the menu, and a choice ends in startGame, loadSlot, about or the exit handler. The key
 * methods share focused_, and onKeyDown makes sure it is 0 or more before moveFocus or
 * chooseFocused reads it.
 */
#include "screens/TitleForm.h"

#include <cstdint>

#include "engine/FrmGame.h"
#include "ui/MessageBox.h"
#include "ui/VirtualKeys.h"

namespace vy {

namespace {
// Every label starts hidden. The visibility of Label1 later serves as the test for whether the
// menu has been revealed, so showing it early would change what the first key does.
void setUpMenuLabel(ui::Label& label, const char* caption, int left, int top, int width, int height, ui::Pixel colour,
                    ui::Alignment alignment) {
    label.move(left, top, width, height);
    label.setTransparent(true);
    label.setFont({"Tempus Sans ITC", 24, false});
    label.setForeColour(colour);
    label.setAlignment(alignment);
    label.setCaption(caption);
    label.setVisible(false);
}

// A colour value as the game draws it at random: red in the low byte, then green, then blue.
ui::Pixel colourFromValue(std::int32_t value) {
    // For example 65280 is 0x00FF00 and gives red 0, green 255, blue 0. Bits above the low 24 are
    // masked away.
    return ui::rgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}
}  // namespace

TitleForm::TitleForm(Game& game)
    : ui::Form(game.app, "Form2"),
      Image1(*this, "Image1"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      Label3(*this, "Label3"),
      Label4(*this, "Label4"),
      Label5(*this, "Label5"),
      Label6(*this, "Label6"),
      Label7(*this, "Label7"),
      Label8(*this, "Label8"),
      FocusMark(*this, "FocusMark"),
      Timer1(*this, "Timer1", 50, true),
      MediaPlayer1(*this),
      game_(game) {
    width = 556;
    height = 398;
    border = ui::Border::None;
    showInTaskbar = false;

    using ui::Alignment;
    using ui::rgb;
    Image1.move(0, 0, 559, 403);
    setUpMenuLabel(Label1, "Start New Game", 24, 152, 225, 33, rgb(0, 255, 0), Alignment::Left);
    setUpMenuLabel(Label2, "Load Game", 160, 208, 153, 33, rgb(0, 0, 255), Alignment::Right);
    setUpMenuLabel(Label3, "About Veyrune", 24, 264, 241, 41, rgb(255, 255, 255), Alignment::Left);
    setUpMenuLabel(Label4, "Exit", 256, 336, 49, 33, rgb(255, 255, 0), Alignment::Right);
    setUpMenuLabel(Label5, "1", 208, 240, 25, 41, rgb(0, 0, 255), Alignment::Centre);
    setUpMenuLabel(Label6, "2", 248, 240, 25, 41, rgb(0, 0, 255), Alignment::Centre);
    setUpMenuLabel(Label7, "3", 288, 240, 25, 41, rgb(0, 0, 255), Alignment::Centre);
    setUpMenuLabel(Label8, "Debugging Mode!", 72, 120, 281, 41, rgb(255, 255, 128), Alignment::Left);
    FocusMark.setFilled(false);
    FocusMark.setBorderColour(rgb(255, 255, 255));
    FocusMark.setBorderWidth(2);
    FocusMark.setVisible(false);
    keyPreview = true;

    Image1.onClick = [this] { showMenu(); };
    Label1.onClick = [this] { startGame(); };
    Label2.onClick = [this] { showSlots(); };
    Label3.onClick = [this] { about(); };
    // chooseFocused calls this handler directly, so leaving by key and by click both unload the
    // window before the program ends.
    Label4.onClick = [this] {
        unload();
        app().endProgram();
    };
    Label5.onClick = [this] { loadSlot(1); };
    Label6.onClick = [this] { loadSlot(2); };
    Label7.onClick = [this] { loadSlot(3); };
    Timer1.onTick = [this] { tick(); };
}

void TitleForm::onLoad() {
    Image1.setPicture(app().pictures().load(game_.state.folders.graphicsPath + "Vy_Title.bmp"));
    const std::string& musicPath = game_.state.folders.musicPath;
    if (game_.state.debugMode == On) {
        Label8.setVisible(true);
        MediaPlayer1.setFileName(musicPath + "Darknessmusic.mid");
        // In debug mode about() lists the debug keys instead of opening the credits, so the entry
        // is renamed to match.
        Label3.setCaption("Commands");
    } else {
        MediaPlayer1.setFileName(musicPath + "Return2emptiness.mid");
    }
}

void TitleForm::tick() {
    // The title music plays once; when it has ended its position stands at its duration. A piece
    // that cannot be played never ends, so then only a click reveals the menu.
    if (MediaPlayer1.playable() && MediaPlayer1.currentPosition() == MediaPlayer1.duration()) showMenu();
    if (game_.state.debugMode != Off) {
        // 16777215 is 0xFFFFFF, so the product spreads over all three colour bytes: a draw of 0.5
        // gives 8388607, or 0x7FFFFF, which is red 255, green 255, blue 127.
        Label8.setForeColour(colourFromValue(static_cast<std::int32_t>(game_.state.random.next() * 16777215)));
    }
}

// Safe to repeat, as tick calls it again on each tick after the music has ended. It leaves
// focused_ alone, so a menu revealed by music or mouse has no frame until a key is pressed.
void TitleForm::showMenu() {
    Label1.setVisible(true);
    Label2.setVisible(true);
    Label3.setVisible(true);
    Label4.setVisible(true);
}

// Only reveals the row. A click on "Load Game" leaves the frame where it was; chooseFocused moves
// it into the slots itself.
void TitleForm::showSlots() {
    Label5.setVisible(true);
    Label6.setVisible(true);
    Label7.setVisible(true);
}

void TitleForm::hideSlots() {
    Label5.setVisible(false);
    Label6.setVisible(false);
    Label7.setVisible(false);
}

namespace {
// These numbers must agree with the order of the array in focusOn: 0 to 3 are the menu entries, 4
// to 6 the slots.
constexpr int MenuEntries = 4;
constexpr int FirstSlot = 4;
constexpr int SlotCount = 3;
}  // namespace

// The entry indexes the array unchecked, so it must lie between 0 and 6; moveFocus keeps to that
// by wrapping within a row.
void TitleForm::focusOn(int entry) {
    ui::Label* const entries[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    focused_ = entry;
    const ui::Label& label = *entries[entry];
    // The frame sits just outside the entry's box, in form units like the labels themselves.
    const int margin = 4 * unitsPerPixel;
    FocusMark.move(label.left() - margin, label.top() - margin, label.width() + 2 * margin,
                   label.height() + 2 * margin);
    FocusMark.setVisible(true);
}

// Moves within the current row and wraps at its ends; the arrows never cross between menu and
// slots.
void TitleForm::moveFocus(int step) {
    const bool inSlots = focused_ >= FirstSlot;
    const int first = inSlots ? FirstSlot : 0;
    const int count = inSlots ? SlotCount : MenuEntries;
    // The count is added because the remainder of a negative number is negative in C++. From entry
    // 0 a step of -1 gives (-1 + 4) % 4 = 3, "Exit"; from entry 6 a step of 1 gives 4 + 0, slot
    // "1".
    focusOn(first + ((focused_ - first + step) % count + count) % count);
}

void TitleForm::chooseFocused() {
    switch (focused_) {
        case 0:
            startGame();
            break;
        case 1:
            showSlots();
            focusOn(FirstSlot);
            break;
        case 2:
            about();
            break;
        case 3:
            Label4.onClick();
            break;
        default:
            // Entries 4, 5 and 6 become slots 1, 2 and 3.
            loadSlot(focused_ - FirstSlot + 1);
            break;
    }
}

void TitleForm::onKeyDown(int keyCode, int shift) {
    // The key that reveals the menu does nothing else, so Enter on the bare picture cannot start a
    // game by accident.
    if (!Label1.visible()) {
        showMenu();
        focusOn(0);
        return;
    }
    // The menu is open but no key has been used yet. An arrow only places the frame on the first
    // entry, while Enter or Space goes on below and chooses that entry at once.
    if (focused_ < 0) {
        focusOn(0);
        if (keyCode != ui::vk::Enter && keyCode != ui::vk::Space) return;
    }
    const bool backwards = (shift & 1) != 0;
    switch (keyCode) {
        case ui::vk::Down:
        case ui::vk::Right:
            moveFocus(1);
            break;
        case ui::vk::Up:
        case ui::vk::Left:
            moveFocus(-1);
            break;
        case ui::vk::Tab:
            moveFocus(backwards ? -1 : 1);
            break;
        case ui::vk::Enter:
        case ui::vk::Space:
            chooseFocused();
            break;
        case ui::vk::Escape:
            // Escape has an effect only in the slot row, where it puts the frame back on "Load
            // Game", entry 1.
            if (focused_ >= FirstSlot) {
                hideSlots();
                focusOn(1);
            }
            break;
        default:
            break;
    }
}

// Both startGame and loadSlot ask this virtual method for their target, so a derived class can
// redirect the two together.
ui::Form& TitleForm::gameWindow() { return *game_.frmGame; }

void TitleForm::startGame() { game_.handOver(*this, gameWindow()); }

void TitleForm::loadSlot(int slot) {
    // The game window's load reads these, so they are set before it loads.
    game_.state.loadRequested = On;
    game_.state.loadSlot = static_cast<std::int16_t>(slot);
    game_.handOver(*this, gameWindow());
}

void TitleForm::about() {
    // The debug list is a message over the menu, which stays open; only the credits path below
    // unloads this window.
    if (game_.state.debugMode != Off) {
        ui::messageBox(app(),
                       "L = Lens of Truth\r\nG = Ghost Mode\r\nT = Disable Triggers\r\n"
                       "F = Turn Flashing off (In Storm World)\r\n",
                       "Debug Commands", ui::MessageIcon::Information);
        return;
    }
    ui::Form& credits = *game_.creditsForm;
    credits.load();
    credits.show();
    unload();
}

}  // namespace vy

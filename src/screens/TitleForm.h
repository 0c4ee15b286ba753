#pragma once
// TitleForm: the title menu. The title picture while the title music plays; the music's end or a click
// on the picture reveals the menu: a new game, a saved game from one of three slots, the credits
// window (the debug-key list in debug mode) and the way out. Any key reveals the menu too; then the
// arrows (and Tab) move a frame over the entries, Enter or Space chooses one, and Escape goes back
// from the slot row.
#include "audio/MediaPlayer.h"
#include "engine/Game.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace vy {

class TitleForm : public ui::Form {
public:
    explicit TitleForm(Game& game);

    // --- Controls, in z-order. ---
    ui::ImageCell Image1;  // the title picture; a click reveals the menu
    ui::Label Label1;      // "Start New Game"
    ui::Label Label2;      // "Load Game": reveals the slots
    ui::Label Label3;      // "About Veyrune", or "Commands" in debug mode
    ui::Label Label4;      // "Exit"
    ui::Label Label5;      // slot "1"
    ui::Label Label6;      // slot "2"
    ui::Label Label7;      // slot "3"
    ui::Label Label8;      // "Debugging Mode!"
    ui::Shape FocusMark;   // the frame round the entry that the keys choose
    ui::Timer Timer1;      // 50 ms: reveals the menu when the music ends, colours Label8
    audio::MediaPlayer MediaPlayer1;

    void onLoad() override;
    void onKeyDown(int keyCode, int shift) override;

protected:
    // The window a new or loaded game opens in.
    virtual ui::Form& gameWindow();

private:
    void tick();
    void showMenu();
    void startGame();
    void loadSlot(int slot);
    void about();
    void showSlots();
    void hideSlots();
    void focusOn(int entry);
    void moveFocus(int step);
    void chooseFocused();

    Game& game_;
    // The entry the keys are on: 0 to 3 the menu, 4 to 6 the slots; -1 before any key.
    int focused_ = -1;
};

}  // namespace vy

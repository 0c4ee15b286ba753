#pragma once
// BattleForm: the final battle, a small real-time action game. The sorcerer bounces about the window; the
// hero moves along the bottom and strikes upward with the red sword. At 750 hit points the sword
// turns from a held stab into a thrown shot, at 400 the sorcerer starts dropping missiles (and below
// it slows to half speed), at 0 he is beaten. The window is measured in 1/15 pixel.
#include <array>
#include <cstdint>
#include <string>

#include "audio/MediaPlayer.h"
#include "engine/Game.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"

namespace vy {

class BattleForm : public ui::Form {
public:
    explicit BattleForm(Game& game);

    // --- Controls, in z-order. ---
    ui::ImageCell Image1;   // the sorcerer
    ui::Shape Shape1;       // the hero; only its x changes
    ui::ImageCell Image2;   // the sword
    ui::ImageCell Killer1;  // the sorcerer's missiles
    ui::ImageCell Killer2;
    ui::ImageCell Killer3;
    ui::Shape Shape2;  // the door shown after the victory
    ui::Label Label1;  // the sorcerer's hit points
    ui::Label Label2;  // the hero's hit points
    ui::Label Label3;  // "GAME!"
    ui::Timer Timer1;  // 50 ms: the game tick
    ui::Timer Timer3;  // 1700 ms: the missile launcher
    ui::Timer Timer4;  // 5000 ms: the victory delay
    // Starts the defeat sequence just after the tick that found the hero dead, so that the tick
    // goes on running (the battle goes on behind the defeat dialogue).
    ui::Timer DefeatTimer;
    audio::MediaPlayer MediaPlayer1;

    // --- Fields of the window. ---
    std::int16_t BossHP = 1000;
    std::int16_t HeroHP = 20;
    std::int16_t BossSpeedX = 250;
    std::int16_t BossSpeedY = 250;
    std::int16_t Enraged = Off;  // -1 once BossHP has fallen below 400
    bool defeated = false;       // the defeat sequence has been started; it runs once

    // Whether two visible controls overlap; edges that are exactly level never touch.
    bool Overlap(const ui::Control& control1, const ui::Control& control2) const;

    void onLoad() override;
    void onKeyDown(int keyCode, int shift) override;
    void onKeyUp(int keyCode, int shift) override;

private:
    void gameTick();
    void launchMissile();
    void victory();
    void defeat();
    void say(const std::string& portrait, const std::string& text);
    std::array<ui::ImageCell*, 3> killers() { return {&Killer1, &Killer2, &Killer3}; }

    Game& game_;
};

}  // namespace vy

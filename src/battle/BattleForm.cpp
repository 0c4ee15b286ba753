/*
 * Runs a small real-time fight on timers and key events, which work on the same hit points,
 * control positions and visibility. A hidden sword or missile is out of play, since Overlap
 * ignores hidden controls, so showing and hiding is how shots start and end. gameTick moves
 * things, tests hits and decides the outcome; launchMissile, on a slower timer, reuses three
 * missile controls; the key handlers place hero and sword between ticks. A won fight goes through
 * Timer4 to victory, a lost one through DefeatTimer to defeat.
 */
#include "battle/BattleForm.h"

#include <cmath>
#include <cstdlib>

#include "ui/MessageBox.h"
#include "ui/VirtualKeys.h"

namespace vy {

namespace {
constexpr int HeroStep = 170;
constexpr int ShotSpeed = 500;     // upward, per tick
constexpr int MissileFall = 100;   // per tick
constexpr int FloorLine = 6480;    // the sorcerer bounces and missiles vanish here
constexpr int ShotPhase = 750;     // below this the sword is a thrown shot
constexpr int MissilePhase = 400;  // from this the sorcerer drops missiles; below it he slows down

std::int16_t magnitude(std::int16_t value) { return static_cast<std::int16_t>(std::abs(value)); }

// Half a speed, to the nearest integer (halves to even).
std::int16_t halved(std::int16_t value) { return static_cast<std::int16_t>(std::nearbyint(value / 2.0)); }

// Overlap along one axis: one start lies strictly inside the other's extent.
bool overlapsAlong(int start1, int size1, int start2, int size2) {
    // Equal starts count as no overlap whatever the sizes, as do extents that only meet: 100 with
    // size 50 and 150 with size 20 give false.
    return (start1 > start2 && start1 < start2 + size2) || (start2 > start1 && start2 < start1 + size1);
}

void setUpCounter(ui::Label& label, const char* caption, int left, ui::Pixel colour, int top) {
    label.move(left, top, 1335, 375);
    label.setTransparent(true);
    label.setAlignment(ui::Alignment::Right);
    label.setForeColour(colour);
    label.setFont({"Fixedsys", 9, false});
    label.setCaption(caption);
}
}  // namespace

BattleForm::BattleForm(Game& game)
    : ui::Form(game.app, "Form4"),
      Image1(*this, "Image1"),
      Shape1(*this, "Shape1"),
      Image2(*this, "Image2"),
      Killer1(*this, "Killer1"),
      Killer2(*this, "Killer2"),
      Killer3(*this, "Killer3"),
      Shape2(*this, "Shape2"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      Label3(*this, "Label3"),
      Timer1(*this, "Timer1", 50, true),
      Timer3(*this, "Timer3", 1700, true),
      Timer4(*this, "Timer4", 5000, false),
      DefeatTimer(*this, "DefeatTimer", 1, false),
      MediaPlayer1(*this),
      game_(game) {
    unitsPerPixel = 15;
    width = 4785;
    height = 6600;
    border = ui::Border::None;
    showInTaskbar = false;
    backColour = ui::rgb(0, 0, 0);

    Image1.move(1800, 120, 990, 1005);

    Shape1.setKind(ui::ShapeKind::Circle);
    Shape1.setBorderColour(ui::rgb(255, 255, 255));
    Shape1.setFillColour(ui::rgb(0, 0, 0));
    Shape1.setFilled(true);
    Shape1.move(2160, 6000, 495, 495);

    Image2.move(360, 4800, 225, 1065);
    Image2.setVisible(false);

    int missileLeft = 240;
    for (ui::ImageCell* killer : killers()) {
        killer->move(missileLeft, 720, 600, 555);
        killer->setVisible(false);
        missileLeft += 600;
    }

    Shape2.setKind(ui::ShapeKind::Rectangle);
    Shape2.setBorderColour(ui::rgb(255, 255, 255));
    Shape2.setFillColour(ui::rgb(255, 255, 255));
    Shape2.setFilled(true);
    Shape2.move(2160, 120, 615, 615);
    Shape2.setVisible(false);

    setUpCounter(Label1, "500/500", 3360, ui::rgb(0, 255, 0), 240);
    setUpCounter(Label2, "12/12", -600, ui::rgb(255, 0, 0), 6240);

    Label3.move(120, 1800, 4695, 1575);
    Label3.setTransparent(true);
    Label3.setAlignment(ui::Alignment::Centre);
    Label3.setForeColour(ui::rgb(0, 255, 0));
    Label3.setFont({"Arial Black", 60, false});
    Label3.setCaption("GAME!");
    Label3.setVisible(false);

    Timer1.onTick = [this] { gameTick(); };
    Timer3.onTick = [this] { launchMissile(); };
    Timer4.onTick = [this] { victory(); };
    DefeatTimer.onTick = [this] { defeat(); };
}

void BattleForm::onLoad() {
    const Folders& folders = game_.state.folders;
    Image1.setPicture(app().pictures().load(folders.graphicsPath + "Vy_BossFace.bmp"));
    Image2.setPicture(app().pictures().load(folders.graphicsPath + "Vy_RedSword.bmp"));
    for (ui::ImageCell* killer : killers()) {
        killer->setPicture(app().pictures().load(folders.graphicsPath + "Vy_Missile.bmp"));
    }
    MediaPlayer1.setPlayCount(0);  // the battle can outlast its music: it repeats
    MediaPlayer1.setFileName(folders.musicPath + "StarWarsEI.mid");
    BossHP = 1000;
    HeroHP = 20;
    BossSpeedX = 250;
    BossSpeedY = 250;
    Enraged = Off;
    defeated = false;
}

bool BattleForm::Overlap(const ui::Control& control1, const ui::Control& control2) const {
    return control1.visible() && control2.visible() &&
           overlapsAlong(control1.top(), control1.height(), control2.top(), control2.height()) &&
           overlapsAlong(control1.left(), control1.width(), control2.left(), control2.width());
}

void BattleForm::onKeyDown(int keyCode, int /*shift*/) {
    if (Timer4.enabled() || defeated) return;  // the "GAME!" banner, or the hero is dead
    if (keyCode == ui::vk::Right) {
        // Tested before the step, so the hero can pass the edge by less than one step: moving
        // right from 2160, his last step goes from 4710 to 4880.
        if (Shape1.left() >= width) return;
        Shape1.setLeft(Shape1.left() + HeroStep);
    } else if (keyCode == ui::vk::Left) {
        if (Shape1.left() <= 0) return;
        Shape1.setLeft(Shape1.left() - HeroStep);
    } else if (keyCode == ui::vk::Space) {
        Image2.setVisible(true);
        // Centred over the hero with its lower edge on his top: at the start 2160 + 247 - 112 =
        // 2295 across and 6000 - 1065 = 4935 down. Pressing again while a shot flies brings it
        // back here.
        Image2.move(Shape1.left() + Shape1.width() / 2 - Image2.width() / 2, Shape1.top() - Image2.height());
        return;
    } else {
        return;
    }
    // A stab is held only while standing still; a shot flies on.
    if (BossHP >= ShotPhase) Image2.setVisible(false);
}

void BattleForm::onKeyUp(int keyCode, int /*shift*/) {
    if (keyCode == ui::vk::Space && BossHP >= ShotPhase) Image2.setVisible(false);
}

void BattleForm::gameTick() {
    // Once the hero is dead the sorcerer and the missiles go on moving, but nothing hits any more.
    const bool fighting = !defeated;

    // Shows the values the last tick left, so hits below appear one tick later.
    Label1.setCaption(std::to_string(BossHP) + "/1000");
    Label2.setCaption(std::to_string(HeroHP) + "/20");

    Image1.move(Image1.left() + BossSpeedX, Image1.top() + BossSpeedY);
    // The sign is set, not flipped: if he is still beyond the edge on the next tick, a flip would
    // turn him back outward.
    if (Image1.left() < 0) BossSpeedX = magnitude(BossSpeedX);
    if (Image1.left() + Image1.width() >= width) BossSpeedX = static_cast<std::int16_t>(-magnitude(BossSpeedX));
    if (Image1.top() <= 0) BossSpeedY = magnitude(BossSpeedY);
    if (Image1.top() + Image1.height() >= FloorLine) BossSpeedY = static_cast<std::int16_t>(-magnitude(BossSpeedY));

    if (fighting && Overlap(Shape1, Image1)) {
        app().beep();
        --HeroHP;
        // Sent back to the top, clear of the hero, so one touch costs one point and not one on
        // every tick.
        Image1.setTop(0);
    }

    if (fighting && HeroHP < 1) {
        // From the next tick on fighting is false, so this branch cannot start the defeat again
        // although HeroHP stays below 1.
        defeated = true;
        DefeatTimer.setEnabled(true);
        return;
    }

    if (fighting && Image2.visible() && Overlap(Image2, Image1)) {
        // A random value of 0.5 gives 4 + 1 = 5 points. Each tick of contact hits again, so a
        // sword that stays on him goes on wounding.
        BossHP = static_cast<std::int16_t>(BossHP - (static_cast<int>(game_.state.random.next() * 8) + 1));
        app().beep();
    }

    if (fighting) {
        for (ui::ImageCell* killer : killers()) {
            if (killer->visible() && Overlap(Shape1, *killer)) {
                // Hiding the missile spends it and frees it for launchMissile. If it takes the
                // hero's last point, the test above sees that only on the next tick; should the
                // sorcerer fall in this same tick, the hero wins.
                killer->setVisible(false);
                --HeroHP;
                app().beep();
            }
        }
    }

    if (BossHP < ShotPhase && Image2.visible()) Image2.setTop(Image2.top() - ShotSpeed);

    bool swordStopped = false;
    for (ui::ImageCell* killer : killers()) {
        if (Overlap(Image2, *killer)) swordStopped = true;
    }
    // The missile itself flies on. The hit on the sorcerer was tested earlier in the tick, so a
    // missile cannot cancel it.
    if (swordStopped) Image2.setVisible(false);

    for (ui::ImageCell* killer : killers()) {
        if (killer->visible()) killer->setTop(killer->top() + MissileFall);
    }

    if (Enraged == Off && BossHP < MissilePhase) {
        // Set once, or the speeds would be halved on every tick. 250 becomes 125, with the
        // direction kept. At exactly 400 missiles already fall but he is not yet slowed.
        Enraged = On;
        BossSpeedX = halved(BossSpeedX);
        BossSpeedY = halved(BossSpeedY);
    }

    for (ui::ImageCell* killer : killers()) {
        if (killer->top() >= FloorLine) killer->setVisible(false);
    }

    // A hit that leaves no points has set Enraged just above at the latest, so the fight ends in
    // the same tick.
    if (fighting && BossHP <= 0 && Enraged == On) {
        Timer1.setEnabled(false);
        Timer3.setEnabled(false);
        Label3.setVisible(true);
        Timer4.setEnabled(true);
        BossHP = 0;
        // Written here because the tick that would refresh it no longer runs.
        Label1.setCaption("0/1000");
    }
}

void BattleForm::launchMissile() {
    if (BossHP > MissilePhase) return;
    // Takes the first hidden missile; with all three in flight nothing is launched. It starts
    // centred under the sorcerer and is shown only once it is in place.
    for (ui::ImageCell* killer : killers()) {
        if (killer->visible()) continue;
        killer->move(Image1.left() + Image1.width() / 2 - killer->width() / 2, Image1.top() + Image1.height());
        killer->setVisible(true);
        return;
    }
}

void BattleForm::say(const std::string& portrait, const std::string& text) { game_.showTransmission(portrait, text); }

void BattleForm::victory() {
    // Switched off first: the timer repeats, and another tick during the dialogue would start the
    // sequence again.
    Timer4.setEnabled(false);
    Label3.setVisible(false);
    // gameTick no longer runs, so what is left of the fight is cleared here.
    Image2.setVisible(false);
    for (ui::ImageCell* killer : killers()) killer->setVisible(false);

    say("Vy_Evil.bmp", "No!! This cannot be!!");
    say("Vy_Tarq.bmp", "Oh, but it is! I have defeated you, now REVEAL YOURSELF!!");
    say("Vy_evil.bmp", "You know, Tarq-Osmund Ostrevain, I don't think I will. Goodbye!");
    Image1.setVisible(false);
    Shape2.setVisible(true);
    say("Vy_Tarq.bmp", "WAIT GET BACK HERE!!");
    say("Vy_Black.bmp", "Goodbye... HaHaHaHa...");
    say("Vy_Tarq.bmp", "NO!!! YOU COWARD!!!");
    say("Vy_Tarq.bmp", "Wait...   Is that a door? IT IS!! I CAN FINALLY ESCAPE!");
    say("Vy_Tarq.bmp", "I hope Zuza and Vuveda find this door. But oh well, I'M OUT OF HERE!");
    Shape1.setVisible(false);
    say("Vy_Ex.bmp",
        "And so, Tarq-Osmund went through the white door. It led back to Earth! He was free at last! But now, "
        "he had a job to do. He had to journey across the land to defeat the evil one once and for all. But "
        "that, as they say, is another story... Veyrune 3!");
    game_.handOver(*this, *game_.endingForm);
}

void BattleForm::defeat() {
    // Off before the first text, for the same reason as Timer4 in victory; Timer1 and Timer3 keep
    // running.
    DefeatTimer.setEnabled(false);
    MediaPlayer1.stop();
    say("Vy_Tarq.bmp", "Ugh...");
    say("Vy_Ex.bmp", "You are dead.");
    say("Vy_Evil.bmp", "Hahahah! I am the victor!");
    unload();
    ui::messageBox(app(), "Game over. Better luck next time.", "THE END", ui::MessageIcon::None);
    app().endProgram();
}

}  // namespace vy

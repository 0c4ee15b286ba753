// The boss world: the red beast guards the way in the first room, the sorcerer waits in the second.
// With the red sword the hero slays the beast and goes on to the battle; without it his friends save
// him, and the game ends in the credits window.
#include "scripts/BossTables.h"
#include "scripts/WorldScript.h"
#include "scripts/WorldScripts.h"
#include "state/StoryFlags.h"

namespace vy {

namespace {

using namespace boss;

// entry() acts on the room the hero is in, step() on the cell he stands on. The sword is tested
// only in step(), at the beast's cell 94 of room (1, 1); the sorcerer's scene depends on the room
// alone.
class Boss : public WorldScript {
public:
    using WorldScript::WorldScript;

protected:
    void entry() override {
        if (room(lair)) music(lairMusic);
        if (room(sorcerersHall)) finalConfrontation();
    }

    void step() override {
        // Without the sword no flag is needed against a replay, because the rescue ends by handing
        // over to the credits. With it the hero stays in this world, so dragonSlain keeps the
        // fight from starting again when he crosses the cell later.
        if (flag2(story::flags2::RedSword) == 0) {
            if (on(beast)) rescueEnding();
        } else if (on(beast) && state().dragonSlain == Off) {
            slayTheBeast();
        }
    }

private:
    void finalConfrontation() {
        // Silences the piece still playing, so the talk before the battle runs without the world's
        // music.
        window().MediaPlayer1.stop();
        say("Vy_Tarq.bmp", "All right!! Come out and fight me, you coward!! I know you are here!");
        say("Vy_Evil.bmp",
            "Well, well, if it isn't the fly. You have done well to get this far. But you are very annoying! I think "
            "I will just crush you right now and get it over with!");
        say("Vy_Tarq.bmp", "Finally, you want to fight!! BRING IT ON!!");
        say("Vy_Evil.bmp", "Oh, I shall, Tarq-Osmund, I shall!!");
        game().handOver(window(), *game().battleForm);
    }

    void slayTheBeast() {
        // Set before the first line is spoken, so the beast already counts as slain while the
        // scene plays.
        state().dragonSlain = On;
        say("Vy_Dragon.bmp", "An Intruder! I shall eat you by will of the sorcerer!");
        say("Vy_Tarq.bmp", "I don't think so, you idiot. I shall slay YOU!");
        say("Vy_Dragon.bmp", "Ahhh! NO! THE RED SWORD!!! AHHH!");
        say("Vy_Tarq.bmp", "DIE!! <Slash!> <Stab!>");
        // Both changes hit the same tile, (4, 4): first "8" for the blow, then "7" for the
        // remains. The draw between them is what makes the blow visible, since the second change
        // overwrites the first.
        change(beastStruck);
        draw();
        scene(11);
        change(beastRemains);
        draw();
        say("Vy_Tarq.bmp", "Well, that's over... Now for the sorcerer!");
    }

    // Plays the whole ending in one call. The tile changes build on each other, so their order
    // matters: Zuza appears, the wall breaks, the beast is struck, and only then do the friends
    // explain the way out.
    void rescueEnding() {
        say("Vy_Dragon.bmp", "An Intruder! I shall eat you by will of the sorcerer!");
        say("Vy_Tarq.bmp", "AAAH! The RED BEAST! I knew I was forgetting something! I do not have the red sword!");
        say("Vy_Dragon.bmp", "You shall be very tasty indeed!");
        change(zuzaArrives);
        draw();
        say("Vy_Zuza.bmp", "I don't think so, your majesty.");
        say("Vy_Dragon.bmp", "Ahhh! Who are you? The master didn't tell me he had backup!!");
        say("Vy_Zuza.bmp",
            "Well, your master is a big bag of hot air. Let's see how you like my Wreck Whip in your face!!");
        say("Vy_Ex.bmp", "BOOM!");
        say("Vy_Dragon.bmp", "Ouch!");
        // Four tiles change together before one draw, so Vuveda (tile "4") and the three "0" tiles
        // of the hole appear at the same moment.
        apply(vuvedaBreaksThrough);
        draw();
        say("Vy_Vuveda.bmp", "Eat GOLD FIST!!!");
        say("Vy_Ex.bmp", "BOOM!");
        say("Vy_Dragon.bmp", "Ouch!");
        say("Vy_Metabble.bmp", "I'll make scary noises! WhoooOOOooo");
        say("Vy_Dragon.bmp", "No...! NO! This was not supposed to happen! The master is not ready for you!!!");
        say("Vy_Dragon.bmp", "NO! AHHHHH");
        change(beastStruck);
        draw();
        // Scene 11 is the same shot that sounds when the hero strikes the beast himself; the
        // rescue music is started after it.
        scene(11);
        music(rescueMusic);
        change(beastRemains);
        say("Vy_Tarq.bmp", "Wow! Thank you! What are you doing here?");
        say("Vy_Vuveda.bmp", "Friends never let friends down, no matter the cost!");
        say("Vy_Zuza.bmp", "We followed you here. Now, listen. We found the way out of this world!");
        say("Vy_Tarq.bmp", "Out? But... Shouldn't I fight the sorcerer?");
        say("Vy_Zuza.bmp",
            "I'm afraid not, my lord. He is much too powerful for either of us while he is in this world.");
        say("Vy_Vuveda.bmp", "You just wanted to go home, right? Well, the exit is right over there.");
        say("Vy_Zuza.bmp",
            "Come with us, Tarq-Osmund. The Sorcerer shall wait for another day. You just need to get stronger.");
        // The view turns black and stays black.
        window().imgHero.setVisible(false);
        // Nothing in this method brings the hero or the view back; the last three texts are spoken
        // over the black, and then the credits take over.
        window().Shape1.setVisible(true);
        window().Shape1.setDrawMode(ui::DrawMode::Blackness);
        say("Vy_ex.bmp",
            "And So, Tarq-Osmund went through the hole with his friends. Each returned to their own world. Finally, "
            "he emerged onto the green hills of earth!");
        say("Vy_Ex.bmp",
            "It was then that he needed to venture to the castle and slay the evil sorcerer once and for all.");
        say("Vy_Ex.bmp", "But that, as they say, is another story...");
        // The counterpart of the battle hand-over in finalConfrontation: this path reaches the
        // credits without a battle.
        game().handOver(window(), *game().creditsForm);
    }
};

}  // namespace

// A new Boss is built for each call and dropped afterwards, so whatever must last from one step to
// the next, such as dragonSlain, has to live in the game's state and not in a member of the class.
void BossScript(Game& game, ScriptMode mode) { Boss(game).run(mode); }

}  // namespace vy

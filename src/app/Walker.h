#pragma once
// Plays a walkthrough as a player would: asked for the next input whenever the game is ready for
// one, it looks at the game as it stands, closes the dialogue, message box or inventory in front,
// and otherwise takes the next key towards its goal, over the world's tables as they are now (the way
// is found afresh whenever they have changed or the hero is not where it led him). A goal that
// cannot be reached stops the walk with the goal and where the hero stood.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/Walkthrough.h"

namespace vy {
struct Game;
}

namespace vy::app {

class WalkthroughFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown when the walkthrough ends the program to start it again, as a player would.
struct RestartProgram {};

enum class WalkPace {
    Quick,   // as fast as the game takes keys: the test
    Player,  // steps about 150 ms apart, each page held long enough to read: the demo
};

class Walker {
public:
    Walker(Walkthrough walkthrough, WalkPace pace);

    // A game loaded from a slot goes on from the goal after the last save into that slot.
    void startAfterSave(int slot);
    // The game of this run of the program (a restart brings a new one).
    void attach(Game& game);

    // The next input; empty when the walkthrough is done. Throws WalkthroughFailed or RestartProgram.
    std::vector<InputCommand> next();

    bool done() const { return cursor_ >= walkthrough_.goals.size(); }

    // Figures of the walk so far.
    long keysPressed() const { return keys_; }
    struct GoalFigure {
        int line = 0;
        std::string text;
        std::int64_t gameMs = 0;  // from the goal's start to its end
        long cellsSearched = 0;   // by the way finder, for this goal
    };
    const std::vector<GoalFigure>& figures() const { return figures_; }
    // One line: keys, game time and the goal that took the way finder longest.
    std::string summary() const;

private:
    enum class Phase { Start, Acting, Checking };

    std::vector<InputCommand> closeWhatIsInFront();
    std::vector<InputCommand> play(const Goal& goal);
    std::vector<InputCommand> walkStep(const Goal& goal);
    std::vector<InputCommand> touchStep(const Goal& goal);
    std::vector<InputCommand> walkTowards(const Goal& goal, const std::vector<Place>& targets);
    std::vector<InputCommand> check(const Goal& goal);
    std::vector<InputCommand> press(int key, int count = 1);
    std::vector<InputCommand> paced(std::vector<InputCommand> commands, std::int64_t holdMs) const;
    void finishGoal();
    bool holds(const Condition& condition) const;
    bool formShown(const std::string& name) const;
    InputCommand waitFor(const Goal& goal) const;
    [[noreturn]] void fail(const Goal& goal, const std::string& why) const;
    std::string heroState() const;
    Place here() const;
    std::int64_t now() const;

    // A way found by the way finder, and what it was found on.
    struct Plan {
        std::string world;
        std::vector<bool> standable;  // by cell of the world, as the way finder numbers them
        std::vector<Place> avoided, targets;
        std::vector<int> keys;
        std::vector<Place> places;  // where each key leads
        std::size_t next = 0;       // the key to press next
    };

    Walkthrough walkthrough_;
    WalkPace pace_;
    std::optional<Plan> plan_;
    Game* game_ = nullptr;
    std::size_t cursor_ = 0;
    Phase phase_ = Phase::Start;
    std::string goalWorld_;
    std::int64_t goalStartMs_ = 0;
    std::int64_t checkingSinceMs_ = -1;
    long goalSearched_ = 0;
    int goalKeys_ = 0;
    int stillKeys_ = 0;  // walking keys after which the hero stood where he was
    std::optional<Place> lastPlace_;
    bool redrawn_ = false;  // the room has been drawn again once for want of a way
    bool touched_ = false;  // the key against the goal's cell has been pressed
    long keys_ = 0;
    std::vector<GoalFigure> figures_;
};

}  // namespace vy::app

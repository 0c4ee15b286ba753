/*
 * Turns a parsed walkthrough into input commands, one call of next() at a time, judging each step
 * by the game's state at that moment. next() closes what is in front, then play() acts by the
 * goal's kind. A goal runs from Start through Acting to Checking, where check() waits for its
 * conditions; finishGoal() then moves cursor_ on. Walk and Touch share walkTowards(), which keeps
 * a found way in plan_ between calls. attach() must supply a game before next() yields anything,
 * and a goal that cannot be reached leaves through fail() as an exception.
 */
#include "app/Walker.h"

#include <algorithm>
#include <sstream>

#include "app/WayFinder.h"
#include "data/TextOps.h"
#include "engine/FrmGame.h"
#include "engine/Game.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/VirtualKeys.h"

namespace vy::app {

namespace {

// The longest a goal's outcome may take to show once its dialogues are closed.
constexpr std::int64_t OutcomeWaitMs = 10000;
// Walking keys after which a hero who has not moved is stuck.
constexpr int StuckKeys = 8;
// Keys after which a way that never ends is given up.
constexpr int WalkKeysAtMost = 20000;
// Presses of one Repeat goal: the 301st attempt fails instead of being sent. Keys that close
// dialogues in between are not counted, as next() returns them before play() runs.
constexpr int RepeatsAtMost = 300;
// The player's pace, from one key to the next: a step about every 150 ms; a page of dialogue (about
// two lines, some 40 characters) read after a glance at some 20 characters a second; a box read.
constexpr std::int64_t StepHoldMs = 150;
constexpr std::int64_t PageGlanceMs = 700;
// Added to the glance for each character up to PageCharacters. A text of 10 characters is held 700
// + 45 * 10 = 1150 ms, one of 40 or more 700 + 45 * 40 = 2500 ms.
constexpr std::int64_t PageMsPerCharacter = 45;
constexpr std::size_t PageCharacters = 40;
constexpr std::int64_t BoxHoldMs = 1500;

// Names keys for the command text built in press(). A key without a name here reads "?" in that
// text but is still sent by its code.
const char* keyName(int key) {
    switch (key) {
        case ui::vk::Up:
            return "Up";
        case ui::vk::Down:
            return "Down";
        case ui::vk::Left:
            return "Left";
        case ui::vk::Right:
            return "Right";
        case ui::vk::Space:
            return "Space";
        case ui::vk::Enter:
            return "Enter";
        case ui::vk::Ctrl:
            return "Ctrl";
        default:
            return "?";
    }
}

std::string placeText(const Place& place) {
    return "room (" + std::to_string(place.x) + ", " + std::to_string(place.y) + ") cell " + std::to_string(place.cell);
}

}  // namespace

Walker::Walker(Walkthrough walkthrough, WalkPace pace) : walkthrough_(std::move(walkthrough)), pace_(pace) {}

// Searches from the end so that the latest save into the slot wins: with saves into slot 1 at
// goals 4 and 9, the walk goes on at goal 10. The save's own conditions are not checked again. If
// it was the last goal, done() is true at once.
void Walker::startAfterSave(int slot) {
    // The slot holds what its last save put there.
    for (std::size_t k = walkthrough_.goals.size(); k-- > 0;) {
        const Goal& goal = walkthrough_.goals[k];
        if (goal.kind == GoalKind::Save && goal.slot == slot) {
            cursor_ = k + 1;
            phase_ = Phase::Start;
            return;
        }
    }
    throw WalkthroughFailed(walkthrough_.file + ": the walkthrough saves into no slot " + std::to_string(slot) +
                            ", so it cannot go on from one");
}

// Keeps cursor_, keys_ and figures_, so the walk and its counts carry on over a restart. The plan
// is dropped because it was found in the previous game. The game is not owned and must stay alive
// until another is attached.
void Walker::attach(Game& game) {
    game_ = &game;
    phase_ = Phase::Start;
    plan_.reset();
}

// Read from the game's state at each call, never cached, since a key may have moved the hero to
// another room. Needs an attached game.
Place Walker::here() const {
    const GameState& s = game_->state;
    return {s.mapPosX, s.mapPosY, s.index};
}

std::int64_t Walker::now() const { return game_->app.nowMs(); }

std::vector<InputCommand> Walker::next() {
    if (!game_) return {};
    for (;;) {
        if (done()) return {};
        const Goal& goal = walkthrough_.goals[cursor_];
        // An Input goal may be meant for the very form in front, so nothing is closed before its
        // input has gone out. For the other kinds the front is cleared first, or their keys would
        // go to the dialogue.
        if (goal.kind != GoalKind::Input || phase_ == Phase::Checking) {
            std::vector<InputCommand> close = closeWhatIsInFront();
            if (!close.empty()) return close;
        }
        // Reached for most goals only once the front is clear, so reading dialogues left by the
        // previous goal does not count into this goal's time, and goalWorld_ is the world the hero
        // is in after them.
        if (phase_ == Phase::Start) {
            phase_ = Phase::Acting;
            goalWorld_ = data::upper(game_->state.worldName);
            goalStartMs_ = now();
            goalSearched_ = 0;
            goalKeys_ = 0;
            stillKeys_ = 0;
            lastPlace_.reset();
            redrawn_ = false;
            touched_ = false;
            checkingSinceMs_ = -1;
        }
        std::vector<InputCommand> commands = play(goal);
        // No commands means that play() finished the goal, so the loop goes on to the next one
        // within the same call.
        if (!commands.empty()) return commands;
    }
}

// A dialogue is paged on as a player reads it, a message box and the inventory closed with Enter.
std::vector<InputCommand> Walker::closeWhatIsInFront() {
    const ui::Form* front = game_->app.focusedForm();
    if (!front) return {};
    // Only these three forms are closed here. With any other form in front the result is empty and
    // the goal goes ahead.
    if (front->name() == "FrmTransmission") {
        const std::size_t length = game_->state.transmissionText.size();
        const auto page = static_cast<std::int64_t>(std::min(length, PageCharacters));
        return paced(press(ui::vk::Space), PageGlanceMs + PageMsPerCharacter * page);
    }
    if (front->name() == "MessageBox" || front->name() == "frminventory") {
        return paced(press(ui::vk::Enter), BoxHoldMs);
    }
    return {};
}

std::vector<InputCommand> Walker::play(const Goal& goal) {
    if (phase_ == Phase::Checking) return check(goal);
    switch (goal.kind) {
        case GoalKind::Input: {
            const InputCommand& input = goal.input;
            // A click waits for its form: on a slow machine the intro may not have brought it up yet.
            if (input.kind == CommandKind::Click) {
                // The target's part before the first dot names the form; a target without a dot is
                // taken whole.
                const std::string form = input.target.substr(0, input.target.find('.'));
                if (!formShown(form)) {
                    if (now() - goalStartMs_ > OutcomeWaitMs) fail(goal, "the form " + form + " never came up");
                    // The phase stays Acting, so the next call looks for the form again, until
                    // more than 10000 ms of game time have passed since the goal began.
                    return {waitFor(goal)};
                }
            }
            // Set before the input is returned, so that it is sent once and the next call goes on
            // to the conditions.
            phase_ = Phase::Checking;
            if (input.kind == CommandKind::Key) keys_ += input.count;
            if (input.kind == CommandKind::Down || input.kind == CommandKind::Now) ++keys_;
            return {input};
        }
        case GoalKind::Walk:
        case GoalKind::Touch:
            // A way whose outcome already holds is not walked on (the hero came there by another way).
            if (!goal.conditions.empty() && std::all_of(goal.conditions.begin(), goal.conditions.end(),
                                                        [this](const Condition& c) { return holds(c); })) {
                finishGoal();
                return {};
            }
            return goal.kind == GoalKind::Walk ? walkStep(goal) : touchStep(goal);
        case GoalKind::Repeat: {
            if (std::all_of(goal.conditions.begin(), goal.conditions.end(),
                            [this](const Condition& c) { return holds(c); })) {
                finishGoal();
                return {};
            }
            // Counted in goalKeys_, which walking goals use as well; it starts at 0 for each goal.
            if (++goalKeys_ > RepeatsAtMost)
                fail(goal, "it still does not hold after " + std::to_string(RepeatsAtMost) + " presses");
            return paced(press(goal.input.virtualKey), StepHoldMs);
        }
        case GoalKind::Save:
            phase_ = Phase::Checking;
            // The digit key of the slot: slot 2 gives '2'.
            return paced(press('0' + goal.slot), StepHoldMs);
        case GoalKind::Restart:
            // The goal must be finished before the throw: cursor_ then stands past the restart
            // when the next game is attached. Otherwise the new run would restart again at once.
            finishGoal();
            throw RestartProgram{};
        case GoalKind::Expect:
            // Sends no key of its own; the conditions are looked at right away and then waited for
            // as after any other goal.
            phase_ = Phase::Checking;
            return check(goal);
    }
    return {};
}

std::vector<InputCommand> Walker::walkStep(const Goal& goal) {
    // Done once the key onto it has been pressed: what it starts may take the hero elsewhere.
    if (touched_ || here() == goal.place) {
        phase_ = Phase::Checking;
        return check(goal);
    }
    return walkTowards(goal, {goal.place});
}

std::vector<InputCommand> Walker::touchStep(const Goal& goal) {
    if (touched_) {
        phase_ = Phase::Checking;
        return check(goal);
    }
    // The cells beside it in its room, each with the key that goes from there onto it.
    const int cell = goal.place.cell;
    std::vector<Place> sides;
    std::vector<int> keys;
    for (int key : ArrowKeys) {
        // Cells are numbered 1 to 121 in rows of 11, so the starting cell lies opposite to the
        // key's direction. For cell 60, Up starts from 71, Down from 49, Left from 61 and Right
        // from 59.
        const int from = cell + (key == ui::vk::Up ? 11 : key == ui::vk::Down ? -11 : key == ui::vk::Left ? 1 : -1);
        if (from < 1 || from > 121) continue;
        // Cells next to each other by number may lie in different rows. Cell 11 ends the first
        // row, so 12 is not to its right; cell 12 begins the second, so 11 is not to its left.
        if ((key == ui::vk::Left && cell % 11 == 0) || (key == ui::vk::Right && cell % 11 == 1)) continue;
        sides.push_back({goal.place.x, goal.place.y, from});
        keys.push_back(key);
    }
    for (std::size_t k = 0; k < sides.size(); ++k) {
        if (here() == sides[k]) {
            // sides and keys run in parallel, so keys[k] is the key from sides[k] onto the cell.
            // It is pressed once; the next call goes to the check, whether or not the hero moved.
            touched_ = true;
            return paced(press(keys[k]), StepHoldMs);
        }
    }
    return walkTowards(goal, sides);
}

// One key along the shortest way to the nearest of the targets (the hero is on none of them).
std::vector<InputCommand> Walker::walkTowards(const Goal& goal, const std::vector<Place>& targets) {
    GameState& s = game_->state;
    // A goal whose condition is the new world does not fail here, because play() tests the
    // conditions before it asks for another step.
    if (data::upper(s.worldName) != goalWorld_) fail(goal, "the hero left " + goalWorld_ + " on the way");
    const Place at = here();
    if (lastPlace_ && *lastPlace_ == at) {
        // Counts looks in a row that find the hero where the last one did; the ninth fails. One
        // move sets the count back to 0, so a hero who walks in circles is caught by the limit on
        // goalKeys_ instead.
        if (++stillKeys_ > StuckKeys) fail(goal, "the hero does not move");
    } else {
        stillKeys_ = 0;
    }
    lastPlace_ = at;
    if (++goalKeys_ > WalkKeysAtMost) fail(goal, "the way does not end");

    const FrmGame& frm = *game_->frmGame;
    // A room is 11 rows by 11 columns of the tile table: 33 rows of 44 characters make 3 rooms
    // down and 4 across. The rows are numbered from 1, and an empty table gives no rooms.
    const int roomsY = s.tileRows.count() / 11;
    const int roomsX = s.tileRows.count() > 0 ? static_cast<int>(s.tileRows.text(1).size()) / 11 : 0;
    // Which cells the hero may stand on, read once for this key: the view's wall codes for the room
    // on screen, the world's wall rows for the others (which is how they will be drawn).
    std::vector<bool> standable(static_cast<std::size_t>(std::max(roomsX * roomsY, 0) * 121), false);
    // Rooms follow one another row by row, each with its 121 cells. With 4 rooms across, room (2,
    // 3) cell 60 is slot ((3 - 1) * 4 + 2 - 1) * 121 + 60 - 1 = 1148. There is no range check, so
    // the place must lie within the world.
    auto slotOf = [roomsX](const Place& p) {
        return static_cast<std::size_t>(((p.y - 1) * roomsX + p.x - 1) * 121 + p.cell - 1);
    };
    std::vector<std::string> walls;
    for (int row = 1; row <= s.wallRows.count(); ++row) walls.push_back(s.wallRows.text(row));
    for (int y = 1; y <= roomsY; ++y) {
        for (int x = 1; x <= roomsX; ++x) {
            // Cells of a room that does not exist keep their false, so no way leads through it.
            if (!frm.roomExists(x, y)) continue;
            const bool onScreen = x == s.mapPosX && y == s.mapPosY;
            for (int cell = 1; cell <= 121; ++cell) {
                // Room and cell become a row and column of the whole world, both from 0. Room (2,
                // 3) cell 60 is row 22 + 5 = 27 and column 11 + 4 = 15. A wall row too short for
                // its column counts as not standable.
                const int rowIndex = (y - 1) * 11 + (cell - 1) / 11;
                const int columnIndex = (x - 1) * 11 + (cell - 1) % 11;
                const std::string& row = walls[static_cast<std::size_t>(rowIndex)];
                const auto column = static_cast<std::size_t>(columnIndex);
                standable[slotOf({x, y, cell})] =
                    onScreen ? frm.Map(cell).tag() == "0" : column < row.size() && row[column] == '0';
            }
        }
    }
    auto open = [&standable, &slotOf](const Place& p) { return standable[slotOf(p)]; };
    std::vector<Place> avoided;
    if (const auto avoid = walkthrough_.avoid.find(goalWorld_); avoid != walkthrough_.avoid.end()) {
        for (const AvoidedCell& cell : avoid->second) {
            // Asked anew for each key, so a cell opens as soon as its condition holds. The changed
            // list then also makes the old plan invalid.
            if (!cell.until || !holds(*cell.until)) avoided.push_back(cell.place);
        }
    }
    // The way found at the last key goes on while the hero stands where it led him and nothing it
    // was found on has changed; otherwise it is found afresh.
    const bool planHolds = plan_ && plan_->world == goalWorld_ && plan_->next > 0 && plan_->next < plan_->keys.size() &&
                           plan_->places[plan_->next - 1] == at && plan_->targets == targets &&
                           plan_->avoided == avoided && plan_->standable == standable;
    if (!planHolds) {
        // A world may have no movement rules of its own; the finder then gets a null pointer.
        const MovementRules* rules = game_->movementRules ? game_->movementRules(goalWorld_) : nullptr;
        WayFinder finder(roomsX, roomsY, open, avoided, rules);
        Plan plan{goalWorld_, standable, avoided, targets, finder.way(at, targets), {}, 0};
        goalSearched_ += finder.searched();
        Place step = at;
        for (int key : plan.keys) {
            // places[k] is where the hero should stand after keys[k]. A key for which the finder
            // gives no next place counts as staying put.
            step = finder.next(step, key).value_or(step);
            plan.places.push_back(step);
        }
        plan_ = std::move(plan);
    }
    // The hero is on none of the targets, so a plan without keys means that no way was found, not
    // that he has arrived.
    if (plan_->keys.empty()) {
        plan_.reset();
        // The room on screen is drawn again once, as a player who is lost would.
        if (!redrawn_) {
            redrawn_ = true;
            return paced(press(ui::vk::Enter), StepHoldMs);
        }
        std::string to;
        for (const Place& target : targets) to += (to.empty() ? "" : " or ") + placeText(target);
        fail(goal, "no way from " + placeText(at) + " to " + to);
    }
    const int key = plan_->keys[plan_->next++];
    // The last key of a Walk leads onto its cell, which completes it. For a Touch it only leads to
    // a side, and touchStep() still has to press against the cell.
    if (goal.kind == GoalKind::Walk && plan_->next == plan_->keys.size()) touched_ = true;
    return paced(press(key), StepHoldMs);
}

std::vector<InputCommand> Walker::check(const Goal& goal) {
    std::string missing;
    for (const Condition& condition : goal.conditions) {
        if (!holds(condition)) {
            missing = condition.text;
            break;
        }
    }
    // An empty text stands for "everything holds", which works because the parser refuses an empty
    // condition. A goal without conditions finishes here at once.
    if (missing.empty()) {
        finishGoal();
        return {};
    }
    // The wait runs from the first check that fails, not from the key. It is not started again
    // when another dialogue opens during the wait.
    if (checkingSinceMs_ < 0) checkingSinceMs_ = now();
    if (now() - checkingSinceMs_ > OutcomeWaitMs) fail(goal, "\"" + missing + "\" does not hold");
    return {waitFor(goal)};
}

// Builds one key command and adds its presses to keys_, so each call must lead to a command that
// is sent. The text names the goal's place, as in "key Up (FILE:12)".
std::vector<InputCommand> Walker::press(int key, int count) {
    InputCommand command;
    command.kind = CommandKind::Key;
    command.virtualKey = key;
    command.count = count;
    const Goal& goal = walkthrough_.goals[std::min(cursor_, walkthrough_.goals.size() - 1)];
    command.line = goal.line;
    // For digits and capital letters the virtual key code equals the character code, so the key is
    // its own name.
    const bool plain = (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
    const std::string name = plain ? std::string(1, static_cast<char>(key)) : std::string(keyName(key));
    command.text = "key " + name + " (" + walkthrough_.file + ":" + std::to_string(goal.line) + ")";
    keys_ += count;
    return {command};
}

std::vector<InputCommand> Walker::paced(std::vector<InputCommand> commands, std::int64_t holdMs) const {
    if (pace_ != WalkPace::Player) return commands;
    InputCommand hold;
    hold.kind = CommandKind::Wait;
    hold.count = static_cast<int>(holdMs);
    hold.text = "the player's pace";
    // The wait goes before the key, so a page stays on screen for its time before Space turns it.
    commands.insert(commands.begin(), hold);
    return commands;
}

// The figure is taken before cursor_ moves, while it still points at this goal. plan_ is left
// alone, as walkTowards() compares its targets before using it again.
void Walker::finishGoal() {
    const Goal& goal = walkthrough_.goals[cursor_];
    figures_.push_back({goal.line, goal.text, now() - goalStartMs_, goalSearched_});
    ++cursor_;
    phase_ = Phase::Start;
}

bool Walker::formShown(const std::string& name) const {
    return std::any_of(game_->app.forms().begin(), game_->app.forms().end(),
                       [&name](const ui::Form* f) { return f->name() == name && f->loaded() && f->visible(); });
}

// A tenth of a second for the game to get on with what the goal set going.
InputCommand Walker::waitFor(const Goal& goal) const {
    InputCommand wait;
    wait.kind = CommandKind::Wait;
    wait.count = 100;
    wait.text = "wait for " + walkthrough_.file + ":" + std::to_string(goal.line);
    return wait;
}

// Looks at the state once and never waits; waiting is up to the callers. World names are compared
// in upper case, as the parser stored them, and Room leaves the cell out.
bool Walker::holds(const Condition& condition) const {
    const GameState& s = game_->state;
    switch (condition.kind) {
        case Condition::Kind::Flag:
            return s.flags.item(condition.position) == 1;
        case Condition::Kind::Flag2:
            return s.flags2.item(condition.position) == 1;
        case Condition::Kind::Item:
            return std::any_of(s.inventory.items().begin(), s.inventory.items().end(),
                               [&condition](const Value& item) { return item == condition.name; });
        case Condition::Kind::World:
            return data::upper(s.worldName) == condition.name;
        case Condition::Kind::At:
            return here() == condition.place;
        case Condition::Kind::Room:
            return here().x == condition.place.x && here().y == condition.place.y;
        case Condition::Kind::Form:
            return formShown(condition.name);
    }
    return false;
}

// The picture of the game that fail() adds to its message. Lists count from 1, so the positions
// shown are the numbers that flag and flag2 take in a walkthrough.
std::string Walker::heroState() const {
    const GameState& s = game_->state;
    std::ostringstream out;
    out << "the hero stood in " << s.worldName << " " << placeText(here()) << " (last step towards cell "
        << s.targetCell << ")";
    if (const ui::Form* front = game_->app.focusedForm()) out << "; in front: " << front->name();
    auto setPositions = [](const List& list) {
        std::string positions;
        for (int k = 1; k <= list.count(); ++k) {
            if (list.item(k) == 1) positions += (positions.empty() ? "" : " ") + std::to_string(k);
        }
        return positions.empty() ? std::string("none") : positions;
    };
    out << "; flags set: " << setPositions(s.flags) << "; flags2 set: " << setPositions(s.flags2) << "; carrying: ";
    std::string items;
    for (const Value& item : s.inventory.items()) items += (items.empty() ? "" : ", ") + item.text();
    out << (items.empty() ? "nothing" : items);
    return out.str();
}

// Does not return, and callers rely on that: they go on after the call as if their check had
// passed.
void Walker::fail(const Goal& goal, const std::string& why) const {
    throw WalkthroughFailed(walkthrough_.file + ":" + std::to_string(goal.line) + ": \"" + goal.text +
                            "\" was not reached: " + why + "; " + heroState());
}

std::string Walker::summary() const {
    std::ostringstream out;
    out << "walkthrough " << walkthrough_.file << ": " << keys_ << " keys, " << (game_ ? now() : 0)
        << " ms of game time";
    const auto slowest =
        std::max_element(figures_.begin(), figures_.end(),
                         [](const GoalFigure& a, const GoalFigure& b) { return a.cellsSearched < b.cellsSearched; });
    if (slowest != figures_.end()) {
        out << "; the goal that took the way finder longest: line " << slowest->line << " \"" << slowest->text << "\" ("
            << slowest->cellsSearched << " cells searched, " << slowest->gameMs << " ms of game time)";
    }
    return out.str();
}

}  // namespace vy::app

#pragma once
// Walking in the game window: steps inside the view, room changes at its edges, and the slides of
// the rooms the world's movement rules name.
#include "engine/Direction.h"

namespace vy {

class FrmGame;
struct MovementRules;

class Movement {
public:
    explicit Movement(FrmGame& window) : window_(window) {}

    // OkToMove: the target cell's message points fire, then whether its wall code lets him pass.
    bool okToMove(Direction direction);
    // WillGoOffTheMap: the step leaves the view.
    bool willGoOffTheMap(Direction direction) const;
    // PutInPlace: after a room change, the hero onto the opposite edge.
    void putInPlace(Direction direction);
    // One press of an arrow key: a step or a room change, then the slide where the world has one.
    void arrowKey(int keyCode, Direction direction);

private:
    const MovementRules* rules() const;
    bool slides() const;

    FrmGame& window_;
};

}  // namespace vy

#pragma once
// The room view of the game window: drawing the current room into the 121 cells, tile changes in
// the world's tables, the message points of a cell, the tile animation and the screen flashing.
#include <string>

#include "data/TileChange.h"
#include "ui/Picture.h"

namespace vy {

class FrmGame;

class RoomView {
public:
    explicit RoomView(FrmGame& window) : window_(window) {}

    // DrawMap: the current room into the cells, then the entry script (unless the window says not).
    void draw();
    // ChangePicture: rewrites one tile of the world's tables (no redraw).
    void changePicture(int xRoom, int yRoom, int xTile, int yTile, const std::string& changeTo, WallChange wall);
    // CheckCharacter: the active message points of the cell the hero tries to enter are shown.
    void checkCharacter(int mapIndex);
    bool roomExists(int x, int y) const;

    enum class Phase { AToB, BToA };
    void animationPass(Phase phase);
    void flashTick();

private:
    void checkRoomDrawable() const;
    // Picture n of the world's list; a picture file that is not there is blamed on the line of the
    // picture list that names it.
    ui::PictureHandle worldPicture(int n);

    FrmGame& window_;
    int flashPulseTicks_ = 0;  // flash ticks since the reduced flashing began
};

}  // namespace vy

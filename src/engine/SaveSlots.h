#pragma once
// The game window's three save slots: saving on the overworld, loading a slot as the title menu
// asks, and the keys 1, 2 and 3.
namespace vy {

class FrmGame;

class SaveSlots {
public:
    explicit SaveSlots(FrmGame& window) : window_(window) {}

    void save(int slot);
    void load(int slot);
    // A save key: only on the overworld; says whether the game was saved.
    void saveKey(int slot);

private:
    FrmGame& window_;
};

}  // namespace vy

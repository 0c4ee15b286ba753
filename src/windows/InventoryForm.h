#pragma once
// The inventory window ("frminventory" in traces and scripts): the names of the items the hero
// carries, in the order found. It only shows them; OK or Enter closes it. The list has the focus, so
// Space goes to the list, not to the window.
#include "engine/Game.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace vy {

class InventoryForm : public ui::Form {
public:
    explicit InventoryForm(Game& game);

    ui::ListBox List1;
    ui::Button Command1;  // "OK", the default button

    void onLoad() override;
    void onKeyDown(int keyCode, int shift) override;

private:
    Game& game_;
};

// Appends the text of every item of a list to a list box, in order.
void FillListBox(const List& list, ui::ListBox& listBox);

}  // namespace vy

/*
 * Fills a list box from the game's inventory each time the window loads, without changing the
 * inventory. The window unloads from its button or, when no control has the focus, from Space.
 */
#include "windows/InventoryForm.h"

#include "ui/VirtualKeys.h"

namespace vy {

void FillListBox(const List& list, ui::ListBox& listBox) {
    for (const Value& item : list.items()) listBox.addItem(item.text());
}

InventoryForm::InventoryForm(Game& game)
    : ui::Form(game.app, "frminventory"), List1(*this, "List1"), Command1(*this, "Command1"), game_(game) {
    caption = "Your Inventory";
    width = 171;
    height = 213;
    border = ui::Border::None;
    showInTaskbar = false;
    backColour = ui::rgb(0, 0, 0);

    List1.move(8, 8, 153, 147);
    Command1.move(8, 160, 153, 49);
    Command1.setCaption("OK");
    Command1.isDefault = true;
    Command1.onClick = [this] { unload(); };
}

void InventoryForm::onLoad() {
    // FillListBox only appends, so without this a second load would list the items twice.
    List1.clear();
    FillListBox(game_.state.inventory, List1);
    setFocus(&List1);
}

void InventoryForm::onKeyDown(int keyCode, int shift) {
    (void)shift;
    // The window hears its own keys only while no control has the focus.
    if (keyCode == ui::vk::Space && focusedControl() == nullptr) unload();
}

}  // namespace vy

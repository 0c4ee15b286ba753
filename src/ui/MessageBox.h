#pragma once
// A modal message box drawn by the toolkit: text (lines split at CR LF), a title, an icon and one
// OK button, which is the default button; Enter and Space close it. Traced as a "msgbox" event.
// The question box has a Yes button (the default) and a No button (Escape).
#include <string>

namespace vy::ui {

class Application;

enum class MessageIcon { None, Information, Critical };

void messageBox(Application& app, const std::string& text, const std::string& title = {},
                MessageIcon icon = MessageIcon::None);

// Asks a question with Yes and No; true for Yes. Traced as a "msgbox" event with buttons "yesno".
bool askYesNo(Application& app, const std::string& text, const std::string& title = {});

// The box that is open now, if any (for the state dump).
struct OpenMessageBox {
    bool open = false;
    std::string title;
    std::string text;
};
OpenMessageBox currentMessageBox(const Application& app);

}  // namespace vy::ui

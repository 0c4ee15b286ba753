/*
 * Shows a modal box with a wrapped text, an optional icon and either OK or Yes and No. The form
 * measures its text in its constructor and lays itself out around it, so it has its final size
 * before it is shown. Both public calls build the form on the stack, trace it and then block in
 * showModal() until a button unloads it; the form object outlives that, so the answer can still be
 * read. The state dump finds an open box by searching the application's forms for this type.
 */
#include "ui/MessageBox.h"

#include <algorithm>

#include "ui/Application.h"
#include "ui/Canvas.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/TextLayout.h"

namespace vy::ui {

namespace {

constexpr const char* DefaultTitle = "Veyrune 2½";
// These sizes are pixels, as the form keeps the default of one unit per pixel.
constexpr int Margin = 12;
constexpr int IconSize = 32;
constexpr int WidestText = 420;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
const FontSpec BoxFont{"Arial", 9, false};

// The names under which the icons appear in the trace.
const char* iconName(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return "information";
        case MessageIcon::Critical:
            return "critical";
        case MessageIcon::None:
            break;
    }
    return "none";
}

// The box's icon, drawn in code: a blue disc with a white "i", or a red disc with a white X.
class MessageIconControl : public Control {
public:
    MessageIconControl(Form& form, MessageIcon icon) : Control(form, "Icon"), icon_(icon) {}
    // The icon takes no clicks.
    bool hit(int, int) const override { return false; }
    void paint(Canvas& canvas) const override {
        const platform::Rect r = canvas.toPixels(platform::Rect{left(), top(), width(), height()});
        const Pixel white = rgb(255, 255, 255);
        if (icon_ == MessageIcon::Information) {
            canvas.fillEllipse(r, rgb(0, 64, 200));
            // Parts scale with the disc: at 32 pixels the stem is 4 wide, the dot starts 6 down,
            // and the bar starts 12 down and is 12 high.
            const int stem = std::max(2, r.width / 8);
            const int centre = r.x + r.width / 2;
            canvas.fillRect({centre - stem / 2, r.y + r.height / 5, stem, stem}, white);
            canvas.fillRect({centre - stem / 2, r.y + r.height * 2 / 5, stem, r.height * 2 / 5}, white);
        } else if (icon_ == MessageIcon::Critical) {
            canvas.fillEllipse(r, rgb(200, 0, 0));
            // At 32 pixels the cross stays 9 away from each side and is 3 thick.
            const int inset = r.width * 3 / 10;
            const int thickness = std::max(2, r.width / 10);
            canvas.drawLine(r.x + inset, r.y + inset, r.x + r.width - 1 - inset, r.y + r.height - 1 - inset, white,
                            thickness);
            canvas.drawLine(r.x + r.width - 1 - inset, r.y + inset, r.x + inset, r.y + r.height - 1 - inset, white,
                            thickness);
        }
    }

private:
    MessageIcon icon_;
};

enum class Buttons { Ok, YesNo };

class MessageBoxForm : public Form {
public:
    MessageBoxForm(Application& application, const std::string& text, const std::string& title, MessageIcon icon,
                   Buttons buttons = Buttons::Ok)
        : Form(application, "MessageBox"),
          text_(text),
          title_(title),
          icon_(*this, icon),
          label_(*this, "Text"),
          ok_(*this, buttons == Buttons::Ok ? "OK" : "Yes"),
          no_(*this, "No") {
        // Only the window's caption gets the default; title_ stays empty, and so do the title in
        // the trace and in the state dump.
        caption = title.empty() ? DefaultTitle : title;
        showInTaskbar = false;
        backColour = rgb(212, 208, 200);

        auto font = application.font(platform::FontRequest{BoxFont.family, BoxFont.pointSize, BoxFont.bold});
        const auto measure = [&font](std::string_view line) { return font->textWidth(line); };
        // Wrapped here with the label's font to learn the size before anything is placed; the box
        // then shrinks to the widest line.
        const std::vector<std::string> lines = wrapText(text, WidestText, measure);
        int textWidth = 0;
        for (const std::string& line : lines) textWidth = std::max(textWidth, measure(line));
        const int textHeight = static_cast<int>(lines.size()) * lineHeightForPoints(BoxFont.pointSize);

        const bool hasIcon = icon != MessageIcon::None;
        const int textLeft = hasIcon ? Margin + IconSize + Margin : Margin;
        const int bodyHeight = std::max(textHeight, hasIcon ? IconSize : 0);
        const int buttonCount = buttons == Buttons::Ok ? 1 : 2;
        const int buttonsWidth = buttonCount * ButtonWidth + (buttonCount - 1) * Margin;
        // The widest need wins: a text of 200 beside an icon needs 56 + 200 + 12 = 268, two
        // buttons need 162 + 24 = 186, and 160 is the least.
        width = std::max({textLeft + textWidth + Margin, buttonsWidth + 2 * Margin, 160});
        height = Margin + bodyHeight + Margin + ButtonHeight + Margin;

        icon_.move(Margin, Margin, IconSize, IconSize);
        icon_.setVisible(hasIcon);
        label_.setFont(BoxFont);
        label_.setTransparent(true);
        label_.setWordWrap(true);
        // The label wraps the text again at its own width, so it gets a pixel more than the widest
        // line measured. A text lower than the icon is centred beside it: 14 high against 32
        // starts 9 further down.
        label_.move(textLeft, Margin + (bodyHeight - textHeight) / 2, textWidth + 1, textHeight);
        label_.setCaption(text);
        const int buttonsTop = Margin + bodyHeight + Margin;
        const int buttonsLeft = (width - buttonsWidth) / 2;
        ok_.setCaption(buttons == Buttons::Ok ? "OK" : "Yes");
        ok_.isDefault = true;
        ok_.move(buttonsLeft, buttonsTop, ButtonWidth, ButtonHeight);
        // Unloading ends the nested event loop, after which askYesNo() reads the answer.
        ok_.onClick = [this] {
            answeredYes_ = true;
            unload();
        };
        no_.setCaption("No");
        no_.isCancel = true;
        // An OK box has this button too, but hidden; the width and the position of OK are worked
        // out for one button.
        no_.setVisible(buttons == Buttons::YesNo);
        no_.move(buttonsLeft + ButtonWidth + Margin, buttonsTop, ButtonWidth, ButtonHeight);
        // Leaves the answer at false, as does any other way of closing the box.
        no_.onClick = [this] { unload(); };
    }

    bool answeredYes() const { return answeredYes_; }

    const std::string& text() const { return text_; }
    const std::string& title() const { return title_; }

private:
    std::string text_;
    std::string title_;
    MessageIconControl icon_;
    Label label_;
    Button ok_;
    Button no_;
    bool answeredYes_ = false;
};

}  // namespace

void messageBox(Application& app, const std::string& text, const std::string& title, MessageIcon icon) {
    MessageBoxForm box(app, text, title, icon);
    // Traced before the show, because showModal() returns only when the box is gone.
    app.trace().event("msgbox", {{"text", text}, {"title", title}, {"icon", std::string(iconName(icon))}});
    box.showModal();
}

bool askYesNo(Application& app, const std::string& text, const std::string& title) {
    MessageBoxForm box(app, text, title, MessageIcon::None, Buttons::YesNo);
    app.trace().event("msgbox", {{"text", text}, {"title", title}, {"icon", "none"}, {"buttons", "yesno"}});
    box.showModal();
    return box.answeredYes();
}

OpenMessageBox currentMessageBox(const Application& app) {
    const auto& forms = app.forms();
    // Searched from the end, so of several open boxes the last in the list is reported.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        const auto* box = dynamic_cast<const MessageBoxForm*>(*it);
        // Form objects can outlive their loads, so being in the list is not enough to count as
        // open.
        if (box && box->loaded() && box->visible()) return OpenMessageBox{true, box->title(), box->text()};
    }
    return {};
}

}  // namespace vy::ui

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
constexpr int Margin = 12;
constexpr int IconSize = 32;
constexpr int WidestText = 420;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
const FontSpec BoxFont{"Arial", 9, false};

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
    bool hit(int, int) const override { return false; }
    void paint(Canvas& canvas) const override {
        const platform::Rect r = canvas.toPixels(platform::Rect{left(), top(), width(), height()});
        const Pixel white = rgb(255, 255, 255);
        if (icon_ == MessageIcon::Information) {
            canvas.fillEllipse(r, rgb(0, 64, 200));
            const int stem = std::max(2, r.width / 8);
            const int centre = r.x + r.width / 2;
            canvas.fillRect({centre - stem / 2, r.y + r.height / 5, stem, stem}, white);
            canvas.fillRect({centre - stem / 2, r.y + r.height * 2 / 5, stem, r.height * 2 / 5}, white);
        } else if (icon_ == MessageIcon::Critical) {
            canvas.fillEllipse(r, rgb(200, 0, 0));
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

class MessageBoxForm : public Form {
public:
    MessageBoxForm(Application& application, const std::string& text, const std::string& title, MessageIcon icon)
        : Form(application, "MessageBox"),
          text_(text),
          title_(title),
          icon_(*this, icon),
          label_(*this, "Text"),
          ok_(*this, "OK") {
        caption = title.empty() ? DefaultTitle : title;
        showInTaskbar = false;
        backColour = rgb(212, 208, 200);

        auto font = application.font(platform::FontRequest{BoxFont.family, BoxFont.pointSize, BoxFont.bold});
        const auto measure = [&font](std::string_view line) { return font->textWidth(line); };
        const std::vector<std::string> lines = wrapText(text, WidestText, measure);
        int textWidth = 0;
        for (const std::string& line : lines) textWidth = std::max(textWidth, measure(line));
        const int textHeight = static_cast<int>(lines.size()) * lineHeightForPoints(BoxFont.pointSize);

        const bool hasIcon = icon != MessageIcon::None;
        const int textLeft = hasIcon ? Margin + IconSize + Margin : Margin;
        const int bodyHeight = std::max(textHeight, hasIcon ? IconSize : 0);
        width = std::max({textLeft + textWidth + Margin, ButtonWidth + 2 * Margin, 160});
        height = Margin + bodyHeight + Margin + ButtonHeight + Margin;

        icon_.move(Margin, Margin, IconSize, IconSize);
        icon_.setVisible(hasIcon);
        label_.setFont(BoxFont);
        label_.setTransparent(true);
        label_.setWordWrap(true);
        label_.move(textLeft, Margin + (bodyHeight - textHeight) / 2, textWidth + 1, textHeight);
        label_.setCaption(text);
        ok_.setCaption("OK");
        ok_.isDefault = true;
        ok_.move((width - ButtonWidth) / 2, Margin + bodyHeight + Margin, ButtonWidth, ButtonHeight);
        ok_.onClick = [this] { unload(); };
    }

    const std::string& text() const { return text_; }
    const std::string& title() const { return title_; }

private:
    std::string text_;
    std::string title_;
    MessageIconControl icon_;
    Label label_;
    Button ok_;
};

}  // namespace

void messageBox(Application& app, const std::string& text, const std::string& title, MessageIcon icon) {
    MessageBoxForm box(app, text, title, icon);
    app.trace().event("msgbox", {{"text", text}, {"title", title}, {"icon", std::string(iconName(icon))}});
    box.showModal();
}

OpenMessageBox currentMessageBox(const Application& app) {
    const auto& forms = app.forms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        const auto* box = dynamic_cast<const MessageBoxForm*>(*it);
        if (box && box->loaded() && box->visible()) return OpenMessageBox{true, box->title(), box->text()};
    }
    return {};
}

}  // namespace vy::ui

#include "screens/IntroForm.h"

#include <algorithm>
#include <filesystem>

#include "base/FileError.h"
#include "data/DataReader.h"

namespace vy {

namespace {
// Ticks of 50 ms at which the intro moves on, by mode.
struct IntroSteps {
    int textScreen;
    int secondLine;
    int end;
};
constexpr IntroSteps NormalSteps{50, 100, 150};
constexpr IntroSteps DebugSteps{150, 200, 250};

const char* const DebugCaption = "Just when you thought you knew Veyrune...";
const char* const NormalSecondLine = "The forces of evil trap you again!";
const char* const DebugSecondLine = "You found Debug Mode!!";
}  // namespace

IntroForm::IntroForm(Game& game, double unlockDuration)
    : ui::Form(game.app, "Form1"),
      Image1(*this, "Image1"),
      Label1(*this, "Label1"),
      Command1(*this, "Command1"),
      Timer1(*this, "Timer1", 50, true),
      MediaPlayer1(*this),
      unlockDuration_(unlockDuration),
      game_(game) {
    width = 295;
    height = 160;
    border = ui::Border::None;
    showInTaskbar = false;
    backColour = ui::rgb(0, 0, 0);

    Image1.move(0, 0, 294, 159);
    Image1.setVisible(false);

    Label1.move(0, 64, 297, 161);
    Label1.setAlignment(ui::Alignment::Centre);
    Label1.setForeColour(ui::rgb(192, 192, 192));
    Label1.setBackColour(ui::rgb(0, 0, 0));
    Label1.setFont({"Swis721 BlkEx BT", 8.25, false});
    Label1.setWordWrap(true);
    Label1.setCaption("Just when you thought it was over...");
    Label1.setVisible(false);

    Command1.move(224, 128, 65, 25);
    Command1.setCaption("Skip");
    Command1.setVisible(false);
    Command1.onClick = [this] { handOverToTitle(); };

    Timer1.onTick = [this] { tick(); };
}

std::string IntroForm::debugMediaPath() const {
    const std::string& dataPath = game_.state.folders.dataPath;
    std::string field;
    try {
        data::DataReader reader(dataPath + "Debugpath.dbg");
        field = reader.next().value_or(std::string());
    } catch (const FileError&) {
        // The unlock file is optional: without it the game simply starts in normal mode.
        return {};
    }
    if (field.empty()) return {};
    if (std::filesystem::path(field).is_absolute()) return field;
    // A relative path is taken inside the data folder; the game's own separator is the backslash.
    std::replace(field.begin(), field.end(), '\\', '/');
    return dataPath + field;
}

void IntroForm::onLoad() {
    // The folders were computed when the program started; they do not change during a run.
    IntroTicks = 0;
    Image1.setPicture(app().pictures().load(game_.state.folders.graphicsPath + "Vy_Logo.bmp"));

    double duration = -1;
    std::string debugMedia = debugMediaPath();
    if (!debugMedia.empty()) {
        try {
            MediaPlayer1.setFileNameQuietly(debugMedia);
            if (MediaPlayer1.playable()) duration = MediaPlayer1.duration();
        } catch (const FileError&) {
            // Media that cannot be played has no usable duration: normal mode.
        }
    }

    PicturePending = On;
    if (duration != unlockDuration_) {
        game_.state.debugMode = Off;
        MediaPlayer1.setFileName(game_.state.folders.musicPath + "TEV.wav");
    } else {
        // The debug media itself keeps playing as the intro sound.
        game_.state.debugMode = On;
        Command1.setVisible(true);
    }
}

void IntroForm::tick() {
    const double duration = MediaPlayer1.duration();
    const double position = MediaPlayer1.currentPosition();
    if (position >= duration / 10 && PicturePending != Off) {
        Image1.setVisible(true);
        PicturePending = Off;
    }

    ++IntroTicks;
    const bool debug = game_.state.debugMode != Off;
    const IntroSteps& steps = debug ? DebugSteps : NormalSteps;
    if (IntroTicks == steps.textScreen) {
        Image1.setVisible(false);
        if (debug) Label1.setCaption(DebugCaption);
        Label1.setVisible(true);
        MediaPlayer1.setFileName(game_.state.folders.musicPath + "Scare.mid");
    } else if (IntroTicks == steps.secondLine) {
        Label1.setCaption(Label1.caption() + "\r\n" + (debug ? DebugSecondLine : NormalSecondLine));
    } else if (IntroTicks == steps.end) {
        handOverToTitle();
    }
}

void IntroForm::handOverToTitle() { game_.handOver(*this, *game_.titleForm); }

}  // namespace vy

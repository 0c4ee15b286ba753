#pragma once
// A headless run's input script: one command a line, '#' begins a comment.
//   key NAME [COUNT]   press and release (COUNT times)
//   down NAME          press
//   up NAME            release
//   now NAME           press and release at once, even in the middle of a timed wait
//   wait MS            let MS milliseconds pass
//   click FORM.CONTROL click a control
//   close              the window's close button (or Alt+F4)
// Key names: Left Up Right Down Space Enter Ctrl Escape Tab A..Z 0..9.
#include <functional>
#include <string>
#include <vector>

namespace vy::app {

enum class CommandKind { Key, Down, Up, Now, Wait, Click, Close };

struct InputCommand {
    CommandKind kind = CommandKind::Key;
    int virtualKey = 0;
    int count = 1;       // presses for key; milliseconds for wait
    std::string target;  // FORM.CONTROL for click
    int line = 0;
    std::string text;  // the line as written, for the trace
};

// The blanks (spaces and tabs) at both ends of text taken off.
std::string trimmedOfBlanks(const std::string& text);
// Calls take(lineNumber, line) for every line of a script that holds more than a comment: the part
// before any '#', without a carriage return at its end or the blanks around it.
void forEachScriptLine(const std::string& text, const std::function<void(int, const std::string&)>& take);

// The virtual-key code of a key name, or 0.
int virtualKeyNamed(const std::string& name);
// Parses one command line (no comment) of a file; throws FileError "FILE:LINE: message".
InputCommand parseInputLine(const std::string& line, const std::string& fileName, int lineNumber);
// Parses a whole script; throws FileError "FILE:LINE: message" at the first fault.
std::vector<InputCommand> parseInputScript(const std::string& text, const std::string& fileName);
std::vector<InputCommand> readInputScript(const std::string& path);

}  // namespace vy::app

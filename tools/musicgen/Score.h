#pragma once
// A piece of music as read from its note notation: a tempo map and one list of timed notes per part,
// all in ticks of 480 to the quarter note. The MIDI writer turns it into a Standard MIDI File.
#include <cstdint>
#include <string>
#include <vector>

namespace vy::music {

constexpr int ticksPerQuarter = 480;
constexpr int drumChannel = 10;

// Loop pieces end exactly at their last bar so that they repeat without a gap; play-once pieces get
// a short tail after their last note so that the final chord can ring out.
enum class Form { Loop, Once };

struct Note {
    std::int64_t tick = 0;
    std::int64_t length = 0;  // how long the note sounds, in ticks
    int pitch = 60;
    int velocity = 85;
};

struct Control {
    std::int64_t tick = 0;
    int controller = 0;
    int value = 0;
};

struct Tempo {
    std::int64_t tick = 0;
    int microsecondsPerQuarter = 500000;
};

struct Part {
    std::string name;
    int line = 0;     // where the part starts in its source, for messages
    int channel = 1;  // 1 to 16; 10 is the drum kit
    int program = 0;  // General MIDI program byte, 0 to 127
    std::vector<Note> notes;
    std::vector<Control> controls;
    std::int64_t length = 0;  // ticks from the start to the end of the part's last note or rest
};

struct Score {
    std::string title;
    int beatsPerBar = 4;
    int beatUnit = 4;
    Form form = Form::Loop;
    std::vector<Tempo> tempos;  // sorted, the first at tick 0
    std::vector<Part> parts;
    std::int64_t lengthTicks = 0;  // where every track ends
};

// Seconds from the start to the given tick under the score's tempo map.
double secondsAt(const Score& score, std::int64_t tick);

}  // namespace vy::music

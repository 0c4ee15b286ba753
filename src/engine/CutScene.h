#pragma once
// A cut-scene as data: its number and its steps, played in order by the game window while the hero
// may not move. The engine knows only the kinds of step; what each scene shows and says is the
// story's, in the scripts' table of scenes.
#include <span>

#include "data/TileChange.h"

namespace vy {

enum class SceneStepKind {
    Changes,       // the tile changes of a table (no redraw)
    Draw,          // redraw the room (the entry script runs)
    DrawQuietly,   // redraw the room without the entry script
    Jingle,        // a one-off piece; the music before it goes on afterwards
    PlayThrough,   // a piece from its start, waited for to its end; it then repeats
    Music,         // the music becomes this piece at once (no wait)
    LetEventsRun,  // pending events are handled
    WaitForPiece,  // until the piece playing has reached a position (seconds)
    Say,           // a line of dialogue with a portrait, waited for
    Laser,         // one of the four laser lines shows or hides
    Flashing,      // the screen flashing starts or stops
};

struct SceneStep {
    SceneStepKind kind;
    std::span<const TileChange> changes = {};
    const char* file = nullptr;  // the piece, or the portrait of a line
    const char* text = nullptr;  // the line
    int number = 0;              // the laser, 1 to 4
    bool on = false;             // the laser shows, the flashing starts
    double seconds = 0;
};

struct CutScene {
    int number;
    std::span<const SceneStep> steps;
};

// The words the table of scenes is written in.
namespace scene {
constexpr SceneStep changes(std::span<const TileChange> tiles) { return {SceneStepKind::Changes, tiles}; }
constexpr SceneStep draw() { return {SceneStepKind::Draw}; }
constexpr SceneStep drawQuietly() { return {SceneStepKind::DrawQuietly}; }
constexpr SceneStep jingle(const char* file) { return {SceneStepKind::Jingle, {}, file}; }
constexpr SceneStep playThrough(const char* file) { return {SceneStepKind::PlayThrough, {}, file}; }
constexpr SceneStep music(const char* file) { return {SceneStepKind::Music, {}, file}; }
constexpr SceneStep letEventsRun() { return {SceneStepKind::LetEventsRun}; }
constexpr SceneStep waitForPiece(double seconds) {
    return {SceneStepKind::WaitForPiece, {}, nullptr, nullptr, 0, false, seconds};
}
constexpr SceneStep say(const char* portrait, const char* text) { return {SceneStepKind::Say, {}, portrait, text}; }
constexpr SceneStep laser(int number, bool shown) {
    return {SceneStepKind::Laser, {}, nullptr, nullptr, number, shown};
}
constexpr SceneStep flashing(bool on) { return {SceneStepKind::Flashing, {}, nullptr, nullptr, 0, on}; }
}  // namespace scene

}  // namespace vy

#pragma once
namespace vy::app {
// The program: parses the command line, builds the platform, runs the game; returns the exit code.
int main(int argc, char** argv);
}  // namespace vy::app

/*
 * Parses the arguments and either prints a text and stops or hands over to runProgram.
 */
#include "app/Main.h"

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Program.h"

namespace vy::app {

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    auto options = parseCommandLine(arguments, error);
    if (!options) {
        std::cerr << "veyrune: " << error << "\n" << usage();
        return 2;
    }
    // A bad command line has already returned 2 by now. Help wins over version when both are
    // given.
    if (options->help) {
        std::cout << helpText();
        return 0;
    }
    if (options->version) {
        std::cout << versionText();
        return 0;
    }
    return runProgram(*options, argc > 0 ? argv[0] : "veyrune");
}

}  // namespace vy::app

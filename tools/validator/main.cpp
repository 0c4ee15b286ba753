// validator GAME_FOLDER: checks the shipped worlds in GAME_FOLDER/Data against the worlds' tables and
// the pictures and music they name; prints every fault and exits 1 when there is one.
#include <iostream>

#include "ShippedWorlds.h"
#include "Validator.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: validator GAME_FOLDER (the folder that holds Data, Graphics and Music)\n";
        return 2;
    }
    const vy::validator::Report report =
        vy::validator::validate(argv[1], vy::validator::shippedWorlds(), vy::validator::programFiles());
    for (const std::string& note : report.notes) std::cout << "note: " << note << '\n';
    for (const vy::validator::Fault& fault : report.faults) std::cout << fault.text() << '\n';
    std::cout << "validator: " << report.worldsChecked << " worlds and " << report.filesParsed
              << " data files checked, " << report.faults.size() << (report.faults.size() == 1 ? " fault" : " faults")
              << '\n';
    return report.faults.empty() ? 0 : 1;
}

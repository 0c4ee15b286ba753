/*
 * Hands the command line on and returns the result as exit code.
 */
#include "app/Main.h"

int main(int argc, char** argv) { return vy::app::main(argc, argv); }

/*
 * Hands the arguments after the program name to ArenaMain and returns its result.
 */
#include "app/arena/ArenaMain.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    return arena::ArenaMain(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}

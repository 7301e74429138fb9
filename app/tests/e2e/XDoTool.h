#pragma once

#include <string>
#include <vector>

// Runs xdotool with the arguments and returns its standard output, empty when
// it fails.
std::string xdotool(std::vector<std::string> args);

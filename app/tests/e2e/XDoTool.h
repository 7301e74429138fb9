#pragma once

#include <QRect>

#include <string>
#include <vector>

// Runs xdotool with the arguments and returns its standard output, empty when
// it fails.
std::string xdotool(std::vector<std::string> args);

// The first line of a tool's output: the first window id of a search, or a
// window's name.
std::string firstLine(const std::string& output);

// A window's frame on the screen, from xdotool's shell form ("X=…").
QRect windowGeometry(const std::string& window);

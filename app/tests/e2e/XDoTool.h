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

// The largest shown window whose name starts with the text (a program's main
// window among its helper windows of the same name), empty when none.
std::string largestWindowNamed(const std::string& start);

// Asks the window to close as a window manager's close button does (its
// WM_DELETE_WINDOW protocol); false when the message could not be sent.
bool closeWindow(const std::string& window);

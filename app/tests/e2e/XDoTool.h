#pragma once

#include <QPoint>
#include <QRect>

#include <optional>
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

// The close button of the window manager's frame around the window shown at
// the screen point, in screen coordinates; none when that window has no frame
// with a button there.
std::optional<QPoint> closeButtonAt(const QPoint& inside);

// Clicks the close button of the frame around the window shown at the screen
// point, as a person does; false when there is none.
bool clickCloseButton(const QPoint& inside);

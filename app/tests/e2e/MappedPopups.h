#pragma once

#include <QRect>

#include <vector>

// The popup windows a person sees on the X display now: the mapped top-level
// windows that bypass the window manager (menus, combo lists, tooltips).
std::vector<QRect> mappedPopups();

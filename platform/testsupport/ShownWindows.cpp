/*
 * Finds a visible top-level window by its exact title; the first match is returned.
 */
#include "ShownWindows.h"

#include <QGuiApplication>
#include <QWindow>

QWindow* ShownWindows::titled(const QString& title) const
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && window->title() == title)
            return window;
    }
    return nullptr;
}

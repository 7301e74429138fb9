#include "TDialogPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// The start of a span of `size` centred on [start, start + extent), moved
// inside [low, low + room) as far as it fits.
int centredStart(int start, int extent, int size, int low, int room)
{
    const int centred = start + qRound((extent - size) / 2.0);
    return std::max(low, std::min(centred, low + room - size));
}

// The first of a dialog's owners: the program's window.
const QWindow& outermostOwner(const QWindow& dialog)
{
    const QWindow* owner = &dialog;
    while (owner->transientParent())
        owner = owner->transientParent();
    return *owner;
}

} // namespace

QSize TDialogPlacement::fittedInto(const QWindow& dialog, const QWindow& owner)
{
    return dialog.size().boundedTo(owner.size()).expandedTo(dialog.minimumSize());
}

QPoint TDialogPlacement::centredOn(const QWindow& dialog, const QWindow& owner)
{
    const QRect frame = owner.geometry();
    const QRect room = owner.screen() ? owner.screen()->availableGeometry() : frame;
    return QPoint(centredStart(frame.x(), frame.width(), dialog.width(), room.x(), room.width()),
                  centredStart(frame.y(), frame.height(), dialog.height(), room.y(), room.height()));
}

// A window of fixed size is resized only by the program (its content
// settling after it was shown): it is centred again. A dialog larger than
// the program's window is shrunk into it as it is shown, its buttons in
// sight; a box over a small dialog keeps its size.
bool TDialogPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWindowType())
        return false;
    auto* window = static_cast<QWindow*>(watched);
    if (window->type() != Qt::Dialog || !window->transientParent())
        return false;
    const bool fixedSize = window->minimumSize() == window->maximumSize();
    const QWindow& owner = *window->transientParent();
    if (event->type() == QEvent::Show && !fixedSize)
        window->resize(fittedInto(*window, outermostOwner(*window)));
    if (event->type() == QEvent::Show || (event->type() == QEvent::Resize && fixedSize && window->isVisible()))
        window->setPosition(centredOn(*window, owner));
    return false;
}

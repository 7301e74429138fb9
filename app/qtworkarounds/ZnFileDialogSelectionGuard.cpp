/*
 * Once a file dialog is shown, the selection model of its list is connected a single time, and
 * from then on each change of selection drops the ranges lying outside the list's root folder.
 */
#include "ZnFileDialogSelectionGuard.h"

#include <QEvent>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QListView>

namespace {

const char* const guardedMark = "_znSelectionGuarded";

} // namespace

ZnFileDialogSelectionGuard::ZnFileDialogSelectionGuard(QObject* parent)
    : QObject(parent)
{
}

bool ZnFileDialogSelectionGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
            // The list and the detail view share one selection.
            if (auto* list = dialog->findChild<QListView*>(QStringLiteral("listView")))
                guard(list);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ZnFileDialogSelectionGuard::guard(QAbstractItemView* list)
{
    QItemSelectionModel* selection = list->selectionModel();
    // The mark sits on the model, so a dialog shown again is not connected twice.
    if (!selection || selection->property(guardedMark).toBool())
        return;
    selection->setProperty(guardedMark, true);
    connect(selection, &QItemSelectionModel::selectionChanged, list, [list] { dropOutOfView(list); });
}

void ZnFileDialogSelectionGuard::dropOutOfView(const QAbstractItemView* list)
{
    QItemSelectionModel* selection = list->selectionModel();
    QItemSelection outOfView;
    for (const QItemSelectionRange& range : selection->selection()) {
        // With shown as the root, its files pass; Pictures beside it has another parent and is
        // dropped.
        if (range.parent() != list->rootIndex())
            outOfView.append(range);
    }
    // Deselecting emits selectionChanged and re-enters here; that pass finds nothing out of view
    // and ends.
    if (!outOfView.isEmpty())
        selection->select(outOfView, QItemSelectionModel::Deselect);
}

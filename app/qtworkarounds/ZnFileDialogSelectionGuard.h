#pragma once

#include <QObject>

class QAbstractItemView;

// Works around Qt 5.15's own file dialog (the QFileDialog widget): the entry
// its name completion selected for a typed prefix can stay selected, and
// then wins over the typed path.
//
// Keeps a file dialog's selection inside the folder it shows.
//
// As a name is typed, the dialog selects the entry each typed prefix names,
// wherever it lies ("~" the home folder, "~/Pictures" that folder), and the
// next key lets it go again. Keys typed ahead of a busy program can leave such
// an entry selected when it is no longer named; at Return the dialog then
// takes the selected folder over the typed path and only opens that folder.
// An entry outside the shown folder is no choice a person made: it is let go
// as soon as it is selected. Installed on the application, it sees every
// dialog shown.
class ZnFileDialogSelectionGuard : public QObject
{
    Q_OBJECT

public:
    explicit ZnFileDialogSelectionGuard(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void guard(QAbstractItemView* list);
    static void dropOutOfView(const QAbstractItemView* list);
};

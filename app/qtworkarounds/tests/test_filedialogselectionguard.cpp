// The file dialog's selection guard. A folder the dialog selected for a typed
// prefix and did not let go, out of the folder shown, does not take Return
// from the path typed; what a person selects in the folder shown still does.
#include "QtPrinters.h"
#include "ZnFileDialogSelectionGuard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh home with Pictures and shown side by side and a dialog set to shown, so
// Pictures is a real entry of the model outside the view.
class FileDialogSelectionGuard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* folder : {"Pictures", "shown"})
            ASSERT_TRUE(QDir(home.path()).mkpath(folder));
        for (const char* file : {"Pictures/astronaut.png", "shown/photo.jpg"}) {
            QFile picture(home.path() + "/" + file);
            ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        }
        // The typed ~ then stands for the temporary folder.
        qputenv("HOME", home.path().toLocal8Bit());
        // Comes before the first show, because the guard connects on the Show event.
        qApp->installEventFilter(&guard);
        // The children looked up below belong to the widget dialog; a native one does not offer
        // them.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setDirectory(home.path() + "/shown");
        list = dialog.findChild<QListView*>("listView");
        nameField = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(list && nameField);
    }

    void show()
    {
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        ASSERT_TRUE(nameField->hasFocus());
    }

    // The row of a path in the dialog's model, selected as the dialog's typing selects it.
    void select(const QString& path)
    {
        const auto* model = qobject_cast<const QFileSystemModel*>(list->model());
        ASSERT_TRUE(model);
        QModelIndex row;
        // The file system model loads in the background, so the row is asked for again, with
        // events running, until it is valid or the wait times out.
        ASSERT_TRUE(QTest::qWaitFor([&] { return (row = model->index(path)).isValid(); }));
        // The guard's connection is direct, so an entry out of view is already deselected when
        // this call returns.
        list->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // An empty list means that Return did not accept the dialog, for instance because it only
    // opened a folder.
    QStringList acceptedAfterReturn()
    {
        QSignalSpy accepted(&dialog, &QFileDialog::filesSelected);
        QTest::keyClick(nameField, Qt::Key_Return);
        return accepted.isEmpty() ? QStringList() : accepted.first().first().toStringList();
    }

    // Members are destroyed in reverse order: the dialog goes before the guard, and the folder
    // goes last.
    QTemporaryDir home;
    ZnFileDialogSelectionGuard guard;
    QFileDialog dialog;
    QListView* list = nullptr;
    QLineEdit* nameField = nullptr;
};

TEST_F(FileDialogSelectionGuard, AFolderLeftSelectedOutOfViewDoesNotTakeReturnFromTheTypedPath)
{
    // The typed path names a folder that is never created, so the dialog has to be in a mode that
    // accepts new names.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    show();
    QTest::keyClicks(nameField, "~/Pictures/gone/nodes.jpg");
    // Puts back by hand the selection that a typed prefix would have left behind.
    select(home.path() + "/Pictures");
    EXPECT_EQ(acceptedAfterReturn(), QStringList{home.path() + "/Pictures/gone/nodes.jpg"});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.directory().absolutePath(), home.path() + "/shown") << "the dialog did not open the folder";
}

TEST_F(FileDialogSelectionGuard, AFileSelectedInTheShownFolderIsWhatReturnOpens)
{
    dialog.setFileMode(QFileDialog::ExistingFile);
    show();
    const auto* model = qobject_cast<const QFileSystemModel*>(list->model());
    QModelIndex photo;
    // A valid index is not enough: the click needs a rectangle, which exists once the list has
    // laid the row out.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        photo = model->index(home.path() + "/shown/photo.jpg");
        return photo.isValid() && list->visualRect(photo).isValid();
    }));
    // visualRect is in viewport coordinates, so the click goes to the viewport.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(photo).center());
    EXPECT_EQ(acceptedAfterReturn(), QStringList{home.path() + "/shown/photo.jpg"});
}

} // namespace

int main(int argc, char** argv)
{
    // The fixture holds a widget and uses qApp, so the application must exist before the tests
    // run.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

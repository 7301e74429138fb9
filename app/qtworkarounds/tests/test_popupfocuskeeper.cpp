// The popup focus keeper over a file dialog. Keys typed ahead of a busy
// program bring the completion list's own activation in after the list has
// closed; the list then shows and closes again while keys are still coming.
// The name field keeps the focus, and a path typed then stays as typed.
#include "QtPrinters.h"
#include "ZnPopupFocusKeeper.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class PopupFocusKeeper : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(home.path()).mkpath("Pictures"));
        QFile picture(home.path() + "/Pictures/bomb.png");
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        qputenv("HOME", home.path().toLocal8Bit());
        qApp->installEventFilter(&keeper);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setDirectory(home.path());
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        nameField = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(nameField && nameField->hasFocus());
        list = nameField->completer()->popup();
    }

    // The list's activation handled once it has closed, then the list shown
    // and closed again in one go, as a burst of keys does.
    void closeListAfterLateActivation()
    {
        ASSERT_FALSE(list->isVisible());
        QApplication::setActiveWindow(list);
        list->show();
        list->hide();
    }

    QTemporaryDir home;
    ZnPopupFocusKeeper keeper;
    QFileDialog dialog;
    QLineEdit* nameField = nullptr;
    QAbstractItemView* list = nullptr;
};

TEST_F(PopupFocusKeeper, APathTypedAfterTheCompletionListClosedOnALateActivationStaysAsTyped)
{
    closeListAfterLateActivation();
    EXPECT_EQ(QApplication::activeWindow(), &dialog);
    EXPECT_TRUE(nameField->hasFocus());
    QTest::keyClicks(nameField, "~/Pictures/bomb.png");
    EXPECT_EQ(nameField->text(), QStringLiteral("~/Pictures/bomb.png"));
    EXPECT_EQ(dialog.selectedFiles(), QStringList{home.path() + "/Pictures/bomb.png"});
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

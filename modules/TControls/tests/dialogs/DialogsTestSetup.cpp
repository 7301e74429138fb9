// Set-up of the dialogs' Qt Quick test: the singleton "DialogsTest" 1.0 reads
// the windows the dialogs really show, as the window system has them, and
// the widget box behind a message dialog.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QVariantList>
#include <QWindow>
#include <QtQml>

namespace {

class DialogsTest : public QObject
{
    Q_OBJECT
    // A QApplication runs, as in the program: message dialogs are widget boxes.
    Q_PROPERTY(bool widgetBoxes READ widgetBoxes CONSTANT)

public:
    bool widgetBoxes() const { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

    // The shown window of that title: {x, y, width, height}, or an empty map.
    Q_INVOKABLE QVariantMap shownWindow(const QString& title) const
    {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (window->isVisible() && window->title() == title) {
                const QRect frame = window->geometry();
                return {{"x", frame.x()}, {"y", frame.y()}, {"width", frame.width()}, {"height", frame.height()}};
            }
        }
        return {};
    }

    // The shown widget box: its title, texts, button texts and the text of
    // the button Return clicks, or an empty map (also where the dialog is
    // drawn by QML).
    Q_INVOKABLE QVariantMap shownMessageBox() const
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            QStringList buttons;
            for (QAbstractButton* button : box->buttons())
                buttons.append(button->text());
            buttons.sort();
            return {{"title", box->windowTitle()},
                    {"text", box->text()},
                    {"informativeText", box->informativeText()},
                    {"detailedText", box->detailedText()},
                    {"buttons", buttons},
                    {"defaultButton", box->defaultButton() ? box->defaultButton()->text() : QString()}};
        }
        return {};
    }
};

void registerDialogsTest()
{
    qmlRegisterSingletonType<DialogsTest>("DialogsTest", 1, 0, "DialogsTest",
                                          [](QQmlEngine*, QJSEngine*) -> QObject* { return new DialogsTest(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerDialogsTest)

#include "DialogsTestSetup.moc"

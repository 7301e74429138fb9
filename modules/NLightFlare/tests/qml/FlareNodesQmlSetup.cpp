// Set-up of the flare node panels' Qt Quick test: the library's classes as
// "NLightFlareTest" 1.0 and in the class registry, and the singleton
// FlareNodeTest, which makes element nodes and nodes of a registered class
// under a parent, records the log lines and accepts an open file dialog.
#include "GLightFlareEleNode.h"
#include "Imagecore.h"
#include "LogRecorder.h"
#include "NLFRegistration.h"
#include "TNodeFactory.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStringList>
#include <QTemporaryDir>
#include <QtQml>

#include <memory>
#include <vector>

namespace {

class FlareNodeTest : public QObject
{
    Q_OBJECT

public:
    // Records from its making, when the test runner's own handler is in place.
    FlareNodeTest() { zvtest::LogRecorder::install(); }
    ~FlareNodeTest() override { zvtest::LogRecorder::uninstall(); }

    // A new element node, the last child of parent, or without parent.
    Q_INVOKABLE QObject* element(QObject* parent)
    {
        auto* node = new GLightFlareEleNode;
        QQmlEngine::setObjectOwnership(node, QQmlEngine::CppOwnership);
        if (auto* group = qobject_cast<TNode*>(parent))
            group->adoptChild(node);
        else
            m_loose.emplace_back(node);
        return node;
    }

    // A new node of the registered class, the last child of parent.
    Q_INVOKABLE QObject* node(const QString& className, QObject* parent)
    {
        TNode* node = TNodeFactory::create(className);
        QQmlEngine::setObjectOwnership(node, QQmlEngine::CppOwnership);
        qobject_cast<TNode*>(parent)->adoptChild(node);
        return node;
    }

    Q_INVOKABLE QStringList lines(const QString& text) const { return zvtest::LogRecorder::matching(text); }
    // The path of a new empty file of that name in a folder of the test's own.
    Q_INVOKABLE QString temporaryFile(const QString& name)
    {
        QFile file(m_files.filePath(name));
        file.open(QIODevice::WriteOnly);
        return file.fileName();
    }

    // Picks path in the file dialog on screen and accepts it, as a user
    // would; false when no dialog is open.
    Q_INVOKABLE bool acceptFileDialog(const QString& path)
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (!dialog || !dialog->isVisible())
                continue;
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
            return true;
        }
        return false;
    }

    Q_INVOKABLE void clear() { zvtest::LogRecorder::clear(); }

private:
    std::vector<std::unique_ptr<TNode>> m_loose;
    QTemporaryDir m_files;
};

void setUpFlareNodeTests()
{
    const QString data = QDir::temp().filePath(QStringLiteral("flarenodes-qml-test"));
    Imagecore::init(data + QStringLiteral("/shared/"), QUrl(), data + QStringLiteral("/zmrc"));
    NLF::registerNodeClasses("NLightFlareTest");
    qmlRegisterSingletonType<FlareNodeTest>("FlareNodeTest", 1, 0, "FlareNodeTest",
                                            [](QQmlEngine*, QJSEngine*) -> QObject* { return new FlareNodeTest(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpFlareNodeTests)

#include "FlareNodesQmlSetup.moc"

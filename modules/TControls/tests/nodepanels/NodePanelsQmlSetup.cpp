// Set-up of the node panel tests under "NodePanelsTest" 1.0: a node class
// with the standard panel, one whose panel file does not exist, and a record
// of the log lines.
#include "LogRecorder.h"
#include "TNode.h"
#include "TNodeFactory.h"
#include "TNodeWorker.h"

#include <QCoreApplication>
#include <QtQml>

namespace {

class TestStdNode : public TNode
{
    Q_OBJECT

public:
    explicit TestStdNode(TImproc* parent = nullptr, unsigned id = 0)
        : TNode(parent, id)
    {
        finalizeTNodeClass(QStringLiteral("TTestStd"));
    }
};

class TestNoPanelNode : public TNode
{
    Q_OBJECT

public:
    explicit TestNoPanelNode(TImproc* parent = nullptr, unsigned id = 0)
        : TNode(parent, id)
    {
        finalizeTNodeClass(QStringLiteral("TTestNoPanel"));
    }
};

class TestWorker : public TNodeWorker
{
public:
    using TNodeWorker::TNodeWorker;
    QString doProc(TSFbo&) override { return {}; }
};

// Records from its making, when the test runner's own handler is in place.
class MessageLog : public QObject
{
    Q_OBJECT

public:
    // The lines logged since the last clear that contain text.
    Q_INVOKABLE int count(const QString& text) const { return zvtest::LogRecorder::count(text); }
    Q_INVOKABLE void clear() { zvtest::LogRecorder::clear(); }

private:
    const zvtest::LogRecorder::Scope m_recording;
};

void setUpNodePanelsTests()
{
    const auto createWorker = [](unsigned a, unsigned b) -> TNodeWorker* { return new TestWorker(a, b); };
    const TNodeInfo info(QStringLiteral("Test"), QStringLiteral("Hidden"), QUrl(), QStringLiteral("Test"), {}, {}, {});
    TNodeFactory::registerNodeClass(
        QStringLiteral("TTestStd"), [](TImproc* improc, unsigned id) -> TNode* { return new TestStdNode(improc, id); },
        createWorker, QUrl(QStringLiteral("qrc:/TControls/TNodeGUIStd.qml")), info);
    TNodeFactory::registerNodeClass(
        QStringLiteral("TTestNoPanel"), [](TImproc* improc, unsigned id) -> TNode* { return new TestNoPanelNode(improc, id); },
        createWorker, QUrl(QStringLiteral("qrc:/NodePanelsTest/Missing.qml")), info);
    qmlRegisterType<TestStdNode>("NodePanelsTest", 1, 0, "TestStdNode");
    qmlRegisterType<TestNoPanelNode>("NodePanelsTest", 1, 0, "TestNoPanelNode");
    qmlRegisterSingletonType<MessageLog>("NodePanelsTest", 1, 0, "MessageLog",
                                         [](QQmlEngine*, QJSEngine*) -> QObject* { return new MessageLog; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpNodePanelsTests)

#include "NodePanelsQmlSetup.moc"

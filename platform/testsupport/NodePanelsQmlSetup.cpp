// Set-up of the layer panels' Qt Quick tests (a program links it as a
// source): the recording effect as "NodePanelsTest" 1.0 RecordingEffect.
#include "Imagecore.h"
#include "RecordingEffect.h"

#include <QDir>
#include <QtQml>

namespace {

void setUpNodePanelTests()
{
    const QString data = QDir::temp().filePath(QStringLiteral("nodepanels-qml-test"));
    Imagecore::init(data + QStringLiteral("/shared/"), QUrl(), data + QStringLiteral("/zmrc"));
    qmlRegisterType<RecordingEffect>("NodePanelsTest", 1, 0, "RecordingEffect");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpNodePanelTests)

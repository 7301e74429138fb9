// Set-up of the overlay layers' Qt Quick test: the singleton "NTextureTest"
// 1.0 gives a test photo as the effect's input, counts the server's draws
// into a view, and names the folder for the screenshots.
#include "Imagecore.h"
#include "DrawLog.h"
#include "TImpServerThread.h"
#include "TSMat.h"
#include "TestPhotos.h"

#include <QDir>
#include <QFile>
#include <QtQml>

namespace {

class NTextureTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString artefactDir READ artefactDir CONSTANT)

public:
    QString artefactDir() const { return QStringLiteral(NTEXTURE_ARTEFACT_DIR); }

    // The coffee photo at 320 x 240, 16 bits per channel.
    Q_INVOKABLE TSMat photo() const
    {
        cv::Mat rgb = zvtest::rgbPhoto("coffee.png", cv::Size(320, 240));
        rgb.convertTo(rgb, CV_16UC3, 257);
        return TSMat(rgb, 31);
    }

    Q_INVOKABLE int drawCount(uint viewUid) const { return m_draws.record(viewUid).count; }

private:
    // The draws into the views since the first test asked for the singleton.
    const zvtest::DrawLog m_draws;
};

void setUpNTextureTests()
{
    const QString data = QDir::temp().filePath(QStringLiteral("ntexture-qml-test"));
    Imagecore::init(data + QStringLiteral("/shared/"), QUrl(), data + QStringLiteral("/zmrc"));
    // The generated light leak and border, as the program installs them.
    const QDir generated(QStringLiteral(NTEXTURE_RESOURCE_DIR));
    for (const QString& name : generated.entryList({"*.tx", "*_thumb.jpg"}, QDir::Files)) {
        const QString target = Imagecore::zmrcFolder() + QLatin1Char('/') + name;
        QFile::remove(target);
        QFile::copy(generated.filePath(name), target);
    }
    qmlRegisterSingletonType<NTextureTest>("NTextureTest", 1, 0, "NTextureTest",
                                           [](QQmlEngine*, QJSEngine*) -> QObject* { return new NTextureTest(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpNTextureTests)

#include "NTextureQmlSetup.moc"

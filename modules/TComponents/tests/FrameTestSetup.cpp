// Registers what the frame's tests need beside the real modules: the
// application delegate stand-in under the program's URI "ZnAppDelegate", the
// recording effect and a photo loader under "FrameTest", the core's resource
// folder with the painterly brushes, and a preset store of this run only.
#include "Imagecore.h"
#include "RecordingEffect.h"
#include "TSMat.h"
#include "TUid.h"
#include "TestAppDelegate.h"

#include <QCoreApplication>
#include <QDir>
#include <QJSValue>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QtQml>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

class FrameTestTools : public QObject
{
    Q_OBJECT

public:
    explicit FrameTestTools(QQmlEngine* engine) : m_engine(engine) {}

    // The rows of a statement on the preset store as a new engine over the
    // same offline storage finds them.
    Q_INVOKABLE QVariantList storedRows(const QString& statement, const QVariantList& values) const
    {
        QQmlEngine engine;
        engine.setImportPathList(m_engine->importPathList());
        engine.setOfflineStoragePath(m_engine->offlineStoragePath());
        QQmlComponent component(&engine);
        component.setData("import TPresets 1.0\nTDatabase {}", QUrl());
        QScopedPointer<QObject> store(component.create());
        if (!store) {
            qWarning() << component.errorString();
            return {};
        }
        QVariant rows;
        QMetaObject::invokeMethod(store.data(), "query", Q_RETURN_ARG(QVariant, rows), Q_ARG(QVariant, statement),
                                  Q_ARG(QVariant, values));
        return rows.value<QJSValue>().toVariant().toList();
    }

    // One of the test photos as 8-bit RGB, resized when a size is given.
    Q_INVOKABLE TSMat photo(const QString& name, int width = 0, int height = 0) const
    {
        const cv::Mat bgr = cv::imread(QStringLiteral(ZV_TESTDATA_DIR "/%1").arg(name).toStdString(), cv::IMREAD_COLOR);
        cv::Mat rgb;
        cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
        if (width > 0 && height > 0)
            cv::resize(rgb, rgb, cv::Size(width, height), 0, 0, cv::INTER_AREA);
        return TSMat(rgb, TUid().uid());
    }

    Q_INVOKABLE QString tempPath(const QString& name) const { return QDir::temp().filePath(name); }

    // Mean of all channels of an image, on the 0..255 scale.
    Q_INVOKABLE double meanLevel(const TSMat& image) const
    {
        cv::Mat eight;
        image.mat().convertTo(eight, CV_8U, image.mat().depth() == CV_16U ? 1.0 / 257.0 : 1.0);
        const cv::Scalar m = cv::mean(eight);
        return (m[0] + m[1] + m[2]) / 3.0;
    }

private:
    QQmlEngine* m_engine;
};

void setUp()
{
    // The program's identity, so that the frame's settings persist as they do there.
    QCoreApplication::setOrganizationName(QStringLiteral("ZantherFrameTest"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("frametest.invalid"));
    // The engines' offline storage, so the preset store starts empty each run.
    static QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    Imagecore::init(QDir::temp().filePath(QStringLiteral("tcomponents-test-shared")), QUrl(),
                    QStringLiteral(VELARTE_RESOURCE_DIR));
    qmlRegisterType<TestAppDelegate>("ZnAppDelegate", 1, 0, "ZnAppDelegate");
    qmlRegisterType<RecordingEffect>("FrameTest", 1, 0, "RecordingEffect");
    qmlRegisterSingletonType<FrameTestTools>("FrameTest", 1, 0, "FrameTestTools",
                                             [](QQmlEngine* engine, QJSEngine*) -> QObject* { return new FrameTestTools(engine); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUp)

#include "FrameTestSetup.moc"

// Registers what the frame's tests need beside the real modules: the
// application delegate stand-in under the program's URI "ZnAppDelegate", the
// recording effect and a photo loader under "FrameTest", and the core's
// resource folder with the painterly brushes.
#include "Imagecore.h"
#include "RecordingEffect.h"
#include "TSMat.h"
#include "TUid.h"
#include "TestAppDelegate.h"

#include <QCoreApplication>
#include <QDir>
#include <QtQml>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

class FrameTestTools : public QObject
{
    Q_OBJECT

public:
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
};

void setUp()
{
    // The program's identity, so that the frame's settings persist as they do there.
    QCoreApplication::setOrganizationName(QStringLiteral("ZantherFrameTest"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("frametest.invalid"));
    Imagecore::init(QDir::temp().filePath(QStringLiteral("tcomponents-test-shared")), QUrl(),
                    QStringLiteral(VELARTE_RESOURCE_DIR));
    qmlRegisterType<TestAppDelegate>("ZnAppDelegate", 1, 0, "ZnAppDelegate");
    qmlRegisterType<RecordingEffect>("FrameTest", 1, 0, "RecordingEffect");
    qmlRegisterSingletonType<FrameTestTools>("FrameTest", 1, 0, "FrameTestTools",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return new FrameTestTools; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUp)

#include "FrameTestSetup.moc"

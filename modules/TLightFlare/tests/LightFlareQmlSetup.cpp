// Set-up of the light-flare editor's Qt Quick tests: the core's folders in a
// fresh temporary folder, and the singleton "LightFlareTest" 1.0 with a test
// photo, picture measures and the log lines since the last clear().
#include "Imagecore.h"
#include "LogRecorder.h"
#include "TSMat.h"
#include "TestPhotos.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtQml>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

class LightFlareTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)
    Q_PROPERTY(QString photosFolder READ photosFolder CONSTANT)

public:
    QString dataFolder() const { return folder().path(); }
    QString photosFolder() const { return QStringLiteral(ZV_TESTDATA_DIR); }

    // The rocket photo at width x height (RGB, 16 bits), as a module's input.
    Q_INVOKABLE TSMat photo(int width, int height) const
    {
        cv::Mat rgb = zvtest::rgbPhoto("rocket.jpg", cv::Size(width, height));
        rgb.convertTo(rgb, CV_16UC3, 257);
        return TSMat(rgb, 4900 + width);
    }
    // The same photo cut out: transparent black outside the ellipse that fills it.
    Q_INVOKABLE TSMat cutOutPhoto(int width, int height) const
    {
        cv::Mat alpha(height, width, CV_8U, cv::Scalar(0));
        cv::ellipse(alpha, cv::Point(width / 2, height / 2), cv::Size(width / 2, height / 2), 0, 0, 360,
                    cv::Scalar(255), cv::FILLED);
        cv::Mat rgb = zvtest::rgbPhoto("rocket.jpg", cv::Size(width, height));
        rgb.setTo(cv::Scalar::all(0), alpha == 0);
        std::vector<cv::Mat> channels;
        cv::split(rgb, channels);
        channels.push_back(alpha);
        cv::Mat rgba;
        cv::merge(channels, rgba);
        rgba.convertTo(rgba, CV_16UC4, 257);
        return TSMat(rgba, 5900 + width);
    }
    Q_INVOKABLE TSMat emptyImage() const { return TSMat(); }
    // The mean absolute difference of two images' pixels (0..255), -1 when
    // their sizes differ or one is empty.
    Q_INVOKABLE double meanDifference(const TSMat& a, const TSMat& b) const
    {
        if (a.isEmpty() || b.isEmpty() || a.mat().size() != b.mat().size())
            return -1;
        cv::Mat diff;
        cv::absdiff(a.mat(), b.mat(), diff);
        return cv::mean(diff.reshape(1))[0] / 257.0;
    }
    // meanDifference of two image files, -1 when one cannot be read.
    Q_INVOKABLE double imageFileDifference(const QString& a, const QString& b) const
    {
        const auto read = [](const QString& path) {
            const cv::Mat image = cv::imread(QFile::encodeName(path).toStdString(), cv::IMREAD_UNCHANGED);
            cv::Mat wide;
            image.convertTo(wide, CV_16U, image.depth() == CV_8U ? 257.0 : 1.0);
            return TSMat(wide, 0);
        };
        return meanDifference(read(a), read(b));
    }
    // The colour of an image file's pixel; invalid when it cannot be read.
    Q_INVOKABLE QColor imageFilePixel(const QString& path, int x, int y) const
    {
        const QImage image(path);
        return image.valid(x, y) ? image.pixelColor(x, y) : QColor();
    }
    Q_INVOKABLE QSize imageFileSize(const QString& path) const
    {
        const cv::Mat image = cv::imread(QFile::encodeName(path).toStdString(), cv::IMREAD_UNCHANGED);
        return QSize(image.cols, image.rows);
    }
    Q_INVOKABLE QString imageFileFormat(const QString& path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray head = file.read(4);
        if (head.startsWith("\xFF\xD8"))
            return QStringLiteral("JPEG");
        if (head.startsWith("\x89PNG"))
            return QStringLiteral("PNG");
        if (head.startsWith("II") || head.startsWith("MM"))
            return QStringLiteral("TIFF");
        return QStringLiteral("other");
    }
    Q_INVOKABLE bool exists(const QString& path) const { return QFile::exists(path); }
    Q_INVOKABLE bool remove(const QString& path) const { return QFile::remove(path); }
    Q_INVOKABLE bool copyPhoto(const QString& name, const QString& target) const
    {
        QFile::remove(target);
        return QDir().mkpath(QFileInfo(target).path()) && QFile::copy(QStringLiteral(ZV_TESTDATA_DIR "/") + name, target);
    }

    Q_INVOKABLE QStringList lines(const QString& text) const { return zvtest::LogRecorder::matching(text); }
    // Also (re)installs the recorder: the test runner installs its own
    // handler after start-up.
    Q_INVOKABLE void clear() const
    {
        zvtest::LogRecorder::install();
        zvtest::LogRecorder::clear();
    }
};

void setUpLightFlareTests()
{
    const QString data = folder().path();
    qputenv("XDG_DATA_HOME", QFile::encodeName(data + "/xdg-data"));
    Imagecore::init(data + "/shared/", QUrl(), QDir::cleanPath(data + "/zmrc"));
    QDir().mkpath(data + "/zmrc");
    qmlRegisterSingletonType<LightFlareTest>("LightFlareTest", 1, 0, "LightFlareTest",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return new LightFlareTest(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpLightFlareTests)

#include "LightFlareQmlSetup.moc"

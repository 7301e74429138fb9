// What the top-level module's QML tests need beside the real modules: the
// core's folders, the application delegate stand-in under the program's URI
// "ZnAppDelegate", and test tools (photos, temporary files) under "HistoryTest".
#include "HistoryTestDelegate.h"
#include "Imagecore.h"
#include "TSMat.h"
#include "TUid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

namespace {

class HistoryTestTools : public QObject
{
    Q_OBJECT

public:
    // A test photo as 8-bit RGB, as an effect module would hand back its result.
    Q_INVOKABLE TSMat photo(const QString& name) const
    {
        const cv::Mat bgr = cv::imread(photoPath(name).toStdString(), cv::IMREAD_COLOR);
        cv::Mat rgb;
        cv::cvtColor(bgr, rgb, cv::COLOR_BGR2RGB);
        return TSMat(rgb, TUid().uid());
    }

    // A copy of a test photo under its own name in a folder of its own: the
    // import answers a request for the file it read last without reading it
    // again, so every test opens a file that was never opened before.
    Q_INVOKABLE QUrl freshPhotoUrl(const QString& name)
    {
        const QString folder = m_temp.filePath(QStringLiteral("open-%1").arg(++m_copies));
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        QFile::copy(photoPath(name), path);
        return QUrl::fromLocalFile(path);
    }
    // A file of that name the reader cannot take: the first third of a test
    // photo, or (for a name not among the photos) a line of text.
    Q_INVOKABLE QUrl unreadableUrl(const QString& name)
    {
        const QUrl url = freshPhotoUrl(name);
        QFile file(url.toLocalFile());
        if (file.exists())
            file.resize(file.size() / 3);
        else if (file.open(QIODevice::WriteOnly))
            file.write("These are notes, not a photo.\n");
        return url;
    }
    // A copy of a test JPEG whose colour profile claims more bytes than it
    // holds (its header's size field).
    Q_INVOKABLE QUrl damagedProfileUrl(const QString& name)
    {
        const QUrl url = freshPhotoUrl(name);
        QFile file(url.toLocalFile());
        if (file.open(QIODevice::ReadWrite)) {
            const int profile = file.readAll().indexOf(QByteArray("ICC_PROFILE\0", 12)) + 14;
            file.seek(profile);
            file.write(QByteArray("\x00\x01\x23\x30", 4)); // 74 544
        }
        return url;
    }
    Q_INVOKABLE QUrl tempUrl(const QString& name) const { return QUrl::fromLocalFile(m_temp.filePath(name)); }
    Q_INVOKABLE QUrl tempFolderUrl() const { return QUrl::fromLocalFile(m_temp.path()); }
    Q_INVOKABLE bool fileExists(const QUrl& url) const { return QFileInfo::exists(url.toLocalFile()); }
    // (-1, -1) while the file cannot be read.
    Q_INVOKABLE QSize imageSize(const QUrl& url) const
    {
        QImageReader reader(url.toLocalFile());
        return reader.canRead() ? reader.size() : QSize(-1, -1);
    }

private:
    static QString photoPath(const QString& name) { return QStringLiteral(ZV_TESTDATA_DIR "/") + name; }

    QTemporaryDir m_temp;
    int m_copies = 0;
};

void setUp()
{
    QCoreApplication::setOrganizationName(QStringLiteral("ZantherHistoryTest"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("historytest.invalid"));
    Imagecore::init(QDir::temp().filePath(QStringLiteral("history-test-shared")), QUrl(),
                    QStringLiteral(VELARTE_RESOURCE_DIR));
    qmlRegisterType<HistoryTestDelegate>("ZnAppDelegate", 1, 0, "ZnAppDelegate");
    qmlRegisterSingletonType<HistoryTestTools>("HistoryTest", 1, 0, "HistoryTestTools",
                                               [](QQmlEngine*, QJSEngine*) -> QObject* { return new HistoryTestTools; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUp)

#include "HistoryTestSetup.moc"

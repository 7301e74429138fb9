// Set-up of the store's QML tests: the engines' offline storage and the core's
// folders lie in a fresh temporary folder for the whole run (the local storage
// keeps one connection per database name for the process), and the tests get
// the log and a few file and image helpers as the module "TPresetsTest" 1.0.
#include "GreyPngBomb.h"
#include "Imagecore.h"
#include "LogRecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml>

namespace {

class StoreTestEnv : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)

public:
    static QTemporaryDir& folder()
    {
        static QTemporaryDir dir;
        return dir;
    }

    QString dataFolder() const { return folder().path(); }

    // Every message since the last clearMessages(). Also (re)installs the
    // recorder: the test runner installs its own handler after start-up.
    Q_INVOKABLE QStringList messages() const { return zvtest::LogRecorder::lines(); }
    Q_INVOKABLE void clearMessages() const
    {
        zvtest::LogRecorder::install();
        zvtest::LogRecorder::clear();
    }
    // Permission bits of a file or folder (e.g. 0600), -1 when it is missing.
    Q_INVOKABLE int permissions(const QString& path) const
    {
        if (!QFileInfo::exists(path))
            return -1;
        const QFile::Permissions p = QFile::permissions(path);
        return (p & QFile::ReadOwner ? 0400 : 0) | (p & QFile::WriteOwner ? 0200 : 0)
               | (p & QFile::ExeOwner ? 0100 : 0) | (p & QFile::ReadGroup ? 040 : 0)
               | (p & QFile::WriteGroup ? 020 : 0) | (p & QFile::ExeGroup ? 010 : 0)
               | (p & QFile::ReadOther ? 04 : 0) | (p & QFile::WriteOther ? 02 : 0) | (p & QFile::ExeOther ? 01 : 0);
    }
    Q_INVOKABLE bool exists(const QString& path) const { return QFileInfo::exists(path); }
    // The image of source saved at target, stretched to width x height (its
    // own size when either is 0), in the format the target's suffix names.
    Q_INVOKABLE bool writeImageCopy(const QString& source, const QString& target, int width, int height) const
    {
        QImage image(source);
        if (image.isNull() || !QDir().mkpath(QFileInfo(target).path()))
            return false;
        if (width > 0 && height > 0)
            image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return image.save(target);
    }
    // A grey PNG at target whose complete image data holds width x height
    // black pixels, in a file of about a thousandth of that.
    Q_INVOKABLE bool writeGreyPngBomb(const QString& target, int width, int height) const
    {
        return QDir().mkpath(QFileInfo(target).path())
               && zvtest::writeGreyPngBomb(target, quint32(width), quint32(height));
    }
    // The first byteCount bytes of source at target.
    Q_INVOKABLE bool writeTruncatedCopy(const QString& source, const QString& target, int byteCount) const
    {
        QFile in(source);
        QFile out(target);
        return in.open(QIODevice::ReadOnly) && QDir().mkpath(QFileInfo(target).path()) && out.open(QIODevice::WriteOnly)
               && out.write(in.read(byteCount)) == byteCount;
    }
};

void setUpStoreTests()
{
    const QString data = StoreTestEnv::folder().path();
    qputenv("XDG_DATA_HOME", QFile::encodeName(data + "/xdg-data"));
    Imagecore::init(data + "/shared/", QUrl(), QDir::cleanPath(data + "/zmrc"));
    qmlRegisterSingletonType<StoreTestEnv>("TPresetsTest", 1, 0, "TestEnv",
                                           [](QQmlEngine*, QJSEngine*) -> QObject* { return new StoreTestEnv(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpStoreTests)

#include "StoreTestSetup.moc"

// Set-up of the texture browser and manager tests: for the whole run the
// engines' offline storage (the preset store) and the core's folders lie in a
// fresh temporary folder whose path holds a blank and a "#", and the resource
// folder starts as a copy of the generated brushes and canvases. The tests get
// the log and a few file helpers as the module "TextureTest" 1.0.
#include "GreyPngBomb.h"
#include "Imagecore.h"
#include "LogRecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtQml>

namespace {

using zvtest::LogRecorder;

class TextureTestEnv : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)
    Q_PROPERTY(QString photoFolder READ photoFolder CONSTANT)

public:
    static QTemporaryDir& folder()
    {
        static QTemporaryDir dir(QDir::temp().filePath(QStringLiteral("zv textures #XXXXXX")));
        return dir;
    }

    QString dataFolder() const { return folder().path(); }
    QString photoFolder() const { return QStringLiteral(ZV_TESTDATA_DIR); }

    // Every message since the last clearMessages(). Also (re)installs the
    // recorder: the test runner installs its own handler after start-up.
    Q_INVOKABLE QStringList messages() const { return LogRecorder::lines(); }
    Q_INVOKABLE void clearMessages() const
    {
        LogRecorder::install();
        LogRecorder::clear();
    }
    Q_INVOKABLE bool exists(const QString& path) const { return QFileInfo::exists(path); }
    // The image of source saved at target in the format its suffix names.
    Q_INVOKABLE bool writeImageCopy(const QString& source, const QString& target) const
    {
        const QImage image(source);
        return !image.isNull() && QDir().mkpath(QFileInfo(target).path()) && image.save(target);
    }
    // A grey PNG at target whose complete image data holds width x height
    // black pixels, in a file of about a thousandth of that.
    Q_INVOKABLE bool writeGreyPngBomb(const QString& target, int width, int height) const
    {
        return QDir().mkpath(QFileInfo(target).path())
               && zvtest::writeGreyPngBomb(target, quint32(width), quint32(height));
    }
    Q_INVOKABLE bool writeText(const QString& target, const QString& text) const
    {
        QFile out(target);
        return QDir().mkpath(QFileInfo(target).path()) && out.open(QIODevice::WriteOnly)
               && out.write(text.toUtf8()) == text.toUtf8().size();
    }
};

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator files(from, QDir::Files);
    while (files.hasNext()) {
        files.next();
        QFile::copy(files.filePath(), QDir(to).filePath(files.fileName()));
    }
}

void setUpTextureTests()
{
    // The file dialogs keep their settings under the program's identity.
    QCoreApplication::setOrganizationName(QStringLiteral("ZantherTextureTest"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("texturetest.invalid"));
    const QString data = TextureTestEnv::folder().path();
    qputenv("XDG_DATA_HOME", QFile::encodeName(data + "/xdg-data"));
    const QString resources = data + "/resource folder #1";
    copyFolder(QStringLiteral(VELARTE_RESOURCE_DIR), resources);
    Imagecore::init(data + "/shared/", QUrl(), resources);
    qmlRegisterSingletonType<TextureTestEnv>("TextureTest", 1, 0, "TestEnv",
                                             [](QQmlEngine*, QJSEngine*) -> QObject* { return new TextureTestEnv(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpTextureTests)

#include "TextureStoreSetup.moc"

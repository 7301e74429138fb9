// What the node editor's QML tests need beside the real modules: the core's
// folders, and test tools (photos, temporary files, the log) under
// "MosarcoTest".
#include "Imagecore.h"
#include "LogRecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQml>

namespace {

class MosarcoTestTools : public QObject
{
    Q_OBJECT

public:
    MosarcoTestTools() { zvtest::LogRecorder::install(); }
    ~MosarcoTestTools() override { zvtest::LogRecorder::uninstall(); }

    Q_INVOKABLE QUrl photoUrl(const QString& name) const
    {
        return QUrl::fromLocalFile(QStringLiteral(ZV_TESTDATA_DIR "/") + name);
    }
    Q_INVOKABLE QUrl tempUrl(const QString& name) const { return QUrl::fromLocalFile(m_temp.filePath(name)); }
    Q_INVOKABLE bool fileExists(const QUrl& url) const { return QFileInfo::exists(url.toLocalFile()); }
    // A temporary copy of the photo cut to a third: its header reads, its pixels do not.
    Q_INVOKABLE QUrl cutOffUrl(const QString& name) const
    {
        const QString path = m_temp.filePath(QStringLiteral("cut-off ") + name);
        QFile::remove(path);
        QFile::copy(photoUrl(name).toLocalFile(), path);
        QFile file(path);
        file.resize(file.size() / 3);
        return QUrl::fromLocalFile(path);
    }
    // (-1, -1) while the file cannot be read.
    Q_INVOKABLE QSize imageSize(const QUrl& url) const
    {
        QImageReader reader(url.toLocalFile());
        return reader.canRead() ? reader.size() : QSize(-1, -1);
    }
    // Writes a setting at once, as a run before this one left it.
    Q_INVOKABLE void storeSetting(const QString& category, const QString& key, const QVariant& value)
    {
        QSettings settings;
        settings.beginGroup(category);
        settings.setValue(key, value);
    }
    // The log lines since the last clear that contain text.
    Q_INVOKABLE QStringList lines(const QString& text) const { return zvtest::LogRecorder::matching(text); }
    Q_INVOKABLE void clearLog() { zvtest::LogRecorder::clear(); }

private:
    QTemporaryDir m_temp;
};

void setUp()
{
    QCoreApplication::setOrganizationName(QStringLiteral("ZantherMosarcoTest"));
    Imagecore::init(QDir::temp().filePath(QStringLiteral("mosarco-test-shared")), QUrl(), QString());
    qmlRegisterSingletonType<MosarcoTestTools>("MosarcoTest", 1, 0, "MosarcoTestTools",
                                               [](QQmlEngine*, QJSEngine*) -> QObject* { return new MosarcoTestTools; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUp)

#include "MosarcoTestSetup.moc"

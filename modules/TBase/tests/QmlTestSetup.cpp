// Set-up of the TBase QML tests: the core's folders point into a fresh
// temporary data folder, and the tests get the local HTTP server, a few file
// helpers (a grey PNG of many pixels in few bytes among them), the log
// messages and the count of replies the engine's requests have handled as
// the module "TBaseTest" 1.0.
#include "GreyPngBomb.h"
#include "Imagecore.h"
#include "LocalHttpServer.h"
#include "LogRecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQml>

namespace {

using zvtest::LogRecorder;

// What the tests need beside TUtils: a scratch folder, the sample photos and
// the log.
class TestEnv : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dataFolder READ dataFolder CONSTANT)
    Q_PROPERTY(QString photosFolder READ photosFolder CONSTANT)
    // Replies of the engine's network manager (the one XMLHttpRequest uses)
    // that have finished, each counted once its own handlers have run.
    Q_PROPERTY(int repliesHandled READ repliesHandled NOTIFY repliesHandledChanged)

public:
    explicit TestEnv(QQmlEngine* engine)
    {
        // Queued: the reply's own finished handlers run first, in the same turn.
        connect(engine->networkAccessManager(), &QNetworkAccessManager::finished, this, [this] {
            ++m_repliesHandled;
            emit repliesHandledChanged();
        }, Qt::QueuedConnection);
    }

    static QTemporaryDir& folder()
    {
        static QTemporaryDir dir;
        return dir;
    }

    QString dataFolder() const { return folder().path(); }
    QString photosFolder() const { return QStringLiteral(ZV_TESTDATA_DIR); }
    int repliesHandled() const { return m_repliesHandled; }

    // A new empty folder under the data folder; its path.
    Q_INVOKABLE QString makeFolder(const QString& name) const
    {
        const QString path = folder().filePath(name);
        QDir().mkpath(path);
        return path;
    }
    // A grey PNG at path whose complete image data holds width x height
    // black pixels, in a file of about a thousandth of that.
    Q_INVOKABLE bool writeGreyPngBomb(const QString& path, int width, int height) const
    {
        return zvtest::writeGreyPngBomb(path, quint32(width), quint32(height));
    }
    // Every message since the last clearMessages(): {type, category, file, message}.
    Q_INVOKABLE QVariantList messages() const
    {
        QVariantList messages;
        for (const LogRecorder::Entry& entry : LogRecorder::entries())
            messages.append(QVariantMap{{"type", int(entry.type)},
                                        {"category", entry.category},
                                        {"file", entry.file},
                                        {"message", entry.text}});
        return messages;
    }
    // Also (re)installs the recorder: the test runner installs its own
    // handler after start-up.
    Q_INVOKABLE void clearMessages() const
    {
        LogRecorder::install();
        LogRecorder::clear();
    }

signals:
    void repliesHandledChanged();

private:
    int m_repliesHandled = 0;
};

void setUpTBaseTests()
{
    const QString data = TestEnv::folder().path();
    // The engines' local databases go into the temporary folder too.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data + "/xdg-data"));
    Imagecore::init(data + "/shared/", QUrl(), QDir::cleanPath(data + "/zmrc"));
    qmlRegisterType<LocalHttpServer>("TBaseTest", 1, 0, "LocalHttpServer");
    qmlRegisterSingletonType<TestEnv>("TBaseTest", 1, 0, "TestEnv",
                                      [](QQmlEngine* engine, QJSEngine*) -> QObject* { return new TestEnv(engine); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpTBaseTests)

#include "QmlTestSetup.moc"

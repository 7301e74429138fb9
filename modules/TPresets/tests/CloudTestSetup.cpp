// Set-up of the community tests: the stand-in service as the QML type
// CloudStandin, and CloudEnv, which points the Community settings at a port
// and opens a second profile (a process of its own with its own storage).
#include "CloudStandin.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QSettings>
#include <QtQml>

namespace {

// A second installation of the program, run by CloudProfileRunner with this
// process's settings; run() evaluates an expression there and returns its
// result as JSON text.
class CloudProfile : public QObject
{
    Q_OBJECT

public:
    explicit CloudProfile(QObject* parent)
        : QObject(parent)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(PROFILE_RUNNER),
                        {QCoreApplication::organizationName(), QCoreApplication::applicationName()});
        m_process.waitForStarted();
    }

    ~CloudProfile() override
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }

    Q_INVOKABLE QString run(const QString& expression)
    {
        m_process.write(expression.simplified().toUtf8() + '\n');
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(10000))
                return QString();
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

private:
    QProcess m_process;
};

class CloudEnv : public QObject
{
    Q_OBJECT

public:
    CloudEnv() = default;

    // The Community settings of the next facades: the stand-in on the port,
    // over http, with the given limits (seconds, bytes).
    Q_INVOKABLE void useService(int port, int timeoutSeconds = 30, int maxReplySize = 33554432) const
    {
        const QString host = QStringLiteral("127.0.0.1:%1").arg(port);
        QSettings settings;
        settings.beginGroup(QStringLiteral("Community"));
        settings.setValue(QStringLiteral("scheme"), QStringLiteral("http"));
        settings.setValue(QStringLiteral("backendBase"), host + QStringLiteral("/v3/"));
        settings.setValue(QStringLiteral("developmentBase"), host + QStringLiteral("/public/v3/"));
        settings.setValue(QStringLiteral("siteUrl"), QStringLiteral("http://") + host);
        settings.setValue(QStringLiteral("requestTimeout"), timeoutSeconds);
        settings.setValue(QStringLiteral("maxReplySize"), maxReplySize);
    }

    Q_INVOKABLE QString setting(const QString& key) const
    {
        return QSettings().value(QStringLiteral("Community/") + key).toString();
    }

    // Links the program opens are recorded instead of reaching a browser.
    Q_INVOKABLE void catchUrls()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    }
    Q_INVOKABLE QStringList openedUrls() const { return m_openedUrls; }
    Q_INVOKABLE void clearOpenedUrls() { m_openedUrls.clear(); }

    Q_INVOKABLE QObject* openProfile()
    {
        return new CloudProfile(this);
    }

public slots:
    void openUrl(const QUrl& url) { m_openedUrls << url.toString(); }

private:
    QStringList m_openedUrls;
};

void registerCloudTypes()
{
    qmlRegisterType<CloudStandin>("TPresetsCloudTest", 1, 0, "CloudStandin");
    qmlRegisterSingletonType<CloudEnv>("TPresetsCloudTest", 1, 0, "CloudEnv",
                                       [](QQmlEngine*, QJSEngine*) -> QObject* { return new CloudEnv(); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerCloudTypes)

#include "CloudTestSetup.moc"

// Set-up of the community tests: the stand-in service as the QML type
// CloudStandin, and CloudEnv, which points the Community settings at a port
// and opens a second profile (an engine of its own with its own storage).
#include "CloudStandin.h"

#include <QDir>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtQml>

#include <memory>

namespace {

// A second installation of the program in this process: an engine with its
// own offline storage and its own entry document.
class CloudProfile : public QObject
{
    Q_OBJECT

public:
    CloudProfile(const QStringList& importPaths, QObject* parent)
        : QObject(parent)
    {
        m_engine.setOfflineStoragePath(m_storage.path());
        m_engine.setImportPathList(importPaths);
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick 2.5\nimport TPresets 1.0\n"
                          "Item { property real fontSizeStd: 11\n"
                          "  property alias tDatabase: _facade\n"
                          "  TDatabaseInterface { id: _facade }\n"
                          "  QtObject { id: tLogin; function open(show) {} }\n"
                          "  QtObject { id: tImportBrush; function open(show) {} }\n}\n",
                          QUrl(QStringLiteral("qrc:/CloudProfile.qml")));
        m_root.reset(component.create());
        if (!m_root)
            qWarning().noquote() << "CloudProfile:" << component.errorString();
    }

    // Evaluates the expression in the profile's entry document (tDatabase is
    // its facade) and returns the result as JSON text.
    Q_INVOKABLE QString run(const QString& expression)
    {
        QQmlExpression evaluation(m_engine.contextForObject(m_root.get()), m_root.get(),
                                  QStringLiteral("JSON.stringify((function () { return ") + expression
                                      + QStringLiteral("; })())"));
        bool undefinedResult = false;
        const QVariant result = evaluation.evaluate(&undefinedResult);
        if (evaluation.hasError())
            qWarning().noquote() << "CloudProfile::run:" << evaluation.error().toString();
        return result.toString();
    }

private:
    QTemporaryDir m_storage;
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_root;
};

class CloudEnv : public QObject
{
    Q_OBJECT

public:
    explicit CloudEnv(QQmlEngine* engine)
        : m_engine(engine)
    {
    }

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

    Q_INVOKABLE QObject* openProfile()
    {
        return new CloudProfile(m_engine->importPathList(), this);
    }

private:
    QQmlEngine* m_engine;
};

void registerCloudTypes()
{
    qmlRegisterType<CloudStandin>("TPresetsCloudTest", 1, 0, "CloudStandin");
    qmlRegisterSingletonType<CloudEnv>("TPresetsCloudTest", 1, 0, "CloudEnv",
                                       [](QQmlEngine* engine, QJSEngine*) -> QObject* { return new CloudEnv(engine); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerCloudTypes)

#include "CloudTestSetup.moc"

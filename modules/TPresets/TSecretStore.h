#pragma once

#include <QObject>
#include <QString>

// The desktop's secret store (the Secret Service over D-Bus) for one service
// name. Without a running Secret Service it is not available and every call
// fails; nothing is ever written elsewhere.
class TSecretStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(QString service MEMBER m_service)

public:
    explicit TSecretStore(QObject* parent = nullptr);

    bool available() const { return m_available; }

    // Each call waits for the store's answer.
    Q_INVOKABLE bool write(const QString& key, const QString& secret);
    // The secret, or the empty text when there is none or it cannot be read.
    Q_INVOKABLE QString read(const QString& key);
    Q_INVOKABLE bool remove(const QString& key);

private:
    bool m_available = false;
    QString m_service = QStringLiteral("Zanther Community");
};

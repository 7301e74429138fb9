#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

// What the stand-in community service knows: its accounts, the tokens it
// issued, and the rows pushed to it, kept by table and key (the latest push
// wins). Each member answers one endpoint with the reply object.
class CloudStandinData
{
public:
    struct Account
    {
        QString username;
        QString password;
        QString email;
        QString trueName;
        QString displayName;
    };

    void setAuthKey(const QString& key) { m_authKey = key; }
    QString authKey() const { return m_authKey; }

    void addAccount(const Account& account);
    // One account per line: user name, password, e-mail, true name, display
    // name, separated by commas; blank lines and lines starting with '#' are skipped.
    bool loadAccounts(const QString& fileName, QString* error);
    // The stable guid of an account ("" for an unknown one).
    QString userGuid(const QString& username) const;

    QByteArray passwordCheck(const QString& user, const QString& pass, const QString& auth) const;
    QJsonObject login(const QJsonObject& body);
    QJsonObject authUser(const QJsonObject& body) const;
    QJsonObject unAuthUser(const QJsonObject& body);
    // Sync replies are JSON text: their tables keep the store's creation order.
    QByteArray push(const QString& user, const QString& machine, const QJsonObject& changeSet);
    QByteArray pull(const QString& machine) const;

    // Rows kept for a table, in key order.
    QJsonArray rows(const QString& table) const;
    int issuedTokenCount() const { return m_tokens.size(); }

private:
    struct Row
    {
        QJsonObject values;
        QString owner;
    };
    using Tables = QMap<QString, QMap<QString, Row>>;

    const Account* findAccount(const QString& nameOrEmail) const;
    QJsonObject userObject(const Account& account) const;
    QByteArray syncReply(const QString& user) const;
    Tables sharedData(const QString& user) const;
    QByteArray ordered(const Tables& tables) const;
    void addNamed(Tables& out, const QString& table, const QString& column, const QString& value) const;

    QString m_authKey = QStringLiteral("Qw7rTmZp3LcXeN");
    QList<Account> m_accounts;
    QHash<QString, QString> m_tokens; // token -> user guid
    QHash<QString, QString> m_machineUsers;
    QStringList m_tableOrder;
    Tables m_tables;
};

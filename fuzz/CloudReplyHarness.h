#pragma once

#include "CloudStandin.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

struct sqlite3;

// One installation of the preset store with its community synchronisation and
// login, talking to the stand-in service in this process. Each run restores the
// store as it was after start-up, lets the service answer one request with the
// given bytes, waits until the program has handled the answer and checks what
// a reply may never change. A script error, an exchange that never ends or a
// broken store is a finding: it is printed and the process aborts.
class CloudReplyHarness : public QObject
{
    Q_OBJECT

public:
    // Built on first use; lives as long as the process.
    static CloudReplyHarness& instance();
    ~CloudReplyHarness() override;

    // The first byte picks the exchange (pull, push, login) and the reply's
    // HTTP status; the bytes after it are the reply's body.
    void run(const uint8_t* data, size_t size);

private slots:
    void countSync();
    void countLogin();

private:
    enum class Exchange { Pull, Push, Login };
    struct Outcome
    {
        int syncs = 0;
        int logins = 0;
        QStringList failures;
    };

    CloudReplyHarness();
    static void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);

    void start();
    void restoreStore();
    void waitFor(const std::function<bool()>& done, const char* what);
    bool syncEnded(const Outcome& before, const char* endpoint) const;
    QVariant evaluate(const QString& expression);
    QString storeFacts() const;
    QStringList tableNames() const;
    [[noreturn]] void finding(const QString& what) const;

    QTemporaryDir m_home;
    CloudStandin m_standin;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;
    sqlite3* m_store = nullptr;
    sqlite3* m_pristine = nullptr;
    QString m_pristineFacts;
    QStringList m_pristineTables;
    Outcome m_outcome;
    QStringList m_recent;
    QStringList m_scriptErrors;
};

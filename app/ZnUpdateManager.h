#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// The daily update check: at most once per calendar day it fetches the update
// descriptor (XML whose root is the application name without blanks, with the
// children "version", "notes" and "link" by position) and, when it names a
// newer version, asks the user whether to open the download link.
//
// The server's base URL is the setting "UPDATE_BASE_URL" (HTTPS by default).
// Versions compare numerically, part by part, so 2.0.10 is newer than 2.0.5.
// The link is opened only when it is an http or https URL.
class ZnUpdateManager : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* lastCheckKey = "LAST_AUTOUPD";
    static constexpr const char* baseUrlKey = "UPDATE_BASE_URL";
    static constexpr const char* descriptorPath = "/updates/zanthervelarte2_mac.txt";

    ZnUpdateManager(const QString& appName, const QString& currentVersion);

    bool isTimeToCheckUpdate();
    void checkForUpdate();

    // Base URL setting followed by the descriptor path.
    static QUrl descriptorUrl();
    // True when latest names a newer version than current.
    static bool isNewerVersion(const QString& current, const QString& latest);
    // True for a valid http(s) URL with a host.
    static bool isWebLink(const QUrl& link);

public slots:
    void chkUpd_Parse(QNetworkReply* updXml);

protected:
    // The modal notice; true when the user chose to download.
    virtual bool askToDownload(const QString& latestVersion, const QString& notes);
    virtual void openLink(const QUrl& link);

private:
    QString m_currentVersion;
    QString m_latestVersion;
    QString m_rootName;
    QNetworkAccessManager* m_network = nullptr;
};

/*
 * Decides whether a daily check is due, fetches an XML descriptor and offers the download it
 * names. The caller asks isTimeToCheckUpdate first and then calls checkForUpdate, which returns at
 * once; the reply reaches chkUpd_Parse later through the event loop. That slot parses the
 * document, leaves early on an error or a version that is not newer, and otherwise passes through
 * askToDownload and isWebLink before openLink runs.
 */
#include "ZnUpdateManager.h"

#include <QDate>
#include <QDebug>
#include <QDesktopServices>
#include <QDomDocument>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QSettings>
#include <QVersionNumber>

#ifndef ZV_UPDATE_BASE_URL
#define ZV_UPDATE_BASE_URL "https://www.zanther.com"
#endif

namespace {

const char* const dateFormat = "yyyyMMdd";

// The text of the element when it is one with the expected tag, else empty.
QString elementText(const QDomNode& node, const QString& tag)
{
    const QDomElement element = node.toElement();
    return (!element.isNull() && element.tagName() == tag) ? element.text() : QString();
}

} // namespace

// XML element names cannot hold blanks, so the root can only match the name without them; remove
// works in place, hence the copy.
ZnUpdateManager::ZnUpdateManager(const QString& appName, const QString& currentVersion)
    : m_currentVersion(currentVersion)
    , m_rootName(QString(appName).remove(QLatin1Char(' ')))
{
}

bool ZnUpdateManager::isTimeToCheckUpdate()
{
    QSettings settings;
    // With nothing stored, the old default date makes the check due; a stored date in the future
    // holds it back.
    const QDate last = QDate::fromString(settings.value(lastCheckKey, "20100101").toString(), dateFormat);
    const QDate today = QDate::currentDate();
    qDebug() << "LAST_AUTOUPD, " << last;
    qDebug() << "Current Date: " << today;
    // An unreadable stored date counts as earlier than today.
    if (last.isValid() && last >= today)
        return false;
    // Stored before any request goes out, so a failed fetch is not repeated until the next day.
    settings.setValue(lastCheckKey, today.toString(dateFormat));
    return true;
}

QUrl ZnUpdateManager::descriptorUrl()
{
    QString base = QSettings().value(baseUrlKey, QStringLiteral(ZV_UPDATE_BASE_URL)).toString();
    // The path brings its own leading slash.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + QLatin1String(descriptorPath));
}

void ZnUpdateManager::checkForUpdate()
{
    qDebug() << "ZnUpdateManager::checkForUpdate(), current version = " << m_currentVersion;
    m_network = new QNetworkAccessManager(this);
    connect(m_network, &QNetworkAccessManager::finished, this, &ZnUpdateManager::chkUpd_Parse);
    m_network->get(QNetworkRequest(descriptorUrl()));
}

bool ZnUpdateManager::isNewerVersion(const QString& current, const QString& latest)
{
    int currentSuffix = 0;
    int latestSuffix = 0;
    // fromString reports where the numbers stop: for "2.1beta" that is index 3 of 7 characters, so
    // the text is refused as a latest version.
    const QVersionNumber currentNumber = QVersionNumber::fromString(current.trimmed(), &currentSuffix);
    const QVersionNumber latestNumber = QVersionNumber::fromString(latest.trimmed(), &latestSuffix);
    // A version with text after its numbers is not one we can order.
    if (latestNumber.isNull() || latestSuffix != latest.trimmed().size())
        return false;
    return QVersionNumber::compare(currentNumber, latestNumber) < 0;
}

bool ZnUpdateManager::isWebLink(const QUrl& link)
{
    const QString scheme = link.scheme().toLower();
    return link.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !link.host().isEmpty();
}

void ZnUpdateManager::chkUpd_Parse(QNetworkReply* updXml)
{
    // Scheduled first so that each early return frees the reply; deletion waits for the event
    // loop, so it can still be read below.
    updXml->deleteLater();
    qDebug() << "ZnUpdateManager::autoUpd_Parse, begin";
    if (updXml->error() != QNetworkReply::NoError) {
        qWarning() << "ZnUpdateManager::autoUpd_Parse, error";
        return;
    }
    QDomDocument document;
    if (!document.setContent(updXml->readAll())) {
        qWarning() << "ZnUpdateManager::autoUpd_Parse, setContent fail";
        return;
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != m_rootName) {
        qDebug() << "ZnUpdateManager::autoUpd_Parse, tagName+" << root.tagName();
        return;
    }
    // Even a comment ahead of the version element stops the parse here, because it would be the
    // first child.
    QDomNode node = root.firstChild();
    if (node.isNull() || node.toElement().tagName() != QLatin1String("version"))
        return;
    m_latestVersion = node.toElement().text();
    qDebug() << "ZnUpdateManager::autoUpd_Parse, latest version = " << m_latestVersion;
    if (!isNewerVersion(m_currentVersion, m_latestVersion))
        return;

    // The siblings advance by position whether or not their tags match.
    node = node.nextSibling();
    const QString notes = elementText(node, QStringLiteral("notes"));
    node = node.nextSibling();
    // StrictMode makes malformed text an invalid URL instead of repairing it, and isWebLink then
    // refuses it.
    const QUrl link(elementText(node, QStringLiteral("link")).trimmed(), QUrl::StrictMode);

    if (!askToDownload(m_latestVersion, notes))
        return;
    if (isWebLink(link))
        openLink(link);
    else
        qWarning() << "ZnUpdateManager::autoUpd_Parse, not a web link:" << link.toString();
}

bool ZnUpdateManager::askToDownload(const QString& latestVersion, const QString& notes)
{
    QMessageBox box;
    const QPixmap icon(QStringLiteral(":/resources/icon/qvapp_icon.png"));
    if (!icon.isNull())
        box.setIconPixmap(icon);
    box.setText(QStringLiteral("Updates Available"));
    box.setInformativeText(tr("Do you want to download version V%1 from our download site?").arg(latestVersion));
    box.setDetailedText(notes);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Blocks in a nested event loop; closing the box without Yes counts as no.
    return box.exec() == QMessageBox::Yes;
}

void ZnUpdateManager::openLink(const QUrl& link)
{
    QDesktopServices::openUrl(link);
}

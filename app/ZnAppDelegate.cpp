/*
 * Connects QML with the native side: it turns file-open events into a stored file name and mode,
 * passes the main window to colour management, and runs the save dialog. setDeviceColorProfile()
 * should come first, because later screen changes and the dialogs reuse the window it stores.
 * getSaveFileName() drives the private dialog helpers in a loop until a path is settled or the
 * person cancels. The remaining methods compute names and folders and leave the object's state
 * unchanged.
 */
#include "ZnAppDelegate.h"

#include "Workspace.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWindow>

ZnAppDelegate::ZnAppDelegate(QObject* parent)
    : QObject(parent)
{
}

void ZnAppDelegate::setFileName(const QString& fileName)
{
    qDebug() << "ZnAppDelegate::setFileName, fileName: " << fileName;
    m_fileName = fileName;
    emit fileNameChanged(fileName);
}

bool ZnAppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FileOpen)
        return QObject::eventFilter(watched, event);
    // The cast is valid only because the type was tested above.
    const QString path = static_cast<QFileOpenEvent*>(event)->file();
    // This already emits fileNameChanged, but while m_editorMode still holds its old value; hence
    // the second emission once the mode is set.
    setFileName(path);
    m_editorMode = ExternalEditor;
    // The main window acts on the emission that arrives in external-editor mode.
    emit fileNameChanged(path);
    emit editorModeChanged(ExternalEditor);
    // Returning true ends the event here, so the watched object does not receive it.
    return true;
}

void ZnAppDelegate::setDeviceColorProfile(QWindow* window)
{
    // Held in a QPointer, which turns null by itself when the window is destroyed.
    m_mainWindow = window;
    Workspace::m_colorManagementSystem.setDeviceColorProfile(window);
}

void ZnAppDelegate::onScreenChanged(QScreen*)
{
    qDebug() << "ZnAppDelegate::onScreenChanged";
    // The slot ignores its screen argument and passes the stored window again. The signal follows,
    // so listeners react after the profile was set.
    Workspace::m_colorManagementSystem.setDeviceColorProfile(m_mainWindow);
    emit deviceProfileUpdated();
}

QString ZnAppDelegate::getAppName() const
{
    return QCoreApplication::applicationName();
}

QString ZnAppDelegate::getAppVersion() const
{
    return QCoreApplication::applicationVersion();
}

QString ZnAppDelegate::getUserPresetFolderPath(const QString& productName) const
{
    // The data location ends in this application's own folder; going up one level reaches its
    // siblings, so "/data/Org/App" becomes "/data/Org".
    const QString parent =
        QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/../");
    QString folder;
    if (productName.contains(QLatin1String("Velarte")))
        folder = parent + "/Zanther Velarte/QML/OfflineStorage/Databases";
    else if (productName.contains(QLatin1String("Lumora")))
        folder = parent + "/Zanther Lumora/QML/OfflineStorage/Databases";
    // An unknown product and a folder that does not exist both give an empty string.
    return (!folder.isEmpty() && QDir(folder).exists()) ? folder : QString();
}

QString ZnAppDelegate::getAppResourceDirPath() const
{
    QDir folder(QCoreApplication::applicationDirPath());
    folder.cdUp();
    // absolutePath() has no trailing separator; one is added so that callers can append a file
    // name directly.
    return QDir(folder.filePath(QStringLiteral("Resources"))).absolutePath() + QDir::separator();
}

QUrl ZnAppDelegate::getUserPictureDirUrl() const
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    if (folders.isEmpty())
        folders = QStandardPaths::standardLocations(QStandardPaths::HomeLocation);
    return QUrl::fromLocalFile(folders.value(0));
}

QString ZnAppDelegate::proposedSaveFileName(const QString& inFileName, const QString& folderPath)
{
    // Cuts at the first dot, not the last: "IMG.0012.tif" in "/out" gives "/out/IMG-Edit".
    const QString baseName = QFileInfo(inFileName).fileName().section(QLatin1Char('.'), 0, 0);
    return folderPath + "/" + baseName + "-Edit";
}

QString ZnAppDelegate::withFilterExtension(const QString& chosenPath, const QString& selectedFilter)
{
    // As the save actions read an extension: a dot after the first character.
    const bool hasExtension = QFileInfo(chosenPath).fileName().mid(1).contains(QLatin1Char('.'));
    if (chosenPath.isEmpty() || hasExtension)
        return chosenPath;
    // Captures the dot and what follows, up to a space or the closing bracket. "All Files (*)" has
    // no dot after the star, so it does not match and the name stays without extension.
    static const QRegularExpression firstPattern(QStringLiteral("\\(\\s*\\*(\\.[^\\s)]+)"));
    const QRegularExpressionMatch match = firstPattern.match(selectedFilter);
    return match.hasMatch() ? chosenPath + match.captured(1) : chosenPath;
}

QString ZnAppDelegate::getSaveFileName(const QString& inFileName, const QString& folderPath, const QString& filter,
                                       const QString& caption)
{
    const QString title = caption.isEmpty() ? tr("Save File") : caption;
    QString proposal = proposedSaveFileName(inFileName, folderPath);
    // Cancelling gives an empty path, which equals the chosen one and ends the loop. If the person
    // types "a", ".jpg" is added and replacing "a.jpg" is refused, the dialog opens again
    // proposing "a.jpg".
    for (;;) {
        QString selectedFilter;
        const QString chosen = askSaveFileName(title, proposal, filter, selectedFilter);
        const QString path = withFilterExtension(chosen, selectedFilter);
        // The dialog asked about the name as typed; the completed one is asked about here.
        if (path == chosen || !QFileInfo::exists(path) || confirmReplace(path, title))
            return path;
        proposal = path;
    }
}

QString ZnAppDelegate::askSaveFileName(const QString& title, const QString& proposal, const QString& filter,
                                       QString& selectedFilter) const
{
    QFileDialog dialog(nullptr, title, proposal, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    placeOverMainWindow(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    selectedFilter = dialog.selectedNameFilter();
    // value(0) gives an empty string instead of failing when the list is empty.
    return dialog.selectedFiles().value(0);
}

bool ZnAppDelegate::confirmReplace(const QString& path, const QString& title) const
{
    const QString question = tr("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
    QMessageBox box(QMessageBox::Warning, title, question, QMessageBox::Yes | QMessageBox::No);
    // Pressing Enter without thinking keeps the existing file.
    box.setDefaultButton(QMessageBox::No);
    placeOverMainWindow(box);
    return box.exec() == QMessageBox::Yes;
}

// Must run before exec(), so that the dialog already has its owner when it is shown.
void ZnAppDelegate::placeOverMainWindow(QDialog& dialog) const
{
    dialog.winId(); // makes the window, which is then given its owner
    dialog.windowHandle()->setTransientParent(m_mainWindow);
}

QUrl ZnAppDelegate::getSaveFolderUrl(const QString& saveFilePath) const
{
    return QUrl::fromLocalFile(QFileInfo(saveFilePath).absolutePath());
}

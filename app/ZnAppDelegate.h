#pragma once

#include <QEvent>
#include <QScreen>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QDialog;
class QWindow;

// The application's native object for QML ("tAppDelegate"): editor mode, the
// file handed over by the photo-catalogue host, the result code of a host
// filter run and its silent flag; it makes the display colour management
// follow the main window's screen and offers a few folder and name services.
class ZnAppDelegate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EditorMode editorMode READ editorMode WRITE setEditorMode NOTIFY editorModeChanged)
    Q_PROPERTY(ErrorCode errorCode READ errorCode WRITE setErrorCode)
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(bool silentMode READ silentMode WRITE setSilentMode)

public:
    enum EditorMode { Standalone = 0, PhotoshopPlugin = 1, ExternalEditor = 2 };
    Q_ENUM(EditorMode)
    enum ErrorCode { ERR_NONE = 0, ERR_USERCANCELLED = 1, ERR_UNKNOWN = 2 };
    Q_ENUM(ErrorCode)

    explicit ZnAppDelegate(QObject* parent = nullptr);

    EditorMode editorMode() const { return m_editorMode; }
    // A plain store: the mode is written before any QML exists.
    void setEditorMode(EditorMode mode) { m_editorMode = mode; }
    ErrorCode errorCode() const { return m_errorCode; }
    void setErrorCode(ErrorCode code) { m_errorCode = code; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName);
    bool silentMode() const { return m_silentMode; }
    void setSilentMode(bool silent) { m_silentMode = silent; }

    void setDeviceColorProfile(QWindow* window);
    // Handles the file-open event of the photo-catalogue host; passes every other event.
    bool eventFilter(QObject* watched, QEvent* event) override;

    Q_INVOKABLE QString getAppName() const;
    Q_INVOKABLE QString getAppVersion() const;
    Q_INVOKABLE QString getUserPresetFolderPath(const QString& productName) const;
    Q_INVOKABLE QString getAppResourceDirPath() const;
    Q_INVOKABLE QUrl getUserPictureDirUrl() const;
    // The chosen path; a name typed without extension gets the first one of
    // the filter selected in the dialog (a file of the completed name is
    // replaced only when the person says so). The caption is "Save File"
    // unless given.
    Q_INVOKABLE QString getSaveFileName(const QString& inFileName = QString(), const QString& folderPath = QString(),
                                        const QString& filter = QString(), const QString& caption = QString());
    Q_INVOKABLE QUrl getSaveFolderUrl(const QString& saveFilePath) const;

    // The path the save dialog proposes: folder + "/" + base name + "-Edit".
    static QString proposedSaveFileName(const QString& inFileName, const QString& folderPath);
    // The path with the first extension of the filter ("JPEG Images (*.jpg
    // *.jpeg)" gives ".jpg") when its file name has none; a name with an
    // extension, or a filter without a pattern, leaves the path as it is.
    static QString withFilterExtension(const QString& chosenPath, const QString& selectedFilter);

signals:
    void fileNameChanged(const QString& fileName);
    void editorModeChanged(ZnAppDelegate::EditorMode mode);
    void deviceProfileUpdated();

public slots:
    void onScreenChanged(QScreen* screen);

private:
    // The dialog's window belongs to the main window (its transient parent):
    // the controls module's dialog placement opens it centred over it.
    void placeOverMainWindow(QDialog& dialog) const;
    // The modal save dialog over the main window; the chosen path and the
    // filter selected in it, an empty path when cancelled.
    QString askSaveFileName(const QString& title, const QString& proposal, const QString& filter,
                            QString& selectedFilter) const;
    bool confirmReplace(const QString& path, const QString& title) const;

    EditorMode m_editorMode = Standalone;
    QString m_fileName;
    ErrorCode m_errorCode = ERR_NONE;
    bool m_silentMode = false;
    QPointer<QWindow> m_mainWindow;
};

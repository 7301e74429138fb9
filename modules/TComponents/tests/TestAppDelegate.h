#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// The application delegate as the frame sees it, for the tests: the editor
// mode, the silent flag and the error code are plain properties, and the save
// dialog answers with whatever the test put into nextSaveFileName.
class TestAppDelegate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EditorMode editorMode MEMBER m_editorMode NOTIFY editorModeChanged)
    Q_PROPERTY(ErrorCode errorCode MEMBER m_errorCode NOTIFY errorCodeChanged)
    Q_PROPERTY(bool silentMode MEMBER m_silentMode NOTIFY silentModeChanged)
    Q_PROPERTY(QString appName MEMBER m_appName NOTIFY appNameChanged)
    Q_PROPERTY(QString nextSaveFileName MEMBER m_nextSaveFileName NOTIFY nextSaveFileNameChanged)
    Q_PROPERTY(int saveDialogCalls MEMBER m_saveDialogCalls NOTIFY saveDialogCallsChanged)

public:
    enum EditorMode { Standalone = 0, PhotoshopPlugin = 1, ExternalEditor = 2 };
    Q_ENUM(EditorMode)
    enum ErrorCode { ERR_NONE = 0, ERR_USERCANCELLED = 1, ERR_UNKNOWN = 2 };
    Q_ENUM(ErrorCode)

    using QObject::QObject;

    Q_INVOKABLE QString getAppName() const { return m_appName; }
    Q_INVOKABLE QString getAppVersion() const { return QStringLiteral("2.0.5"); }
    Q_INVOKABLE QString getSaveFileName(const QString& inFileName, const QString& folderPath, const QString& filter);
    Q_INVOKABLE QUrl getSaveFolderUrl(const QString& saveFilePath) const;
    // The store the shell's facade brings up looks for no 1.x presets here.
    Q_INVOKABLE QString getUserPresetFolderPath(const QString&) const { return QString(); }

signals:
    void editorModeChanged();
    void errorCodeChanged();
    void silentModeChanged();
    void appNameChanged();
    void nextSaveFileNameChanged();
    void saveDialogCallsChanged();
    void deviceProfileUpdated();

private:
    EditorMode m_editorMode = Standalone;
    ErrorCode m_errorCode = ERR_NONE;
    bool m_silentMode = false;
    QString m_appName = QStringLiteral("Zanther Velarte 2");
    QString m_nextSaveFileName;
    int m_saveDialogCalls = 0;
};

#pragma once

#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

// The application delegate as the top-level module sees it, for the tests:
// the editor mode and the application name are plain properties, so a test
// switches the mode at run time as a file-open event does. The save dialog
// answers with nextSaveFileName and keeps what it was asked with.
class HistoryTestDelegate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EditorMode editorMode MEMBER m_editorMode NOTIFY editorModeChanged)
    Q_PROPERTY(QString appName MEMBER m_appName NOTIFY appNameChanged)
    Q_PROPERTY(QString nextSaveFileName MEMBER m_nextSaveFileName NOTIFY saveDialogChanged)
    Q_PROPERTY(QStringList lastSaveDialog MEMBER m_lastSaveDialog NOTIFY saveDialogChanged)

public:
    enum EditorMode { Standalone = 0, PhotoshopPlugin = 1, ExternalEditor = 2 };
    Q_ENUM(EditorMode)

    using QObject::QObject;

    Q_INVOKABLE QString getAppName() const { return m_appName; }
    Q_INVOKABLE QString getAppVersion() const { return QStringLiteral("2.0.5"); }
    Q_INVOKABLE QUrl getUserPictureDirUrl() const { return QUrl(); }
    // The file name, folder, filter and caption it was asked with.
    Q_INVOKABLE QString getSaveFileName(const QString& inFileName, const QString& folderPath, const QString& filter,
                                        const QString& caption)
    {
        m_lastSaveDialog = QStringList{inFileName, folderPath, filter, caption};
        emit saveDialogChanged();
        return m_nextSaveFileName;
    }
    Q_INVOKABLE QUrl getSaveFolderUrl(const QString& saveFilePath) const
    {
        return QUrl::fromLocalFile(QFileInfo(saveFilePath).absolutePath());
    }

signals:
    void editorModeChanged();
    void appNameChanged();
    void saveDialogChanged();
    void deviceProfileUpdated();

private:
    EditorMode m_editorMode = Standalone;
    QString m_appName = QStringLiteral("Zanther Velarte 2");
    QString m_nextSaveFileName;
    QStringList m_lastSaveDialog;
};

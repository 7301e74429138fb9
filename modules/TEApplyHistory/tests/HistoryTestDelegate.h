#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// The application delegate as the top-level module sees it, for the tests:
// the editor mode and the application name are plain properties, so a test
// switches the mode at run time as a file-open event does.
class HistoryTestDelegate : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EditorMode editorMode MEMBER m_editorMode NOTIFY editorModeChanged)
    Q_PROPERTY(QString appName MEMBER m_appName NOTIFY appNameChanged)

public:
    enum EditorMode { Standalone = 0, PhotoshopPlugin = 1, ExternalEditor = 2 };
    Q_ENUM(EditorMode)

    using QObject::QObject;

    Q_INVOKABLE QString getAppName() const { return m_appName; }
    Q_INVOKABLE QString getAppVersion() const { return QStringLiteral("2.0.5"); }
    Q_INVOKABLE QUrl getUserPictureDirUrl() const { return QUrl(); }

signals:
    void editorModeChanged();
    void appNameChanged();
    void deviceProfileUpdated();

private:
    EditorMode m_editorMode = Standalone;
    QString m_appName = QStringLiteral("Zanther Velarte 2");
};

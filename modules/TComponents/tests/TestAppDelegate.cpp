/*
 * Counts each save-dialog request and answers with the name the test set; a file's folder becomes
 * a local file URL.
 */
#include "TestAppDelegate.h"

#include <QFileInfo>

QString TestAppDelegate::getSaveFileName(const QString&, const QString&, const QString&)
{
    ++m_saveDialogCalls;
    emit saveDialogCallsChanged();
    return m_nextSaveFileName;
}

QUrl TestAppDelegate::getSaveFolderUrl(const QString& saveFilePath) const
{
    return QUrl::fromLocalFile(QFileInfo(saveFilePath).absolutePath());
}

/*
 * Copies bundled resource files into a user's folder, adding just the names that are missing
 * there, so it can run at each start.
 */
#include "ZnBundledResources.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>

QString ZnBundledResources::bundledFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../resources/zmrc");
}

int ZnBundledResources::install(const QString& from, const QString& to)
{
    const QDir source(from);
    // The source is tested first, so a missing one does not leave a newly made empty target
    // folder.
    if (!source.exists() || !QDir().mkpath(to))
        return 0;
    int copied = 0;
    const QStringList files = source.entryList({"*.json", "*.png", "*.tx", "*_thumb.jpg"}, QDir::Files);
    for (const QString& name : files) {
        const QString target = QDir(to).filePath(name);
        // Only the name counts; contents are not compared, so a changed bundled file does not
        // replace an older copy.
        if (QFile::exists(target))
            continue;
        if (QFile::copy(source.filePath(name), target))
            ++copied;
        else
            qWarning() << "ZnBundledResources::install() - Warning - cannot copy" << name << "to" << to;
    }
    qDebug() << "ZnBundledResources::install() -" << copied << "files into" << to;
    return copied;
}

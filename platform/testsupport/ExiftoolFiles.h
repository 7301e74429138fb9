#pragma once
// Photo files given metadata and read back by an outside tool, exiftool
// (libimage-exiftool-perl): tags written with its own arguments, read as
// JSON (numbers as numbers), and the warnings of its validation.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTemporaryFile>
#include <string>

namespace zvtest {

// Runs exiftool with `arguments` (one a line through an argument file, so
// values may hold blanks and be many); its standard output, empty on failure.
inline QByteArray runExiftool(const QStringList& arguments)
{
    QTemporaryFile argumentFile;
    if (!argumentFile.open())
        return {};
    argumentFile.write(arguments.join('\n').toUtf8() + '\n');
    argumentFile.flush();
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"), {"-@", argumentFile.fileName()});
    if (!exiftool.waitForFinished(60000) || exiftool.exitCode() != 0)
        return {};
    const QByteArray out = exiftool.readAllStandardOutput();
    return out.isEmpty() ? QByteArray(" ") : out;
}

// Writes `tags` ("-Make=...", "-IPTC:Keywords=...") into the file in place.
inline bool exiftoolWrite(const std::string& path, QStringList tags)
{
    tags << "-q" << "-overwrite_original" << QString::fromStdString(path);
    return !runExiftool(tags).isEmpty();
}

// The file's tags, all of them or those named ("Make", "Keywords").
inline QJsonObject exiftoolRead(const std::string& path, const QStringList& names = {})
{
    QStringList arguments = {"-json", "-n"};
    for (const QString& name : names)
        arguments << "-" + name;
    arguments << QString::fromStdString(path);
    return QJsonDocument::fromJson(runExiftool(arguments)).array().at(0).toObject();
}

// What "exiftool -validate -warning" says of the file, one warning each
// (its first line, the count, left out).
inline QSet<QString> validationWarnings(const std::string& path)
{
    const QString out =
        QString::fromUtf8(runExiftool({"-validate", "-warning", "-a", "-s3", QString::fromStdString(path)}));
    QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    if (!lines.isEmpty())
        lines.removeFirst();
    return QSet<QString>(lines.begin(), lines.end());
}

} // namespace zvtest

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
#include <vector>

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

// The warnings of the saved file's validation that its source's lacks, one a
// line; empty when a save adds none.
inline std::string warningsBeyond(const std::string& saved, const QSet<QString>& ofSource)
{
    QStringList added;
    for (const QString& warning : validationWarnings(saved))
        if (!ofSource.contains(warning))
            added << warning;
    added.sort();
    return added.join('\n').toStdString();
}

// A field as exiftool writes it and reads it back (JSON, numbers as numbers).
struct Field
{
    QStringList written;
    const char* tag;
    QJsonValue value;
};

// What a camera and a photo program put into a photo: EXIF with GPS, IPTC, XMP.
inline const std::vector<Field>& cameraFields()
{
    static const std::vector<Field> fields = {
        {{"-Make=Zanther Test Optics"}, "Make", "Zanther Test Optics"},
        {{"-Model=ZT-6"}, "Model", "ZT-6"},
        {{"-DateTimeOriginal=2021:05:04 10:11:12"}, "DateTimeOriginal", "2021:05:04 10:11:12"},
        {{"-GPSLatitude=48.858", "-GPSLatitudeRef=N"}, "GPSLatitude", 48.858},
        {{"-GPSLongitude=2.294", "-GPSLongitudeRef=E"}, "GPSLongitude", 2.294},
        {{"-Artist=A. Person"}, "Artist", "A. Person"},
        {{"-Copyright=(c) A. Person"}, "Copyright", "(c) A. Person"},
        {{"-ImageDescription=A rocket at dusk"}, "ImageDescription", "A rocket at dusk"},
        {{"-UserComment=Shot from the roof"}, "UserComment", "Shot from the roof"},
        {{"-IPTC:Caption-Abstract=The launch"}, "Caption-Abstract", "The launch"},
        {{"-IPTC:Keywords=rocket", "-IPTC:Keywords=dusk"}, "Keywords", QJsonArray{"rocket", "dusk"}},
        {{"-IPTC:City=Kourou"}, "City", "Kourou"},
        {{"-XMP:Subject=launch", "-XMP:Subject=evening"}, "Subject", QJsonArray{"launch", "evening"}},
        {{"-XMP:Rating=4"}, "Rating", 4},
    };
    return fields;
}

// The fields' tag names, as exiftoolRead takes them.
inline QStringList names(const std::vector<Field>& fields)
{
    QStringList out;
    for (const Field& f : fields)
        out << f.tag;
    return out;
}

} // namespace zvtest

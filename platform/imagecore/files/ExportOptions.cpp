/*
 * Turns the map of option texts into typed settings. fromMap() settles the format first, because
 * the format decides which bit depth and compression keys are read and whether the opened file's
 * own values serve as fallbacks. OptionReader does the lookups and logs texts it cannot match, so
 * a bad value never fails the save here but becomes a fallback.
 */
#include "ExportOptions.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>

namespace Imagecore {
namespace detail {

namespace {

const char* const kCaller = "ImageIOManager::saveFile() -";

class OptionReader
{
public:
    explicit OptionReader(const std::map<std::string, std::string>& options) : m_options(options) {}

    bool has(const char* key) const { return m_options.count(key) > 0; }
    QString text(const char* key) const
    {
        // A missing key and a blank value both come back empty; has() tells them apart.
        const auto it = m_options.find(key);
        return it == m_options.end() ? QString() : QString::fromStdString(it->second).trimmed();
    }

    // The value of `table` whose text matches the option, `fallback` when the
    // key is missing or its text unknown.
    template <typename T>
    T choice(const char* key, std::initializer_list<std::pair<const char*, T>> table, T fallback) const
    {
        // A missing key takes the fallback silently. A key that is present with an unmatched text,
        // even a blank one, is logged below.
        if (!has(key))
            return fallback;
        const QString value = text(key);
        for (const auto& entry : table) {
            if (value.compare(QLatin1String(entry.first), Qt::CaseInsensitive) == 0)
                return entry.second;
        }
        qWarning() << kCaller << "unknown value" << value << "of" << key << ", default used";
        return fallback;
    }

    // "8 bit", "8 bits", "16 bit", "16 bits".
    int bits(const char* key, int fallback) const
    {
        if (!has(key))
            return fallback;
        const QString value = text(key);
        // Anchored at the start only, so "16 bits" and "16bit" both give 16, while "32 bit" or a
        // bare "16" gives the fallback.
        static const QRegularExpression pattern(QStringLiteral("^(8|16)\\s*bit"), QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = pattern.match(value);
        if (match.hasMatch())
            return match.captured(1).toInt();
        qWarning() << kCaller << "unknown value" << value << "of" << key << ", default used";
        return fallback;
    }

private:
    // A reference, not a copy: the map must outlive the reader, as it does within fromMap().
    const std::map<std::string, std::string>& m_options;
};

using Format = ExportOptions::Format;

Format formatOf(const OptionReader& options, const QString& localPath)
{
    // When the key is present it decides alone: an unknown text gives Unknown even if the path
    // ends in ".png".
    if (options.has("IMAGE_FORMAT"))
        return options.choice("IMAGE_FORMAT", {{"JPEG", Format::Jpeg}, {"TIFF", Format::Tiff}, {"PNG", Format::Png}},
                              Format::Unknown);
    const QString suffix = QFileInfo(localPath).suffix().toLower();
    if (suffix == "jpg" || suffix == "jpeg")
        return Format::Jpeg;
    if (suffix == "tif" || suffix == "tiff")
        return Format::Tiff;
    if (suffix == "png")
        return Format::Png;
    return Format::Unknown;
}

// What a save keeps of the file it replaces where the map does not say.
struct Kept
{
    int bitsPerSample = 16;
    std::string tiffCompression = "none";
};

// The opened file's own bit depth and TIFF compression when the save goes
// over it in its format; the dialogs' first choices otherwise.
Kept keptOf(const Zanther::FileInfo& opened, const QString& localPath, const char* formatName)
{
    Kept kept;
    const QFileInfo destination(localPath), source(QString::fromStdString(opened.path));
    // Canonical paths resolve symbolic links, so a save through a link to the opened file still
    // counts as a save over it. The existence check comes first because the canonical path of a
    // missing file is empty, and two missing files would otherwise compare equal.
    if (opened.path.empty() || opened.format != formatName || !destination.exists()
        || destination.canonicalFilePath() != source.canonicalFilePath())
        return kept;
    // One byte per sample keeps 8 bits; any wider type, such as a four-byte float, gives 16.
    kept.bitsPerSample = opened.spec.format.size() == 1 ? 8 : 16;
    const std::string compression = opened.spec.get_string_attribute("Compression");
    // Only the schemes the option table below can also produce are carried over; a file with
    // another one, or with no such attribute, falls back to "none".
    if (compression == "lzw" || compression == "zip")
        kept.tiffCompression = compression;
    return kept;
}

} // namespace

ExportOptions ExportOptions::fromMap(const std::map<std::string, std::string>& map, const QString& localPath,
                                     const Zanther::FileInfo& opened)
{
    const OptionReader options(map);
    ExportOptions result;
    result.format = formatOf(options, localPath);
    // Needs result.format already set, since formatName() is what the opened file's format is
    // compared with.
    const Kept kept = keptOf(opened, localPath, result.formatName());

    const QString space = options.text("COLOR_SPACE");
    // "Default" is not in the table, so it is caught here; passing it on would log it as unknown.
    // The colour space then stays empty, as it does for a missing key.
    if (space.compare(QLatin1String("Default"), Qt::CaseInsensitive) != 0)
        result.colorSpace = options.choice<QString>("COLOR_SPACE",
                                                    {{"sRGB IEC61966-2.1", "sRGB IEC61966-2.1"},
                                                     {"Adobe RGB(1998)", "Adobe RGB(1998)"},
                                                     {"ProPhoto RGB", "ProPhoto RGB"},
                                                     {"Apple RGB", "Apple RGB"},
                                                     {"Wide Gamut RGB", "Wide Gamut RGB"}},
                                                    QString());

    result.jpegProgressive = options.choice("JPEG_FORMAT", {{"Optimized", false}, {"Progressive", true}}, false);
    result.jpegQuality = options.choice(
        "JPEG_QUALITY", {{"Low", 30}, {"Medium", 50}, {"Normal", 70}, {"High", 85}, {"Maximum", 100}}, 100);
    // Derived from the quality after fallbacks: "High" gives 85 and "4:2:0", while a missing or
    // unknown quality gives 100 and "4:4:4".
    result.jpegSubsampling = result.jpegQuality == 100 ? "4:4:4" : "4:2:0";
    result.saveAlpha = options.choice("SAVE_ALPHA", {{"true", true}, {"YES", true}, {"false", false}, {"NO", false}}, true);

    // The depth and compression keys are read for their own format only, so a bad PNG_COMPRESSION
    // in a TIFF save is neither used nor logged.
    if (result.format == Format::Tiff) {
        result.bitsPerSample = options.bits("TIFF_BITDEPTH", kept.bitsPerSample);
        // An explicit "DEFAULT" means uncompressed even over an LZW file; the kept compression
        // applies only when the key is missing or its text unknown.
        result.tiffCompression = options.choice<std::string>(
            "TIFF_COMPRESSION", {{"DEFAULT", "none"}, {"NONE", "none"}, {"ADOBE_DEFLATE", "zip"}, {"LZW", "lzw"}},
            kept.tiffCompression);
    } else if (result.format == Format::Png) {
        result.bitsPerSample = options.bits("PNG_BITDEPTH", kept.bitsPerSample);
        result.pngCompressionLevel = options.choice("PNG_COMPRESSION",
                                                    {{"DEFAULT", 6},
                                                     {"Best Speed", 1},
                                                     {"Default Compression", 6},
                                                     {"Best Compression", 9},
                                                     {"No Compression", 0}},
                                                    6);
        result.pngInterlaced = options.choice("PNG_INTERLACE", {{"INTERLACED", true}, {"NONE", false}}, false);
    } else {
        // Covers JPEG and Unknown, replacing the member's initial 16.
        result.bitsPerSample = 8;
    }
    return result;
}

const char* ExportOptions::formatName() const
{
    switch (format) {
    case Format::Jpeg: return "jpeg";
    case Format::Tiff: return "tiff";
    case Format::Png: return "png";
    case Format::Unknown: break;
    }
    return "";
}

} // namespace detail
} // namespace Imagecore

// Writes the factory preset database of the 1.x edition that the store
// imports: table zantherpresets(name, params, tags), three presets per
// factory category, each with its own brush, canvas and stroke settings in
// the 1.x key form, tags in the factory form ('A''B').
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>

namespace {

struct FactoryPreset
{
    const char* name;
    const char* category;
    bool featured;
};

const FactoryPreset s_presets[] = {
    {"Harbour Morning", "Featured", true},     {"Quiet Orchard", "Featured", true},
    {"Lantern Street", "Featured", true},      {"Temple Fresco", "Ancient", false},
    {"Faded Mosaic", "Ancient", false},        {"Old Parchment", "Ancient", true},
    {"Bold Dabs", "Velarteistic", false},      {"Swirling Sky", "Velarteistic", false},
    {"Thick Impasto", "Velarteistic", false},  {"Clean Blocks", "Modern", false},
    {"Neon Edges", "Modern", false},           {"Flat Poster", "Modern", false},
    {"Oil Portrait", "Painting", false},       {"Wet Landscape", "Painting", false},
    {"Soft Still Life", "Painting", false},    {"Graphite Study", "Pencil", false},
    {"Fine Hatching", "Pencil", false},        {"Coloured Pencil", "Pencil", false},
    {"Storybook", "Pictorial", false},         {"Travel Poster", "Pictorial", false},
    {"Postcard", "Pictorial", false},          {"Charcoal Sketch", "Charcoal and Pastel", false},
    {"Pastel Haze", "Charcoal and Pastel", false}, {"Smudged Charcoal", "Charcoal and Pastel", false},
};

// Includes the three canvas names the 1.x edition renamed.
const QStringList s_canvases = {"basket-weave-1", "loose-weave-3", "Painting II", "Canvas I",   "Paper III",
                                "Fabric",         "Wood Plank II", "Concrete Smooth", "Marble I", "Leather I",
                                "Plaster II",     "Tight Weave"};

const QStringList s_hslProperties = {"hue", "sat", "lum"};
const QStringList s_hslChannels = {"all", "red", "orange", "yellow", "green", "aqua", "blue", "purple", "magenta"};

// A value in -1..1 that differs from preset to preset and from key to key.
double spread(int preset, int key)
{
    return ((preset * 37 + key * 11) % 41) / 20.0 - 1.0;
}

double unit(int preset, int key)
{
    return (spread(preset, key) + 1.0) / 2.0;
}

QJsonObject params(int index)
{
    QJsonObject p;
    p["stroke.sets"] = QStringLiteral("type%1.json").arg(index % 17 + 1, 2, 10, QLatin1Char('0'));
    p["bg.canvas.texture"] = s_canvases.at(index % s_canvases.size()) + QStringLiteral(".png");
    const QStringList unitKeys = {"stroke.size", "stroke.norm", "stroke.transparent", "stroke.thickness",
                                  "stroke.abstraction", "reveal.size", "reveal.spread", "bg.canvas.texture.strength",
                                  "vignette.spread", "vignette.size", "stroke.smugesize", "stroke.color.jitter"};
    const QStringList signedKeys = {"stroke.lengthscale", "stroke.widthscale", "stroke.lightness", "adjust.contrast",
                                    "bg.canvas.texture.scale", "reveal.center.x", "reveal.center.y",
                                    "bg.canvas.texture.xdir", "bg.canvas.texture.ydir", "vignette.center.x",
                                    "vignette.center.y", "stroke.rotation", "stroke.rotation.jitter"};
    int key = 0;
    for (const QString& k : unitKeys)
        p[k] = unit(index, key++);
    for (const QString& k : signedKeys)
        p[k] = spread(index, key++);
    for (const QString& property : s_hslProperties)
        for (const QString& channel : s_hslChannels)
            p[QStringLiteral("hsl.%1.%2").arg(property, channel)] = spread(index, key++) * 0.25;
    p["bg.type"] = index % 3 == 0;
    p["bg.canvas.texture.color"] = QStringLiteral("#%1e8dc").arg(0xf0 - index, 2, 16, QLatin1Char('0'));
    return p;
}

QString tags(const FactoryPreset& preset)
{
    QStringList names{QString::fromUtf8(preset.category)};
    if (preset.featured && qstrcmp(preset.category, "Featured") != 0)
        names.prepend(QStringLiteral("Featured"));
    return QLatin1Char('\'') + names.join(QStringLiteral("''")) + QLatin1Char('\'');
}

bool exec(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "factory database: %s\n", message);
    sqlite3_free(message);
    return false;
}

bool bindText(sqlite3_stmt* stmt, int column, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return sqlite3_bind_text(stmt, column, utf8.constData(), utf8.size(), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool writePresets(sqlite3* db)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO zantherpresets (name, params, tags) VALUES (?, ?, ?);", -1, &stmt, nullptr)
        != SQLITE_OK)
        return false;
    bool ok = true;
    int index = 0;
    for (const FactoryPreset& preset : s_presets) {
        const QString json = QString::fromUtf8(QJsonDocument(params(index++)).toJson(QJsonDocument::Compact));
        ok = ok && bindText(stmt, 1, QString::fromUtf8(preset.name)) && bindText(stmt, 2, json)
             && bindText(stmt, 3, tags(preset)) && sqlite3_step(stmt) == SQLITE_DONE && sqlite3_reset(stmt) == SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <database file>\n", argv[0]);
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    QFile::remove(target);
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(argv[1], &db) == SQLITE_OK
              && exec(db, "CREATE TABLE zantherpresets (name text, params text, tags text);")
              && exec(db, "BEGIN;") && writePresets(db) && exec(db, "COMMIT;");
    sqlite3_close(db);
    return ok ? 0 : 1;
}

// Writes the factory preset database of the 1.x edition that the store
// imports: table zantherpresets(name, params, tags), three presets per
// factory category, each designed for its look and written in the 1.x key
// form, tags in the factory form ('A''B').
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>

namespace {

// How the strokes are laid: brush set, size, paint volume (relief), opacity,
// length and width (-1..1), spill over colour edges (-1..1), variation of
// their angle and colour.
struct Strokes
{
    const char* brushSet;
    double size, volume, opacity, length, width, spill, rotationJitter, colourJitter;
};

// What they are laid on: the canvas, the photograph (true) or the canvas
// colour behind them, the canvas relief's strength and size (-1..1), the
// light over relief and paint (-1..1 each way), the smudge along the flow.
struct Ground
{
    const char* canvas;
    bool photoBehind;
    const char* colour;
    double textureStrength, textureScale, lightX, lightY, smudge;
};

// The tone before painting: lightness and contrast (-1..1), the coverage and
// its transition at the edge, the vignette's size and transition (0, 0: none),
// and the colour shifts by channel ("sat.all -0.2 hue.red 0.05").
struct Tone
{
    double lightness, contrast, coverage, coverageTransition, vignette, vignetteTransition;
    const char* colourShifts;
};

struct FactoryPreset
{
    const char* name;
    const char* category;
    bool featured;
    Strokes strokes;
    Ground ground;
    Tone tone;
};

// The 1.x canvas names "basket-weave-1", "loose-weave-3" and "Painting II" are
// the import's "Canvas II", "Canvas IV" and "Paper VIII".
const FactoryPreset s_presets[] = {
    // Soft morning light on a fine weave: moderate strokes, natural colour.
    {"Harbour Morning", "Featured", true,
     {"type11", 0.45, 0.2, 0.75, 0.2, 0.0, 0.2, 0.1, 0.02},
     {"basket-weave-1", true, "#f4efe6", 0.35, 0.0, 0.4, 0.4, 0.1},
     {0.05, 0.05, 1.0, 0.2, 0.0, 0.0, "lum.all 0.03"}},
    {"Quiet Orchard", "Featured", true,
     {"type06", 0.42, 0.15, 0.7, 0.1, 0.0, 0.25, 0.1, 0.02},
     {"Canvas III", true, "#f2eee4", 0.3, 0.0, 0.4, 0.4, 0.3},
     {0.03, 0.0, 1.0, 0.2, 0.0, 0.0, "sat.yellow 0.05 sat.green 0.05"}},
    // Night streets: warm lights kept glowing, shadows lifted a little.
    {"Lantern Street", "Featured", true,
     {"type07", 0.42, 0.25, 0.8, 0.2, 0.0, 0.3, 0.1, 0.02},
     {"Canvas V", true, "#f0e8dc", 0.3, 0.0, 0.4, 0.4, 0.15},
     {0.1, 0.15, 1.0, 0.2, 0.15, 0.5, "lum.all 0.04 sat.orange 0.1 sat.yellow 0.1"}},
    // Flat, muted paint on plaster.
    {"Temple Fresco", "Ancient", false,
     {"type05", 0.5, 0.05, 0.75, 0.0, 0.1, 0.4, 0.1, 0.0},
     {"Plaster II", false, "#e8dcc4", 0.8, 0.3, 0.4, 0.4, 0.3},
     {0.05, -0.15, 1.0, 0.2, 0.0, 0.0, "sat.all -0.25 lum.all 0.05"}},
    // Short squat tesserae at every angle on tiles.
    {"Faded Mosaic", "Ancient", false,
     {"type08", 0.35, 0.15, 0.9, -0.6, 0.4, 0.1, 0.8, 0.0},
     {"Tile I", false, "#d8d0c0", 0.9, 0.6, 0.4, 0.4, 0.0},
     {0.03, -0.1, 1.0, 0.2, 0.0, 0.0, "sat.all -0.3 lum.all 0.05"}},
    {"Old Parchment", "Ancient", true,
     {"type03", 0.35, 0.05, 0.7, 0.2, 0.0, 0.3, 0.2, 0.0},
     {"Painting II", false, "#efe4cc", 0.7, 0.0, 0.4, 0.4, 0.1},
     {0.05, -0.05, 1.0, 0.2, 0.1, 0.6, "sat.all -0.4 lum.all 0.05"}},
    // Short fat dabs of strong colour.
    {"Bold Dabs", "Velarteistic", false,
     {"type15", 0.58, 0.4, 0.85, -0.4, 0.3, 0.3, 0.2, 0.03},
     {"Canvas I", true, "#f4efe6", 0.3, 0.0, 0.5, 0.5, 0.0},
     {0.05, 0.15, 1.0, 0.2, 0.0, 0.0, "sat.all 0.15"}},
    // Long tapered strokes that follow the image's flow.
    {"Swirling Sky", "Velarteistic", false,
     {"type06", 0.48, 0.3, 0.8, 0.8, -0.3, 0.4, 0.0, 0.02},
     {"loose-weave-3", true, "#f4efe6", 0.3, 0.0, 0.5, 0.5, 0.4},
     {0.05, 0.1, 1.0, 0.2, 0.0, 0.0, "sat.aqua 0.1 sat.blue 0.1"}},
    // Large thick strokes in relief, full coverage.
    {"Thick Impasto", "Velarteistic", false,
     {"type02", 0.6, 0.6, 0.95, 0.3, 0.3, 0.2, 0.05, 0.0},
     {"Canvas VI", true, "#f4efe6", 0.15, 0.0, 0.6, 0.6, 0.0},
     {0.0, 0.1, 1.0, 0.2, 0.0, 0.0, ""}},
    // Flat blocks with clean edges.
    {"Clean Blocks", "Modern", false,
     {"type07", 0.62, 0.0, 1.0, -0.5, 0.5, -0.4, 0.0, 0.0},
     {"Concrete Smooth", true, "#f2f2f2", 0.1, 0.0, 0.4, 0.4, 0.0},
     {0.03, 0.25, 1.0, 0.2, 0.0, 0.0, "sat.all 0.2"}},
    {"Neon Edges", "Modern", false,
     {"type16", 0.35, 0.05, 0.9, 0.6, -0.4, -0.3, 0.0, 0.0},
     {"Metal Clean", true, "#f2f2f2", 0.1, 0.0, 0.4, 0.4, 0.0},
     {0.1, 0.35, 1.0, 0.2, 0.0, 0.0, "sat.all 0.25"}},
    {"Flat Poster", "Modern", false,
     {"type08", 0.65, 0.0, 1.0, 0.0, 0.3, -0.4, 0.0, 0.0},
     {"Paper I", true, "#f6f3ec", 0.05, 0.0, 0.4, 0.4, 0.0},
     {0.05, 0.35, 1.0, 0.2, 0.0, 0.0, "sat.all 0.15"}},
    // Smooth blended strokes, natural skin tones, a soft vignette.
    {"Oil Portrait", "Painting", false,
     {"type02", 0.4, 0.3, 0.8, 0.1, 0.0, 0.15, 0.1, 0.0},
     {"Canvas I", true, "#f4efe6", 0.25, 0.0, 0.4, 0.5, 0.15},
     {0.05, 0.05, 1.0, 0.2, 0.1, 0.5, ""}},
    {"Wet Landscape", "Painting", false,
     {"type06", 0.45, 0.2, 0.7, 0.3, 0.0, 0.35, 0.1, 0.02},
     {"Canvas III", true, "#f4efe6", 0.25, 0.0, 0.4, 0.4, 0.55},
     {0.05, 0.05, 1.0, 0.2, 0.0, 0.0, "sat.all 0.05"}},
    {"Soft Still Life", "Painting", false,
     {"type16", 0.42, 0.15, 0.7, 0.1, 0.0, 0.3, 0.1, 0.0},
     {"Fabric", true, "#f4efe6", 0.25, 0.0, 0.4, 0.4, 0.3},
     {0.05, -0.1, 1.0, 0.2, 0.1, 0.5, "lum.all 0.03"}},
    // Thin grey lines on paper.
    {"Graphite Study", "Pencil", false,
     {"type13", 0.25, 0.0, 0.8, 0.6, -0.6, 0.1, 0.1, 0.0},
     {"Paper III", true, "#f4f1ea", 0.6, 0.0, 0.4, 0.4, 0.0},
     {0.05, 0.2, 1.0, 0.2, 0.0, 0.0, "sat.all -1 lum.all 0.05"}},
    {"Fine Hatching", "Pencil", false,
     {"type01", 0.28, 0.0, 0.85, 0.5, -0.5, 0.1, 0.0, 0.0},
     {"Paper V", true, "#f4f1ea", 0.6, 0.0, 0.4, 0.4, 0.0},
     {0.05, 0.1, 1.0, 0.2, 0.0, 0.0, "sat.all -0.6 lum.all 0.05"}},
    {"Coloured Pencil", "Pencil", false,
     {"type14", 0.25, 0.0, 0.8, 0.5, -0.6, 0.1, 0.1, 0.0},
     {"Paper II", true, "#f6f3ec", 0.6, 0.0, 0.4, 0.4, 0.0},
     {0.05, 0.0, 1.0, 0.2, 0.0, 0.0, "sat.all 0.05 lum.all 0.08"}},
    // Illustration: soft washes, gentle colour.
    {"Storybook", "Pictorial", false,
     {"type05", 0.5, 0.05, 0.75, 0.0, 0.1, 0.3, 0.1, 0.0},
     {"Paper VI", true, "#f6f3ec", 0.4, 0.0, 0.4, 0.4, 0.35},
     {0.08, -0.05, 1.0, 0.2, 0.0, 0.0, "sat.all 0.15"}},
    {"Travel Poster", "Pictorial", false,
     {"type07", 0.62, 0.0, 1.0, 0.2, 0.3, -0.3, 0.0, 0.0},
     {"Paper IV", true, "#f6f3ec", 0.15, 0.0, 0.4, 0.4, 0.0},
     {0.08, 0.35, 1.0, 0.2, 0.0, 0.0, "sat.all 0.15 lum.all 0.03"}},
    {"Postcard", "Pictorial", false,
     {"type11", 0.45, 0.1, 0.85, 0.1, 0.0, 0.2, 0.1, 0.0},
     {"Cardboard", true, "#f6f3ec", 0.3, 0.0, 0.4, 0.4, 0.1},
     {0.05, 0.1, 1.0, 0.2, 0.1, 0.5, "sat.all 0.1"}},
    // Dry black marks on toothy paper.
    {"Charcoal Sketch", "Charcoal and Pastel", false,
     {"type09", 0.3, 0.0, 0.8, 0.5, -0.4, 0.2, 0.1, 0.0},
     {"Paper IX", false, "#ece8df", 0.7, 0.0, 0.4, 0.4, 0.0},
     {0.05, 0.3, 1.0, 0.2, 0.0, 0.0, "sat.all -1"}},
    // Soft low-contrast strokes.
    {"Pastel Haze", "Charcoal and Pastel", false,
     {"type10", 0.45, 0.0, 0.75, 0.3, 0.1, 0.4, 0.1, 0.0},
     {"Paper VII", true, "#f0ebe1", 0.7, 0.0, 0.4, 0.4, 0.25},
     {0.05, -0.5, 1.0, 0.2, 0.0, 0.0, "sat.all -0.3 lum.all 0.2"}},
    {"Smudged Charcoal", "Charcoal and Pastel", false,
     {"type09", 0.35, 0.0, 0.8, 0.5, -0.3, 0.3, 0.1, 0.0},
     {"Paper X", false, "#ece8df", 0.5, 0.0, 0.4, 0.4, 0.6},
     {0.05, 0.2, 1.0, 0.2, 0.0, 0.0, "sat.all -1"}},
};

const QStringList s_hslProperties = {"hue", "sat", "lum"};
const QStringList s_hslChannels = {"all", "red", "orange", "yellow", "green", "aqua", "blue", "purple", "magenta"};

QJsonObject params(const FactoryPreset& preset)
{
    const Strokes& s = preset.strokes;
    const Ground& g = preset.ground;
    const Tone& t = preset.tone;
    QJsonObject p;
    p["stroke.sets"] = QString::fromLatin1(s.brushSet) + QStringLiteral(".json");
    p["stroke.size"] = s.size;
    p["stroke.norm"] = s.volume;
    p["stroke.transparent"] = s.opacity;
    p["stroke.thickness"] = 0.5;
    p["stroke.lengthscale"] = s.length;
    p["stroke.widthscale"] = s.width;
    p["stroke.abstraction"] = s.spill;
    p["stroke.rotation"] = 0.0;
    p["stroke.rotation.jitter"] = s.rotationJitter;
    p["stroke.color.jitter"] = s.colourJitter;
    p["bg.canvas.texture"] = QString::fromUtf8(g.canvas) + QStringLiteral(".png");
    p["bg.type"] = g.photoBehind;
    p["bg.canvas.texture.color"] = QString::fromLatin1(g.colour);
    p["bg.canvas.texture.strength"] = g.textureStrength;
    p["bg.canvas.texture.scale"] = g.textureScale;
    p["bg.canvas.texture.xdir"] = g.lightX;
    p["bg.canvas.texture.ydir"] = g.lightY;
    p["stroke.smugesize"] = g.smudge;
    p["stroke.lightness"] = t.lightness;
    p["adjust.contrast"] = t.contrast;
    p["reveal.size"] = t.coverage;
    p["reveal.spread"] = t.coverageTransition;
    p["reveal.center.x"] = 0.0;
    p["reveal.center.y"] = 0.0;
    p["vignette.size"] = t.vignette;
    p["vignette.spread"] = t.vignetteTransition;
    p["vignette.center.x"] = 0.0;
    p["vignette.center.y"] = 0.0;
    for (const QString& property : s_hslProperties)
        for (const QString& channel : s_hslChannels)
            p[QStringLiteral("hsl.%1.%2").arg(property, channel)] = 0.0;
    const QStringList shifts = QString::fromLatin1(t.colourShifts).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < shifts.size(); i += 2)
        p[QStringLiteral("hsl.") + shifts.at(i)] = shifts.at(i + 1).toDouble();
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
    for (const FactoryPreset& preset : s_presets) {
        const QString json = QString::fromUtf8(QJsonDocument(params(preset)).toJson(QJsonDocument::Compact));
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

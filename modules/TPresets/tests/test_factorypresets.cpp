// The factory presets the store imports are accepted by the painterly effect:
// each one's parameters, as stored, pass setPreset, and the brush they select
// is the brush texture the store links them to.
#include "TJson.h"
#include "TVelarte.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Pairs a preset's stored parameter text with the guid of the resource behind its linked brush
// texture. The helper process builds a store in a temporary directory, importedPresets reads these
// pairs from the resulting SQLite file, and the test feeds each text to a fresh effect and
// compares the brush it reports with the linked one.
struct ImportedPreset
{
    QString params;
    QString brushResource;
};

QList<ImportedPreset> importedPresets(const QString& storeFile)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("factory"));
    db.setDatabaseName(storeFile);
    QList<ImportedPreset> presets;
    if (db.open()) {
        QSqlQuery query(db);
        query.exec(QStringLiteral(
            "SELECT p.params, r.guid FROM preset p JOIN preset_texture pt ON pt.preset_guid = p.guid "
            "JOIN texture t ON t.guid = pt.texture_guid JOIN textureCategory c ON c.guid = t.textureCategory_guid "
            "JOIN resource r ON r.resource_type_guid = t.image_guid "
            "WHERE p.className = 'TVelarte' AND p.deleted_at IS NULL AND c.textureCategoryGroup_uid = 'VelarteBrushes' "
            "ORDER BY p.rowid;"));
        while (query.next())
            presets.append({query.value(0).toString(), query.value(1).toString()});
    }
    db.close();
    // Qt wants no live handle or query on a connection when it is removed, so the query ends with
    // its block and the handle is reset here first.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("factory"));
    return presets;
}

// The canvas a new effect starts with; none of the factory presets names it.
const QString kDefaultCanvas = QStringLiteral("7648351e-1332-4812-883b-4d8e92f49613");

TEST(FactoryPresets, EveryImportedPresetIsAcceptedByThePainterlyEffect)
{
    QTemporaryDir dir;
    const QString storage = dir.filePath(QStringLiteral("OfflineStorage"));
    QProcess runner;
    runner.start(QStringLiteral(STORE_RUNNER), {storage});
    ASSERT_TRUE(runner.waitForFinished(120000));
    ASSERT_EQ(runner.exitCode(), 0) << runner.readAll().toStdString();

    const QByteArray md5 = QCryptographicHash::hash("Zanther", QCryptographicHash::Md5).toHex();
    const QList<ImportedPreset> presets = importedPresets(storage + "/Databases/" + md5 + ".sqlite");
    // Eight categories of three presets make 24. A failed open or query returns an empty list,
    // which this stops before the loop could pass without checking anything.
    ASSERT_EQ(presets.size(), 24);
    QSet<QString> looks;
    for (const ImportedPreset& imported : presets) {
        TVelarte effect;
        EXPECT_EQ(effect.setPreset(TJson::stringToQMap(imported.params)), QString());
        const QVariantMap applied = effect.params();
        EXPECT_EQ(applied.value(QStringLiteral("stroke_type")).toString(), imported.brushResource);
        EXPECT_NE(applied.value(QStringLiteral("canvas_type")).toString(), kDefaultCanvas) << imported.params.toStdString();
        // The set drops equal texts, so two presets that end in the same parameters leave it
        // smaller than the list.
        looks.insert(TJson::qmapToString(effect.params()));
    }
    EXPECT_EQ(looks.size(), presets.size()) << "each preset a look of its own";
}

} // namespace

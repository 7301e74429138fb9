// The overlay library's plug-in, loaded by an import as the QML engine loads
// it: the registry entries of its classes, the node factories, and every
// class's property interface, read through the meta-objects only.
#include "EffectTestSupport.h"
#include "PluginImport.h"
#include "TEBase.h"
#include "TEBaseWorker.h"
#include "TEFactory.h"
#include "TResource.h"
#include "TSMat.h"
#include "TTreeNode.h"

#include <QColor>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointF>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One expected property. The name and type must match the meta-object's spelling exactly. The
// initial value is checked both as what a new node reads and as its default parameter. It also
// decides which values the change test writes, so a float property needs a float literal: a plain
// 0.25 would make the QVariant hold a double, and changed() would answer it with an image.
struct Row
{
    const char* name;
    const char* type;
    QVariant initial;
    const char* param = nullptr; // the parameter, when it is not named like the property
};

// What one layer class must expose. The rows stand in the order the class declares its properties,
// because the tests pair rows[i] with the i-th property after propertyOffset().
struct ClassTable
{
    const char* className;
    const char* text;
    std::vector<Row> rows;
};

const QColor kWhite(255, 255, 255, 255);
const QColor kBlack(0, 0, 0, 255);

// The property rows of a texture layer; the border names its scale scaleTexture.
std::vector<Row> textureRows(const char* guid, bool grungy, bool sat, bool border = false)
{
    // For the border the property is called scaleTexture but its parameter is still scale, so the
    // row names the parameter separately. The other layers pass the same text for both.
    std::vector<Row> rows{{"textureGuid", "QVariant", QVariant::fromValue(TResource(guid, "TextureEffectV1"))},
                          {border ? "scaleTexture" : "scale", "float", 1.f, "scale"},
                          {"offset", "QPointF", QPointF(0, 0)},
                          {"rotation", "float", 0.f},
                          {"flipmode", "float", 0.f},
                          {"keepAspectRatio", "float", 0.f},
                          {"texture_sets", "QString", QString()},
                          {"texture_inverse", "float", 0.f}};
    // The optional rows belong between texture_inverse and CastHue, since position counts. The
    // border and the texture layer take both and get 12 rows, light leak and double exposure get
    // 11, and dust gets 10.
    if (grungy)
        rows.push_back({"grungy", "float", 0.f});
    if (sat)
        rows.push_back({"Sat", "float", 0.f});
    rows.push_back({"CastHue", "float", 0.f});
    rows.push_back({"CastStrength", "float", 0.f});
    return rows;
}

// The order of the tables is itself an expectation: the registry must list the classes in this
// sequence. Each call builds the tables anew.
std::vector<ClassTable> classTables()
{
    std::vector<ClassTable> t;
    t.push_back({"NTextureLayer", "Image Layer",
                 {{"file", "QUrl", QUrl()}, {"image", "TSMat", QVariant::fromValue(TSMat())}, {"size", "float", 1.f},
                  {"aspect", "float", 1.f}}});
    t.push_back({"NTXLayerBasicAdjust", "Basic Adjustment",
                 {{"midtone", "float", 0.f}, {"shadow", "float", 0.f}, {"highlight", "float", 0.f},
                  {"details", "float", 0.f}, {"saturation", "float", 0.f}, {"temperature", "float", 0.f},
                  {"tint", "float", 0.f}}});
    t.push_back({"NTXLayerDiffusion", "Diffusion",
                 {{"diffusion_method", "float", 0.f}, {"diffusion_strength", "float", 0.f},
                  {"diffusion_softness", "float", 0.25f}, {"diffusion_blur", "float", 0.f}}});
    t.push_back({"NTXLayerBorder", "Borders", textureRows("6f225ce3-6e16-43e6-ae18-900ebb21698f", true, true, true)});
    t.push_back({"NTXLayerEdgeBlur", "Edge Blur",
                 {{"blurAmount", "float", 0.2f}, {"blurRadiusRelative", "float", 0.4f}, {"transition", "float", 0.5f},
                  {"focusCenter", "QPointF", QPointF(0.5, 0.5)}, {"angle", "float", 0.f},
                  {"a_outerScale", "float", 1.f}, {"b_outerScale", "float", 1.f}}});
    // The first 12 rows are composed, edge by edge: size, exposure and transition of top, then of
    // left, bottom and right. With the two cast rows the class has 14.
    ClassTable exposure{"NTXLayerEdgeExposure", "Edge Exposure", {}};
    for (const char* edge : {"top", "left", "bottom", "right"}) {
        static std::vector<QByteArray> names; // keeps the row names alive
        for (const char* kind : {"size", "exposure", "transition"}) {
            // A row keeps only a pointer to the characters, so the byte arrays must outlive the
            // returned table. When the vector grows, the pointers stay good because a QByteArray
            // keeps its text on the heap and moving it does not move the text. Later calls append
            // 12 more names and leave the earlier ones alone.
            names.push_back(QByteArray("edgeexposure_") + kind + "_" + edge);
            // The kind is wrapped in a QByteArray to compare its text; two bare char pointers
            // would compare addresses. Sizes start at 0.5, exposures and transitions at 0.
            exposure.rows.push_back({names.back().constData(), "float", QByteArray(kind) == "size" ? 0.5f : 0.f});
        }
    }
    exposure.rows.push_back({"castHue", "float", 0.f});
    exposure.rows.push_back({"castStrength", "float", 0.f});
    t.push_back(exposure);
    t.push_back({"NTXLayerFilmGrain", "Film Grain",
                 {{"filmgrain_strength", "float", 0.1f}, {"filmgrain_randomizer", "float", 0.f},
                  {"filmgrain_size", "float", 2.f}}});
    t.push_back({"NTXLayerPosterize", "Posterize",
                 {{"posterize_depth", "float", 5.f}, {"posterize_details", "float", 0.8f}}});
    t.push_back({"NTXLayerDualTone", "Split Tone",
                 {{"hlHue", "float", 0.f}, {"hlSat", "float", 0.f}, {"sdHue", "float", 0.5f}, {"sdSat", "float", 0.f},
                  {"hsMidp", "float", 0.f}}});
    t.push_back({"NTXLayerColorOverlay", "Color Overlay", {{"color", "QColor", kWhite}}});
    t.push_back(
        {"NTXLayerDoubleExposure", "Double Exposure", textureRows("bb3eba63-d108-48e4-bc56-826907dd1566", false, true)});
    t.push_back(
        {"NTXLayerDirtyDust", "Dust/Scratches", textureRows("1ee61abc-b271-4f22-b556-35d2cd6b1252", false, false)});
    t.push_back({"NTXLayerLightLeak", "Light Leak", textureRows("9b3ec27e-a049-482e-a97c-64082c5b0c7d", false, true)});
    t.push_back({"NTXLayerTexture", "Texture", textureRows("a9c29302-4612-443a-b32c-483de076f64d", true, true)});
    t.push_back({"NTXLayerVignette", "Vignette",
                 {{"amount", "float", 0.f}, {"midpoint", "float", 0.7f}, {"transition", "float", 0.6f},
                  {"roundness", "float", 0.5f}, {"color", "QColor", kBlack},
                  {"vignetteLocation", "QPointF", QPointF(0.5, 0.5)}}});
    return t;
}

// A value the property does not hold, and one within the change tolerance.
QVariant changed(const QVariant& v)
{
    // The resource type gets its id at run time, so it cannot be a case label and is handled
    // before the switch. This GUID is none of the defaults in the tables, so the value is new for
    // every texture layer.
    if (v.userType() == qMetaTypeId<TResource>())
        return QVariant::fromValue(TResource("4ea66eed-51b6-4961-81c5-c46da14fa649", "TextureEffectV1"));
    switch (int(v.userType())) {
    case QMetaType::QString:
        return QString("grunge");
    case QMetaType::Float:
        return v.toFloat() + 0.25f;
    case QMetaType::QPointF:
        return v.toPointF() + QPointF(0.125, -0.25);
    case QMetaType::QColor:
        return QColor(12, 34, 56, 255);
    case QMetaType::QUrl:
        return QUrl("file:///tmp/picture.png");
    default:
        return QVariant::fromValue(TSMat(cv::Mat(2, 2, CV_8UC3, cv::Scalar::all(9)), 77));
    }
}

// Types other than float and point come back unchanged, so for them the test writes an equal
// value. The float step must survive rounding: at 5, the largest initial value here, neighbouring
// floats are about 4.8e-7 apart and the sum is still a different number. From 16 up it would round
// back to the start value and the tolerance would go untested.
QVariant nearlySame(const QVariant& v)
{
    if (v.userType() == QMetaType::Float)
        return v.toFloat() + 5e-7f;
    if (v.userType() == QMetaType::QPointF)
        return v.toPointF() + QPointF(5e-7, -5e-7);
    return v;
}

// Reaches the switch of any node without being one. Naming the member through the derived class
// satisfies the access rule for protected members, while the pointer keeps the type of the base
// class that declares it, so it can be applied to a plain TEBase pointer. No SwitchAccess object
// is created.
struct SwitchAccess : TEBase
{
    static void set(TEBase* object, bool on) { (object->*(&SwitchAccess::setParamsChangedEnabled))(on); }
};

class NTexturePlugin : public zvtest::SharedImportTest
{
protected:
    static void SetUpTestSuite()
    {
        TSMat::registerMetaType(); // QVariant equality of images
        // The amount differs from the default of 0, so reading 0.3 later shows that the QML
        // assignment reached the property.
        importOnce(NTEXTURE_QML_DIR, "import NTexture 1.0\nNTXLayerVignette { amount: 0.3 }");
    }
};

} // namespace

TEST(NTexturePluginFile, MetadataNamesTheExtensionInterfaceAndThePluginClass)
{
    EXPECT_TRUE(zvtest::namesQmlExtension(NTEXTURE_PLUGIN_FILE, "TBasicPlugin"));
}

TEST_F(NTexturePlugin, ImportMakesQmlTypesAndRegistryEntriesInTableOrder)
{
    ASSERT_NE(s_imported, nullptr) << s_plugin->error();
    EXPECT_STREQ(s_imported->metaObject()->className(), "NTXLayerVignette");
    EXPECT_FLOAT_EQ(s_imported->property("amount").toFloat(), 0.3f);

    QStringList order;
    for (const ClassTable& table : classTables()) {
        SCOPED_TRACE(table.className);
        const QVariantMap info = TEFactory::info(table.className);
        // A QVariantMap returns its keys sorted, hence the alphabetical list. An additional key
        // fails the comparison as well as a missing one.
        EXPECT_EQ(info.keys(), (QStringList{"desc", "icon", "qml", "text"}));
        EXPECT_EQ(info.value("text").toString(), table.text);
        EXPECT_EQ(info.value("desc"), info.value("text"));
        EXPECT_EQ(info.value("qml").toString(), QString("qrc:/NTexture/%1GUI.qml").arg(table.className));
        EXPECT_EQ(info.value("icon").toString(), "qrc:/NBasic/basic.png");
        order.append(table.className);
    }
    QStringList registered = TEFactory::classNames(true);
    // Names outside the tables are dropped first, so classes registered by other libraries do not
    // matter. The remaining names keep their relative order, so the comparison finds a missing
    // class as well as a misplaced one.
    registered.erase(std::remove_if(registered.begin(), registered.end(),
                                    [&](const QString& name) { return !order.contains(name); }),
                     registered.end());
    EXPECT_EQ(registered, order);
}

TEST_F(NTexturePlugin, FactoriesMakeCompleteNodesParentedOnlyByTreeNodes)
{
    TEBase notATree;
    TTreeNode tree;
    for (const ClassTable& table : classTables()) {
        SCOPED_TRACE(table.className);
        // The factory must ignore a parent that is not a tree node. The node is then owned by the
        // unique_ptr alone.
        std::unique_ptr<TEBase> loose(TEFactory::create(table.className, &notATree));
        ASSERT_NE(loose, nullptr);
        EXPECT_EQ(loose->parent(), nullptr);
        EXPECT_EQ(loose->className(), table.className);
        EXPECT_EQ(loose->params(), loose->defaultParams()) << "every parameter holds its default";
        EXPECT_TRUE(loose->paramsNotifyEnabled());

        // Held by a plain pointer because the tree, as its parent, deletes it at the end of the
        // test.
        TEBase* attached = TEFactory::create(table.className, &tree);
        ASSERT_NE(attached, nullptr);
        EXPECT_EQ(attached->parent(), &tree);

        // Two different numbers, so that swapped arguments would show.
        std::unique_ptr<TEBaseWorker> worker(TEFactory::createWorker(table.className, 7u, 9u));
        ASSERT_NE(worker, nullptr);
        EXPECT_EQ(worker->className(), table.className);
        EXPECT_EQ(worker->objectUid(), 7u);
        EXPECT_EQ(worker->flags(), 9u);
        EXPECT_EQ(QByteArray(worker->metaObject()->className()), QByteArray(table.className) + "Worker");
    }
}

TEST_F(NTexturePlugin, PropertiesFollowTheirTableAndSignalOnlyRealChanges)
{
    for (const ClassTable& table : classTables()) {
        SCOPED_TRACE(table.className);
        std::unique_ptr<TEBase> node(TEFactory::create(table.className));
        const QMetaObject* meta = node->metaObject();
        // Counts only the properties the class declares itself. Inherited ones, such as opacity,
        // lie before the offset and have no row.
        ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), int(table.rows.size()));
        for (size_t i = 0; i < table.rows.size(); ++i) {
            const Row& row = table.rows[i];
            SCOPED_TRACE(row.name);
            const QMetaProperty property = meta->property(meta->propertyOffset() + int(i));
            EXPECT_STREQ(property.name(), row.name);
            EXPECT_STREQ(property.typeName(), row.type);
            EXPECT_TRUE(property.isWritable());
            EXPECT_EQ(property.read(node.get()), row.initial);
            EXPECT_EQ(node->defaultParams().value(row.param ? row.param : row.name), row.initial);

            effecttest::SignalLog log(node.get());
            ASSERT_TRUE(property.write(node.get(), nearlySame(row.initial)));
            EXPECT_EQ(log.take(), QStringList()) << "a write within the tolerance is no change";
            const QVariant next = changed(row.initial);
            ASSERT_TRUE(property.write(node.get(), next));
            const QStringList entries = log.take();
            // One real change gives exactly two entries, the general signal first and then the
            // property's own with its value.
            ASSERT_EQ(entries.size(), 2);
            EXPECT_EQ(entries[0], "paramsChanged");
            EXPECT_TRUE(entries[1].startsWith(QString(row.name) + "=")) << entries[1].toStdString();
            EXPECT_EQ(property.read(node.get()), next);

            // With the switch off, writing the initial value is a real change, since the property
            // holds the other value by now. An empty log therefore shows that the signals were
            // held back, and the read that follows shows that the value was stored.
            SwitchAccess::set(node.get(), false);
            ASSERT_TRUE(property.write(node.get(), row.initial));
            EXPECT_EQ(log.take(), QStringList()) << "with the switch off the value is stored silently";
            EXPECT_EQ(property.read(node.get()), row.initial);
            SwitchAccess::set(node.get(), true);
            // Leaves the property away from its default. Without this write resetParams() would
            // have nothing to undo, and the loop after it would pass even if the reset did
            // nothing.
            ASSERT_TRUE(property.write(node.get(), next));
        }
        // Called once, after all rows have been changed, so the loop also finds a property that
        // the reset skips.
        node->resetParams();
        for (size_t i = 0; i < table.rows.size(); ++i)
            EXPECT_EQ(meta->property(meta->propertyOffset() + int(i)).read(node.get()), table.rows[i].initial)
                << table.rows[i].name << " is reset to its default";
    }
}

TEST_F(NTexturePlugin, MethodsRunSignalsThenSettersWithTheImageLayersOwnNames)
{
    const auto methods = [](const char* className) {
        std::unique_ptr<TEBase> node(TEFactory::create(className));
        const QMetaObject* meta = node->metaObject();
        QStringList names;
        // Starts at the class's own methods. The meta-object lists signals before slots, each
        // group in order of declaration, so the expected lists depend on the order in the class.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            names.append(QString::fromLatin1(meta->method(i).methodSignature()));
        return names;
    };
    EXPECT_EQ(methods("NTextureLayer"),
              (QStringList{"aspectChanged(float)", "fileChanged(QUrl)", "sizeChanged(float)", "imageChanged(TSMat)",
                           "setaspect(float)", "setFile(QUrl)", "setSize(float)", "setImage(TSMat)"}));
    // Here the setter is "set" plus the property name with its case kept, unlike setFile, setSize
    // and setImage of the image layer.
    EXPECT_EQ(methods("NTXLayerPosterize"),
              (QStringList{"posterize_depthChanged(float)", "posterize_detailsChanged(float)",
                           "setposterize_depth(float)", "setposterize_details(float)"}));
    EXPECT_EQ(methods("NTXLayerColorOverlay"), (QStringList{"colorChanged(QColor)", "setcolor(QColor)"}));
}

TEST_F(NTexturePlugin, ColourOverlayDefaultsItsOpacityWithoutAPropertyOfItsOwn)
{
    std::unique_ptr<TEBase> node(TEFactory::create("NTXLayerColorOverlay"));
    EXPECT_FLOAT_EQ(node->property("opacity").toFloat(), 0.3f) << "the layer base's property";
    // The type is checked separately because toFloat() would also accept a default stored as a
    // double.
    EXPECT_EQ(node->defaultParams().value("opacity").userType(), int(QMetaType::Float));
}

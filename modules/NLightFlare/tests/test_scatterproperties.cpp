// The spread, lens-texture and mask nodes as QML sees them: each class's
// base, display text, blend mode and own properties in order with their
// types and defaults, from the registry; the change signals.
#include "FlareNodeTestSupport.h"
#include "GLightMask.h"
#include "TNodeFactory.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

struct Property
{
    const char* name;
    const char* type;
    QVariant value;
};

// Row order matters, because the test compares row i with the i-th property a class declares. kind
// puts one row in front and closest inserts one before saturation, so GLensTexture has 10 rows,
// GGlowDiscCenterDarkerSpread1 11 and GSpreadCombo 12.
QList<Property> spreadRows(bool kind, float brightness, float averageScale, bool closest)
{
    QList<Property> rows;
    if (kind)
        rows << Property{"comboboxcurrentindex", "int", 0};
    rows << Property{"count", "float", 10.f} << Property{"averageScale", "float", averageScale}
         << Property{"srandSeedForR", "float", 1.f} << Property{"srandSeedForHue", "float", 1.f}
         << Property{"spreadDistance", "float", 0.1f} << Property{"brightness", "float", brightness}
         << Property{"aspectRatio", "float", 0.f} << Property{"orientationToSprite", "float", 0.f};
    if (closest)
        rows << Property{"r_closetElement", "float", 0.1f};
    rows << Property{"saturation", "float", 0.5f} << Property{"gaussianSigmaRelative", "float", 0.f};
    return rows;
}

} // namespace

TEST(ScatterProperties, ClassesAgainstTheirTables)
{
    // The factory creates nodes by class name, so the classes have to be registered before the
    // first create.
    flarenodetest::registerNodeClasses();
    const struct
    {
        const char* className;
        const char* base;
        const char* text;
        int blendMode;
        QList<Property> own;
    } classes[] = {
        {"GGlowDiscCenterDarkerSpread1", "GLightFlareBaseNode", "Glow Disc Spread", 10, spreadRows(false, 1.f, 0.1f, true)},
        {"GPolygonEleCenterDarkerSpread1", "GLightFlareBaseNode", "Polygon Spread", 10,
         spreadRows(false, 0.5f, 0.1f, true)},
        {"GLensTexture", "GLightFlareBaseNode", "Lens Texture", 10, spreadRows(false, 1.f, 0.15f, false)},
        {"GLensTextureCombo", "GLightFlareBaseNode", "Lens Texture Combo", 10, spreadRows(true, 0.5f, 0.15f, false)},
        {"GSpreadCombo", "GLightFlareBaseNode", "Spread Combo", 10, spreadRows(true, 0.5f, 0.1f, true)},
        {"GLightMask", "GLightFlareEleNode", "Light Through Mask", 10,
         {{"kl_lastSegment", "float", 4.5f}, {"kq_lastSegment", "float", 75.f}, {"maskimagefilepath", "QUrl", QUrl()},
          {"methodIndex", "int", 1}, {"decay", "float", 0.95f}}},
        {"GLightScatterOcclusionPostProcess", "GLightFlareBaseNode", "Light Scatter Occlusion PostProc", 0,
         {{"maskimagefilepath", "QUrl", QUrl()}, {"methodIndex", "int", 1}, {"brightnessToSprite", "float", 0.8f},
          {"decay", "float", 9.9f}}},
    };
    for (const auto& c : classes) {
        SCOPED_TRACE(c.className);
        std::unique_ptr<TNode> n(TNodeFactory::create(c.className));
        ASSERT_NE(n, nullptr);
        const QMetaObject* meta = n->metaObject();
        EXPECT_STREQ(meta->className(), c.className);
        EXPECT_STREQ(meta->superClass()->className(), c.base);
        EXPECT_EQ(n->params().value("className").toString(), c.className);
        EXPECT_EQ(n->params().value("text").toString(), c.text);
        EXPECT_EQ(n->params().value("blendMode").toInt(), c.blendMode);
        // An ASSERT, since the loop indexes both lists with i: a property too many or too few
        // would otherwise shift the comparisons or run past the end. Subtracting propertyOffset
        // leaves out the inherited properties, so only a class's own are counted.
        ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), c.own.size());
        for (int i = 0; i < c.own.size(); ++i) {
            const QMetaProperty p = meta->property(meta->propertyOffset() + i);
            const Property& row = c.own[i];
            EXPECT_STREQ(p.name(), row.name);
            EXPECT_STREQ(p.typeName(), row.type) << row.name;
            // The default is read twice, through the property and on the next line from the
            // parameter map; the two have to agree.
            EXPECT_EQ(p.read(n.get()), row.value) << row.name;
            EXPECT_EQ(n->params().value(row.name), row.value) << row.name;
            EXPECT_TRUE(p.hasNotifySignal());
            // Both names are built from the property's own spelling without a capital: methodIndex
            // of type int needs the signal methodIndexChanged(int) and the slot
            // setmethodIndex(int). indexOfSlot returns -1 when the signature is missing.
            EXPECT_EQ(QString(p.notifySignal().methodSignature()),
                      QString("%1Changed(%2)").arg(row.name, row.type)) << row.name;
            EXPECT_GE(meta->indexOfSlot(QString("set%1(%2)").arg(row.name, row.type).toLatin1()), 0) << row.name;
        }
    }

    // The element base's properties come first on the mask node only.
    std::unique_ptr<TNode> mask(TNodeFactory::create("GLightMask"));
    EXPECT_EQ(mask->metaObject()->indexOfProperty("scaleToSprite") < mask->metaObject()->indexOfProperty("decay"), true);
    EXPECT_DOUBLE_EQ(mask->property("scaleToSprite").toDouble(), 2.0);
    std::unique_ptr<TNode> post(TNodeFactory::create("GLightScatterOcclusionPostProcess"));
    // indexOfProperty also searches the base classes, unlike the loop above, so a negative index
    // shows that the property is not inherited either.
    EXPECT_LT(post->metaObject()->indexOfProperty("scaleToSprite"), 0);
    std::unique_ptr<TNode> texture(TNodeFactory::create("GLensTexture"));
    EXPECT_LT(texture->metaObject()->indexOfProperty("comboboxcurrentindex"), 0);
    EXPECT_LT(texture->metaObject()->indexOfProperty("r_closetElement"), 0);
}

// A setter has to compare with the stored value before it signals. methodIndex starts at 1, so the
// first call with 2 is a change and the second is not.
TEST(ScatterProperties, SignalsOnARealChangeOnly)
{
    GLightMask mask;
    QSignalSpy method(&mask, &GLightMask::methodIndexChanged);
    mask.setmethodIndex(2);
    mask.setmethodIndex(2);
    // An ASSERT because the lines below read the first recorded signal, which would not exist at a
    // count of 0.
    ASSERT_EQ(method.count(), 1);
    EXPECT_EQ(method.at(0).at(0).userType(), int(QMetaType::Int));
    EXPECT_EQ(method.at(0).at(0).toInt(), 2);
    EXPECT_EQ(mask.params().value("methodIndex").toInt(), 2);

    QSignalSpy url(&mask, &GLightMask::maskimagefilepathChanged);
    mask.setmaskimagefilepath(QUrl());
    EXPECT_EQ(url.count(), 0) << "the equal empty URL";
    const QUrl star = QUrl::fromLocalFile("/tmp/masks/star.png");
    mask.setmaskimagefilepath(star);
    // A separately built but equal URL: the comparison has to be by value. The file need not
    // exist, since no worker loads it here.
    mask.setmaskimagefilepath(QUrl::fromLocalFile("/tmp/masks/star.png"));
    ASSERT_EQ(url.count(), 1);
    EXPECT_EQ(url.at(0).at(0).toUrl(), star);
    EXPECT_EQ(mask.maskimagefilepath(), star);
}

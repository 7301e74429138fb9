// The resource value: missing-type warning, QVariant equality, QML property.
#include "LogRecorder.h"
#include "TResource.h"

#include <QBuffer>
#include <QMetaProperty>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

// Checks TResource as a plain value, inside QVariant, through QDataStream and QDebug, and as a
// gadget with properties. Apart from the log recorder, whose lines are shared and therefore
// cleared for each case, the tests keep their state local.
TEST(TResource, WarnsOnceWhenANamedResourceHasNoType)
{
    const struct { QString name; QString type; QStringList expected; } cases[] = {
        {"a9c29302-4612-443a-b32c-483de076f64d", "",
         {"ERROR!!! - TResource type is missing: \"a9c29302-4612-443a-b32c-483de076f64d\" \"\" <<<<"}},
        {"a9c29302-4612-443a-b32c-483de076f64d", "TextureEffectV1", {}},
        {"", "", {}},
        {"", "DSSMipmaps", {}},
    };
    for (const auto& c : cases) {
        zvtest::LogRecorder::clear();
        // Recording covers the constructor alone, so the lines compared below can come from
        // nothing else in the loop.
        zvtest::LogRecorder::install();
        const TResource resource(c.name, c.type);
        zvtest::LogRecorder::uninstall();
        EXPECT_EQ(zvtest::LogRecorder::lines(), c.expected) << c.name.toStdString() << "/" << c.type.toStdString();
        EXPECT_EQ(resource.name(), c.name); // still complete
        EXPECT_EQ(resource.type(), c.type);
    }
}

TEST(TResource, VariantsCompareByNameAndType)
{
    const QVariant a = QVariant::fromValue(TResource("g", "TextureEffectV1"));
    // The lookup by name gives 0 for an unknown type, so this also shows that the type is
    // registered under this name.
    EXPECT_EQ(QMetaType::type("TResource"), a.userType());
    // The two variants hold separate objects, so equality has to come from their contents.
    EXPECT_TRUE(a == QVariant::fromValue(TResource("g", "TextureEffectV1")));
    EXPECT_FALSE(a != QVariant::fromValue(TResource("g", "TextureEffectV1")));
    EXPECT_FALSE(a == QVariant::fromValue(TResource("h", "TextureEffectV1")));
    EXPECT_FALSE(a == QVariant::fromValue(TResource("g", "DSSMipmaps")));
    EXPECT_EQ(a.value<TResource>(), TResource("g", "TextureEffectV1"));
}

TEST(TResource, StreamsAndReadsThroughTheMetaTypeSystem)
{
    const QVariant original = QVariant::fromValue(TResource("g", "TextureEffectV1"));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << original;
    }
    QDataStream in(bytes);
    QVariant read;
    in >> read;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_TRUE(read == original);

    QString text;
    // The temporary QDebug is destroyed at the end of this statement, which completes the text. It
    // puts a space after each item, hence the trimming below.
    QDebug(&text) << TResource("g", "t");
    EXPECT_EQ(text.trimmed(), "TResource(\"g\", \"t\")");
}

TEST(TResource, QmlSeesTheNameAsGuid)
{
    const TResource resource("bb3eba63-d108-48e4-bc56-826907dd1566", "TextureEffectV1");
    const QMetaObject& meta = TResource::staticMetaObject;
    // A missing property gives index -1 and then an invalid QMetaProperty, which the assertions
    // below catch before it is read.
    const QMetaProperty guid = meta.property(meta.indexOfProperty("guid"));
    const QMetaProperty type = meta.property(meta.indexOfProperty("type"));
    ASSERT_TRUE(guid.isValid());
    ASSERT_TRUE(type.isValid());
    EXPECT_FALSE(guid.isWritable());
    EXPECT_EQ(guid.readOnGadget(&resource).toString(), resource.name());
    EXPECT_EQ(type.readOnGadget(&resource).toString(), "TextureEffectV1");
}

} // namespace

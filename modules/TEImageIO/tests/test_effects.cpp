// The effect objects on the GUI thread: their parameters and defaults, change
// signals only for real changes, and the import's metaData taken only from a
// successful request.
#include "EffectTestSupport.h"
#include "TImageExport.h"
#include "TImageImport.h"

#include <QUrl>
#include <gtest/gtest.h>

using effecttest::SignalLog;

TEST(ImageIOEffects, ConstructedWithTheirParameters)
{
    TImageImport import;
    EXPECT_EQ(import.className(), "TImageImport");
    EXPECT_EQ(import.version(), TEBase::ver(1, 0));
    EXPECT_TRUE(import.params().contains("srcUrl"));
    EXPECT_TRUE(import.srcUrl().isEmpty());
    EXPECT_TRUE(import.metaData().isEmpty());

    TImageExport exporter;
    EXPECT_EQ(exporter.className(), "TImageExport");
    EXPECT_EQ(exporter.version(), TEBase::ver(1, 0));
    EXPECT_TRUE(exporter.params().contains("metaData"));
    EXPECT_TRUE(exporter.params().contains("destUrl"));
    EXPECT_TRUE(exporter.metaData().isEmpty());
    EXPECT_TRUE(exporter.destUrl().isEmpty());
}

TEST(ImageIOEffects, SettersSignalOnlyChanges)
{
    TImageImport import;
    SignalLog importLog(&import);
    const QUrl file("file:///tmp/a b.png");
    import.setsrcUrl(file);
    import.setsrcUrl(file);
    EXPECT_EQ(import.srcUrl(), file);
    // The whole log is compared, so the second, equal call must have added nothing, and
    // paramsChanged must come before the property's own signal.
    EXPECT_EQ(importLog.take(), (QStringList{"paramsChanged", "srcUrl=file:///tmp/a b.png"}));
    import.setMetaData({{"a", 1}});
    import.setMetaData({{"a", 1}});
    // No paramsChanged here: the import keeps metaData in a plain member and not as a parameter.
    // In the exporter it is a parameter, so the log below has paramsChanged before it.
    EXPECT_EQ(importLog.take(), QStringList{"metaData="}); // a map is logged without its text
    EXPECT_EQ(import.metaData(), (QVariantMap{{"a", 1}}));

    TImageExport exporter;
    SignalLog exportLog(&exporter);
    const QVariantMap options{{"IMAGE_FORMAT", "PNG"}, {"PNG_INTERLACE", "INTERLACED"}};
    exporter.setdestUrl("/tmp/out.png");
    exporter.setdestUrl("/tmp/out.png");
    exporter.setmetaData(options);
    exporter.setmetaData(options);
    EXPECT_EQ(exporter.destUrl(), "/tmp/out.png");
    EXPECT_EQ(exporter.metaData(), options);
    EXPECT_EQ(exportLog.take(),
              (QStringList{"paramsChanged", "destUrl=/tmp/out.png", "paramsChanged", "metaData="}));
}

// Calls postProcUpdate() directly, so no worker or image server takes part. The updates hold
// neither token nor outcome, which the effect takes as not cancelled and Read.
TEST(ImageIOEffects, ImportTakesMetaDataFromSuccessfulRequestsOnly)
{
    TImageImport import;
    import.postProcUpdate("OUTPUT", false, {{"metaData", QVariantMap{{"a", 1}}}});
    // The failed update did carry a map; it must be ignored.
    EXPECT_TRUE(import.metaData().isEmpty());
    import.postProcUpdate("OUTPUT", true, {{"metaData", QVariantMap{{"a", 1}}}});
    EXPECT_EQ(import.metaData(), (QVariantMap{{"a", 1}}));
    import.postProcUpdate("OUTPUT", true, {});
    // A success without the key empties the map taken just before, so metadata of one image does
    // not linger on the next.
    EXPECT_TRUE(import.metaData().isEmpty());
}

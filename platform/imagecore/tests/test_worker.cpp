// The worker base: reading the request snapshot, the update map, the
// change and default tests over requests, and the GL information.
#include "BrushPoint.h"
#include "GLTestContext.h"
#include "TEBaseWorker.h"
#include "TResource.h"
#include "TSMat.h"
#include "TUid.h"

#include <QColor>
#include <QOpenGLFunctions_3_3_Core>
#include <QUrl>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Builds the state that setStateData takes. Parameters and their defaults are nested maps, while
// the mode and decimation sit beside them at the top level, so a test can add further top-level
// keys to the result.
QVariantMap snapshot(const QVariantMap& params, const QVariantMap& defaults = {}, int decimation = 1)
{
    return {{"params", params}, {"defaultParams", defaults}, {"procMode", "PREVIEW"}, {"decimation", decimation}};
}

} // namespace

TEST(TEBaseWorker, KeepsTheFactoryArguments)
{
    TEBaseWorker w("TVelarte", 17u, 3u);
    EXPECT_EQ(w.className(), "TVelarte");
    EXPECT_EQ(w.objectUid(), 17u);
    EXPECT_EQ(w.flags(), 3u);
}

TEST(TEBaseWorker, ReadsTheSnapshotByTheObjectRule)
{
    // A worker that has not been given a snapshot must read as having empty maps.
    TEBaseWorker w("W", 0, 0);
    EXPECT_TRUE(w.params().isEmpty());
    EXPECT_TRUE(w.defaultParams().isEmpty());

    const TResource texture("a9c29302-4612-443a-b32c-483de076f64d", "TextureEffectV1");
    // "size" is stored as a double although it is read as a float below, so the read has to
    // convert.
    QVariantMap state = snapshot({{"size", 0.7},
                                  {"on", true},
                                  {"off", false},
                                  {"text", QString("abc")},
                                  {"center", QPointF(0.25, 0.75)},
                                  {"texture", QVariant::fromValue(texture)},
                                  {"file", QUrl("file:///x.png")}});
    // These two keys go in beside "params", not inside it, because stateValue reads the top level
    // of the snapshot and paramValue the nested map.
    state.insert("showPainting", true);
    state.insert("options", QString("not a map"));
    w.setStateData(state);

    // The expected value is narrowed too: float(0.7) is about 0.69999999, so comparing the float
    // with the double 0.7 would fail.
    EXPECT_EQ(w.paramValue<float>("size"), float(0.7));
    EXPECT_EQ(w.paramValue<float>("on"), 1.f);
    EXPECT_EQ(w.paramValue<float>("off"), 0.f);
    // Text that is no number reads as 0 rather than as an error.
    EXPECT_EQ(w.paramValue<float>("text"), 0.f);
    EXPECT_EQ(w.paramValue<QPointF>("center"), QPointF(0.25, 0.75));
    EXPECT_EQ(w.paramValue<TResource>("texture"), texture);
    EXPECT_EQ(w.paramValue<QUrl>("file"), QUrl("file:///x.png"));
    // With the key in neither the parameters nor the defaults, the read gives an empty value of
    // the requested type.
    EXPECT_FALSE(w.paramValue<QColor>("missing").isValid());
    EXPECT_TRUE(w.paramValue<TSMat>("missing").isEmpty());
    const TResource none = w.paramValue<TResource>("missing");
    EXPECT_TRUE(none.name().isEmpty() && none.type().isEmpty());

    EXPECT_TRUE(w.stateValue<bool>("showPainting"));
    EXPECT_EQ(w.stateValue<int>("decimation"), 1);
    // A value of the wrong type, here a string where a map is asked for, reads as an empty map.
    EXPECT_TRUE(w.stateValue<QVariantMap>("options").isEmpty());
    EXPECT_FALSE(w.stateValue<bool>("missing"));
}

TEST(TEBaseWorker, NonFiniteNumbersReadAsTheDefault)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    TEBaseWorker w("W", 0, 0);
    // Every parameter but "kept" is non-finite, in a different stored type: double, float, point
    // or text. Each has a finite default to fall back on, distinct enough to recognise for the
    // numbers.
    w.setStateData(snapshot({{"size", nan},
                             {"gain", float(-inf)},
                             {"level", inf},
                             {"on", nan},
                             {"center", QPointF(0.1, nan)},
                             {"word", "inf"},
                             {"kept", 0.25}},
                            {{"size", 0.5f}, {"gain", 2.0}, {"level", 3}, {"on", true},
                             {"center", QPointF(0.5, 0.5)}, {"word", 4.f}, {"kept", 1.f}}));
    EXPECT_EQ(w.paramValue<float>("size"), 0.5f);
    EXPECT_EQ(w.paramValue<double>("gain"), 2.0);
    EXPECT_EQ(w.paramValue<int>("level"), 3);
    EXPECT_TRUE(w.paramValue<bool>("on"));
    // One bad coordinate rejects the whole point: the finite x of 0.1 is dropped along with the
    // NaN y.
    EXPECT_EQ(w.paramValue<QPointF>("center"), QPointF(0.5, 0.5));
    EXPECT_EQ(w.paramValue<float>("word"), 4.f) << "a text that reads as an infinity";
    // Reading the raw QVariant gets the default as well, so the replacement does not depend on
    // converting to a number type.
    EXPECT_EQ(w.paramValue<QVariant>("size"), QVariant(0.5f));
    EXPECT_EQ(w.paramValue<float>("kept"), 0.25f);
    // The snapshot itself keeps what the object stored.
    EXPECT_TRUE(std::isnan(w.params().value("size").toDouble()));
}

TEST(TEBaseWorker, UpdateValuesAreStoredOnlyWhenDifferent)
{
    TEBaseWorker w("W", 0, 0);
    // An empty string for a key that was never stored counts as no change, so this call returns
    // false.
    EXPECT_FALSE(w.setUpdateValue<QString>("errorMessage", QString()));
    EXPECT_TRUE(w.setUpdateValue<QString>("errorMessage", QString("ERROR")));
    EXPECT_FALSE(w.setUpdateValue<QString>("errorMessage", QString("ERROR")));

    const cv::Mat pixels(4, 4, CV_16UC3, cv::Scalar(1, 2, 3));
    const TSMat image(pixels, 11);
    EXPECT_FALSE(w.setUpdateValue<TSMat>("output", TSMat()));
    EXPECT_TRUE(w.setUpdateValue<TSMat>("output", image));
    EXPECT_FALSE(w.setUpdateValue<TSMat>("output", image));
    // The clone has equal pixels and the same uid, 11, but its own buffer, and must still count as
    // a different image.
    EXPECT_TRUE(w.setUpdateValue<TSMat>("output", TSMat(pixels.clone(), 11)));

    BrushPoint dab;
    dab.point = QPointF(0.5, 0.5);
    dab.radius = 0.1f;
    dab.first = true;
    BrushPointMap points{{"__GlobalBlendMask__", {dab}}};
    EXPECT_FALSE(w.setUpdateValue<BrushPointMap>("points", BrushPointMap()));
    EXPECT_TRUE(w.setUpdateValue<BrushPointMap>("points", points));
    EXPECT_FALSE(w.setUpdateValue<BrushPointMap>("points", points));
    // The map keeps its single key while the list under it grows from one dab to two, so the
    // comparison has to reach into the lists.
    points["__GlobalBlendMask__"].append(dab);
    EXPECT_TRUE(w.setUpdateValue<BrushPointMap>("points", points));

    const QVariantMap all = w.allUpdateData();
    EXPECT_EQ(all.keys(), QStringList({"errorMessage", "output", "points"}));
    EXPECT_EQ(all.value("output").value<TSMat>().uid(), 11u);
    EXPECT_EQ(all.value("points").value<BrushPointMap>().value("__GlobalBlendMask__").size(), 2);

    // The update map outlives requests.
    w.setStateData(snapshot({}));
    EXPECT_EQ(w.allUpdateData().size(), 3);
}

TEST(TEBaseWorker, EveryKeyCountsAsChangedOnTheFirstRequest)
{
    TEBaseWorker w("W", 0, 0);
    w.setStateData(snapshot({{"size", 0.5f}, {"file", QString("a.png")}}));
    EXPECT_TRUE(w.isPmValueChanged("size"));
    EXPECT_TRUE(w.isPmValueChanged("file"));
    // On the first request even a key that the snapshot lacks counts as changed. From the second
    // on, a key missing from both requests does not.
    EXPECT_TRUE(w.isPmValueChanged("absent"));

    // Each request is compared with the one just before it: "size" stays 0.5 while "file" goes
    // from a.png to b.png.
    w.setStateData(snapshot({{"size", 0.5f}, {"file", QString("b.png")}}));
    EXPECT_FALSE(w.isPmValueChanged("size"));
    EXPECT_TRUE(w.isPmValueChanged("file"));
    EXPECT_FALSE(w.isPmValueChanged("absent"));

    w.setStateData(snapshot({{"size", 0.6f}, {"file", QString("b.png")}}));
    EXPECT_TRUE(w.isPmValueChanged("size"));
    EXPECT_FALSE(w.isPmValueChanged("file"));

    uint uidB = 0, uidC = 0;
    // Only the uid written through the pointer matters here; it belongs to b.png, the value of the
    // current request.
    w.isPmValueChanged("file", &uidB);
    w.setStateData(snapshot({{"file", QString("c.png")}}));
    // "size" was in the previous request and is gone from this one, which counts as a change.
    EXPECT_TRUE(w.isPmValueChanged("size"));
    w.isPmValueChanged("file", &uidC);
    EXPECT_NE(uidB, uidC);
    EXPECT_EQ(uidC, TUid::hash(QVariant(QString("c.png")), 0));
}

TEST(TEBaseWorker, DefaultValueTestAllowsTheFloatTolerance)
{
    const QVariantMap defaults{{"brightness", 0.f}, {"contrast", 0.f}, {"center", QPointF(0.5, 0.5)},
                               {"mode", QString("a")}, {"level", 1}};
    struct Case
    {
        const char* what;
        QVariantMap params;
        QStringList keys;
        bool atDefault;
    };
    // The tolerance cases sit on both sides of 1e-6: 5e-7 and a point off by 1e-7 pass, 0.01 does
    // not. A listed key missing from the parameters is not at its default, even though a default
    // exists, and an empty key list passes because nothing can differ.
    const Case cases[] = {
        {"all at default", defaults, defaults.keys(), true},
        {"float within 1e-6, as double", {{"brightness", 5e-7}, {"contrast", 0.f}}, {"brightness", "contrast"}, true},
        {"float beyond 1e-6", {{"brightness", 0.01f}, {"contrast", 0.f}}, {"brightness", "contrast"}, false},
        {"only unlisted key differs", {{"brightness", 0.5f}, {"contrast", 0.f}}, {"contrast"}, true},
        {"point moved", {{"center", QPointF(0.5, 0.6)}}, {"center"}, false},
        {"point within 1e-6", {{"center", QPointF(0.5, 0.5000001)}}, {"center"}, true},
        {"string differs", {{"mode", QString("b")}}, {"mode"}, false},
        {"int as double", {{"level", 1.0}}, {"level"}, true},
        {"listed key missing", {}, {"brightness"}, false},
        {"no keys", {}, {}, true},
    };
    for (const Case& c : cases) {
        // A new worker for each case keeps one snapshot from influencing the next.
        TEBaseWorker w("W", 0, 0);
        w.setStateData(snapshot(c.params, defaults));
        EXPECT_EQ(w.isPmDefaultValue(c.keys), c.atDefault) << c.what;
    }
}

TEST(TEBaseWorker, UidsFollowParametersAndDecimation)
{
    const QVariantMap params{{"a", 1.f}, {"b", QString("x")}};
    TEBaseWorker w("W", 0, 0);
    w.setStateData(snapshot(params, {}, 1));
    EXPECT_EQ(w.paramUid({"a", "b"}, 9u), TUid::hash(QStringList({"a", "b"}), params, 9u));
    // The uid for decimation 1 is the reference. Decimation 2 must change it and going back to 1
    // must restore it, so it follows the content of the request and not the number of requests.
    const uint full = w.stateUid();

    w.setStateData(snapshot(params, {}, 2));
    EXPECT_NE(w.stateUid(), full);
    w.setStateData(snapshot(params, {}, 1));
    EXPECT_EQ(w.stateUid(), full);
    w.setStateData(snapshot({{"a", 2.f}, {"b", QString("x")}}, {}, 1));
    EXPECT_NE(w.stateUid(), full);
}

TEST(TEBaseWorker, GLInformationComesFromTheCurrentContext)
{
    {
        // The context lives only inside this block, so that the worker made after it finds none
        // current.
        zvtest::GLTestContext gl;
        ASSERT_TRUE(gl.isValid());
        TEBaseWorker w("W", 0, 0);
        EXPECT_GE(w.glMaxTextureSize(), 2048);
        EXPECT_FALSE(w.glGpuRenderer().isEmpty());
        EXPECT_GT(w.glRAMSizeKB(), 0);
        // This must be an ASSERT, since the pointer is dereferenced just below.
        ASSERT_NE(w.funcs(), nullptr);
        GLint major = 0;
        w.funcs()->glGetIntegerv(GL_MAJOR_VERSION, &major);
        EXPECT_GE(major, 3);
    }
    // Without a context the worker can still be made, and reports 0, an empty name and null
    // functions.
    TEBaseWorker w("W", 0, 0);
    EXPECT_EQ(w.glMaxTextureSize(), 0);
    EXPECT_TRUE(w.glGpuRenderer().isEmpty());
    EXPECT_EQ(w.funcs(), nullptr);
}

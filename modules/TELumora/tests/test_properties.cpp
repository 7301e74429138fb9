// TLumora's parameters and state: defaults, meta-object layout, the change
// rules of the setters, the factories and presets of version 0.0.
#include "TEffectMask.h"
#include "TLumora.h"
#include "TLumoraWorker.h"

#include <QColor>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointF>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The core owns the change-signal switch; the test reaches it as the core does.
class SwitchableLumora : public TLumora
{
public:
    using TEBase::setParamsChangedEnabled;
};

// One expected property. The type inside the QVariant counts as much as the value, because the
// tests compare userType() too: a float default has to be written 0.f, not 0.0.
struct Row
{
    QString key;
    QVariant value;
};

// The record as the effect's description lists it, in property order.
std::vector<Row> expectedDefaults()
{
    // The order is part of the expectation, since the meta-object test matches row i with property
    // i. The parts add up to 1 + 13 + 1 + 1 + 9 + 3 + 27 + 9 = 64 rows, the size the defaults test
    // asserts.
    std::vector<Row> rows = {{"lumora_type", true}};
    for (const char* key : {"sradius", "ssharpness", "slinewidth", "sbasesharpness", "sbaseradius", "sscarify",
                            "sthreshold", "sdiffusion", "scontrast", "ssaturation", "sbrightness", "scolorization",
                            "svignetteSize"})
        rows.push_back({key, 0.f});
    rows.push_back({"svignetteSpread", 0.5f});
    rows.push_back({"lumora_type1", true});
    // This group has no counterparts of sbasesharpness and sbaseradius, so it cannot be built by
    // adding a 1 to the names of the first group.
    for (const char* key : {"sradius1", "ssharpness1", "slinewidth1", "sscarify1", "sthreshold1", "sdiffusion1",
                            "scontrast1", "ssaturation1", "sbrightness1"})
        rows.push_back({key, 0.f});
    rows.push_back({"scolorization1", 0.16f});
    rows.push_back({"svignetteSize1", 0.f});
    rows.push_back({"svignetteSpread1", 0.5f});
    // The quantity is the outer loop, so the nine hue rows come first, from hsl_hue_all to
    // hsl_hue_magenta, then nine for sat and nine for lum.
    for (const char* quantity : {"hue", "sat", "lum"})
        for (const char* range : {"all", "red", "orange", "yellow", "green", "aqua", "blue", "purple", "magenta"})
            rows.push_back({QString("hsl_%1_%2").arg(quantity, range), 0.f});
    const std::vector<Row> rest = {
        {"postsharpness", 0.f},       {"postsharpsize", 0.f},
        {"smudgesize", 0.f},          {"vignette_amount", 1.f},
        {"vignette_roundness", 1.f},  {"vignette_center", QPointF(0.5, 0.5)},
        {"vignette_midpoint", 0.f},   {"vignette_transition", 1.f},
        {"vignette_color", QColor(0, 0, 0, 255)},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

// Finds a property's change signal through the meta-object, so that a table of names can drive the
// spies. The key must name an existing property: for an unknown one indexOfProperty returns -1 and
// the result is an invalid method.
QMetaMethod notifySignal(const QObject& object, const char* key)
{
    const QMetaObject* meta = object.metaObject();
    return meta->property(meta->indexOfProperty(key)).notifySignal();
}

} // namespace

// Reads each default by three routes that must agree: the params() map, the property and
// defaultValue(). lowResolutionMode is kept apart from them, at the top level of stateData().
TEST(LumoraProperties, NewEffectHoldsTheRecordsDefaults)
{
    TLumora effect;
    const std::vector<Row> rows = expectedDefaults();
    ASSERT_EQ(rows.size(), 64u);
    const QVariantMap params = effect.params();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key.toStdString());
        ASSERT_TRUE(params.contains(row.key));
        EXPECT_EQ(params.value(row.key).userType(), row.value.userType());
        EXPECT_EQ(params.value(row.key), row.value);
        EXPECT_EQ(effect.property(row.key.toLatin1()), row.value);
        EXPECT_EQ(effect.defaultValue(row.key), row.value);
    }
    EXPECT_FALSE(effect.lowResolutionMode());
    EXPECT_EQ(effect.stateData().value("lowResolutionMode"), QVariant(false));
    EXPECT_FALSE(params.contains("lowResolutionMode")) << "a state, not a parameter";
    EXPECT_FALSE(effect.defaultParams().contains("lowResolutionMode"));
    EXPECT_EQ(effect.className(), "TLumora");
    EXPECT_EQ(effect.version(), TEBase::ver(2, 0));
    EXPECT_TRUE(effect.unflaggedParams().isEmpty());
    EXPECT_TRUE(effect.flaggedStates().isEmpty());
}

// The offsets restrict the counts to what TLumora itself declares, without inherited members. The
// 130 methods are 65 signals followed by 65 setters, both in property order: property 1 is
// sradius, method 1 sradiusChanged and method 66 setsradius.
TEST(LumoraProperties, MetaObjectHasExactlyThePropertiesSignalsAndSetters)
{
    const QMetaObject& meta = TLumora::staticMetaObject;
    EXPECT_STREQ(meta.className(), "TLumora");
    EXPECT_EQ(meta.superClass(), &TEffectMask::staticMetaObject);
    EXPECT_EQ(meta.classInfoCount() - meta.classInfoOffset(), 0);
    EXPECT_EQ(meta.enumeratorCount() - meta.enumeratorOffset(), 0);
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), 65);
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), 130);

    std::vector<Row> rows = expectedDefaults();
    rows.push_back({"lowResolutionMode", false});
    for (int i = 0; i < 65; ++i) {
        const Row& row = rows[size_t(i)];
        SCOPED_TRACE(row.key.toStdString());
        // Rows 0 to 63 come from expectedDefaults(); row 64, appended above, is the state, whose
        // signal argument and setter follow another naming pattern.
        const bool isState = i == 64;
        const QMetaProperty property = meta.property(meta.propertyOffset() + i);
        EXPECT_EQ(QString(property.name()), row.key);
        EXPECT_EQ(property.userType(), row.value.userType());
        EXPECT_TRUE(property.isReadable() && property.isWritable() && property.hasNotifySignal());

        const QMetaMethod signal = meta.method(meta.methodOffset() + i);
        EXPECT_EQ(property.notifySignalIndex(), signal.methodIndex());
        EXPECT_EQ(QString(signal.name()), row.key + "Changed");
        ASSERT_EQ(signal.parameterCount(), 1);
        EXPECT_EQ(signal.parameterType(0), row.value.userType());
        EXPECT_EQ(signal.parameterNames().value(0), isState ? QByteArray("lowResolutionMode") : QByteArray("value"));

        const QMetaMethod setter = meta.method(meta.methodOffset() + 65 + i);
        EXPECT_EQ(setter.methodType(), QMetaMethod::Slot);
        EXPECT_EQ(setter.access(), QMetaMethod::Public);
        // Parameter setters join "set" and the key without a capital letter, as in setsradius.
        // Renaming one to camel case would fail here.
        EXPECT_EQ(QString(setter.name()), isState ? QString("setLowResolutionMode") : "set" + row.key);
    }
}

// The cases form a sequence on one effect, so an expected count can depend on earlier rows:
// sradius goes from 0 to 0.5 with a signal, then gets 0.5 again without one. Reordering or
// removing rows can change later results.
TEST(LumoraProperties, SettersSignalOnlyChangesBeyondTheTolerance)
{
    struct Case
    {
        const char* key;
        QVariant written;
        int emitted; // change signals (and paramsChanged) after the write
    };
    const Case cases[] = {
        {"sradius", 0.0000005f, 0},
        {"sradius", 0.5f, 1},
        {"sradius", 0.5f, 0},
        {"vignette_center", QPointF(0.5, 0.5000005), 0},
        {"vignette_center", QPointF(0.5, 0.6), 1},
        {"vignette_color", QColor(0, 0, 0, 255), 0},
        {"vignette_color", QColor(0, 0, 0, 254), 1},
        {"lumora_type", true, 0},
        {"lumora_type", false, 1},
        // Never clamped.
        {"sradius", 5.f, 1},
        {"sbrightness", -3.f, 1},
    };
    TLumora effect;
    QSignalSpy paramsChanged(&effect, &TEBase::paramsChanged);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QSignalSpy notify(&effect, notifySignal(effect, c.key));
        // Stays -1 unless paramsChanged fires. The lambda stores how many change signals the spy
        // has seen at that moment, so 0 means the property's own signal had not been sent yet and
        // 1 that it had.
        int notifiesAtParamsChanged = -1;
        const auto order =
            QObject::connect(&effect, &TEBase::paramsChanged, [&] { notifiesAtParamsChanged = notify.count(); });
        paramsChanged.clear();
        effect.setProperty(c.key, c.written);
        // The lambda refers to locals of this iteration, so the connection must end before they go
        // out of scope. It is cut ahead of the ASSERT because a failing ASSERT returns from the
        // test at once.
        QObject::disconnect(order);
        ASSERT_EQ(notify.count(), c.emitted);
        EXPECT_EQ(paramsChanged.count(), c.emitted);
        if (c.emitted) {
            EXPECT_EQ(notify.at(0).at(0), c.written);
            EXPECT_EQ(notifiesAtParamsChanged, 0) << "paramsChanged comes first";
            EXPECT_EQ(effect.property(c.key), c.written) << "stored unchanged";
        }
    }
}

// The switch holds back both the property's signal and paramsChanged, but not the write itself:
// the getters return the new values straight away.
TEST(LumoraProperties, WithNotificationOffChangesAreStoredSilently)
{
    SwitchableLumora effect;
    effect.setParamsChangedEnabled(false);
    QSignalSpy notify(&effect, &TLumora::sradiusChanged);
    QSignalSpy paramsChanged(&effect, &TEBase::paramsChanged);
    effect.setsradius(0.7f);
    effect.setvignette_center(QPointF(0.1, 0.2));
    EXPECT_EQ(notify.count(), 0);
    EXPECT_EQ(paramsChanged.count(), 0);
    EXPECT_EQ(effect.sradius(), 0.7f);
    EXPECT_EQ(effect.vignette_center(), QPointF(0.1, 0.2));
}

// The state's own signal does not depend on the switch. It fires for false to true while the
// switch is off, and stays quiet when false is written over false.
TEST(LumoraProperties, LowResolutionModeSignalsEveryChangeAndLeavesTheParameters)
{
    SwitchableLumora effect;
    QSignalSpy notify(&effect, &TLumora::lowResolutionModeChanged);
    QSignalSpy paramsChanged(&effect, &TEBase::paramsChanged);
    const QVariantMap params = effect.params();
    effect.setLowResolutionMode(false);
    EXPECT_EQ(notify.count(), 0);
    effect.setParamsChangedEnabled(false);
    effect.setLowResolutionMode(true);
    ASSERT_EQ(notify.count(), 1);
    EXPECT_EQ(notify.at(0).at(0), QVariant(true));
    EXPECT_TRUE(effect.lowResolutionMode());
    EXPECT_EQ(effect.params(), params);
    EXPECT_EQ(paramsChanged.count(), 0);
}

// An empty value reads as the zero of its type, not as the default. The centre shows the
// difference, (0, 0) against a default of (0.5, 0.5), and so does the colour, which turns invalid
// instead of opaque black.
TEST(LumoraProperties, MissingOrForeignValuesReadAsEmpty)
{
    TLumora effect;
    QVariantMap state = effect.stateData();
    QVariantMap params = state.value("params").toMap();
    params.remove("sradius");
    params.insert("ssharpness", QString("not a number"));
    params.insert("vignette_center", QString("nowhere"));
    params.remove("vignette_color");
    // toMap() returned a separate map, so the edited one has to be put back into the state to take
    // effect.
    state.insert("params", params);
    effect.setStateData(state);
    EXPECT_EQ(effect.sradius(), 0.f);
    EXPECT_EQ(effect.ssharpness(), 0.f);
    EXPECT_EQ(effect.vignette_center(), QPointF(0, 0));
    EXPECT_FALSE(effect.vignette_color().isValid());
}

// The values agree with what presetToV20 gives: the text "0.25" arrives as a float, the centre
// (-1, 1) as (0, 0), and inverse false replaces lumora_type's default of true. setPreset returns
// an error text, which is empty on success.
TEST(LumoraProperties, VersionZeroPresetsArriveConverted)
{
    TLumora effect;
    const QString error = effect.setPreset({{"className", "TLumora"},
                                            {"version", 0},
                                            {"radius", 0.4},
                                            {"sharpness", QString("0.25")},
                                            {"inverse", false},
                                            {"hsl.hue.red", 0.3},
                                            {"vignette.size", 0.6},
                                            {"vignette.center.x", -1.0},
                                            {"vignette.center.y", 1.0}});
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_FLOAT_EQ(effect.sradius(), 0.4f);
    EXPECT_FLOAT_EQ(effect.ssharpness(), 0.25f);
    EXPECT_FALSE(effect.lumora_type());
    EXPECT_FLOAT_EQ(effect.hsl_hue_red(), 0.3f);
    EXPECT_FLOAT_EQ(effect.vignette_midpoint(), 0.6f);
    EXPECT_EQ(effect.vignette_center(), QPointF(0, 0));
    EXPECT_FLOAT_EQ(effect.scolorization1(), 0.16f);
    // Copied keys the legacy preset lacks read as 0; keys the converter does
    // not write take their defaults.
    EXPECT_EQ(effect.slinewidth(), 0.f);
    EXPECT_FLOAT_EQ(effect.svignetteSpread(), 0.5f);
    EXPECT_FALSE(effect.params().contains("radius"));
}

// The factories return raw pointers. The effects get no parent that would delete them, so the test
// takes ownership with unique_ptr.
TEST(LumoraFactories, CreateTheEffectAndItsWorker)
{
    std::unique_ptr<TEBase> orphan(createTLumora(nullptr));
    ASSERT_NE(qobject_cast<TLumora*>(orphan.get()), nullptr);
    EXPECT_EQ(orphan->parent(), nullptr);

    // An effect is no tree node: the new effect gets no parent.
    TLumora notATreeNode;
    std::unique_ptr<TEBase> child(createTLumora(&notATreeNode));
    ASSERT_NE(qobject_cast<TLumora*>(child.get()), nullptr);
    EXPECT_EQ(child->parent(), nullptr);

    // The uid and the flags are given different numbers so that swapped arguments would show.
    std::unique_ptr<TEBaseWorker> worker(createTLumoraWorker("TLumora", 7u, 9u));
    ASSERT_NE(dynamic_cast<TLumoraWorker*>(worker.get()), nullptr);
    EXPECT_EQ(worker->className(), "TLumora");
    EXPECT_EQ(worker->objectUid(), 7u);
    EXPECT_EQ(worker->flags(), 9u);
}

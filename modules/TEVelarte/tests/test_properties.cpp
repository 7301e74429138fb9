// TVelarte's parameters, states and their properties: defaults, meta-object
// layout, round trips through the state map, change-signal gating.
#include "TEffectMask.h"
#include "TVelarte.h"
#include "TVelarteWorker.h"

#include <QColor>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointF>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// The core owns the change-signal switch; the test reaches it as the core does.
class SwitchableVelarte : public TVelarte
{
public:
    using TEBase::setParamsChangedEnabled;
};

// One table row: a property key and a value whose QVariant type counts as much as its content. The
// tests use it for defaults as well as for values to write.
struct Expected
{
    QString key;
    QVariant value;
};

// Defaults as the effect's description lists them.
std::vector<Expected> expectedDefaults()
{
    // The order of the rows matters: the meta-object test takes row i as property i, so a new
    // parameter has to be inserted at the place where the class declares it. The f suffixes matter
    // too, since a plain 0.5 would make a double and fail the type checks.
    std::vector<Expected> rows = {
        {"stroke_type", QString("e626558c-77dc-4b33-b795-ca2642b2ed21")},
        {"stroke_brush_size", 0.5f},
        {"stroke_paint_volume", 0.f},
        {"stroke_paint_opacity", 0.5f},
        {"stroke_rotation", 0.f},
        {"stroke_length", 0.f},
        {"stroke_width", 0.f},
        {"stroke_thickness", 0.5f},
        {"stroke_abstraction", 0.f},
        {"stroke_rotation_jitter", 0.f},
        {"stroke_color_jitter", 0.f},
        {"stroke_balance", 0.f},
        {"stroke_lightness", 0.f},
        {"stroke_contrast", 0.f},
        {"stroke_highlight", 0.f},
        {"stroke_shadow", 0.f},
        {"stroke_smudgesize", 0.f},
    };
    // Adds 27 rows, all channels of hue first, then sat, then lum. They take the positions 17 to
    // 43, between the 17 stroke rows and the 16 rows below.
    for (const char* property : {"hue", "sat", "lum"})
        for (const char* channel : {"all", "red", "orange", "yellow", "green", "aqua", "blue", "purple", "magenta"})
            rows.push_back({QString("hsl_%1_%2").arg(property, channel), 0.f});
    const std::vector<Expected> rest = {
        {"reveal_size", 1.f},
        {"reveal_spread", 0.5f},
        {"reveal_center", QPointF(0.5, 0.5)},
        {"density_level", 1},
        {"bg_canvas_texture_strength", 0.f},
        {"bg_canvas_texture_dir", QPointF(1.0, 0.0)},
        {"bg_canvas_texture_scale", 0.f},
        {"bg_type", false},
        {"bg_canvas_texture_color", QColor(255, 255, 255, 255)},
        {"canvas_type", QString("7648351e-1332-4812-883b-4d8e92f49613")},
        {"vignette_amount", 1.f},
        {"vignette_center", QPointF(0.5, 0.5)},
        {"vignette_roundness", 1.f},
        {"vignette_midpoint", 0.f},
        {"vignette_transition", 1.f},
        {"vignette_color", QColor(0, 0, 0, 255)},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

// Kept apart from the 60 parameters because states are stored outside the params map and their
// signals follow other rules.
const std::vector<Expected> kStateDefaults = {{"showPainting", true}, {"lowResolutionMode", false}};

QStringList expectedPropertyOrder()
{
    // The states come after the parameters, so showPainting has index 60 and lowResolutionMode
    // index 61.
    QStringList keys;
    for (const Expected& row : expectedDefaults())
        keys << row.key;
    return keys << "showPainting"
                << "lowResolutionMode";
}

// A value of the same type that differs from the given one.
QVariant otherValue(const QVariant& value)
{
    // The steps of 0.125 and 0.25 are exact in binary and far above the change tolerance, so
    // results can be compared with ==. A value may leave the usual range: reveal_size goes from 1
    // to 1.125, and the round trip expects it back unclamped.
    switch (value.userType()) {
    case QMetaType::Float: return value.toFloat() + 0.125f;
    case QMetaType::Int: return value.toInt() + 1;
    case QMetaType::Bool: return !value.toBool();
    case QMetaType::QString: return value.toString() + "-other";
    case QMetaType::QPointF: return value.toPointF() + QPointF(0.125, 0.25);
    case QMetaType::QColor: return QColor(1, 2, 3, 4);
    // A property of a type not handled here fails the test instead of quietly being tested with an
    // invalid value.
    default: ADD_FAILURE() << value.typeName(); return QVariant();
    }
}

void expectSameVariant(const QVariant& actual, const QVariant& expected, const QString& key)
{
    EXPECT_EQ(actual.userType(), expected.userType()) << key.toStdString() << ": " << actual.typeName();
    EXPECT_EQ(actual, expected) << key.toStdString();
}

// Finds the signal through the property's own declaration. The tables hold only key strings, and
// QSignalSpy accepts a QMetaMethod chosen at run time, so one test body can serve every property.
QMetaMethod notifySignal(const QObject& object, const QString& key)
{
    const QMetaObject* meta = object.metaObject();
    return meta->property(meta->indexOfProperty(key.toLatin1())).notifySignal();
}

} // namespace

TEST(VelarteProperties, NewEffectHoldsItsDefaults)
{
    TVelarte effect;
    const QVariantMap params = effect.params();
    for (const Expected& row : expectedDefaults()) {
        ASSERT_TRUE(params.contains(row.key)) << row.key.toStdString();
        // Three routes to a default have to agree in value and type: the stored map, the property
        // getter and defaultValue(). A default changed in one place only fails here.
        expectSameVariant(params.value(row.key), row.value, row.key);
        expectSameVariant(effect.property(row.key.toLatin1()), row.value, row.key);
        expectSameVariant(effect.defaultValue(row.key), row.value, row.key);
    }
    for (const Expected& row : kStateDefaults) {
        // A state is read from the top level of stateData(), not from its nested params map.
        expectSameVariant(effect.stateData().value(row.key), row.value, row.key);
        expectSameVariant(effect.property(row.key.toLatin1()), row.value, row.key);
        EXPECT_FALSE(params.contains(row.key)) << "states live beside the parameters";
    }
    EXPECT_EQ(effect.className(), "TVelarte");
    EXPECT_EQ(effect.version(), TEBase::ver(2, 0));
    EXPECT_TRUE(effect.unflaggedParams().isEmpty());
    EXPECT_TRUE(effect.flaggedStates().isEmpty());
    EXPECT_TRUE(effect.paramsNotifyEnabled());
}

TEST(VelarteProperties, MetaObjectHasExactlyThePropertiesSignalsAndSetters)
{
    const QMetaObject& meta = TVelarte::staticMetaObject;
    // Counts and indexes in a meta-object include those of the base classes. Subtracting the
    // offset, here and below, leaves what TVelarte itself declares.
    EXPECT_STREQ(meta.className(), "TVelarte");
    EXPECT_EQ(meta.superClass(), &TEffectMask::staticMetaObject);
    EXPECT_EQ(meta.classInfoCount() - meta.classInfoOffset(), 0);
    EXPECT_EQ(meta.enumeratorCount() - meta.enumeratorOffset(), 0);
    EXPECT_EQ(meta.constructorCount(), 0);

    const QStringList order = expectedPropertyOrder();
    // These are ASSERTs because the loop below indexes the lists and the meta-object with fixed
    // numbers. The 124 methods are 62 change signals followed by 62 setters.
    ASSERT_EQ(order.size(), 62);
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), 62);
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), 124);

    const std::vector<Expected> defaults = expectedDefaults();
    for (int i = 0; i < 62; ++i) {
        const QString key = order[i];
        SCOPED_TRACE(key.toStdString());
        const bool isState = i >= 60;
        // The defaults list has only 60 rows, so the two states must not be looked up in it; their
        // type is given directly.
        const int type = isState ? int(QMetaType::Bool) : defaults[size_t(i)].value.userType();

        const QMetaProperty property = meta.property(meta.propertyOffset() + i);
        EXPECT_EQ(QString(property.name()), key);
        EXPECT_EQ(property.userType(), type);
        EXPECT_TRUE(property.isReadable() && property.isWritable() && property.hasNotifySignal());
        EXPECT_TRUE(property.isDesignable() && property.isScriptable() && property.isStored());
        EXPECT_FALSE(property.isConstant() || property.isFinal() || property.isResettable() || property.isUser());

        // Signals are declared in the order of the properties, so signal i has to be the one
        // property i names as its notifier. Property 0, stroke_type, pairs with
        // stroke_typeChanged.
        const QMetaMethod signal = meta.method(meta.methodOffset() + i);
        EXPECT_EQ(property.notifySignalIndex(), signal.methodIndex());
        EXPECT_EQ(signal.methodType(), QMetaMethod::Signal);
        EXPECT_EQ(QString(signal.name()), key + "Changed");
        ASSERT_EQ(signal.parameterCount(), 1);
        EXPECT_EQ(signal.parameterType(0), type);
        // Parameter signals call their argument "value", state signals name it after the state.
        // Signal handlers in QML can refer to these names.
        EXPECT_EQ(signal.parameterNames().value(0), isState ? key.toLatin1() : QByteArray("value"));

        // The setters start after the 62 signals: property 0 has its setter at offset 62, the last
        // property at offset 123.
        const QMetaMethod setter = meta.method(meta.methodOffset() + 62 + i);
        // Two naming styles are in use. A parameter key is appended as it is, giving
        // setstroke_type, while a state gets a capital, giving setShowPainting.
        const QString setterName = isState ? "set" + key.left(1).toUpper() + key.mid(1) : "set" + key;
        EXPECT_EQ(setter.methodType(), QMetaMethod::Slot);
        EXPECT_EQ(setter.access(), QMetaMethod::Public);
        EXPECT_EQ(QString(setter.name()), setterName);
        ASSERT_EQ(setter.parameterCount(), 1);
        EXPECT_EQ(setter.parameterType(0), type);
    }
}

TEST(VelarteProperties, EveryPropertyRoundTripsThroughTheStateMap)
{
    TVelarte effect;
    std::vector<Expected> written;
    for (const Expected& row : expectedDefaults())
        written.push_back({row.key, otherValue(row.value)});
    for (const Expected& row : kStateDefaults)
        written.push_back({row.key, otherValue(row.value)});

    // All values go into one effect before its state is saved. The later comparison can therefore
    // also reveal a setter that overwrote another property's entry, which the immediate read
    // cannot.
    for (const Expected& row : written) {
        // QObject::setProperty returns true only for a declared property. A misspelt key would
        // create a dynamic property, which reads back correctly but returns false here.
        ASSERT_TRUE(effect.setProperty(row.key.toLatin1(), row.value)) << row.key.toStdString();
        expectSameVariant(effect.property(row.key.toLatin1()), row.value, row.key);
    }

    TVelarte restored;
    restored.setStateData(effect.stateData());
    for (const Expected& row : written) {
        expectSameVariant(restored.property(row.key.toLatin1()), row.value, row.key);
        const bool isState = row.key == "showPainting" || row.key == "lowResolutionMode";
        // Looks at the stored value besides the getter, because a getter converts and could hide
        // an entry of the wrong type.
        const QVariant stored = isState ? restored.stateData().value(row.key) : restored.params().value(row.key);
        expectSameVariant(stored, row.value, row.key);
    }
}

TEST(VelarteProperties, ParameterSignalsFollowParamsChangedOnlyWhileNotificationIsOn)
{
    for (const Expected& row : expectedDefaults()) {
        SCOPED_TRACE(row.key.toStdString());
        // A new effect for each row keeps the switch and the values of one parameter from
        // influencing the next.
        SwitchableVelarte effect;
        const QByteArray name = row.key.toLatin1();
        QSignalSpy notify(&effect, notifySignal(effect, row.key));
        QSignalSpy paramsChanged(&effect, &TEBase::paramsChanged);
        // -1 means paramsChanged never arrived. Otherwise the lambda records how many property
        // signals had been sent at that moment, so 0 proves that the property's own signal comes
        // later.
        int notifiesSeenAtParamsChanged = -1;
        QObject::connect(&effect, &TEBase::paramsChanged, [&] { notifiesSeenAtParamsChanged = notify.count(); });

        effect.setProperty(name, row.value); // the default again: no change
        EXPECT_EQ(notify.count(), 0);
        EXPECT_EQ(paramsChanged.count(), 0);

        // One real change gives exactly one signal of each kind, and the property signal carries
        // the new value.
        const QVariant changed = otherValue(row.value);
        effect.setProperty(name, changed);
        ASSERT_EQ(notify.count(), 1);
        EXPECT_EQ(notify.at(0).at(0), changed);
        EXPECT_EQ(paramsChanged.count(), 1);
        EXPECT_EQ(notifiesSeenAtParamsChanged, 0) << "paramsChanged comes first";

        effect.setParamsChangedEnabled(false);
        // Derived from the value already changed, so a float default of 0.5 goes to 0.625 and then
        // to 0.75. The counts below stay at one because the switch silences both signals, not
        // because the write is dropped.
        const QVariant silent = otherValue(changed);
        effect.setProperty(name, silent);
        EXPECT_EQ(notify.count(), 1);
        EXPECT_EQ(paramsChanged.count(), 1);
        EXPECT_EQ(effect.property(name), silent) << "stored all the same";
    }
}

TEST(VelarteProperties, StateSignalsFireOnEveryChangeWhateverTheSwitch)
{
    for (const Expected& row : kStateDefaults) {
        SCOPED_TRACE(row.key.toStdString());
        SwitchableVelarte effect;
        const QByteArray name = row.key.toLatin1();
        QSignalSpy notify(&effect, notifySignal(effect, row.key));
        QSignalSpy paramsChanged(&effect, &TEBase::paramsChanged);

        effect.setProperty(name, row.value);
        EXPECT_EQ(notify.count(), 0);

        // The switch is turned off before the first real change, yet the state signal still
        // arrives, once for each direction of the toggle. paramsChanged stays silent throughout,
        // as a state is no parameter.
        effect.setParamsChangedEnabled(false);
        effect.setProperty(name, !row.value.toBool());
        ASSERT_EQ(notify.count(), 1);
        EXPECT_EQ(notify.at(0).at(0), !row.value.toBool());
        effect.setProperty(name, row.value);
        EXPECT_EQ(notify.count(), 2);
        EXPECT_EQ(paramsChanged.count(), 0);
    }
}

struct ChangeCase
{
    const char* name;
    const char* key;
    // May have another type than the property, such as a double for a float parameter. A setter
    // could not store that, which is why the test goes through the state map.
    QVariant stored; // installed as the parameter's value first
    QVariant written;
    bool emits;
};

class VelartePropertyChange : public ::testing::TestWithParam<ChangeCase>
{
};

TEST_P(VelartePropertyChange, SignalsOnlyRealChanges)
{
    const ChangeCase& c = GetParam();
    TVelarte effect;
    // stateData() holds the parameters as a nested map, and toMap() returns a copy. The edited
    // copy has to be put back under "params" before the state is installed, or the stored value
    // would not reach the effect.
    QVariantMap state = effect.stateData();
    QVariantMap params = state.value("params").toMap();
    params.insert(c.key, c.stored);
    state.insert("params", params);
    effect.setStateData(state);

    // The spy is created after setStateData(), so signals from installing the state cannot be
    // counted as the result of the write.
    QSignalSpy notify(&effect, notifySignal(effect, c.key));
    effect.setProperty(c.key, c.written);
    EXPECT_EQ(notify.count(), c.emits ? 1 : 0);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The float rows bracket the tolerance: a difference of 0.0000005 is no change, 0.000002 is one. A
// stored double 0.7 and 0.7f differ by about 0.00000001, so writing the float over it is silent.
// NaN compares false with everything and is expected to send nothing. Points have a tolerance as
// well, while strings compare with case and colours include alpha. Level 7 counts as a change like
// any other number.
INSTANTIATE_TEST_SUITE_P(
    Table, VelartePropertyChange,
    ::testing::Values(
        ChangeCase{"FloatWithinTolerance", "stroke_brush_size", 0.5f, 0.5000005f, false},
        ChangeCase{"FloatBeyondTolerance", "stroke_brush_size", 0.5f, 0.500002f, true},
        ChangeCase{"FloatByOneHundredth", "stroke_brush_size", 0.5f, 0.51f, true},
        ChangeCase{"FloatNaN", "stroke_brush_size", 0.5f, kNaN, false},
        ChangeCase{"FloatStoredAsDouble", "stroke_brush_size", 0.7, 0.7f, false},
        ChangeCase{"PointWithinTolerance", "vignette_center", QPointF(0.5, 0.5), QPointF(0.5, 0.5000001), false},
        ChangeCase{"PointBeyondTolerance", "vignette_center", QPointF(0.5, 0.5), QPointF(0.5, 0.51), true},
        ChangeCase{"PointSameTwice", "vignette_center", QPointF(0.2, 0.3), QPointF(0.2, 0.3), false},
        ChangeCase{"EmptyOverNullString", "canvas_type", QString(), QString(""), false},
        ChangeCase{"StringCaseMatters", "stroke_type", QString("abc"), QString("ABC"), true},
        ChangeCase{"IntStoredAsDouble", "density_level", 2.0, 2, false},
        ChangeCase{"LevelOutsideTheToggle", "density_level", 1, 7, true},
        ChangeCase{"ColourSame", "vignette_color", QColor(0, 0, 0, 255), QColor(0, 0, 0, 255), false},
        ChangeCase{"ColourAlpha", "vignette_color", QColor(0, 0, 0, 255), QColor(0, 0, 0, 254), true},
        ChangeCase{"BoolSame", "bg_type", true, true, false}),
    [](const ::testing::TestParamInfo<ChangeCase>& row) { return std::string(row.param.name); });

TEST(VelarteProperties, ValuesOfOtherTypesReadConverted)
{
    TVelarte effect;
    QVariantMap state = effect.stateData();
    QVariantMap params = state.value("params").toMap();
    // Imitates a state whose entries are not of the declared types: a double for an int, a double
    // for a float, text without a number, and a missing key. The getters convert the first two and
    // return 0 for the others.
    params.insert("density_level", 2.0);
    params.insert("stroke_brush_size", 0.7);
    params.insert("stroke_length", QString("not a number"));
    params.remove("stroke_width");
    state.insert("params", params);
    effect.setStateData(state);

    EXPECT_EQ(effect.density_level(), 2);
    EXPECT_FLOAT_EQ(effect.stroke_brush_size(), 0.7f);
    EXPECT_EQ(effect.stroke_length(), 0.f);
    EXPECT_EQ(effect.stroke_width(), 0.f);

    // The first changing write stores the property's own type.
    effect.setstroke_brush_size(0.8f);
    // 0.8 is well beyond the tolerance around the stored double 0.7, so the write takes effect and
    // replaces the double with a float.
    EXPECT_EQ(effect.params().value("stroke_brush_size").userType(), int(QMetaType::Float));
}

TEST(VelarteProperties, VersionZeroPresetsAreConvertedOnTheWayIn)
{
    TVelarte effect;
    // Version 0 selects the conversion, so the keys use the legacy dotted spelling. An empty
    // string as the return value means success.
    const QString error = effect.setPreset({{"className", "TVelarte"},
                                            {"version", 0},
                                            {"stroke.sets", "type05"},
                                            {"bg.canvas.texture", "Canvas II"},
                                            {"reveal.center.x", -1.0},
                                            {"reveal.center.y", 1.0},
                                            {"stroke.size", 0.7}});
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(effect.stroke_type(), "12fbba38-feef-42f0-94a3-398a15ea92cc");
    EXPECT_EQ(effect.canvas_type(), "eba5b271-0c67-4937-8d34-02d280932023");
    // The legacy corner (-1, 1) is the top left, with y pointing up, and becomes (0, 0).
    EXPECT_EQ(effect.reveal_center(), QPointF(0.0, 0.0));
    EXPECT_FLOAT_EQ(effect.stroke_brush_size(), 0.7f);
    EXPECT_EQ(effect.density_level(), 1);
}

TEST(VelarteFactories, CreateTheEffectAndItsWorker)
{
    // The factory hands over a raw pointer, and without a parent nothing else deletes the object,
    // so the unique_ptr takes ownership.
    std::unique_ptr<TEBase> orphan(createTVelarte(nullptr));
    ASSERT_NE(qobject_cast<TVelarte*>(orphan.get()), nullptr);
    EXPECT_EQ(orphan->parent(), nullptr);

    // An effect is no tree node: the new effect gets no parent.
    TVelarte notATreeNode;
    std::unique_ptr<TEBase> child(createTVelarte(&notATreeNode));
    ASSERT_NE(qobject_cast<TVelarte*>(child.get()), nullptr);
    EXPECT_EQ(child->parent(), nullptr);

    // The uid and the flags have different values, so passing them on in the wrong order would
    // fail the checks below.
    std::unique_ptr<TEBaseWorker> worker(createTVelarteWorker("TVelarte", 7u, 9u));
    ASSERT_NE(dynamic_cast<TVelarteWorker*>(worker.get()), nullptr);
    EXPECT_EQ(worker->className(), "TVelarte");
    EXPECT_EQ(worker->objectUid(), 7u);
    EXPECT_EQ(worker->flags(), 9u);
}

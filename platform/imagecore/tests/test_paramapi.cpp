// The header-inline parameter API of TEBase: declaring, reading and changing
// parameters and states, the change rules and the change-signal switch.
#include "TEBase.h"
#include "TEffect.h"
#include "TResource.h"
#include "TSMat.h"
#include "TTreeNodeLayer.h"

#include <QColor>
#include <QSignalSpy>
#include <QUrl>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A small effect-like object: a few parameters with generated-style
// properties (setter "set" + key, signal key + "Changed"), one state.
class ParamObject : public TEBase
{
    Q_OBJECT
    Q_PROPERTY(float size READ size WRITE setsize NOTIFY sizeChanged)
    Q_PROPERTY(QPointF center READ center WRITE setcenter NOTIFY centerChanged)
    Q_PROPERTY(QColor tint READ tint WRITE settint NOTIFY tintChanged)
    Q_PROPERTY(bool showPainting READ showPainting WRITE setShowPainting NOTIFY showPaintingChanged)

public:
    // Passing false stops the construction before finalizeConstructor, so a test can look at an
    // object that has no class name yet and whose change signals are still off. The definitions
    // stand before the finalize call because that call fills the class's table of defaults from
    // the parameters defined so far.
    explicit ParamObject(bool finalize = true)
    {
        defineParam<float>("size", 0.5f, true);
        defineParam<QPointF>("center", QPointF(0.5, 0.5), true);
        defineParam<QColor>("tint", QColor(), true);
        defineParam<QString>("label", QString("brush"), true);
        defineParam<int>("level", 1, true);
        // A state lives beside "params" in stateData(), not inside it, so neither params() nor the
        // defaults contain it. The last argument, false here, keeps its name out of
        // flaggedStates().
        defineState<bool>("showPainting", true, false);
        if (finalize)
            finalizeConstructor("ParamObject", ver(1, 0));
    }

    // With the switch off, setParamValue still stores the value but returns false, so the setters
    // below stay silent.
    void setSwitch(bool on) { setParamsChangedEnabled(on); }
    // Expects a complete stateData() map taken before the change, not only its "params" part, so
    // that changed states are announced as well.
    void announce(const QVariantMap& before) { emitChangedSignals(before); }

    float size() const { return paramValue<float>("size"); }
    QPointF center() const { return paramValue<QPointF>("center"); }
    QColor tint() const { return paramValue<QColor>("tint"); }
    bool showPainting() const { return stateValue<bool>("showPainting"); }

public slots:
    // setParamValue emits paramsChanged itself before it returns true, so a property's own signal
    // follows the general one. A false result means either that nothing changed or that the switch
    // is off, and in both cases the setter emits nothing.
    void setsize(float value)
    {
        if (setParamValue<float>("size", value))
            emit sizeChanged(value);
    }
    void setcenter(const QPointF& value)
    {
        if (setParamValue<QPointF>("center", value))
            emit centerChanged(value);
    }
    void settint(const QColor& value)
    {
        if (setParamValue<QColor>("tint", value))
            emit tintChanged(value);
    }
    // Unlike the parameter setters, this one compares first and ignores the result of
    // setStateValue. Its signal therefore follows from the difference alone and is sent even while
    // the parameter switch is off.
    void setShowPainting(bool value)
    {
        if (value == showPainting())
            return;
        setStateValue<bool>("showPainting", value);
        emit showPaintingChanged(value);
    }

signals:
    void sizeChanged(float value);
    void centerChanged(const QPointF& value);
    void tintChanged(const QColor& value);
    void showPaintingChanged(bool showPainting);
};

// Stores a raw value under "params" as a preset or the core would.
void storeRaw(TEBase& object, const QString& key, const QVariant& value)
{
    // toMap() returns a copy, so the changed inner map has to be put back into the state and the
    // state back into the object. This path goes around setParamValue: nothing is compared, and
    // the value keeps the type it was given, for example a double under a float parameter.
    QVariantMap state = object.stateData();
    QVariantMap params = state.value("params").toMap();
    params.insert(key, value);
    state.insert("params", params);
    object.setStateData(state);
}

} // namespace

TEST(ParamApi, FloatChangesOnlyBeyondOneMillionth)
{
    ParamObject o;
    QSignalSpy params(&o, &TEBase::paramsChanged);
    QSignalSpy size(&o, &ParamObject::sizeChanged);
    // Two spies can count the signals but not tell which came first, so both handlers append to
    // one shared list.
    QStringList order;
    QObject::connect(&o, &TEBase::paramsChanged, [&] { order << "paramsChanged"; });
    QObject::connect(&o, &ParamObject::sizeChanged, [&] { order << "sizeChanged"; });

    // The step is about 5e-7, below the limit of 1e-6. The next write is about 2e-6 away from the
    // stored value and counts.
    o.setsize(0.5000005f);
    EXPECT_EQ(params.count(), 0);
    EXPECT_EQ(size.count(), 0);
    // The refused write is not stored either. Later writes are thus measured from 0.5 and not from
    // the last value tried.
    EXPECT_EQ(o.params().value("size").toFloat(), 0.5f);

    o.setsize(0.500002f);
    EXPECT_EQ(params.count(), 1);
    ASSERT_EQ(size.count(), 1);
    EXPECT_FLOAT_EQ(size.at(0).at(0).toFloat(), 0.500002f);
    EXPECT_EQ(order, QStringList({"paramsChanged", "sizeChanged"}));

    // Exactly 1e-6 apart in single precision is no change.
    ParamObject p;
    // Starting from 0 makes the difference exactly the number written. From 0.5, rounding to the
    // nearest float would shift it and the limit itself could not be hit.
    storeRaw(p, "size", 0.f);
    EXPECT_FALSE(p.setParamValue<float>("size", 1e-6f));
    EXPECT_TRUE(p.setParamValue<float>("size", 2e-6f));
}

TEST(ParamApi, WritingNaNIsNoChangeAndAStoredNaNGivesWay)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ParamObject o;
    // A difference with NaN is NaN, and every ordered comparison with it is false. One plain test
    // against the limit would treat both directions alike, yet here a NaN over 0.5 must be refused
    // while 0.7 over a stored NaN must be accepted.
    EXPECT_FALSE(o.setParamValue<float>("size", nan));
    EXPECT_EQ(o.paramValue<float>("size"), 0.5f);

    // A preset's NaN: the next number a control writes replaces it.
    storeRaw(o, "size", nan);
    // NaN over NaN is no change, although NaN never equals itself, so repeated writes of it do not
    // announce anything.
    EXPECT_FALSE(o.setParamValue<float>("size", nan));
    EXPECT_TRUE(o.setParamValue<float>("size", 0.7f));
    EXPECT_EQ(o.paramValue<float>("size"), 0.7f);
}

TEST(ParamApi, PointChangesBeyondOneMillionthInEitherCoordinate)
{
    struct Case
    {
        QPointF to;
        bool changed;
    };
    // One coordinate beyond the limit is enough. A step of 9e-7 in x alone is still no change,
    // while 2e-6 in y alone is one.
    const Case cases[] = {
        {QPointF(0.5, 0.5000001), false},
        {QPointF(0.5000009, 0.5), false},
        {QPointF(0.5, 0.500002), true},
        {QPointF(0.5, 0.51), true},
        {QPointF(0.49, 0.5), true},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps the starting point at (0.5, 0.5), so no case depends on
        // the point an earlier one stored.
        ParamObject o;
        QSignalSpy center(&o, &ParamObject::centerChanged);
        o.setcenter(c.to);
        EXPECT_EQ(center.count(), c.changed ? 1 : 0) << c.to.x() << " " << c.to.y();
        // Checks the stored point apart from the signal. QPointF compares with a tolerance of
        // about 1e-12, far finer than the steps used here, so a wrongly stored small step would
        // show.
        EXPECT_EQ(o.center() != QPointF(0.5, 0.5), c.changed);
    }
}

TEST(ParamApi, ReadingConvertsOrFallsBackToTheEmptyValue)
{
    ParamObject o;
    storeRaw(o, "fromDouble", 0.7);
    storeRaw(o, "numericText", QString("0.25"));
    storeRaw(o, "text", QString("abc"));
    storeRaw(o, "levelAsDouble", 2.0);
    storeRaw(o, "flag", true);
    storeRaw(o, "map", QVariantMap{{"a", 1}});

    // The stored double is narrowed when read, hence float(0.7) as the expected value and not 0.7.
    // Text that is a number is parsed, other text gives 0, and true gives 1.
    EXPECT_EQ(o.paramValue<float>("fromDouble"), float(0.7));
    EXPECT_EQ(o.paramValue<float>("numericText"), 0.25f);
    EXPECT_EQ(o.paramValue<float>("text"), 0.f);
    EXPECT_EQ(o.paramValue<int>("levelAsDouble"), 2);
    EXPECT_EQ(o.paramValue<float>("flag"), 1.f);
    EXPECT_EQ(o.paramValue<QPointF>("text"), QPointF(0, 0));
    EXPECT_FALSE(o.paramValue<QColor>("map").isValid());
    // A name that was never stored reads as the empty value of the requested type. A caller can't
    // tell it from a stored value that happens to be empty.
    EXPECT_TRUE(o.paramValue<QUrl>("missing").isEmpty());
    EXPECT_TRUE(o.paramValue<QVariantMap>("missing").isEmpty());
    EXPECT_TRUE(o.paramValue<QString>("missing").isNull());
    EXPECT_TRUE(o.paramValue<TSMat>("missing").isEmpty());
    EXPECT_FALSE(o.paramValue<QVariant>("missing").isValid());
    const TResource r = o.paramValue<TResource>("missing");
    EXPECT_TRUE(r.name().isEmpty());
    EXPECT_TRUE(r.type().isEmpty());
}

TEST(ParamApi, ChangingWriteStoresTheAccessorsType)
{
    ParamObject o;
    // 0.5 is exact in both double and float, so the write of 0.5f compares equal after conversion
    // and leaves the stored double untouched. Only a write that changes the value also replaces
    // the type.
    storeRaw(o, "size", 0.5);
    EXPECT_EQ(o.paramValue<float>("size"), 0.5f);
    EXPECT_FALSE(o.setParamValue<float>("size", 0.5f));
    EXPECT_EQ(o.params().value("size").userType(), int(QMetaType::Double));

    EXPECT_TRUE(o.setParamValue<float>("size", 0.6f));
    EXPECT_EQ(o.params().value("size").userType(), int(QMetaType::Float));
}

TEST(ParamApi, SwitchOffStoresButDoesNotAnnounce)
{
    ParamObject o;
    o.setSwitch(false);
    EXPECT_FALSE(o.paramsNotifyEnabled());
    QSignalSpy params(&o, &TEBase::paramsChanged);
    QSignalSpy size(&o, &ParamObject::sizeChanged);

    // The result tells the caller whether to emit, not whether the value was stored: setsize(0.8f)
    // is silent below, yet size() then reads 0.8.
    EXPECT_FALSE(o.setParamValue<float>("size", 0.9f));
    o.setsize(0.8f);
    EXPECT_EQ(params.count(), 0);
    EXPECT_EQ(size.count(), 0);
    EXPECT_EQ(o.size(), 0.8f);
}

TEST(ParamApi, SwitchIsOnOnlyAfterFinalizeConstructor)
{
    ParamObject unfinished(false);
    EXPECT_FALSE(unfinished.paramsNotifyEnabled());
    // The value differs from the default 0.5, so false comes from the switch and not from the
    // comparison.
    EXPECT_FALSE(unfinished.setParamValue<float>("size", 0.9f));
    unfinished.finalizeConstructor("ParamObject", TEBase::ver(1, 0));
    EXPECT_TRUE(unfinished.paramsNotifyEnabled());
    // 0.1 differs from both 0.5 and 0.9, so this must be a change whichever of the two the object
    // holds by now.
    EXPECT_TRUE(unfinished.setParamValue<float>("size", 0.1f));

    // The constructor that takes a name and a version turns the switch on by itself; no
    // finalizeConstructor call is needed.
    TEBase named("NamedClass", TEBase::ver(2, 0));
    EXPECT_TRUE(named.paramsNotifyEnabled());
}

TEST(ParamApi, UnchangedWriteToAnAbsentNameCreatesNothing)
{
    ParamObject o;
    // The old value of an absent name reads as the type's empty value. Writing 0, "" or an invalid
    // color therefore compares equal, and the write ends before a key is created.
    EXPECT_FALSE(o.setParamValue<float>("undeclared", 0.f));
    EXPECT_FALSE(o.setParamValue<QString>("undeclaredText", QString("")));
    EXPECT_FALSE(o.setParamValue<QColor>("undeclaredColor", QColor()));
    EXPECT_FALSE(o.params().contains("undeclared"));
    EXPECT_FALSE(o.params().contains("undeclaredText"));
    EXPECT_FALSE(o.params().contains("undeclaredColor"));

    // A value other than the empty one creates the key, even though defineParam was never called
    // for it.
    EXPECT_TRUE(o.setParamValue<float>("undeclared", 1.f));
    EXPECT_EQ(o.params().value("undeclared").toFloat(), 1.f);
}

TEST(ParamApi, InequalityTypesCompareExactly)
{
    ParamObject o;
    QSignalSpy tint(&o, &ParamObject::tintChanged);
    o.settint(QColor());
    EXPECT_EQ(tint.count(), 0);
    o.settint(QColor(255, 0, 0));
    // The repeated red equals the stored one, so the two writes give a single signal.
    o.settint(QColor(255, 0, 0));
    EXPECT_EQ(tint.count(), 1);

    EXPECT_FALSE(o.setParamValue<QString>("label", QString("brush")));
    EXPECT_TRUE(o.setParamValue<QString>("label", QString("Brush")));
    EXPECT_FALSE(o.setParamValue<int>("level", 1));
    EXPECT_TRUE(o.setParamValue<int>("level", 2));
    // "file", "options" and "rotation" are not declared by the class. Their first write is
    // compared with an empty value and stored, the second with what the first one stored.
    EXPECT_TRUE(o.setParamValue<QUrl>("file", QUrl("file:///a.png")));
    EXPECT_FALSE(o.setParamValue<QUrl>("file", QUrl("file:///a.png")));
    EXPECT_TRUE(o.setParamValue<QVariantMap>("options", QVariantMap{{"q", 1}}));
    EXPECT_FALSE(o.setParamValue<QVariantMap>("options", QVariantMap{{"q", 1}}));
    EXPECT_TRUE(o.setParamValue<double>("rotation", 0.25));
    EXPECT_FALSE(o.setParamValue<double>("rotation", 0.25));

    const cv::Mat pixels(2, 2, CV_8UC3, cv::Scalar(1, 2, 3));
    const TSMat image(pixels, 7);
    EXPECT_TRUE(o.setParamValue<TSMat>("image", image));
    EXPECT_FALSE(o.setParamValue<TSMat>("image", image));
    // The pixels are the same and only the second constructor argument goes from 7 to 8, which is
    // enough to count as a change.
    EXPECT_TRUE(o.setParamValue<TSMat>("image", TSMat(pixels, 8)));
}

TEST(ParamApi, VariantParameterIsUnwrappedOnceBeforeComparing)
{
    ParamObject o;
    const QVariant inner(5);
    // This constructor form puts a variant inside a variant, which a plain copy of inner would not
    // do. Without unwrapping, the nested 5 would not match the plain 5 written next.
    storeRaw(o, "guid", QVariant(QMetaType::QVariant, &inner));
    EXPECT_FALSE(o.setParamValue<QVariant>("guid", QVariant(5)));
    EXPECT_TRUE(o.setParamValue<QVariant>("guid", QVariant(6)));
    EXPECT_EQ(o.params().value("guid"), QVariant(6));

    const TResource texture("a9c29302-4612-443a-b32c-483de076f64d", "TextureEffectV1");
    o.defineParam<TResource>("textureGuid", texture, true);
    EXPECT_FALSE(o.setParamValue<QVariant>("textureGuid", QVariant::fromValue(texture)));
    // Only the first argument differs from the stored resource, and that already makes it a
    // change.
    EXPECT_TRUE(o.setParamValue<QVariant>("textureGuid", QVariant::fromValue(TResource("other", "TextureEffectV1"))));
}

TEST(ParamApi, BlendModeIsStoredAsItsRegisteredTypeAndComparedAsInt)
{
    ParamObject o;
    o.defineParam<TTreeNodeLayer::BlendMode>("blendMode", TTreeNodeLayer::Normal, true);
    const QVariant stored = o.params().value("blendMode");
    // The enum is registered under its scoped name. Looking that name up gives the same type id as
    // the stored value has, so the two must stay in step.
    EXPECT_STREQ(stored.typeName(), "TTreeNodeLayer::BlendMode");
    EXPECT_EQ(QMetaType::type("TTreeNodeLayer::BlendMode"), stored.userType());
    EXPECT_EQ(o.paramValue<int>("blendMode"), 0);

    EXPECT_FALSE(o.setParamValue<TTreeNodeLayer::BlendMode>("blendMode", TTreeNodeLayer::Normal));
    EXPECT_TRUE(o.setParamValue<TTreeNodeLayer::BlendMode>("blendMode", TTreeNodeLayer::Screen));
    // Reading as int gives the enumerator's number, 0 for Normal and 8 for Screen, though the
    // stored value has the enum's type.
    EXPECT_EQ(o.paramValue<int>("blendMode"), 8);

    // A layer that stores the mode as an int still reads as the enum.
    storeRaw(o, "blendMode", 12);
    EXPECT_EQ(o.paramValue<TTreeNodeLayer::BlendMode>("blendMode"), TTreeNodeLayer::Overlay);
}

TEST(ParamApi, DefineParamRecordsDefaultsValueAndFlagList)
{
    ParamObject o;
    EXPECT_EQ(o.defaultValue("size").toFloat(), 0.5f);
    EXPECT_EQ(o.defaultValue("center").toPointF(), QPointF(0.5, 0.5));
    EXPECT_FALSE(o.defaultValue("unknown").isValid());
    EXPECT_EQ(o.defaultParams(), o.params());
    EXPECT_TRUE(o.unflaggedParams().isEmpty());

    // A false flag puts the name on the unflagged list. Defining "hidden" twice adds it once,
    // while "Hidden" gets its own entry because names are case-sensitive.
    o.defineParam<float>("hidden", 1.f, false);
    o.defineParam<float>("hidden", 2.f, false);
    o.defineParam<float>("Hidden", 2.f, false);
    EXPECT_EQ(o.unflaggedParams(), QStringList({"hidden", "Hidden"}));

    // A redefinition replaces default, value and type.
    o.defineParam<double>("hidden", 2.0, true);
    EXPECT_EQ(o.params().value("hidden").userType(), int(QMetaType::Double));
    EXPECT_EQ(o.defaultValue("hidden").userType(), int(QMetaType::Double));

    o.defineState<bool>("preview", true, true);
    o.defineState<bool>("preview", false, true);
    // Unlike the unflagged parameters, this list takes a name again at each definition. The later
    // definition's value, false, is the one that stays.
    EXPECT_EQ(o.flaggedStates(), QStringList({"preview", "preview"}));
    EXPECT_FALSE(o.stateValue<bool>("preview"));
    EXPECT_FALSE(o.params().contains("preview"));
    EXPECT_FALSE(o.defaultValue("preview").isValid());
}

TEST(ParamApi, StatesChangeWithoutParamsChanged)
{
    ParamObject o;
    // The switch is turned off to show that it governs parameters only: the state setter below
    // still signals.
    o.setSwitch(false);
    QSignalSpy params(&o, &TEBase::paramsChanged);
    QSignalSpy painting(&o, &ParamObject::showPaintingChanged);

    o.setShowPainting(true);
    EXPECT_EQ(painting.count(), 0);
    o.setShowPainting(false);
    ASSERT_EQ(painting.count(), 1);
    EXPECT_FALSE(painting.at(0).at(0).toBool());

    EXPECT_FALSE(o.setStateValue<bool>("showPainting", false));
    EXPECT_TRUE(o.setStateValue<bool>("showPainting", true));
    // As with parameters, an empty value for an absent name is no change.
    EXPECT_FALSE(o.setStateValue<QVariantMap>("options", QVariantMap()));
    EXPECT_TRUE(o.setStateValue<QVariantMap>("options", QVariantMap{{"a", 1}}));
    EXPECT_EQ(o.stateValue<QVariantMap>("options").value("a").toInt(), 1);
    EXPECT_EQ(o.stateValue<int>("missing"), 0);
    EXPECT_EQ(params.count(), 0);
}

TEST(ParamApi, DefaultsTableIsFilledByFinalizeOrTheNamedConstruction)
{
    // The table is static and shared by all objects, so an earlier test may have filled the entry
    // already. It has to be removed before its absence can say anything.
    TEBase::s_defaultParams.remove("ParamObject");
    ParamObject unfinished(false);
    EXPECT_FALSE(TEBase::s_defaultParams.contains("ParamObject"));
    // Unnamed: the table entry for "" is created empty on request.
    EXPECT_TRUE(unfinished.defaultParams().isEmpty());

    unfinished.finalizeConstructor("ParamObject", TEBase::ver(1, 0));
    EXPECT_EQ(TEBase::s_defaultParams.value("ParamObject"), unfinished.params());

    TEBase::s_defaultParams.remove("NamedLayer");
    TEBase named("NamedLayer", TEBase::ver(2, 0));
    // The name is known from construction on, so each defineParam reaches the table at once. An
    // object named only by finalizeConstructor gets its entry at that call.
    named.defineParam<float>("opacity", 1.f, true);
    named.defineParam<double>("rotation", 0.0, true);
    EXPECT_EQ(TEBase::s_defaultParams.value("NamedLayer").value("rotation").userType(), int(QMetaType::Double));
    EXPECT_EQ(named.defaultParams(), named.params());

    // A second construction leaves the entry unchanged in content.
    const QVariantMap first = TEBase::s_defaultParams.value("ParamObject");
    ParamObject second;
    EXPECT_EQ(TEBase::s_defaultParams.value("ParamObject"), first);
}

TEST(ParamApi, VersionCode)
{
    // The code is major times 10000 plus minor times 100, so 1.1 gives 10100. Versions can then be
    // compared as plain integers.
    EXPECT_EQ(TEBase::ver(0, 0), 0);
    EXPECT_EQ(TEBase::ver(1, 0), 10000);
    EXPECT_EQ(TEBase::ver(2, 0), 20000);
    EXPECT_EQ(TEBase::ver(1, 1), 10100);
}

TEST(ParamApi, ResetParamsAnnouncesWhatChanged)
{
    ParamObject o;
    // Both writes come before the spies are created, so the counts below hold only what
    // resetParams sends.
    o.setsize(0.9f);
    o.setcenter(QPointF(0.1, 0.2));
    QSignalSpy params(&o, &TEBase::paramsChanged);
    QSignalSpy size(&o, &ParamObject::sizeChanged);
    QSignalSpy center(&o, &ParamObject::centerChanged);
    QSignalSpy tint(&o, &ParamObject::tintChanged);

    // Only the named key is reset, and center keeps its changed value.
    o.resetParams({"size"});
    EXPECT_EQ(o.size(), 0.5f);
    EXPECT_EQ(o.center(), QPointF(0.1, 0.2));
    ASSERT_EQ(size.count(), 1);
    EXPECT_EQ(size.at(0).at(0).toFloat(), 0.5f);
    EXPECT_EQ(center.count(), 0);
    EXPECT_EQ(params.count(), 1);

    // Without names every parameter is reset, but size is already back at its default and only
    // center is announced. A third reset finds no difference and sends nothing.
    o.resetParams();
    EXPECT_EQ(o.center(), QPointF(0.5, 0.5));
    EXPECT_EQ(center.count(), 1);
    EXPECT_EQ(tint.count(), 0);
    EXPECT_EQ(params.count(), 2);

    o.resetParams();
    EXPECT_EQ(params.count(), 2);
}

TEST(ParamApi, ChangedSignalsAfterAWholeStateIsInstalled)
{
    ParamObject o;
    o.setSwitch(false);
    const QVariantMap before = o.stateData();
    // A QVariantMap copy detaches when it is written to, so the inserts below leave the earlier
    // snapshot in before intact.
    QVariantMap state = before;
    QVariantMap params = state.value("params").toMap();
    params.insert("size", 0.25); // a preset brings a double
    params.insert("tint", QColor(0, 0, 255));
    state.insert("params", params);
    state.insert("showPainting", false);
    o.setStateData(state);

    QSignalSpy paramsSpy(&o, &TEBase::paramsChanged);
    QSignalSpy size(&o, &ParamObject::sizeChanged);
    QSignalSpy tint(&o, &ParamObject::tintChanged);
    QSignalSpy center(&o, &ParamObject::centerChanged);
    QSignalSpy painting(&o, &ParamObject::showPaintingChanged);
    // The switch is still off, yet the signals come: this announcement doesn't depend on it. Two
    // parameters and one state differ, which gives three property signals but a single
    // paramsChanged.
    o.announce(before);

    ASSERT_EQ(size.count(), 1);
    EXPECT_EQ(size.at(0).at(0).toFloat(), 0.25f);
    ASSERT_EQ(tint.count(), 1);
    EXPECT_EQ(tint.at(0).at(0).value<QColor>(), QColor(0, 0, 255));
    EXPECT_EQ(center.count(), 0);
    ASSERT_EQ(painting.count(), 1);
    EXPECT_FALSE(painting.at(0).at(0).toBool());
    EXPECT_EQ(paramsSpy.count(), 1);
}

namespace {

// Sets the undo history as undo points would.
class UndoEffect : public TEffect
{
public:
    // The entries are empty maps because the tests need only their number. The position is stored
    // unchecked, so callers pass one from 0 to entries - 1.
    void setHistory(int entries, int position)
    {
        m_undoHistory.clear();
        for (int i = 0; i < entries; ++i)
            m_undoHistory.append(QVariantMap());
        m_undoPosition = position;
    }
};

} // namespace

TEST(ParamApi, UndoPredicatesFollowThePosition)
{
    struct Case
    {
        int entries;
        int position;
        bool canUndo;
        bool canRedo;
    };
    // Undo needs a position above 0, redo one below the last entry. With 3 entries, position 1
    // allows both, 0 only redo and 2 only undo; a single entry allows neither.
    const Case cases[] = {
        {1, 0, false, false},
        {3, 1, true, true},
        {3, 0, false, true},
        {3, 2, true, false},
    };
    for (const Case& c : cases) {
        UndoEffect e;
        e.setHistory(c.entries, c.position);
        EXPECT_EQ(e.canUndo(), c.canUndo) << c.entries << " at " << c.position;
        EXPECT_EQ(e.canRedo(), c.canRedo) << c.entries << " at " << c.position;
    }
}

#include "test_paramapi.moc"

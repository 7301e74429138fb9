// The effect's undo history: undo points and their numbers, undo and redo over parameter
// changes, states, presets, a brush-mask undo point and the applied-effect
// record, with the exact signal sequence of every step. (The mask pixels
// themselves are checked through the server in test_effect_brushmask.)
#include "EffectTestSupport.h"
#include "TEFactory.h"
#include "TEffectMask.h"

#include <QQmlComponent>
#include <QSignalSpy>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <functional>

namespace {

// A masked effect with one parameter and one state, declared like a module's.
class TUndoEffect : public TEffectMask
{
    Q_OBJECT
    Q_PROPERTY(float gain READ gain WRITE setgain NOTIFY gainChanged)
    Q_PROPERTY(bool showPainting READ showPainting WRITE setShowPainting NOTIFY showPaintingChanged)

public:
    TUndoEffect()
    {
        // The names passed here are the keys by which the accessors below find their values, and
        // the ones presets use.
        defineParam<float>("gain", 0.5f, true);
        // A state is undone and redone like a parameter, but changing it sends no paramsChanged
        // and does not count as a change since the undo point.
        defineState<bool>("showPainting", false, true);
        finalizeConstructor("TUndoEffect", ver(1, 0));
    }
    float gain() const { return paramValue<float>("gain"); }
    bool showPainting() const { return stateValue<bool>("showPainting"); }

public slots:
    void setgain(float value)
    {
        // The property's signal follows only if the call reports a change. paramsChanged comes out
        // of setParamValue and thus before gainChanged; undo and presets send it after the
        // property signals instead.
        if (setParamValue<float>("gain", value))
            emit gainChanged(value);
    }
    void setShowPainting(bool value)
    {
        if (setStateValue<bool>("showPainting", value))
            emit showPaintingChanged(value);
    }

signals:
    void gainChanged(float value);
    void showPaintingChanged(bool value);
};

// A layer with one parameter, for the effect's tree.
class TUndoLayer : public TTreeNode
{
    Q_OBJECT

public:
    explicit TUndoLayer(TTreeNode* parent = nullptr)
        : TTreeNode(parent)
    {
        defineParam<float>("amount", 0.f, true);
        finalizeConstructor("TUndoLayer", ver(1, 0));
    }
};

TEBase* createTUndoLayer(TEBase* parent)
{
    // The cast gives null for a parent that is no tree node, and the layer is then created without
    // one.
    return new TUndoLayer(qobject_cast<TTreeNode*>(parent));
}

TEBaseWorker* createNoWorker(const QString&, unsigned, unsigned)
{
    // The layers here just carry parameters and are never rendered, but registering a class takes
    // a worker function as well.
    return nullptr;
}

// The classes and "amount" values of the effect's layers.
QStringList layers(const TEffect& effect)
{
    QStringList found;
    // Follows the order of the children, so comparing the list checks the order of the layers too.
    // QString::number rounds to six digits, which turns 0.7f into "0.7".
    for (TTreeNode* node : effect.rootNode()->childNodes())
        found.append(node->className() + ":" + QString::number(node->paramValue<float>("amount")));
    return found;
}

} // namespace

// One effect goes through the whole table, so each step starts from the state the previous one
// left; inserting or moving a step changes what is expected after it.
TEST(EffectUndo, StepsGiveTheirSignalsInOrder)
{
    struct Step
    {
        const char* what;
        std::function<void(TUndoEffect&)> run;
        // The signals sent during this step alone, as name=value or just the name.
        QStringList signalsInOrder;
        // The number of entries in the history, which undo and redo leave alone.
        int numUndos;
        // The number of the entry the history stands at. It is handed out when the point is set
        // and is not a position: after entries are dropped, the third one can carry number 6.
        int stepId;
        bool canUndo;
        bool canRedo;
    };
    // maskType -2 keeps the colour mask's type but switches it off. selInvertColor is left out on
    // purpose: the step that applies this preset expects it to fall back to false.
    const QVariantMap preset = {{"className", "TUndoEffect"}, {"version", TEBase::ver(1, 0)},
                                {"gain", 0.3},                {"opacity", 0.5},
                                {"maskType", -2}};
    const Step steps[] = {
        {"first point of a fresh history",
         [](TUndoEffect& e) {
             // Clearing a history that cannot be undone sends no signal, and neither does the
             // first point, since there is nothing before it to go back to.
             e.clearUndoHistory();
             e.setUndoPoint();
         },
         {}, 1, 1, false, false},
        {"parameter and state, then a point",
         [](TUndoEffect& e) {
             // The second entry is the first that can be undone, hence canUndo=true after the
             // property signals.
             e.setgain(0.8f);
             e.setShowPainting(true);
             e.setUndoPoint();
         },
         {"paramsChanged", "gain=0.8", "showPainting=true", "canUndo=true"}, 2, 2, true, false},
        {"colour mask switched on, then a point",
         [](TUndoEffect& e) {
             // Each setter sends its own paramsChanged. canUndo was already true and is not
             // announced again.
             e.setMaskType(2);
             e.setSelInvertColor(true);
             e.setUndoPoint();
         },
         {"paramsChanged", "maskType=2", "paramsChanged", "selInvertColor=true"}, 3, 3, true, false},
        {"brush stroke, then a mask undo point (as the brush tab does)",
         [](TUndoEffect& e) {
             e.drawPoint("__GlobalBlendMask__", QPointF(0.2, 0.5), true, false);
             e.drawPoint("__GlobalBlendMask__", QPointF(0.8, 0.5), false, true);
             e.drawPoint("__GlobalBlendMask__", QPointF(0, 0), false, false, {{"type", "snapshot"}});
             // The target is named after the snapshot and before the undo point, which picks it up
             // and clears it again. That is why two target signals are expected.
             e.setMaskUndoTarget("__GlobalBlendMask__");
             e.setUndoPoint();
         },
         {"maskUndoTarget=__GlobalBlendMask__", "maskUndoTarget="}, 4, 4, true, false},
        {"record, preset (mask kept but off), then a point",
         [&](TUndoEffect& e) {
             // The record is part of the entry as well, so undoing this step empties it again. The
             // log prints no content for it, so it reads the same both ways.
             e.addToParamsInfo({{"guid", "g1"}});
             // A preset sends paramsChanged once, after the single values. showPainting stays true
             // and silent, being a state and not a parameter.
             EXPECT_EQ(e.setPreset(preset), "");
             e.setUndoPoint();
         },
         {"paramsInfo=", "opacity=0.5", "maskType=-2", "selInvertColor=false", "gain=0.3", "paramsChanged"}, 5, 5, true,
         false},
        {"undo the preset and the record",
         [](TUndoEffect& e) { e.undo(); },
         {"paramsInfo=", "opacity=1", "maskType=2", "selInvertColor=true", "gain=0.8", "paramsChanged", "canRedo=true"},
         5, 4, true, true},
        {"undo the stroke: only mask pixels change", [](TUndoEffect& e) { e.undo(); }, {}, 5, 3, true, true},
        {"undo the colour mask (record unchanged: no signal)",
         [](TUndoEffect& e) { e.undo(); },
         {"maskType=0", "selInvertColor=false", "paramsChanged"}, 5, 2, true, true},
        {"undo to the first point",
         [](TUndoEffect& e) { e.undo(); },
         {"gain=0.5", "showPainting=false", "paramsChanged", "canUndo=false"}, 5, 1, false, true},
        {"undo at the start does nothing", [](TUndoEffect& e) { e.undo(); }, {}, 5, 1, false, true},
        {"redo", [](TUndoEffect& e) { e.redo(); }, {"gain=0.8", "showPainting=true", "paramsChanged", "canUndo=true"}, 5, 2,
         true, true},
        {"a new point drops the entries after the position",
         [](TUndoEffect& e) {
             // The history stands at the second of five entries. The new point drops the three
             // after it and becomes the third, so three remain; its number goes on from 5 to 6.
             e.setOpacity(0.7f);
             e.setUndoPoint();
         },
         {"paramsChanged", "opacity=0.7", "canRedo=false"}, 3, 6, true, false},
        {"redo at the end does nothing", [](TUndoEffect& e) { e.redo(); }, {}, 3, 6, true, false},
        {"clearing the history", [](TUndoEffect& e) { e.clearUndoHistory(); }, {"canUndo=false"}, 0, 0, false, false},
        {"the first point after a clear is numbered 1 again", [](TUndoEffect& e) { e.setUndoPoint(); }, {}, 1, 1, false,
         false},
    };

    TUndoEffect effect;
    effect.setInput(TSMat(cv::Mat(10, 20, CV_8UC3, cv::Scalar::all(0)), 3)); // something to paint on
    // Attached after setInput, so that signals from setting the image do not end up in the first
    // step's list.
    effecttest::SignalLog log(&effect);
    for (const Step& step : steps) {
        step.run(effect);
        EXPECT_EQ(log.take(), step.signalsInOrder) << step.what;
        EXPECT_EQ(effect.getNumUndos(), step.numUndos) << step.what;
        EXPECT_EQ(effect.undoStepId(), step.stepId) << step.what;
        // A single entry already counts as history, although it leaves nothing to undo.
        EXPECT_EQ(effect.hasUndoHistory(), step.numUndos > 0) << step.what;
        EXPECT_EQ(effect.canUndo(), step.canUndo) << step.what;
        EXPECT_EQ(effect.canRedo(), step.canRedo) << step.what;
    }
}

TEST(EffectUndo, UndoRestoresTheRecordAndTheValues)
{
    TUndoEffect effect;
    // Records the defaults and an empty record as the state to return to.
    effect.setUndoPoint();
    effect.addToParamsInfo({{"guid", "g1"}, {"name", "Warm"}});
    // A second map is merged into the record and does not replace it.
    effect.addToParamsInfo({{"crumbTrail", QVariantList{0, 2}}});
    effect.setSelPosition(QPointF(0.25, 0.75));
    effect.setMaskType(1);
    effect.setUndoPoint();
    const QVariantMap record = effect.paramsInfo();
    EXPECT_EQ(record.value("name").toString(), "Warm") << "merging keeps the earlier keys";
    EXPECT_EQ(record.value("crumbTrail").toList().size(), 2);

    // One undo takes back the record, the position and the mask type together, as no point was set
    // between them.
    effect.undo();
    EXPECT_TRUE(effect.paramsInfo().isEmpty());
    EXPECT_EQ(effect.selPosition(), QPointF(0.5, 0.5));
    EXPECT_EQ(effect.maskType(), 0);
    effect.redo();
    EXPECT_EQ(effect.paramsInfo(), record);
    EXPECT_EQ(effect.selPosition(), QPointF(0.25, 0.75));
    EXPECT_EQ(effect.maskType(), 1);
    // The change switch is back on after an undo: setters notify again.
    QSignalSpy changed(&effect, &TEffect::maskTypeChanged);
    // The value must differ from the 1 that redo restored, so that a notification is due.
    effect.setMaskType(3);
    EXPECT_EQ(changed.count(), 1);
}

TEST(EffectUndo, QmlHandlersReadTheRestoredValueByItsName)
{
    // The type has to be registered before the component is compiled, or the import fails.
    qmlRegisterType<TUndoEffect>("ZvUndoTest", 1, 0, "TUndoEffect");
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // seenMask starts at 99, a value the test never sets, so the 0 and -3 read later can only come
    // from the handler.
    component.setData("import ZvUndoTest 1.0\n"
                      "TUndoEffect { property int seenMask: 99; property bool seenInvert: false\n"
                      "  onMaskTypeChanged: seenMask = maskType\n"
                      "  onSelInvertChanged: seenInvert = selInvert }",
                      QUrl());
    // create() leaves the object to the caller. Declared after the engine, it is destroyed before
    // it.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* effect = qobject_cast<TUndoEffect*>(object.get());
    effect->setUndoPoint();
    effect->setMaskType(-3);
    // The default is true, so undo and redo each change the value and call the handler.
    effect->setSelInvert(false);
    effect->setUndoPoint();
    effect->undo();
    // The handler reads the property during the signal, so undo has to store the value before it
    // notifies.
    EXPECT_EQ(object->property("seenMask").toInt(), 0);
    EXPECT_TRUE(object->property("seenInvert").toBool());
    effect->redo();
    // -3 is a switched-off luminosity mask; the sign has to survive the way through the history.
    EXPECT_EQ(object->property("seenMask").toInt(), -3);
    EXPECT_FALSE(object->property("seenInvert").toBool());
}

TEST(EffectUndo, TheLayerTreeTravelsWithPresetsAndUndo)
{
    // insertChild, presets and undo create layers by class name, so the class must be known to the
    // factory first.
    TEFactory::registerClass("TUndoLayer", createTUndoLayer, createNoWorker, {}, true);
    TUndoEffect effect;
    ASSERT_NE(effect.rootNode(), nullptr);
    EXPECT_EQ(effect.treeModel()->rootNode(), effect.rootNode());
    EXPECT_FALSE(effect.getPreset().contains("_children_")) << "a flat effect keeps flat presets";
    // The first entry, without layers. The last undo of this test comes back to it.
    effect.setUndoPoint();

    TTreeNode* layer = effect.rootNode()->insertChild(0, "TUndoLayer");
    ASSERT_NE(layer, nullptr);
    // Set before the undo point, so that adding the layer and its amount form one step.
    layer->setParamValue<float>("amount", 0.7f);
    effect.setUndoPoint();
    const QVariantMap preset = effect.getPreset();
    ASSERT_EQ(preset.value("_children_").toList().size(), 1);
    EXPECT_EQ(preset.value("_children_").toList()[0].toMap().value("className").toString(), "TUndoLayer");

    // Undo takes the node out of the tree. From here on the test reads the layers anew and does
    // not touch the pointer again.
    effect.undo();
    EXPECT_EQ(layers(effect), QStringList());
    effect.redo();
    EXPECT_EQ(layers(effect), QStringList({"TUndoLayer:0.7"}));

    EXPECT_EQ(effect.setPreset({{"className", "TUndoEffect"}, {"version", TEBase::ver(1, 0)}}), "");
    EXPECT_EQ(layers(effect), QStringList()) << "a preset without layers leaves none";
    QVariantMap two = preset;
    // value() returns copies, so the changed list has to be put back into the map below to have an
    // effect.
    QVariantList children = two.value("_children_").toList();
    QVariantMap second = children[0].toMap();
    // Only the amount differs, which makes the two layers and their order distinguishable.
    second.insert("amount", 0.2);
    children.append(second);
    two.insert("_children_", children);
    EXPECT_EQ(effect.setPreset(two), "");
    EXPECT_EQ(layers(effect), QStringList({"TUndoLayer:0.7", "TUndoLayer:0.2"}));
    // Applying a preset sets no undo point by itself. The history therefore still stands at the
    // second entry, and one undo skips both presets and reaches the first.
    effect.undo();
    EXPECT_EQ(layers(effect), QStringList()) << "undo goes back to the first entry, which had no layers";
}

TEST(EffectUndo, AChangeSinceTheUndoPointIsOneOfParametersOrLayers)
{
    TEFactory::registerClass("TUndoLayer", createTUndoLayer, createNoWorker, {}, true);
    TUndoEffect effect;
    // Filled in by the step that adds the layer and used by a later one. It must not be used after
    // the undo step, which takes that layer out of the tree.
    TTreeNode* layer = nullptr;
    struct Step
    {
        const char* what;
        std::function<void()> run;
        bool changed;
    };
    // The steps build on one another. The answer comes from comparing values with the entry the
    // history stands at and not from a flag that setters raise: gain going 0.5, 0.8, 0.5 ends as
    // no change. Without a history there is nothing to compare with, and the answer is false. The
    // layer's 0.3 was never recorded, so the undo discards it and the redo brings the layer back
    // without it.
    const Step steps[] = {
        {"no history", [] {}, false},
        {"a first point", [&] { effect.setUndoPoint(); }, false},
        {"a parameter written without a point", [&] { effect.setgain(0.8f); }, true},
        {"the value written back", [&] { effect.setgain(0.5f); }, false},
        {"a state is no parameter", [&] { effect.setShowPainting(true); }, false},
        {"a base parameter", [&] { effect.setOpacity(0.4f); }, true},
        {"a point records it", [&] { effect.setUndoPoint(); }, false},
        {"a layer added", [&] { layer = effect.rootNode()->insertChild(0, "TUndoLayer"); }, true},
        {"a point records the layer", [&] { effect.setUndoPoint(); }, false},
        {"a layer's parameter", [&] { layer->setParamValue<float>("amount", 0.3f); }, true},
        {"undo installs the entry before", [&] { effect.undo(); }, false},
        {"redo installs the entry after", [&] { effect.redo(); }, false},
        {"a change after an undo", [&] { effect.undo(); effect.setgain(0.1f); }, true},
        {"the history cleared", [&] { effect.clearUndoHistory(); }, false},
    };
    for (const Step& step : steps) {
        step.run();
        EXPECT_EQ(effect.hasChangeSinceUndoPoint(), step.changed) << step.what;
    }
}

TEST(EffectUndo, TheFrameReachesTheApiFromQml)
{
    qmlRegisterType<TUndoEffect>("ZvUndoTest", 1, 0, "TUndoEffect");
    QQmlEngine engine;
    QList<QQmlError> warnings;
    // An exception in a QML handler does not make create() fail; it is reported here. The
    // connection must exist before create(), which runs Component.onCompleted.
    QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError>& w) { warnings += w; });
    QQmlComponent component(&engine);
    // The script calls the methods with plain JavaScript values, which tests their conversion to
    // maps, points and sizes. results is assigned last, so a script that breaks off leaves it
    // empty and the checks below fail as well.
    component.setData("import QtQuick 2.0\nimport ZvUndoTest 1.0\n"
                      "TUndoEffect {\n"
                      "  property var results: ({})\n"
                      "  Component.onCompleted: {\n"
                      "    clearUndoHistory(); setUndoPoint();\n"
                      "    addToParamsInfo({guid: 'g', spotMaskingButtonState: {editButtonChecked: true}});\n"
                      "    maskType = 4;\n"
                      "    setBrush('__GlobalBlendMask__', 0.3, 1, 0.3, 1, 0);\n"
                      "    drawPoint('__GlobalBlendMask__', Qt.point(0.5, 0.5), true, false);\n"
                      "    drawPoint('__GlobalBlendMask__', Qt.point(0, 0), false, false, {type: 'snapshot'});\n"
                      "    maskUndoTarget = '__GlobalBlendMask__';\n"
                      "    maskThumbnailSize = Qt.size(295, 295);\n"
                      "    setUndoPoint();\n"
                      "    var r = {undos: getNumUndos(), history: hasUndoHistory(), target: maskUndoTarget,\n"
                      "             guid: paramsInfo.guid, preset: procPreset('p', {gain: 0.2})};\n"
                      "    undo();\n"
                      "    r.maskAfterUndo = maskType; r.canRedo = canRedo; r.guidAfterUndo = paramsInfo.guid;\n"
                      "    opacity = 0.25; r.opacityBeforeReset = opacity;\n"
                      "    resetParams(); r.opacityAfterReset = opacity;\n"
                      "    results = r;\n"
                      "  }\n"
                      "}",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    for (const QQmlError& w : warnings)
        ADD_FAILURE() << w.toString().toStdString();
    const QVariantMap r = object->property("results").toMap();
    // The first point after the clearing, and the one after the stroke.
    EXPECT_EQ(r.value("undos").toInt(), 2);
    EXPECT_TRUE(r.value("history").toBool());
    // Read after setUndoPoint(), which has already used and cleared the target.
    EXPECT_EQ(r.value("target").toString(), "");
    EXPECT_EQ(r.value("guid").toString(), "g");
    // The preset map without a class gets past the class check and is refused just for the missing
    // image.
    EXPECT_EQ(r.value("preset").toString(), "no input image");
    EXPECT_EQ(r.value("maskAfterUndo").toInt(), 0);
    EXPECT_TRUE(r.value("canRedo").toBool());
    // The first entry has an empty record, so the script reads undefined, which arrives here as an
    // invalid variant.
    EXPECT_FALSE(r.value("guidAfterUndo").isValid());
    EXPECT_FLOAT_EQ(r.value("opacityBeforeReset").toFloat(), 0.25f);
    EXPECT_FLOAT_EQ(r.value("opacityAfterReset").toFloat(), 1.f) << "Reset of the frame calls resetParams()";
    // The thumbnail size is neither parameter nor state: the undo and the reset in the script
    // leave it as it was set.
    EXPECT_EQ(object->property("maskThumbnailSize").toSize(), QSize(295, 295));
}

#include "test_effect_undo.moc"

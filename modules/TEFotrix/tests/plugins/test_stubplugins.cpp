// The four stub plug-ins loaded as the QML engine loads them: metadata, QML
// types, class registry entries, and the second registration of "TTestLayer".
#include "LogRecorder.h"
#include "PluginImport.h"
#include "TEBase.h"
#include "TEBaseWorker.h"
#include "TEFactory.h"
#include "TEffectMask.h"
#include "TEffectMaskWorker.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Declares one object (body: type and bindings) after importing the module,
// which loads its plug-in.
std::unique_ptr<QObject> declare(QQmlEngine& engine, const QString& uri, const QString& body,
                                 const QString& moreImports = QString())
{
    QQmlComponent component(&engine);
    // For uri "TEClarity" and body "TClarity {}" the text is "import TEClarity 1.0", a line break,
    // then "TClarity {}". Further imports go between the two, since QML wants imports ahead of the
    // object, and must end in their own line break.
    component.setData(QString("import %1 1.0\n%2%3").arg(uri, moreImports, body).toUtf8(), QUrl());
    std::unique_ptr<QObject> object(component.create());
    // Records a failure with the QML error but does not stop the test; callers assert on the
    // returned pointer before using it.
    EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    return object;
}

// Each test gets a new engine, while TEFactory's static registry outlives it; registrations made
// by one test are still there in the next.
class StubPlugins : public ::testing::Test
{
protected:
    // Imports are looked up below this directory, where each module has a folder named after its
    // URI.
    void SetUp() override { m_engine.addImportPath(ZV_QML_DIR); }

    QQmlEngine m_engine;
};

} // namespace

// First in this file: the order of the two "TTestLayer" registrations matters.
TEST_F(StubPlugins, SecondTestLayerRegistrationReplacesTheFirstWithAWarning)
{
    const std::unique_ptr<QObject> testLayer = declare(m_engine, "TETestLayer", "TTestLayer { color1: 0.25 }");
    ASSERT_TRUE(testLayer);
    EXPECT_FLOAT_EQ(testLayer->property("color1").toFloat(), 0.25f) << "the property wins over its slot";
    EXPECT_FALSE(testLayer->inherits("TEffectMask"));
    // Created by name between the two imports, so it shows what the first registration alone
    // yields; the second import below changes the answer.
    std::unique_ptr<TEBase> first(TEFactory::create("TTestLayer"));
    ASSERT_NE(first, nullptr);
    EXPECT_GE(first->metaObject()->indexOfProperty("color1"), 0) << "the test layer's class";

    // Recording starts empty and covers just the second import, so earlier messages cannot count.
    zvtest::LogRecorder::clear();
    zvtest::LogRecorder::install();
    const std::unique_ptr<QObject> lab = declare(m_engine, "TEFotrix", "TTestLayer {}");
    zvtest::LogRecorder::uninstall();
    ASSERT_TRUE(lab);
    EXPECT_TRUE(lab->inherits("TEffectMask"));
    // Filtering by the class name keeps unrelated Qt warnings out of the count of one.
    const QStringList warnings = zvtest::LogRecorder::lines(QtWarningMsg).filter("TTestLayer");
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith("TEFactory::registerClass()"));

    // The later registration replaces the entry instead of adding a second one of the same name.
    EXPECT_EQ(TEFactory::classNames(false).count("TTestLayer"), 1);
    std::unique_ptr<TEBase> second(TEFactory::create("TTestLayer"));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(qobject_cast<TEffectMask*>(second.get()), nullptr) << "the photo lab's class";
    // indexOfProperty() gives -1 for an absent property: color1 belongs to the replaced class.
    EXPECT_LT(second->metaObject()->indexOfProperty("color1"), 0);
    // The worker factory must be replaced together with the effect factory, or effect and worker
    // would come from different modules.
    std::unique_ptr<TEBaseWorker> worker(TEFactory::createWorker("TTestLayer", 1u, 2u));
    EXPECT_NE(qobject_cast<TEffectMaskWorker*>(worker.get()), nullptr);
}

TEST_F(StubPlugins, EachModuleRegistersItsEffectForQmlAndTheCore)
{
    struct Module
    {
        const char* uri;
        const char* library;
        const char* className;
        bool masked;
        // Null when the module's effect adds no property; the check is then skipped.
        const char* ownProperty;
    };
    const Module modules[] = {
        {"TETestLayer", "libtestlayerfx.so", "TTestLayer", false, "color1"},
        {"TEClarity", "libclarityfx.so", "TClarity", true, "blur"},
        {"TEColorReMap", "libremapfx.so", "TColorReMap", true, "color2"},
        {"TEFotrix", "libfotrixfx.so", "TTestLayer", true, nullptr},
    };
    for (const Module& m : modules) {
        SCOPED_TRACE(m.uri);
        const QString file = QString("%1/%2/%3").arg(ZV_QML_DIR, m.uri, m.library);
        EXPECT_TRUE(zvtest::namesQmlExtension(file, "TMosarcoPlugin"));
        // metaData() can be read without loading the library. "MetaData" is the content of a JSON
        // file named in Q_PLUGIN_METADATA; it is empty when, as in the colour re-map plug-in, just
        // an IID is given.
        const QJsonObject meta = QPluginLoader(file).metaData();
        EXPECT_FALSE(meta.value("debug").toBool());
        EXPECT_TRUE(meta.value("MetaData").toObject().isEmpty());

        const std::unique_ptr<QObject> effect = declare(m_engine, m.uri, QString(m.className) + " {}");
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->property("className").toString(), m.className);
        EXPECT_EQ(effect->inherits("TEffectMask"), m.masked);
        if (m.ownProperty)
            EXPECT_GE(effect->metaObject()->indexOfProperty(m.ownProperty), 0);

        // The false passed last to registerClass() shows here: the class is in classNames(false)
        // but not in classNames(true). The empty QVariantMap passed with it comes back from
        // info().
        EXPECT_TRUE(TEFactory::classNames(false).contains(m.className));
        EXPECT_FALSE(TEFactory::classNames(true).contains(m.className));
        EXPECT_TRUE(TEFactory::info(m.className).isEmpty());
        // Name and uid hold for either TTestLayer registration, so both rows pass whichever one is
        // current.
        std::unique_ptr<TEBaseWorker> worker(TEFactory::createWorker(m.className, 7u, 0u));
        ASSERT_NE(worker, nullptr);
        EXPECT_EQ(worker->className(), m.className);
        EXPECT_EQ(worker->objectUid(), 7u);
    }
    // TTestLayer is left out, as the class behind that name depends on the import order.
    for (const char* name : {"TClarity", "TColorReMap"}) {
        std::unique_ptr<TEBase> made(TEFactory::create(name));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->className(), name);
        EXPECT_EQ(made->parent(), nullptr);
    }
}

TEST_F(StubPlugins, ModulesCarryTheSharedPreferenceLoader)
{
    QStandardPaths::setTestModeEnabled(true); // the settings stay out of the user's folders
    // Qt's settings derive their storage place from these two names, so they are set before any
    // preference loader is created.
    QCoreApplication::setOrganizationName("ZvStubTest");
    QCoreApplication::setApplicationName("stub_plugins");
    for (const char* uri : {"TETestLayer", "TEClarity", "TEColorReMap", "TEFotrix"}) {
        SCOPED_TRACE(uri);
        // QtObject comes from QtQml, hence the extra import. The plug-in has to be loaded first
        // because its registerTypes() makes the qrc files opened below available.
        ASSERT_TRUE(declare(m_engine, uri, "QtObject {}", "import QtQml 2.0\n")); // loads the plug-in
        QQmlComponent component(&m_engine, QUrl(QString("qrc:/%1/TMainPreferrence.qml").arg(uri)));
        std::unique_ptr<QObject> loader(component.create());
        ASSERT_NE(loader, nullptr) << component.errorString().toStdString();
        QObject* settings = loader->property("settings").value<QObject*>();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->property("category").toString(), "Preference");
        EXPECT_DOUBLE_EQ(settings->property("gpuCache").toDouble(), 0.7);
        EXPECT_TRUE(settings->property("initialExampleImage").toUrl().isEmpty());

        // open() is called by name through the meta-object; its effect is read back from the
        // source property.
        QMetaObject::invokeMethod(loader.get(), "open");
        EXPECT_EQ(loader->property("source").toUrl(), QUrl("qrc:/TMosarco/TMainPreferenceDlg.qml"));
    }
}

// The flare node plug-in, loaded by an import as the QML engine loads it:
// every bound row of the registration table registered as the table says,
// the two debug lines, translated texts, the factories and the plug-in
// entry points.
#include "PluginImport.h"
#include "TNode.h"
#include "TNodeClassInfo.h"
#include "TNodeFactory.h"
#include "TNodeInfo.h"
#include "TNodeWorker.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <QQmlExtensionPlugin>
#include <QSet>
#include <QTranslator>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One line of the registration table as text. category, preferred and exclude hold tokens, not
// final values: categoryText and namedList turn them into what the registry should report.
struct Row
{
    QString className;
    QString qmlName;
    QString text;
    QString category;
    QString icon;
    QString preferred;
    QString exclude;
};

// Expands the registration table a second time, here into strings, so the expected rows come from
// the same list as the table. The # operator quotes the bare tokens; the other columns are string
// expressions already. Rows keep the order of the table, which the order check relies on.
QList<Row> table()
{
    return {
#define NLF_ROW(Class, qmlName, text, category, icon, preferred, exclude) \
    {#Class, qmlName, text, #category, icon, #preferred, #exclude},
#include "NLFRegistration.def"
#undef NLF_ROW
    };
}

// The classes that must be registered. A table row whose class is not in this set must be absent
// from the registry.
QSet<QString> bound()
{
    return {
#define NLF_BOUND(Class) #Class,
#include "NLFBoundClasses.def"
#undef NLF_BOUND
    };
}

// The shown category for a token, before translation. An unknown token gives an empty string.
QString categoryText(const QString& token)
{
    static const QMap<QString, QString> texts{{"ZorudOdori", "Zorud Odori"},
                                              {"ZorudOdoriDeveloperUse", "Zorud Odori DeveloperUse"},
                                              {"Hidden", "Hidden"},
                                              {"A2ZorudOdori", "A2 Zorud Odori"},
                                              {"V2LightFlareDeveloper", "V2 LightFlare Developer"}};
    return texts.value(token);
}

// The named class lists as the registration must build them.
QStringList namedList(const QString& name)
{
    const QStringList elements{"GStarBurstSunRays", "GStarBurstFanRays", "GStarBurstSunRaysLong",
                               "GStarBurstSunRaysDense", "GStarBurstSunRaysSymmetric", "GStarBurstSnowGlow",
                               "GGlowDiscFading", "GGlowRing", "GGlowEdgeRing", "GChromaHoop", "GSpotLight",
                               "GStreakCombo", "GStreakBumpCombo", "GLensTextureCombo", "GSpreadCombo", "GLightMask"};
    // A copy of the element list without GSpreadCombo, so a new element name goes into both lists.
    QStringList positionChildren = elements;
    positionChildren.removeAll("GSpreadCombo");
    // The tests compare these with the registry as QStringLists, so the order of the names counts
    // as well.
    const QMap<QString, QStringList> lists{
        {"none", {}},
        {"elementClasses", elements},
        {"positionGroupChildClasses", positionChildren},
        {"rayGroupExcludeChildren", {"GGroupOnXY", "GGroupOnRay"}},
        {"positionGroupExcludeChildren", {"GGroupOnXY", "GGroupOnRay", "GSpreadCombo"}},
        {"lightFlareElementNode_excludeChildren", QStringList{"GGroupOnXY", "GGroupOnRay"} + elements},
        {"streakSmoothBumpExcludeChildren", {"GGroupOnXY", "GGroupOnRay", "GLightScatterOcclusionPostProcess"}},
        {"v2ElementClasses",
         {"V2GlowDiscFading", "V2GlowRing", "V2StreakCombo", "V2StreakBumpCombo", "V2SpotLight", "V2ChromaHoop",
          "V2LensTextureCombo", "V2SpreadCombo", "V2NorthStar", "V2StarBurstSunRaysSymmetric", "V2SnowGlowVer2",
          "V2StarBurstFanRays", "V2StarBurstSnowGlow", "V2StarBurstNormalSunRays", "V2StarBurstSunRaysDense",
          "V2StarBurstSunRaysLong", "V2LightMask", "V2LoadImageDrawIt"}}};
    // Without this an unknown name would look the same as "none", because value() gives an empty
    // list for both.
    EXPECT_TRUE(lists.contains(name)) << name.toStdString();
    return lists.value(name);
}

// Translates two texts, only in the plug-in base class's context.
class TestTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // An empty result makes Qt go on to the source text. A text looked up in another context
        // therefore stays untranslated, and the comparison with expectedText fails.
        if (QByteArray(context) != "QQmlExtensionPlugin")
            return QString();
        if (QByteArray(source) == "Ray Group")
            return "Strahlengruppe";
        if (QByteArray(source) == "Zorud Odori")
            return "Zorud Odori (t)";
        return QString();
    }
    // The base class would answer true, since no file has been loaded, although translate() does
    // supply texts.
    bool isEmpty() const override { return false; }
};

// Mirrors TestTranslator for texts and categories alike; a text added to one must be added to the
// other.
QString expectedText(const QString& source)
{
    if (source == "Ray Group")
        return "Strahlengruppe";
    if (source == "Zorud Odori")
        return "Zorud Odori (t)";
    return source;
}

// A recorded message, with whether GGroupOnRay was already registered at the moment it arrived.
struct DebugLine
{
    QString text;
    bool firstRowRegistered;
};

QList<DebugLine> s_debugLines;
QtMessageHandler s_previous = nullptr;

// Asks the registry while the message is being handled, because after the import the order of the
// two events can no longer be seen. Every message, recorded or not, is passed on to the previous
// handler.
void recordDebug(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg && message.contains("lightFlareElementNode_excludeChildren"))
        s_debugLines.append({message, TNodeFactory::isRegistered("GGroupOnRay")});
    s_previous(type, context, message);
}

// Shares one import among the tests of the suite; the translator and the message recorder are
// active while it runs.
class FlareNodesPlugin : public zvtest::SharedImportTest
{
protected:
    static void SetUpTestSuite()
    {
        // Static because installTranslator keeps only the pointer and the translator has to
        // outlive this function.
        static TestTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Both hooks must be in place before the import: the registration texts are translated and
        // the debug lines printed while it runs. The earlier handler is put back straight after,
        // so later messages are not recorded.
        s_previous = qInstallMessageHandler(recordDebug);
        importOnce(NLIGHTFLARE_QML_DIR, "import NLightFlare 1.0\nGGroupOnRay { spriteScale: 0.25 }");
        qInstallMessageHandler(s_previous);
    }

    // A QML object of the module by type name; null when the type is unknown.
    static std::unique_ptr<QObject> createQml(const QString& qmlName)
    {
        return s_plugin->create(QString("import NLightFlare 1.0\n%1 {}").arg(qmlName).toUtf8());
    }
};

} // namespace

// Walks the table and compares each bound class with the registry, the resources and a QML object
// made from its type name, then checks the order over all classes.
TEST_F(FlareNodesPlugin, BoundRowsAreRegisteredAsTheTableSays)
{
    ASSERT_NE(s_imported, nullptr) << s_plugin->error();
    EXPECT_FLOAT_EQ(s_imported->property("spriteScale").toFloat(), 0.25f);

    const QList<Row> rows = table();
    EXPECT_EQ(rows.size(), 52);
    QStringList order;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className.toStdString());
        if (!bound().contains(row.className)) {
            EXPECT_FALSE(TNodeFactory::isRegistered(row.className)) << "no placeholder under a real name";
            continue;
        }
        // Gathers the bound classes in table order, the sequence expected from the registry below.
        order << row.className;
        const QString panel = "qrc:/NLightFlare/" + row.className + "GUI.qml";
        EXPECT_EQ(TNodeFactory::panelUrl(row.className), QUrl(panel));
        // mid(3) drops "qrc" and leaves ":/NLightFlare/...", the form of a resource path that
        // QFile opens.
        EXPECT_TRUE(QFile::exists(panel.mid(3))) << "the panel is a resource";

        const TNodeInfo info = TNodeFactory::info(row.className);
        EXPECT_EQ(info.text, expectedText(row.text));
        EXPECT_EQ(info.category, expectedText(categoryText(row.category)));
        EXPECT_EQ(info.desc, QString());
        EXPECT_TRUE(info.reservedClasses.isEmpty());
        EXPECT_EQ(info.preferredClasses, namedList(row.preferred));
        EXPECT_EQ(info.excludeChildren, namedList(row.exclude));
        // A row without an icon must report an empty URL; a row with one must name a 128 x 128
        // resource with an alpha channel.
        if (row.icon.isEmpty()) {
            EXPECT_TRUE(info.icon.isEmpty());
        } else {
            EXPECT_EQ(info.icon, QUrl("qrc:/NLightFlare/icons/" + row.icon));
            const QImage icon(":/NLightFlare/icons/" + row.icon);
            EXPECT_EQ(icon.size(), QSize(128, 128));
            EXPECT_TRUE(icon.hasAlphaChannel());
        }

        std::unique_ptr<QObject> made = createQml(row.qmlName);
        ASSERT_NE(made, nullptr) << "QML type " << row.qmlName.toStdString();
        // The QML name may differ from the C++ class, so the object is checked by its meta-object.
        EXPECT_EQ(QString(made->metaObject()->className()), row.className);
    }
    QStringList registered = TNodeFactory::classNames();
    // The registry may hold names that are not in the table. remove_if drops them and keeps the
    // rest in sequence, so the comparison also proves the order of registration.
    registered.erase(std::remove_if(registered.begin(), registered.end(),
                                    [&](const QString& name) { return !order.contains(name); }),
                     registered.end());
    EXPECT_EQ(registered, order);
    // The loop only sees classes that have a row; the equal counts catch a bound class without
    // one.
    EXPECT_EQ(order.size(), bound().size()) << "every bound class has its row";

    EXPECT_TRUE(QFile::exists(":/NLightFlare/LightFlareEleNodeCommonGUI.qml"));
    for (const char* shader : {"gaussian1d.frag", "maxlightnessgl.frag", "brightnessscalewtrunc.frag",
                               "glinitializetexture4chshader.frag", "lightflareelemen4ptsarea.vert",
                               "lightflareelementdraw.vert", "linear_srgb_to_srgb.frag"})
        EXPECT_TRUE(QFile::exists(QString(":/NLightFlare/glshaders/") + shader)) << shader;
}

// Reads what recordDebug stored during the shared import. Both lines must have arrived before
// GGroupOnRay was registered.
TEST_F(FlareNodesPlugin, TwoDebugLinesOnceBeforeTheFirstRow)
{
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(s_debugLines.size(), 2);
    EXPECT_TRUE(s_debugLines[0].text.startsWith("lightFlareElementNode_excludeChildren: "));
    // The start of the list as QDebug prints it, each name in quotes: the two groups first, then
    // the elements.
    EXPECT_TRUE(s_debugLines[0].text.contains("\"GGroupOnXY\", \"GGroupOnRay\", \"GStarBurstSunRays\""));
    // Compared as a whole, so the text must match what the plug-in prints letter for letter.
    EXPECT_EQ(s_debugLines[1].text, "end priting lightFlareElementNode_excludeChildren");
    EXPECT_FALSE(s_debugLines[0].firstRowRegistered);
    EXPECT_FALSE(s_debugLines[1].firstRowRegistered);
}

// Creates each bound class without a parent, with a parent, and as a worker, and checks that the
// arguments arrive.
TEST_F(FlareNodesPlugin, FactoriesGiveTheExactClassWithTheirArguments)
{
    // Declared outside the loop, so it outlives each child made under it.
    TNode parent;
    for (const QString& cls : bound()) {
        SCOPED_TRACE(cls.toStdString());
        std::unique_ptr<TNode> loose(TNodeFactory::create(cls, nullptr, 0));
        ASSERT_NE(loose, nullptr);
        EXPECT_EQ(QString(loose->metaObject()->className()), cls);
        EXPECT_EQ(loose->parent(), nullptr);
        EXPECT_EQ(loose->className(), cls);
        EXPECT_EQ(loose->params().value("className").toString(), cls);

        TNode* child = TNodeFactory::create(cls, &parent, 4711);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->QObject::parent(), &parent);
        EXPECT_EQ(child->uid(), 4711u);
        // Deleting a child takes it off its parent's list, so parent does not free it again at the
        // end of the test.
        delete child;

        // Two different numbers, so swapped arguments would show in a() and b().
        std::unique_ptr<TNodeWorker> worker(TNodeFactory::createWorker(cls, 7u, 9u));
        ASSERT_NE(worker, nullptr);
        // The worker class is named after its node class with "Worker" added.
        EXPECT_EQ(QString(worker->metaObject()->className()), cls + "Worker");
        EXPECT_EQ(worker->a(), 7u);
        EXPECT_EQ(worker->b(), 9u);
    }
}

// A plain TEST without the fixture: it opens the plug-in file directly and does not need the QML
// import.
TEST(FlareNodesPluginEntry, MetadataAndOneInstanceAtATime)
{
    EXPECT_TRUE(zvtest::namesQmlExtension(NLIGHTFLARE_PLUGIN_FILE, "TBasicPlugin"));
    // "MetaData" holds the JSON the plug-in declares for itself; it must be empty here.
    EXPECT_TRUE(QPluginLoader(NLIGHTFLARE_PLUGIN_FILE).metaData().value("MetaData").toObject().isEmpty());

    QLibrary library(NLIGHTFLARE_PLUGIN_FILE);
    using Instance = QObject* (*)();
    // The C entry point that Qt's plug-in macro exports; resolve() loads the library first if
    // needed.
    auto instance = reinterpret_cast<Instance>(library.resolve("qt_plugin_instance"));
    ASSERT_NE(instance, nullptr);
    QPointer<QObject> first = instance();
    ASSERT_FALSE(first.isNull());
    // The entry point keeps its object in a guarded pointer: while that object lives, a second
    // call returns the same one.
    EXPECT_EQ(instance(), first.data());
    EXPECT_NE(qobject_cast<QQmlExtensionPlugin*>(first.data()), nullptr);
    EXPECT_STREQ(first->metaObject()->className(), "TBasicPlugin");
    // Once the object is deleted the guard is null, so the next call has to build a new instance.
    delete first.data();
    EXPECT_TRUE(first.isNull());
    QPointer<QObject> second = instance();
    ASSERT_FALSE(second.isNull());
    EXPECT_STREQ(second->metaObject()->className(), "TBasicPlugin");
}

// Asks through TNodeClassInfo instead of TNodeFactory, so it covers the second way to the same
// registration data.
TEST_F(FlareNodesPlugin, GroupOffersItsElementsFirst)
{
    // The answers depend on the shared import, so the test stops here with the import error if
    // that failed.
    ASSERT_NE(s_imported, nullptr) << s_plugin->error();
    const TNodeClassInfo info;
    const QStringList preferred = info.preferredClasses("V2GroupRelativeToOnePxl");
    EXPECT_EQ(preferred, namedList("v2ElementClasses"));
    // Pins the length as well, so a name added to or dropped from both lists alike still fails
    // here.
    EXPECT_EQ(preferred.size(), 18);
    EXPECT_EQ(info.guiQML("V2LightMask"), QUrl("qrc:/NLightFlare/V2LightMaskGUI.qml"));
    // The shown text of this class is its own class name.
    EXPECT_EQ(info.text("V2TriangleTwoSpike"), "V2TriangleTwoSpike");
    EXPECT_TRUE(info.icon("V2GlowRing").isEmpty());
    EXPECT_TRUE(QFile::exists(":/NLightFlare/LightFlareToThePxlEleNodeCommonGUI.qml"));
}

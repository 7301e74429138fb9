// The pass set helper and the pass factories of the library.
#include "GLTestContext.h"
#include "GpuTestImages.h"
#include "OpenGLAlgorithmCommon.h"
#include "RenderPass.h"
#include "RenderPassFactory.h"
#include "color_transform/passes/ColorSpaceConvertPassFactory.h"
#include "edge_aware_filter/passes/FastBilateralPassFactory.h"
#include "edge_aware_filter/passes/SimpleBilateralPassFactory.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Passes and factories write here from their destructors, so a Counts object has to outlive the
// set under test.
struct Counts
{
    int passesMade = 0;
    int passesDeleted = 0;
    int factoriesDeleted = 0;
};

// Stands in for a real pass: it draws nothing, reports success and only tallies its own creation
// and deletion.
class CountedPass : public RenderPass
{
public:
    explicit CountedPass(Counts& counts) : m_counts(counts) { ++m_counts.passesMade; }
    ~CountedPass() override { ++m_counts.passesDeleted; }
    bool render(const QSize&, TSFbo&) override { return true; }

private:
    Counts& m_counts;
};

// Makes a pass for every key but "null", for which it gives null.
class CountingFactory : public RenderPassFactory
{
public:
    explicit CountingFactory(Counts& counts) : m_counts(counts) {}
    ~CountingFactory() override { ++m_counts.factoriesDeleted; }
    RenderPass* create(const QString& key) override
    {
        return key == "null" ? nullptr : new CountedPass(m_counts);
    }

private:
    Counts& m_counts;
};

TEST(PassSetTest, InitMakesOnePassPerKeyAndTheSetOwnsEverything)
{
    // Declared outside the inner block so that the totals can be read after the set has been
    // destroyed.
    Counts counts;
    {
        OpenGLAlgorithmCommon set(new CountingFactory(counts), {"a", "b"});
        // Construction only stores the factory and the keys; no pass exists until init().
        EXPECT_TRUE(set.passes.isEmpty());
        set.init();
        EXPECT_EQ(set.passes.keys(), QStringList({"a", "b"}));
        EXPECT_EQ(set.currentPass, nullptr);
        EXPECT_EQ(set.selectPass("b"), set.passes.value("b"));
        EXPECT_EQ(set.currentPass, set.passes.value("b"));
        // A failed selection also clears currentPass, so the earlier choice of "b" does not
        // linger.
        EXPECT_EQ(set.selectPass("c"), nullptr);
        EXPECT_EQ(set.currentPass, nullptr);
    }
    EXPECT_EQ(counts.passesMade, 2);
    EXPECT_EQ(counts.passesDeleted, 2);
    EXPECT_EQ(counts.factoriesDeleted, 1);
}

TEST(PassSetTest, EdgeCasesOfTheKeyList)
{
    struct Case
    {
        const char* name;
        QStringList keys;
        bool callInit;
        // Counts the passes the factory really built. It can exceed the number of keys present, as
        // with {"a", "a"}, where two are made and one survives.
        int made;
        QStringList present;
    };
    const Case cases[] = {
        {"empty list", {}, true, 0, {}},
        {"never initialised", {"a", "b"}, false, 0, {}},
        {"repeated key replaces the earlier pass", {"a", "a"}, true, 2, {"a"}},
        {"null entry counts as missing", {"a", "null"}, true, 1, {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Counts counts;
        {
            OpenGLAlgorithmCommon set(new CountingFactory(counts), c.keys);
            if (c.callInit)
                set.init();
            EXPECT_EQ(set.passes.keys(), c.present);
            // The passes alive must match the entries in the map. For {"a", "a"} that is 2 - 1 =
            // 1; a set that overwrote the first pointer without deleting it would leave 2 alive.
            EXPECT_EQ(counts.passesMade - counts.passesDeleted, c.present.size());
            EXPECT_EQ(set.selectPass("null"), nullptr);
        }
        EXPECT_EQ(counts.passesMade, c.made);
        EXPECT_EQ(counts.passesDeleted, c.made);
        // The factory goes with the set even when init() was never called.
        EXPECT_EQ(counts.factoriesDeleted, 1);
    }
}

// Every key of every factory builds its shaders, and each uniform the
// algorithm sets exists in the linked program.
TEST(PassFactoriesTest, EveryKeyCompilesAndHasItsUniforms)
{
    // Shader programs need a current context. Being declared first, it is also destroyed last,
    // after the passes and factories.
    zvtest::GLTestContext gl;
    ASSERT_TRUE(gl.isValid());
    struct Case
    {
        // Shared so that several rows can use one factory through the common base type.
        std::shared_ptr<RenderPassFactory> factory;
        const char* key;
        QStringList uniforms;
    };
    const auto colour = std::make_shared<ColorSpaceConvertPassFactory>();
    const auto fast = std::make_shared<FastBilateralPassFactory>();
    const auto simple = std::make_shared<SimpleBilateralPassFactory>();
    const Case cases[] = {
        {colour, "RGB2Lab", {"src1"}},
        {colour, "Lab2RGB", {"src1"}},
        {fast, "buildPDF2", {"edge", "data", "imgSize", "sigma", "gridLayout"}},
        {fast, "lineSmooth", {"pdfgrid", "gridLayout"}},
        {fast, "slice2", {"quotientgrid", "src1", "gridLayout", "imgSize", "sigma"}},
        {simple, "SimpleBilateral", {"src", "imgSize", "spatialSigma", "rangeSigma"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new capture for each key, so the text printed when creation fails belongs to that key
        // alone.
        gputest::LogCapture log;
        // create() hands over a raw pointer. The owner here deletes the pass at the end of each
        // round, while the context still exists.
        std::unique_ptr<RenderPass> pass(c.factory->create(c.key));
        ASSERT_NE(pass, nullptr) << log.lines().join("\n").toStdString();
        EXPECT_TRUE(pass->program.isLinked());
        // uniformLocation() gives -1 for a name that is not active in the linked program, which
        // covers a misspelt uniform as well as one the shader declares but does not use.
        for (const QString& name : c.uniforms)
            EXPECT_GE(pass->program.uniformLocation(name), 0) << name.toStdString();
    }
}

TEST(PassFactoriesTest, UnknownKeyLogsNoSuchPassAndGivesNull)
{
    zvtest::GLTestContext gl;
    ASSERT_TRUE(gl.isValid());
    const std::shared_ptr<RenderPassFactory> factories[] = {
        std::make_shared<ColorSpaceConvertPassFactory>(),
        std::make_shared<FastBilateralPassFactory>(),
        std::make_shared<SimpleBilateralPassFactory>(),
    };
    for (const auto& factory : factories) {
        // Starting afresh for each factory makes the count of 2 below mean one line for each
        // failed create().
        gputest::LogCapture log;
        // Keys are compared exactly.
        EXPECT_EQ(factory->create("rgb2lab"), nullptr);
        EXPECT_EQ(factory->create("slice"), nullptr);
        ASSERT_EQ(log.lines().size(), 2);
        for (const QString& line : log.lines())
            EXPECT_TRUE(line.startsWith("no such pass")) << line.toStdString();
    }

    // A pass set over such a key simply has no pass for it.
    gputest::LogCapture log;
    // The first key builds a real shader program in init(), so this part depends on the context
    // made at the top of the test.
    OpenGLAlgorithmCommon set(new SimpleBilateralPassFactory, {"SimpleBilateral", "Bogus"});
    set.init();
    EXPECT_EQ(set.passes.keys(), QStringList({"SimpleBilateral"}));
    EXPECT_EQ(log.count("no such pass"), 1);
}

} // namespace

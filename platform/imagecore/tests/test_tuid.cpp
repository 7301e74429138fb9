// Process-wide ids and deterministic content hashes.
#include "TResource.h"
#include "TSMat.h"
#include "TUid.h"

#include <QColor>
#include <QPointF>
#include <QUrl>
#include <gtest/gtest.h>
#include <set>
#include <thread>
#include <vector>

namespace {

// Checks the two sources of ids in TUid: construction, which must give a new number each time, and
// the hash overloads, which must depend on their input alone. The hash tests compare results with
// each other and never with fixed numbers. They cover plain numbers, sizes, maps read through a
// key list, and single variants with a start value.
TEST(TUid, EveryConstructionTakesANewNonZeroIdAcrossThreads)
{
    const int threads = 4;
    const int perThread = 5000;
    std::vector<std::vector<uint>> ids(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // t is captured by value because the loop goes on changing it. Each thread appends to its
        // own inner vector, so no lock is needed.
        workers.emplace_back([&ids, t] {
            for (int i = 0; i < perThread; ++i)
                ids[t].push_back(TUid().uid());
        });
    }
    for (auto& w : workers)
        w.join();
    std::set<uint> all;
    for (const auto& list : ids)
        all.insert(list.begin(), list.end());
    // The set drops duplicates, so a size of 4 * 5000 = 20000 means that no id came up twice.
    EXPECT_EQ(all.size(), size_t(threads * perThread));
    EXPECT_EQ(all.count(0u), 0u);
}

TEST(TUid, NegativeZeroHashesAsZero)
{
    // The two zeros compare equal but differ in their sign bit, so hashing the raw bytes would
    // tell them apart.
    EXPECT_EQ(TUid::hash(-0.f), TUid::hash(0.f));
    EXPECT_EQ(TUid::hash(7u, -0.f, 1, 2, 3, 4, 5, 6, -0.f), TUid::hash(7u, 0.f, 1, 2, 3, 4, 5, 6, 0.f));
    // The same rule for doubles that reach the hash inside a variant.
    const QVariantMap negative{{"a", -0.0}};
    const QVariantMap positive{{"a", 0.0}};
    EXPECT_EQ(TUid::hash({"a"}, negative, 3), TUid::hash({"a"}, positive, 3));
}

TEST(TUid, EqualInputsGiveEqualIds)
{
    EXPECT_EQ(TUid::hash(2048u, 17u), TUid::hash(2048u, 17u));
    EXPECT_EQ(TUid::hash(TUid::hash(2048u, 17u), 5u), TUid::hash(TUid::hash(2048u, 17u), 5u));
    EXPECT_EQ(TUid::hash(QSize(640, 480), 9u), TUid::hash(QSize(640, 480), 9u));
    EXPECT_EQ(TUid::hash(9u, QSize(640, 480)), TUid::hash(9u, QSize(640, 480)));

    // A map built in another order is the same map; numbers compare as numbers.
    QVariantMap first;
    first["b"] = QVariantMap{{"y", 1}, {"x", QPointF(1, 2)}};
    first["a"] = 1;
    QVariantMap second;
    // A double here and an int in the first map: equal numbers must hash alike whatever their
    // type.
    second["a"] = 1.0;
    second["b"] = QVariantMap{{"x", QPointF(1, 2)}, {"y", 1}};
    EXPECT_EQ(TUid::hash({"a", "b"}, first, 0), TUid::hash({"a", "b"}, second, 0));

    // A missing key hashes as an invalid value.
    EXPECT_EQ(TUid::hash({"missing"}, first, 4), TUid::hash({"absent"}, QVariantMap{{"absent", QVariant()}}, 4));
}

TEST(TUid, DifferentInputsGiveDifferentIds)
{
    const QVariantMap values{{"a", 1}, {"b", 2}};
    EXPECT_NE(TUid::hash({"a", "b"}, values, 0), TUid::hash({"b", "a"}, values, 0)); // keys in list order
    EXPECT_NE(TUid::hash({"a"}, values, 0), TUid::hash({"a"}, values, 1));
    EXPECT_NE(TUid::hash(1u, 2u), TUid::hash(2u, 1u));
    EXPECT_NE(TUid::hash(QSize(2, 3), 5u), TUid::hash(QSize(3, 2), 5u));
    EXPECT_NE(TUid::hash(0.5f), TUid::hash(0.25f));
    // Only the last two of nine arguments are swapped, so the tail of a long list has to count,
    // and so does its order.
    EXPECT_NE(TUid::hash(1u, 1, 2, 3, 4, 5, 6, 7, 8), TUid::hash(1u, 1, 2, 3, 4, 5, 6, 8, 7));

    // Used for both image pairs below: one differs only in TSMat's second argument, the other only
    // in the memory holding equal pixels.
    const cv::Mat pixels(4, 4, CV_8UC3, cv::Scalar(1, 2, 3));
    const QVariant pairs[][2] = {
        {1, 2},
        {1, QString("1")},
        {true, false},
        {QString("a"), QString("b")},
        {QPointF(1, 2), QPointF(2, 1)},
        {QColor(10, 20, 30), QColor(10, 20, 31)},
        {QUrl("file:///a.png"), QUrl("file:///b.png")},
        {QVariantList{1, 2}, QVariantList{2, 1}},
        {QVariantMap{{"x", 1}}, QVariantMap{{"y", 1}}},
        {QVariant::fromValue(TResource("g1", "TextureEffectV1")), QVariant::fromValue(TResource("g2", "TextureEffectV1"))},
        {QVariant::fromValue(TSMat(pixels, 1)), QVariant::fromValue(TSMat(pixels, 2))},
        {QVariant::fromValue(TSMat(pixels, 1)), QVariant::fromValue(TSMat(pixels.clone(), 1))},
    };
    for (const auto& pair : pairs)
        EXPECT_NE(TUid::hash(pair[0], 0), TUid::hash(pair[1], 0)) << pair[0].typeName() << " vs " << pair[1].typeName();
}

TEST(TUid, SharedImagesAndEqualResourcesHashAlike)
{
    const cv::Mat pixels(4, 4, CV_16UC3, cv::Scalar(1, 2, 3));
    // The two TSMat objects are built separately over the same pixels, so the hash must not depend
    // on the wrapper object.
    EXPECT_EQ(TUid::hash(QVariant::fromValue(TSMat(pixels, 5)), 0), TUid::hash(QVariant::fromValue(TSMat(pixels, 5)), 0));
    EXPECT_EQ(TUid::hash(QVariant::fromValue(TResource("g", "t")), 0), TUid::hash(QVariant::fromValue(TResource("g", "t")), 0));
}

} // namespace

// The history list: push drops the redo branch, clear empties, the owner's
// writes to the index are honoured.
#include "TSMatList.h"

#include <gtest/gtest.h>

namespace {

TSMatList::Data entry(const QString& text)
{
    return TSMatList::Data(TSMat(cv::Mat(2, 3, CV_8UC3, cv::Scalar::all(7)), 1), text);
}

QStringList texts(const TSMatList& list)
{
    QStringList out;
    for (const TSMatList::Data& d : list.list())
        out.append(d.text);
    return out;
}

TEST(TSMatList, StartsEmptyAndPushMakesTheNewEntryCurrent)
{
    TSMatList list;
    EXPECT_LT(list.currentIndex(), 0);
    EXPECT_TRUE(list.list().isEmpty());

    list.push(entry("a"));
    list.push(entry("b"));
    EXPECT_EQ(texts(list), QStringList({"a", "b"}));
    EXPECT_EQ(list.m_currentIdx, 1);
    EXPECT_EQ(list.list().at(1).mat.size(), QSize(3, 2));

    list.clear();
    EXPECT_TRUE(list.m_list.isEmpty());
    EXPECT_LT(list.m_currentIdx, 0);
}

TEST(TSMatList, PushAfterStepsBackDropsTheRedoBranch)
{
    struct Case
    {
        int indexBeforePush; // written by the owner
        QStringList after;
    };
    const Case cases[] = {
        {2, {"a", "b", "c", "d"}},  // at the end: nothing dropped
        {1, {"a", "b", "d"}},       // one step back
        {0, {"a", "d"}},
        {-1, {"d"}},                // before the first entry
        {7, {"a", "b", "c", "d"}},  // beyond the end: keeps all
    };
    for (const Case& c : cases) {
        TSMatList list;
        for (const char* t : {"a", "b", "c"})
            list.push(entry(t));
        list.setCurrentIndex(c.indexBeforePush);
        list.push(entry("d"));
        EXPECT_EQ(texts(list), c.after) << "index " << c.indexBeforePush;
        EXPECT_EQ(list.currentIndex(), c.after.size() - 1);
    }
}

} // namespace

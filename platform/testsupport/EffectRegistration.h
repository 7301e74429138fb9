#pragma once
// What a module's plug-in leaves in the core's effect factory for one effect
// class.
#include "TEBase.h"
#include "TEBaseWorker.h"
#include "TEFactory.h"
#include "TTreeNode.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

namespace zvtest {

// Whether className is registered as an effect: among the effect classes, not
// the layer ones, and with no menu information.
inline ::testing::AssertionResult registeredAsEffect(const QString& className)
{
    if (!TEFactory::classNames(false).contains(className))
        return ::testing::AssertionFailure() << "not among the effect classes";
    if (TEFactory::classNames(true).contains(className))
        return ::testing::AssertionFailure() << "among the layer classes";
    if (!TEFactory::info(className).isEmpty())
        return ::testing::AssertionFailure() << "has menu information";
    return ::testing::AssertionSuccess();
}

// The factory makes className by name: the effect keeps only a tree node as
// parent, the worker carries the uid and flags it was made with.
inline void expectFactoryMakes(const QString& className)
{
    SCOPED_TRACE(className.toStdString());
    TTreeNode node;
    TEBase plain;
    for (TEBase* parent : {static_cast<TEBase*>(nullptr), &plain, static_cast<TEBase*>(&node)}) {
        std::unique_ptr<TEBase> made(TEFactory::create(className, parent));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->className(), className);
        EXPECT_EQ(made->parent(), parent == &node ? parent : nullptr);
        made->setParent(nullptr);
    }
    std::unique_ptr<TEBaseWorker> worker(TEFactory::createWorker(className, 3u, 4u));
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->className(), className);
    EXPECT_EQ(worker->objectUid(), 3u);
    EXPECT_EQ(worker->flags(), 4u);
}

} // namespace zvtest

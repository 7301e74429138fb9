/*
 * Turns construction and initialize() into one step: a failing pass dies with its unique_ptr, a
 * good one is released.
 */
#include "RenderPassFactory.h"

#include "RenderPass.h"

#include <QDebug>

RenderPass* RenderPassFactory::initialized(std::unique_ptr<RenderPass> pass)
{
    if (!pass->initialize())
        return nullptr;
    return pass.release();
}

RenderPass* RenderPassFactory::noSuchPass(const QString& key)
{
    qDebug().noquote() << "no such pass" << key;
    return nullptr;
}

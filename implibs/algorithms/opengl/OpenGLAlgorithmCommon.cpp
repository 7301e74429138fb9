/*
 * Fills a map of passes from the key list through the factory. Lookups only read that map, so they
 * give null until init() has run.
 */
#include "OpenGLAlgorithmCommon.h"

#include "RenderPass.h"
#include "RenderPassFactory.h"

OpenGLAlgorithmCommon::OpenGLAlgorithmCommon(RenderPassFactory* factory, QStringList passNames)
    : passNames(std::move(passNames))
    , factory(factory)
{
}

OpenGLAlgorithmCommon::~OpenGLAlgorithmCommon()
{
    delete factory;
    fbos.clear();
    qDeleteAll(passes);
    passes.clear();
}

void OpenGLAlgorithmCommon::init()
{
    for (const QString& key : qAsConst(passNames)) {
        // take() also drops the entry, so a failed create() leaves no pointer to the deleted pass.
        delete passes.take(key);
        if (RenderPass* pass = factory->create(key))
            passes.insert(key, pass);
    }
}

RenderPass* OpenGLAlgorithmCommon::selectPass(const QString& key)
{
    currentPass = passes.value(key, nullptr);
    return currentPass;
}

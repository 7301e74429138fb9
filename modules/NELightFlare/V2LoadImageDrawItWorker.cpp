/*
 * Refreshes the user's picture before each draw and stops early while none is held, so the
 * renderer gets a picture that is not empty.
 */
#include "V2LoadImageDrawItWorker.h"

#include "V2RenderLoadImageDrawIt.h"

QString V2LoadImageDrawItWorker::doProc(TSFbo& image)
{
    reloadUserImage(m_loadedImage);
    if (m_loadedImage.isEmpty())
        return QString();
    return V2EleNodeSubVer2Worker::doProc(image);
}

QString V2LoadImageDrawItWorker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                                      QMap<QString, QVariant> groupMap)
{
    // Built here by name because the picture must be set before renderWith draws.
    V2RenderLoadImageDrawIt renderer(LFEdition::layers());
    renderer.m_imageTexture = m_loadedImage;
    return renderWith(renderer, image, elementMap, groupMap, 1000000.f);
}

/*
 * Passes the image and both parameter maps unchanged to the inherited renderWith, with an area
 * limit of 9,000,000 pixels.
 */
#include "V2LensTextureComboWorker.h"

#include "V2RenderLensTextureCombo.h"

QString V2LensTextureComboWorker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                            QMap<QString, QVariant> groupMap)
{
    return renderWith<V2RenderLensTextureCombo>(image, elementMap, groupMap, 9000000.f);
}

#include "V2GlowDisc4Worker.h"

#include "V2RenderGlowDisc4.h"

QString V2GlowDisc4Worker::renderLinearThisNode(TSFbo& image, QMap<QString, QVariant> elementMap,
                                                QMap<QString, QVariant> groupMap)
{
    V2RenderGlowDisc4 renderer;
    const QString text = renderer.renderElementFast(image, elementMap, groupMap, 1000000.f);
    m_points4 = renderer.points4_mp11_QVector_afterTransform;
    return text;
}

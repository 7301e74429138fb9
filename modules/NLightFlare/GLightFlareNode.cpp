#include "GLightFlareNode.h"

GLightFlareNode::GLightFlareNode(TImproc* parent, unsigned id)
    : TNode(parent, id)
{
    defineParam<QString>(QStringLiteral("text"), QStringLiteral("GLightFlareNode"), true);
    defineParam<int>(QStringLiteral("version"), 1, true);
    defineParam<bool>(QStringLiteral("haveMember_m_param_sprite"), true, true);
}

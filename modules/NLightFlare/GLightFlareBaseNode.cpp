/*
 * Defines the three identity parameters first, so that constructors of derived nodes can replace
 * their values.
 */
#include "GLightFlareBaseNode.h"

GLightFlareBaseNode::GLightFlareBaseNode(TImproc* parent, unsigned id)
    : TNode(parent, id)
{
    defineParam<QString>(QStringLiteral("className"), QStringLiteral("GLightFlareBaseNode"), true);
    defineParam<QString>(QStringLiteral("text"), QStringLiteral("GLightFlareBaseNode"), true);
    defineParam<int>(QStringLiteral("version"), 1, true);
}

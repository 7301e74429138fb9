/*
 * Expands one parameter list twice, first into definitions inside the constructor and then into
 * the accessor methods.
 */
#include "GLightFlareEleNode.h"

#include "GGroupOnRay.h"
#include "GGroupOnXY.h"
#include "NLFParamAccessors.h"

GLightFlareEleNode::GLightFlareEleNode(TImproc* parent, unsigned id)
    : GLightFlareBaseNode(parent, id)
{
#define NLF_PARAM NLF_DEFINE_PARAM
#include "GLightFlareEleNodeParams.def"
#undef NLF_PARAM
}

// Looks only at the direct parent, so a group further up does not count; no parent gives 3.
int GLightFlareEleNode::parentTypeInt() const
{
    TNode* p = parent();
    if (qobject_cast<GGroupOnRay*>(p))
        return 1;
    if (qobject_cast<GGroupOnXY*>(p))
        return 2;
    return 3;
}

// NLF_PARAM must be undefined after each use, because this second inclusion gives it another
// meaning.
#define NLF_PARAM(Type, key, initial) NLF_PARAM_ACCESSORS(GLightFlareEleNode, Type, key)
#include "GLightFlareEleNodeParams.def"
#undef NLF_PARAM

#include "GLightFlareGrouping.h"

#include "NLFParamAccessors.h"

GLightFlareGrouping::GLightFlareGrouping(TImproc* parent, unsigned id)
    : GLightFlareBaseNode(parent, id)
{
    setParamValue<QString>(QStringLiteral("text"), QStringLiteral("Grouping Zorud Odori Elements"));
    setParamValue<TNode::BlendMode>(QStringLiteral("blendMode"), TNode::LinearDodge);
#define NLF_PARAM NLF_DEFINE_PARAM
#include "GLightFlareGroupingParams.def"
#undef NLF_PARAM
}

#define NLF_PARAM(Type, key, initial) NLF_PARAM_ACCESSORS(GLightFlareGrouping, Type, key)
#include "GLightFlareGroupingParams.def"
#undef NLF_PARAM

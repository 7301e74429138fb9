#include "GLightFlareElement.h"

#include "NLFParamAccessors.h"

GLightFlareElement::GLightFlareElement(TImproc* parent, unsigned id)
    : GLightFlareNode(parent, id)
{
#define NLF_PARAM NLF_DEFINE_PARAM
#include "GLightFlareElementParams.def"
#undef NLF_PARAM
}

#define NLF_PARAM(Type, key, initial) NLF_PARAM_ACCESSORS(GLightFlareElement, Type, key)
#include "GLightFlareElementParams.def"
#undef NLF_PARAM

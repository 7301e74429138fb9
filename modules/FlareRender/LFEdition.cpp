/*
 * Holds the two editions as constants, each built on first use and then shared by reference. A
 * shader path is the edition's folder with the file name appended.
 */
#include "LFEdition.h"

const LFEdition& LFEdition::layers()
{
    static const LFEdition edition("NELightFlare", false);
    return edition;
}

const LFEdition& LFEdition::nodes()
{
    static const LFEdition edition("NLightFlare", true);
    return edition;
}

LFEdition::LFEdition(const char* resourcePrefix, bool nodeSteps)
    : m_shaderFolder(QStringLiteral(":/%1/glshaders/").arg(QLatin1String(resourcePrefix)))
    , m_nodeSteps(nodeSteps)
{
}

QString LFEdition::shaderPath(const char* file) const
{
    return m_shaderFolder + QLatin1String(file);
}

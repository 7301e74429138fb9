#pragma once

#include "RenderPassFactory.h"

#include <QStringList>

// Makes the fifteen painterly passes by key (exact, case-sensitive). An
// unknown key writes "no such pass <key>" and gives null, as does a pass
// whose shaders do not build; nothing is thrown.
class VelartePassFactory : public RenderPassFactory
{
public:
    RenderPass* create(const QString& key) override;

    // Every key the factory knows, in the order of its table.
    static QStringList keys();
};

#pragma once

#include "RenderPassFactory.h"

#include <QStringList>

// Makes the twelve luminous-edge passes by key (exact, case-sensitive), each
// initialised on the current 3.3 core context; the caller owns it. The five
// passes shared with the painterly module run this module's shaders. An
// unknown key writes "<key> not found in Lumora Pass Factory!" and gives null;
// a pass whose shaders do not build gives null as well. Nothing is thrown.
class LumoraPassFactory : public RenderPassFactory
{
public:
    RenderPass* create(const QString& key) override;

    // Every key the factory knows, in the order of its table.
    static QStringList keys();
};

#pragma once

#include "GpuPassExport.h"

#include <QString>
#include <memory>

class RenderPass;

// Makes passes by key. create() compares the key exactly with the keys the
// factory knows and returns an initialised pass that the caller owns. An
// unknown key writes a debug line beginning "no such pass" and gives null; a
// pass whose shaders do not build gives null too. Factories are stateless and
// deleted through this interface.
class GPUPASS_EXPORT RenderPassFactory
{
public:
    virtual ~RenderPassFactory() = default;
    virtual RenderPass* create(const QString& key) = 0;

protected:
    // Initialises the pass and hands it to the caller, or null when it failed.
    static RenderPass* initialized(std::unique_ptr<RenderPass> pass);
    // The answer for an unknown key: the debug line, then null.
    static RenderPass* noSuchPass(const QString& key);
};

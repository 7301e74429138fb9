/*
 * Maps a pass name to a constructor call, builds the pass and initializes it before handing it
 * over, so a caller never receives one that failed to initialize.
 */
#include "LocalAdjustPassFactory.h"

#include "LocalAdjustPasses.h"
#include "Remap.h"

#include <QDebug>
#include <functional>
#include <memory>
#include <utility>

GLFilterPass* LocalAdjustPassFactory::create(const QString& name)
{
    // Made on the first call and kept for later ones. An entry holds a callable, not a pass, so
    // nothing is constructed until its name matches.
    static const std::pair<const char*, std::function<GLFilterPass*()>> kPasses[] = {
        {"LaplacianInterp", [] { return new LaplacianInterp; }},
        {"GaussianBlur", [] { return new Gauss1d5; }},
        {"RGB2Lab", [] { return new RGB2Lab; }},
        {"Lab2RGB", [] { return new Lab2RGB; }},
        {"Blender", [] { return new Blender; }},
        {"Remap", [] { return new Remap; }},
        {"SelectFirstChannel", [] { return new SelectFirstChannel; }},
        {"MergeChannels", [] { return new MergeChannels; }},
    };
    for (const auto& entry : kPasses) {
        if (name != QLatin1String(entry.first))
            continue;
        // The unique_ptr deletes a pass whose initialize fails; release passes ownership of a good
        // one to the caller.
        std::unique_ptr<GLFilterPass> pass(entry.second());
        if (!pass->initialize()) {
            qDebug() << name << "pass could not be built";
            return nullptr;
        }
        return pass.release();
    }
    qDebug().noquote() << name << "not found in LocalAjudstPassFactory!";
    return nullptr;
}

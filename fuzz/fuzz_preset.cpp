// A painterly preset as text, as a stored or shared preset arrives: parsed,
// applied to the effect with its version conversion, written back as text,
// and read by the worker into the parameter snapshot the pipeline paints from.
#include "Imagecore.h"
#include "TJson.h"
#include "TVelarte.h"
#include "TVelarteWorker.h"

#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

// No image server runs here: with the core shut down the effects queue no
// requests (which would pile up), and nothing else changes for a preset.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    Imagecore::shutDown();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    TVelarte effect;
    if (!effect.setPreset(text).isEmpty())
        return 0;
    TJson::stringToQMap(TJson::qmapToString(effect.getPreset()));

    QVariantMap snapshot = effect.stateData();
    snapshot.insert(QStringLiteral("defaultParams"), effect.defaultParams());
    snapshot.insert(QStringLiteral("procMode"), QStringLiteral("PREVIEW"));
    snapshot.insert(QStringLiteral("decimation"), 1);
    TVelarteWorker worker(QStringLiteral("TVelarte"), 1, 0);
    worker.setStateData(snapshot);
    worker.loadParams();
    return 0;
}

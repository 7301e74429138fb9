/*
 * Reads the two parameters, turns the contrast into a factor and runs one shader pass that
 * replaces the layer's image. The tree's top worker is looked up for the log line only.
 */
#include "NBrightnessContrastWorker.h"

#include "GLImFilter.h"
#include "TSFbo.h"

#include <QDebug>

namespace {

// The top-most tree-node worker above this one (itself when it has none).
const TTreeNodeWorker* treeTop(const TTreeNodeWorker* worker)
{
    // Stops at the first parent that is not a tree-node worker, even if another one sits above it.
    while (auto* up = qobject_cast<const TTreeNodeWorker*>(worker->parent()))
        worker = up;
    return worker;
}

} // namespace

float NBrightnessContrastWorker::contrastFactor(float contrast)
{
    // Both branches give 1 at 0, so the curve has no jump. -1 gives 0, which is flat grey, and 0.5
    // gives 3.5.
    return contrast < 0 ? contrast + 1 : 5 * contrast + 1;
}

QString NBrightnessContrastWorker::doProc(TSFbo& io)
{
    const float brightness = paramValue<float>(QStringLiteral("brightness"));
    const float factor = contrastFactor(paramValue<float>(QStringLiteral("contrast")));
    const TTreeNodeWorker* top = treeTop(this);
    qDebug() << io.size() << brightness << factor << isPmValueChanged(QStringLiteral("brightness"))
             << isPmValueChanged(QStringLiteral("contrast")) << top->className() << top->treeProcScale();

    GLImFilter filter(QStringLiteral(":/NBasic/testbc.frag"), QStringLiteral(":/imagecore/glshaders/default.vert"));
    filter.setUniformValue(QStringLiteral("brightness"), brightness);
    // The uniform carries the factor, not the parameter's own value.
    filter.setUniformValue(QStringLiteral("contrast"), factor);
    const TSFbo input = io;
    io = filter.filter(input, TSFbo(), TSFbo(), TSFbo());
    return QString();
}

/*
 * Sets fixed blend defaults on the current context; the state from before the scope is not
 * remembered.
 */
#include "DefaultBlendScope.h"

#include "GLProg.h"

#include <QOpenGLFunctions_3_3_Core>

void DefaultBlendScope::restore()
{
    QOpenGLFunctions_3_3_Core* f = GLProg::funcs();
    if (!f)
        return;
    f->glDisable(GL_BLEND);
    f->glBlendEquation(GL_FUNC_ADD);
    f->glBlendFunc(GL_ONE, GL_ZERO);
}

#pragma once

// Deleting GL objects in the right place. Textures, buffers, render buffers and
// programs are shared by every context of a share group; frame buffers and
// vertex arrays live only in the context that made them (and die with it).

#include <QOpenGLContext>
#include <QPointer>
#include <functional>

class QOpenGLFunctions_3_3_Core;

namespace Imagecore {
namespace detail {

struct GLObjectOwner
{
    QPointer<QOpenGLContext> context;
    QPointer<QOpenGLContextGroup> group;

    // The context current on this thread (empty without one).
    static GLObjectOwner current();
};

using GLDeleter = std::function<void(QOpenGLFunctions_3_3_Core*)>;

// Runs deleteShared with a context of the owner's group current and
// deleteContainer with the owner's context current: now when that context is
// current on this thread, else from the GL-thread queue (drainGLQueue), which
// keeps the work until the owner context is current there or gone (then only
// the shared objects are deleted).
void releaseGLObjects(const GLObjectOwner& owner, GLDeleter deleteShared, GLDeleter deleteContainer);

} // namespace detail
} // namespace Imagecore

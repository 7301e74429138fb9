#pragma once

// Hooks between the parts of libimagecore; not part of the interface the
// modules see.

#include <functional>

class QMetaProperty;
class QObject;

namespace Imagecore {
namespace detail {

// Runs at Imagecore::shutDown(), in registration order (the image server
// registers its drain here).
void addShutDownHook(const std::function<void()>& hook);
void runShutDownHooks();

// Registers the effect framework's meta-types (BrushPoint, enums, ...); called
// by Imagecore::init and on first use.
void registerFrameworkTypes();

// GL objects must be deleted on the thread and context that own them. Runs fn
// now when a GL context is current on this thread, else queues it for the
// image-server thread, which drains the queue between requests and at shut-down.
void runOnGLThread(const std::function<void()>& fn);
void drainGLQueue();

// Emits a property's notify signal carrying the property's current value
// (values written into a parameter map behind the setters' back).
void emitNotify(QObject* object, const QMetaProperty& property);

} // namespace detail
} // namespace Imagecore

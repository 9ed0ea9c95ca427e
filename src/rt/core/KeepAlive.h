#pragma once

#include <memory>

namespace rt {

class Object;

// The runtime's one set of objects kept alive until an answer arrives: on the
// original platform a pending operation lived because something listened to
// it; here nothing else need hold it. Who keeps what:
// - an HttpLoader keeps itself from load() until its last event (or close());
// - a CompositeCommand keeps itself while it waits for an asynchronous child.
// The object releases itself when the answer has come. Whatever is still held
// when the runtime's singletons reset (between test cases) is dropped then.
// The set is never destroyed: objects must not die during static destruction.
class KeepAlive {
public:
    KeepAlive() = delete;

    // Holds the object until release(); keeping it again changes nothing.
    static void keep(std::shared_ptr<const Object> object);
    // Drops the hold. The object may die inside this call: a caller that
    // still runs code of it holds it for that time.
    static void release(const Object* object);
    static bool isKept(const Object* object);
};

} // namespace rt

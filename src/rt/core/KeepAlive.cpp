#include "rt/core/KeepAlive.h"

#include "rt/core/Singletons.h"

#include <unordered_map>

namespace rt {

namespace {

using Held = std::unordered_map<const Object*, std::shared_ptr<const Object>>;

Held& held()
{
    static auto* objects = new Held();
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Singletons::onCreated([] {
            // The set is emptied first: a dropped object's destructor may
            // keep or release others.
            Held dropped;
            dropped.swap(*objects);
            resetRegistered = false;
        });
    }
    return *objects;
}

} // namespace

void KeepAlive::keep(std::shared_ptr<const Object> object)
{
    if (object) {
        const Object* key = object.get();
        held().try_emplace(key, std::move(object));
    }
}

void KeepAlive::release(const Object* object)
{
    Held& objects = held();
    const auto it = objects.find(object);
    if (it == objects.end())
        return;
    // Dies after the set is whole again: its destructor may use the set.
    const std::shared_ptr<const Object> last = std::move(it->second);
    objects.erase(it);
}

bool KeepAlive::isKept(const Object* object)
{
    return held().contains(object);
}

} // namespace rt

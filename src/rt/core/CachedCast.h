#pragma once

#include "rt/core/Object.h"
#include "rt/core/Value.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>

namespace rt {

// Value::as<T>() for the casts a hot path repeats on objects of a few
// classes: the answer of dynamic_cast depends only on the object's class and
// on which of its parts the pointer names, so it is looked up once per class
// and then read back (a dynamic_cast to an interface walks the whole class
// graph, long with the many interfaces framework classes have). Same result
// as Value::as<T>(), for any object.
// dynamic_cast<T*>(object) with the same per-class memory, for a pointer to
// any polymorphic part of an object.
template <class T, class From>
T* cachedCast(From* object)
{
    if (!object)
        return nullptr;
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t from = 0;
        std::ptrdiff_t to = 0;
        bool isT = false;
    };
    thread_local std::array<Entry, 16> cache{};
    const std::type_info& type = typeid(*object);
    const auto whole = reinterpret_cast<std::uintptr_t>(dynamic_cast<const void*>(object));
    const auto from = static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(object) - whole);
    Entry& entry = cache[(std::hash<const void*>{}(&type) >> 3) & 15];
    if (entry.type == &type && entry.from == from)
        return entry.isT ? reinterpret_cast<T*>(whole + static_cast<std::uintptr_t>(entry.to)) : nullptr;
    T* cast = dynamic_cast<T*>(object);
    entry = {&type, from, cast ? static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(cast) - whole) : 0,
             cast != nullptr};
    return cast;
}

template <class T>
std::shared_ptr<T> cachedAs(const Value& value)
{
    T* cast = cachedCast<T>(value.objectPtr());
    return cast ? std::shared_ptr<T>(value.toObject(), cast) : nullptr;
}

// std::dynamic_pointer_cast<T>(pointer), through cachedCast.
template <class T, class From>
std::shared_ptr<T> cachedPointerCast(const std::shared_ptr<From>& pointer)
{
    T* cast = cachedCast<T>(pointer.get());
    return cast ? std::shared_ptr<T>(pointer, cast) : nullptr;
}

} // namespace rt

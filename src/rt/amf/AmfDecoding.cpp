/*
 * Keeps the objects a decoder has read so that later references find them, and lets graphs that
 * refer to themselves be freed. A container is opened before its members are read and finished
 * after them; in between, `at` notes which objects refer back to it. If there are such objects,
 * `finish` returns a pointer whose last release sets those members to null. Input that is given up
 * is emptied through releaseFrom, and NestingGuard bounds the depth.
 */
#include "rt/amf/AmfDecoding.h"

#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Sequence.h"
#include "rt/core/Value.h"

#include <algorithm>

namespace rt::AmfDecoding {

// Empties an object so that it no longer holds others, which breaks the cycles it is part of.
void releasePartial(Object& object)
{
    if (auto* sequence = dynamic_cast<Sequence*>(&object)) {
        sequence->clear();
    } else if (auto* dictionary = dynamic_cast<Dictionary*>(&object)) {
        dictionary->clear();
    } else if (!dynamic_cast<PlainObject*>(&object)) {
        // Only members that hold an object are reset, since plain values cannot form a cycle.
        for (const PropertyInfo* p : object.getClass().allProperties())
            if (p->readable() && p->writable() && p->getter(object).isObject())
                p->setter(object, Value::null());
    }
    // Records, the own keys of arrays and of dynamic classes.
    for (const QString& key : object.keys())
        object.deleteKey(key);
}

namespace {

// Sets to null every member of `holder` that is `target` (an entry keyed by it
// leaves its dictionary).
void dropReferences(Object& holder, const Object* target)
{
    // Compares identity, not equality: an equal but separate object stays.
    const auto isTarget = [target](const Value& value) { return value.objectPtr() == target; };
    if (auto* sequence = dynamic_cast<Sequence*>(&holder)) {
        for (Value& item : sequence->items())
            if (isTarget(item))
                item = Value::null();
    } else if (auto* dictionary = dynamic_cast<Dictionary*>(&holder)) {
        for (const Value& key : dictionary->keyValues()) {
            if (isTarget(key))
                dictionary->remove(key);
            else if (isTarget(dictionary->get(key)))
                dictionary->set(key, Value::null());
        }
    } else if (!dynamic_cast<PlainObject*>(&holder)) {
        for (const PropertyInfo* p : holder.getClass().allProperties())
            if (p->readable() && p->writable() && isTarget(p->getter(holder)))
                p->setter(holder, Value::null());
    }
    for (const QString& key : holder.Object::keys())
        if (isTarget(holder.readProperty(key)))
            holder.writeProperty(key, Value::null());
}

// Shared by every holder of a decoded object that members of its own graph
// refer back to; see ObjectTable.
struct CycleGuard {
    // Keeps the object alive while the destructor compares addresses; it is released only after
    // the destructor's body has run.
    ObjectPtr object;
    // Weak, so that the guard does not itself keep the graph alive.
    std::vector<std::weak_ptr<Object>> referrers;

    ~CycleGuard()
    {
        for (const auto& weak : referrers) {
            const ObjectPtr referrer = weak.lock();
            if (!referrer)
                continue;
            try {
                dropReferences(*referrer, object.get());
            } catch (...) {
                // A setter that refuses null keeps its member: that cycle stays.
            }
        }
    }
};

} // namespace

ObjectTable::ObjectTable() = default;
ObjectTable::~ObjectTable() = default;

// For an object that is complete when it enters the table, so nothing can refer back to it while
// it is being read.
Value ObjectTable::add(Value object)
{
    m_entries.push_back({object, false, {}});
    return object;
}

// The returned index must go to `finish` once the members are read.
std::size_t ObjectTable::open(Value object)
{
    m_entries.push_back({std::move(object), true, {}});
    m_open.push_back({m_entries.size() - 1, {}});
    return m_entries.size() - 1;
}

Value ObjectTable::finish(std::size_t index)
{
    // Also drops frames of nested objects that were never finished.
    while (!m_open.empty() && m_open.back().index >= index)
        m_open.pop_back();
    Entry& entry = m_entries[index];
    entry.open = false;
    if (!entry.referrers.empty()) {
        auto guard = std::make_shared<CycleGuard>();
        guard->object = entry.value.toObject();
        guard->referrers = std::move(entry.referrers);
        // The raw pointer is taken first because the guard is moved away in the next line. The new
        // pointer shares ownership of the guard but points at the object.
        Object* object = guard->object.get();
        entry.value = Value(ObjectPtr(std::move(guard), object));
    }
    return entry.value;
}

Value ObjectTable::at(std::size_t index)
{
    Entry& entry = m_entries[index];
    // While the object is open its plain pointer is handed out; one that shared the guard would
    // let the graph keep its own guard alive.
    if (!entry.open)
        return entry.value;
    // Each member that refers back is remembered once, however often it does.
    Frame& holder = m_open.back();
    if (std::find(holder.referred.begin(), holder.referred.end(), index) == holder.referred.end()) {
        holder.referred.push_back(index);
        // With object 0 open and object 1 being read inside it, at(0) records object 1 as a
        // referrer of 0.
        entry.referrers.push_back(m_entries[holder.index].value.toObject());
    }
    return entry.value;
}

void ObjectTable::releaseFrom(std::size_t first)
{
    // Everything is emptied before the entries go, while the table still holds each object.
    for (std::size_t i = first; i < m_entries.size(); ++i)
        if (m_entries[i].value.isObject())
            releasePartial(*m_entries[i].value.objectPtr());
    m_entries.resize(first);
    while (!m_open.empty() && m_open.back().index >= first)
        m_open.pop_back();
}

NestingGuard::NestingGuard(int& depth, int maxDepth, const char* format) : m_depth(depth)
{
    if (++m_depth > maxDepth) {
        // The destructor does not run when a constructor throws, so the count is taken back here.
        // With a maximum of 2, the third level throws.
        --m_depth;
        throw AmfError(
            QStringLiteral("%1 value nests deeper than %2 levels.").arg(QLatin1String(format)).arg(maxDepth));
    }
}

} // namespace rt::AmfDecoding

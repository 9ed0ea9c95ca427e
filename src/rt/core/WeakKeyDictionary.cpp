#include "rt/core/WeakKeyDictionary.h"

#include <algorithm>

namespace rt {

void WeakKeyDictionary::dropDead() const
{
    // A dead key's address may be taken by a new object: its entry must go
    // before that object is looked up.
    std::erase_if(m_entries, [](const Entry& e) { return !e.object.isNull() && !e.object.isAlive(); });
}

WeakKeyDictionary::Entry* WeakKeyDictionary::find(const Value& key) const
{
    dropDead();
    const Object* object = key.isObject() ? key.objectPtr() : nullptr;
    const QString text = object ? QString() : key.toString();
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return object ? e.object.refersTo(object) : e.object.isNull() && e.text == text;
    });
    return it == m_entries.end() ? nullptr : &*it;
}

Value WeakKeyDictionary::get(const Value& key) const
{
    const Entry* entry = find(key);
    return entry ? entry->value : Value();
}

void WeakKeyDictionary::set(const Value& key, const Value& value)
{
    if (Entry* entry = find(key)) {
        entry->value = value;
        return;
    }
    if (key.isObject())
        m_entries.push_back({WeakRef<const Object>(key.objectPtr()), QString(), value});
    else
        m_entries.push_back({WeakRef<const Object>(), key.toString(), value});
}

bool WeakKeyDictionary::contains(const Value& key) const
{
    return find(key) != nullptr;
}

bool WeakKeyDictionary::remove(const Value& key)
{
    const Entry* entry = find(key);
    if (!entry)
        return false;
    m_entries.erase(m_entries.begin() + (entry - m_entries.data()));
    return true;
}

qsizetype WeakKeyDictionary::size() const
{
    dropDead();
    return static_cast<qsizetype>(m_entries.size());
}

} // namespace rt

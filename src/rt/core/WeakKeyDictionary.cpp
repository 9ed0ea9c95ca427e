/*
 * Keeps entries in a flat vector, matching object keys by address and other keys by their text.
 * Lookups go through find, which first purges entries whose key object has died and then scans
 * linearly. The vector is mutable, so even const calls can erase entries.
 */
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
    // An object key never matches a text entry, whatever its own text, while the number 5 and the
    // text "5" share one entry.
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return object ? e.object.refersTo(object) : e.object.isNull() && e.text == text;
    });
    return it == m_entries.end() ? nullptr : &*it;
}

Value WeakKeyDictionary::get(const Value& key) const
{
    const Entry* entry = find(key);
    if (!entry)
        return Value();
    return entry->isWeak ? entry->weakValue.get() : entry->value;
}

void WeakKeyDictionary::set(const Value& key, const Value& value, bool weakValue)
{
    Entry* entry = find(key);
    if (!entry) {
        m_entries.push_back(key.isObject() ? Entry{WeakRef<const Object>(key.objectPtr()), QString()}
                                           : Entry{WeakRef<const Object>(), key.toString()});
        entry = &m_entries.back();
    }
    entry->isWeak = weakValue;
    // Both slots are written, so switching an entry between strong and weak releases what the
    // other slot held.
    entry->value = weakValue ? Value() : value;
    entry->weakValue = weakValue ? value : Value();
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
    // The pointer is turned into an index before anything else can purge or grow the vector.
    m_entries.erase(m_entries.begin() + (entry - m_entries.data()));
    return true;
}

qsizetype WeakKeyDictionary::size() const
{
    dropDead();
    return static_cast<qsizetype>(m_entries.size());
}

} // namespace rt

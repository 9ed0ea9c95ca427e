/*
 * Implements a map as two structures kept in step: a vector of entries in insertion order, and a
 * hash from each key's slot text to its position in that vector. Lookups go through slotOf() and
 * the hash; enumeration walks the vector. The property protocol is routed to the same entries, so
 * a named property and a string key of that text are one entry.
 */
#include "rt/core/Dictionary.h"

#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_CLASS(Dictionary, "Dictionary", b)
{
    b.base<Object>().dynamic().factory([](const ValueList& args) -> ObjectPtr {
        return make<Dictionary>(!args.empty() && args[0].toBoolean());
    });
}

std::shared_ptr<Dictionary> Dictionary::create(bool weakKeys)
{
    return make<Dictionary>(weakKeys);
}

QString Dictionary::slotOf(const Value& key)
{
    // The prefixes keep the two kinds of key apart: the string "o:1f" becomes "s:o:1f" and cannot
    // meet an object at address 1f. Non-object keys with equal text share a slot.
    if (key.isObject())
        return QStringLiteral("o:") + QString::number(reinterpret_cast<quintptr>(key.objectPtr()), 16);
    return QStringLiteral("s:") + key.toString();
}

Value Dictionary::get(const Value& key) const
{
    const auto it = m_index.constFind(slotOf(key));
    return it == m_index.cend() ? Value() : m_entries[*it].value;
}

void Dictionary::set(const Value& key, const Value& value)
{
    const QString slot = slotOf(key);
    const auto it = m_index.constFind(slot);
    if (it != m_index.cend()) {
        // Only the value changes: the entry keeps its place in the order and the key it was first
        // stored with.
        m_entries[*it].value = value;
        return;
    }
    // The size before the push is the position the new entry will take, so this must precede
    // push_back.
    m_index.insert(slot, m_entries.size());
    m_entries.push_back({key, value});
}

bool Dictionary::contains(const Value& key) const
{
    return m_index.contains(slotOf(key));
}

bool Dictionary::remove(const Value& key)
{
    const auto it = m_index.constFind(slotOf(key));
    if (it == m_index.cend())
        return false;
    // Copied out because erasing from the hash invalidates the iterator.
    const std::size_t at = *it;
    m_index.erase(it);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
    // Entries behind the gap moved down by one, so their positions must follow. With a, b, c at 0,
    // 1, 2, removing b leaves a at 0 and c at 1. This makes removal linear in the size.
    for (auto i = m_index.begin(); i != m_index.end(); ++i)
        if (*i > at)
            --*i;
    return true;
}

void Dictionary::clear()
{
    m_entries.clear();
    m_index.clear();
}

qsizetype Dictionary::size() const
{
    return static_cast<qsizetype>(m_entries.size());
}

ValueList Dictionary::keyValues() const
{
    ValueList out;
    out.reserve(m_entries.size());
    for (const Entry& e : m_entries)
        out.push_back(e.key);
    return out;
}

Value Dictionary::readProperty(const QString& name) const
{
    const auto it = m_index.constFind(slotOf(Value(name)));
    // An entry hides a declared member of the same name; the base lookup runs only when no entry
    // matches.
    return it == m_index.cend() ? Object::readProperty(name) : m_entries[*it].value;
}

void Dictionary::writeProperty(const QString& name, const Value& value)
{
    set(Value(name), value);
}

bool Dictionary::containsProperty(const QString& name) const
{
    return contains(Value(name)) || Object::containsProperty(name);
}

bool Dictionary::hasOwnProperty(const QString& name) const
{
    return contains(Value(name));
}

bool Dictionary::deleteKey(const QString& name)
{
    // The result of remove() is dropped: deleting an absent name also counts as success.
    remove(Value(name));
    return true;
}

QStringList Dictionary::keys() const
{
    QStringList out;
    for (const Entry& e : m_entries)
        out.append(e.key.toString());
    return out;
}

} // namespace rt

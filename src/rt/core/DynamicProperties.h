#pragma once

#include "rt/core/Value.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace rt {

// Ad hoc named values of a dynamic object, enumerated in insertion order.
//
// Most records hold a handful of keys: they live in one vector, found by a
// scan. Past INDEX_THRESHOLD keys a hash from name to position is built, so
// that objects used as maps stay fast.
class DynamicProperties {
public:
    static constexpr qsizetype INDEX_THRESHOLD = 16;

    struct Entry {
        QString name;
        Value value;
    };

    DynamicProperties() = default;
    DynamicProperties(const DynamicProperties& other) : m_entries(other.m_entries) { rebuildIndex(); }
    DynamicProperties& operator=(const DynamicProperties& other)
    {
        m_entries = other.m_entries;
        rebuildIndex();
        return *this;
    }
    DynamicProperties(DynamicProperties&&) noexcept = default;
    DynamicProperties& operator=(DynamicProperties&&) noexcept = default;

    bool contains(const QString& name) const { return find(name) >= 0; }
    Value value(const QString& name) const
    {
        const qsizetype at = find(name);
        return at < 0 ? Value() : m_entries[static_cast<size_t>(at)].value;
    }
    // A known name keeps its position and takes the new value; a new one is appended.
    void insert(const QString& name, const Value& value)
    {
        const qsizetype at = find(name);
        if (at >= 0)
            m_entries[static_cast<size_t>(at)].value = value;
        else
            append(QString(name), Value(value));
    }
    void insert(QString&& name, Value&& value)
    {
        const qsizetype at = find(name);
        if (at >= 0)
            m_entries[static_cast<size_t>(at)].value = std::move(value);
        else
            append(std::move(name), std::move(value));
    }
    bool remove(const QString& name)
    {
        const qsizetype at = find(name);
        if (at < 0)
            return false;
        m_entries.erase(m_entries.begin() + at);
        if (m_index) {
            if (size() <= INDEX_THRESHOLD)
                m_index.reset();
            else
                rebuildIndex();
        }
        return true;
    }
    void clear()
    {
        m_entries.clear();
        m_index.reset();
    }
    void reserve(qsizetype count) { m_entries.reserve(static_cast<size_t>(count)); }

    QStringList names() const
    {
        QStringList out;
        out.reserve(size());
        for (const Entry& e : m_entries)
            out.append(e.name);
        return out;
    }
    const std::vector<Entry>& entries() const { return m_entries; }
    qsizetype size() const { return static_cast<qsizetype>(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }

    // Appends a name the table does not hold yet (the caller knows), without looking.
    void append(QString&& name, Value&& value)
    {
        m_entries.push_back({std::move(name), std::move(value)});
        if (m_index)
            m_index->insert(m_entries.back().name, size() - 1);
        else if (size() > INDEX_THRESHOLD)
            rebuildIndex();
    }

private:
    qsizetype find(const QString& name) const
    {
        if (m_index)
            return m_index->value(name, -1);
        for (size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].name == name)
                return static_cast<qsizetype>(i);
        }
        return -1;
    }
    void rebuildIndex()
    {
        if (size() <= INDEX_THRESHOLD) {
            m_index.reset();
            return;
        }
        m_index = std::make_unique<QHash<QString, qsizetype>>();
        m_index->reserve(size());
        for (size_t i = 0; i < m_entries.size(); ++i)
            m_index->insert(m_entries[i].name, static_cast<qsizetype>(i));
    }

    std::vector<Entry> m_entries;
    std::unique_ptr<QHash<QString, qsizetype>> m_index;
};

} // namespace rt

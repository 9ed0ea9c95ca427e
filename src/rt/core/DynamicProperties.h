#pragma once

#include "rt/core/Value.h"

#include <QHash>
#include <QStringList>

namespace rt {

// Ad hoc named values of a dynamic object, enumerated in insertion order.
class DynamicProperties {
public:
    bool contains(const QString& name) const { return m_index.contains(name); }
    Value value(const QString& name) const
    {
        const auto it = m_index.constFind(name);
        return it == m_index.cend() ? Value() : m_values[*it];
    }
    void insert(const QString& name, const Value& value)
    {
        const auto it = m_index.constFind(name);
        if (it != m_index.cend()) {
            m_values[*it] = value;
            return;
        }
        m_index.insert(name, m_names.size());
        m_names.append(name);
        m_values.push_back(value);
    }
    bool remove(const QString& name)
    {
        const auto it = m_index.constFind(name);
        if (it == m_index.cend())
            return false;
        const qsizetype at = *it;
        m_index.erase(it);
        m_names.removeAt(at);
        m_values.erase(m_values.begin() + at);
        for (auto i = m_index.begin(); i != m_index.end(); ++i)
            if (*i > at)
                --*i;
        return true;
    }
    void clear()
    {
        m_index.clear();
        m_names.clear();
        m_values.clear();
    }
    const QStringList& names() const { return m_names; }
    qsizetype size() const { return m_names.size(); }
    bool isEmpty() const { return m_names.isEmpty(); }

private:
    QHash<QString, qsizetype> m_index;
    QStringList m_names;
    std::vector<Value> m_values;
};

} // namespace rt

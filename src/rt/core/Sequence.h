#pragma once

#include "rt/core/Object.h"

#include <initializer_list>

namespace rt {

// Storage shared by arrays and typed vectors: a dense list of values whose
// elements read and write by index ("0", "1", ...) and "length".
class Sequence : public Object {
public:
    Sequence() = default;
    explicit Sequence(ValueList items) : m_items(std::move(items)) {}

    qsizetype length() const { return static_cast<qsizetype>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    void setLength(qsizetype length);
    // Undefined outside the list.
    Value at(qsizetype index) const;
    // Writing past the end grows the list with undefined values.
    void setAt(qsizetype index, const Value& value);
    void push(const Value& value) { m_items.push_back(value); }
    void insertAt(qsizetype index, const Value& value);
    // Removes and answers the element (undefined outside the list).
    Value removeAt(qsizetype index);
    void clear() { m_items.clear(); }
    // First index of a loosely (or strictly) equal element, -1 when none.
    qsizetype indexOf(const Value& value, bool strict = false) const;
    bool contains(const Value& value, bool strict = false) const { return indexOf(value, strict) >= 0; }

    ValueList& items() { return m_items; }
    const ValueList& items() const { return m_items; }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // Elements joined by the separator; absent elements as empty texts.
    QString join(const QString& separator = QStringLiteral(",")) const;

    Value readProperty(const QString& name) const override;
    void writeProperty(const QString& name, const Value& value) override;
    bool containsProperty(const QString& name) const override;
    bool hasOwnProperty(const QString& name) const override;
    bool deleteKey(const QString& name) override;
    QStringList keys() const override;
    QString toString() const override { return join(); }

    // The index a property name stands for ("0", "17"; no sign, no leading
    // zero), or -1 when it is no index.
    static qsizetype indexOfName(const QString& name);

private:
    ValueList m_items;
};

} // namespace rt

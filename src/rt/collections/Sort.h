#pragma once

#include "rt/core/Object.h"

#include <QList>

namespace rt {

// The order of a collection view: fields compared one after the other, each
// ascending or descending, as numbers or by the kinds of their values.
// Without fields the items themselves are compared.
class Sort : public Object {
    RT_OBJECT
public:
    struct Field {
        // The property compared; empty for the item itself.
        QString name;
        bool descending = false;
        // Compare as numbers even when the values are texts.
        bool numeric = false;
    };

    explicit Sort(QList<Field> fields = {}) : m_fields(std::move(fields)) {}
    static std::shared_ptr<Sort> create(QList<Field> fields = {});
    // One field by name.
    static std::shared_ptr<Sort> byField(const QString& name, bool descending = false, bool numeric = false);

    const QList<Field>& fields() const { return m_fields; }
    void setFields(QList<Field> fields) { m_fields = std::move(fields); }

    // Negative, zero or positive as a sorts before, with or after b. Absent
    // values come first; numbers, booleans and dates compare by value, any
    // other pair by text.
    int compare(const Value& a, const Value& b) const;
    // Stable: items that compare equal keep their order.
    void sort(ValueList& items) const;
    // Where an item goes in a sorted list: after the items equal to it.
    qsizetype insertionIndex(const ValueList& sorted, const Value& item) const;

private:
    QList<Field> m_fields;
};

using SortPtr = std::shared_ptr<Sort>;

} // namespace rt

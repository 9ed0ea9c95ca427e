/*
 * Orders values by reducing each pair to -1, 0 or 1. The fields are tried in turn until one tells
 * the two items apart. Sorting a whole list and finding the place for one new item share that
 * comparison, so an item put at the place found keeps a sorted list in order.
 */
#include "rt/collections/Sort.h"

#include "rt/core/Class.h"
#include "rt/dates/Date.h"

#include <algorithm>
#include <cmath>

namespace rt {

RT_DEFINE_CLASS(Sort, "rt.collections::Sort", b)
{
    b.base<Object>();
}

std::shared_ptr<Sort> Sort::create(QList<Field> fields)
{
    return make<Sort>(std::move(fields));
}

std::shared_ptr<Sort> Sort::byField(const QString& name, bool descending, bool numeric)
{
    return create({Field{name, descending, numeric}});
}

namespace {

int sign(double d)
{
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

int compareNumbers(double a, double b)
{
    // NaN behaves like an absent value: first, and equal to another NaN.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) == std::isnan(b) ? 0 : (std::isnan(a) ? -1 : 1);
    // Two infinities of the same sign subtract to NaN, which sign() turns into 0, so they count as
    // equal.
    return sign(a - b);
}

int compareValues(const Value& a, const Value& b, bool numeric)
{
    if (a.isNullish() || b.isNullish())
        return a.isNullish() == b.isNullish() ? 0 : (a.isNullish() ? -1 : 1);
    // A number paired with a text is compared as text unless the field is numeric; as texts, "10"
    // sorts before "9".
    if (numeric || (a.isNumber() && b.isNumber()) || (a.isBoolean() && b.isBoolean()) || (a.is<Date>() && b.is<Date>()))
        return compareNumbers(a.toNumber(), b.toNumber());
    return sign(QString::compare(a.toString(), b.toString()));
}

Value fieldValue(const Value& item, const QString& name)
{
    return name.isEmpty() ? item : item.get(name);
}

} // namespace

int Sort::compare(const Value& a, const Value& b) const
{
    if (m_fields.isEmpty())
        return compareValues(a, b, false);
    for (const Field& f : m_fields) {
        const int c = compareValues(fieldValue(a, f.name), fieldValue(b, f.name), f.numeric);
        // Descending negates the whole result, so absent values then come last.
        if (c != 0)
            return f.descending ? -c : c;
    }
    return 0;
}

void Sort::sort(ValueList& items) const
{
    std::stable_sort(items.begin(), items.end(), [this](const Value& a, const Value& b) { return compare(a, b) < 0; });
}

qsizetype Sort::insertionIndex(const ValueList& sorted, const Value& item) const
{
    // The list must already be in this order: for 2 in 1, 2, 2, 3 the result is 3.
    const auto at = std::upper_bound(sorted.begin(), sorted.end(), item,
                                     [this](const Value& a, const Value& b) { return compare(a, b) < 0; });
    return at - sorted.begin();
}

} // namespace rt

/*
 * Works on arrays and lists in place, and turns them into one-line texts or compares them.
 * Searches go by loose equality while removing a single array item goes by strict equality, so the
 * two can disagree about the same value. Functions that change one collection from another first
 * take a copy of the items, because both arguments may be the same object. The text functions and
 * elementText() call each other to print nested collections.
 */
#include "os/kernel/util/ArrayUtils.h"

#include "os/kernel/util/CollectionUtils.h"
#include "rt/core/Class.h"
#include "rt/log/Log.h"

namespace os::kernel::util {

namespace {

// Created on first use, so it does not depend on the order in which static objects are
// initialised.
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("os.kernel.util.ArrayUtils"));
    return log;
}

QString elementText(const rt::Value& element, const QString& property)
{
    // Nested collections are tested before the property is used, and the property is not passed
    // down: the elements inside them print as their own text.
    if (auto array = element.as<rt::Array>())
        return ArrayUtils::toOneLineString(array);
    if (auto collection = element.as<rt::ArrayCollection>())
        return ArrayUtils::toOneLineStringAC(collection);
    // Has to come before the property lookup, so a null element prints as "null" even when a
    // property is asked for.
    if (element.isNullish())
        return QStringLiteral("null");
    return property.isEmpty() ? element.toString() : element.get(property).toString();
}

QString joinedTexts(const rt::ValueList& items, const QString& property)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const rt::Value& item : items)
        texts.append(elementText(item, property));
    return texts.join(QStringLiteral(", "));
}

} // namespace

bool ArrayUtils::contains(const rt::ArrayPtr& array, const rt::Value& value)
{
    return array && array->contains(value);
}

int ArrayUtils::getItemIndex(const rt::ArrayPtr& array, const rt::Value& value)
{
    // A null array gives the same -1 as a value that is not found.
    return array ? static_cast<int>(array->indexOf(value)) : -1;
}

bool ArrayUtils::removeItem(const rt::ArrayPtr& array, const rt::Value& value)
{
    // The flag asks for strict comparison, unlike the loose search in getItemIndex().
    const qsizetype at = array ? array->indexOf(value, true) : -1;
    if (at < 0)
        return false;
    array->removeAt(at);
    return true;
}

void ArrayUtils::removeItems(const rt::ArrayPtr& array, const rt::ArrayPtr& items)
{
    if (!array || !items)
        return;
    const rt::ValueList toRemove = items->items(); // the two may be one array
    for (const rt::Value& item : toRemove) {
        // The index moves on only when nothing was removed, since a removal shifts the next
        // element into the same place. Removing a from [a, a, b] takes out index 0 twice and then
        // steps over b.
        for (qsizetype i = 0; i < array->length();) {
            if (array->at(i).looseEquals(item))
                array->removeAt(i);
            else
                ++i;
        }
    }
}

void ArrayUtils::addItems(const rt::ArrayPtr& target, const rt::ArrayPtr& items, bool unique)
{
    if (!target || !items)
        return;
    // The copy keeps the loop finite when both arguments are one array: [1, 2] added to itself
    // ends as [1, 2, 1, 2].
    const rt::ValueList toAdd = items->items();
    // The target is asked again for each item, so adding [2, 2] to [1] with unique set gives [1,
    // 2].
    for (const rt::Value& item : toAdd)
        if (!unique || !target->contains(item))
            target->push(item);
}

void ArrayUtils::fillWith(const rt::ArrayPtr& array, const rt::Value& value)
{
    if (!array)
        return;
    // Replaces existing elements only; the length stays as it is and an empty array stays empty.
    for (rt::Value& element : array->items())
        element = value;
}

void ArrayUtils::addAllElements(const rt::Value& source, const rt::Value& target)
{
    // Null when the source is no collection, and then nothing is added.
    const rt::ArrayPtr items = CollectionUtils::toArray(source);
    if (!items)
        return;
    const rt::ValueList toAdd = items->items(); // the source may be the target
    // A target that is neither a list nor a sequence is left alone without an error.
    if (auto list = target.as<rt::IList>()) {
        for (const rt::Value& item : toAdd)
            list->addItem(item);
    } else if (auto sequence = target.as<rt::Sequence>()) {
        for (const rt::Value& item : toAdd)
            sequence->push(item);
    }
}

void ArrayUtils::reindexElement(int from, int to, const rt::IListPtr& collection)
{
    logger().debug(QStringLiteral("reIndexElement: from index {0} to index {1}"), from, to);
    // Comes before the range check, so equal indexes never raise, even when they lie outside the
    // list.
    if (from == to || !collection)
        return;
    const int length = collection->length();
    // The item moved must exist, but the destination may equal the length, which means the end.
    if (from < 0 || from >= length || to < 0 || to > length)
        throw rt::RangeError(
            QStringLiteral("Invalid index - ci: %1, ni: %2, clength: %3").arg(from).arg(to).arg(length));
    // Inserting first keeps the meaning of `to` as an index in the unchanged list. The old copy
    // then sits at `from`, or one further when the insertion came before it. In [a, b, c, d], 0 to
    // 2 gives [b, a, c, d] by removing index 0, and 3 to 1 gives [a, d, b, c] by removing index 4.
    collection->addItemAt(collection->getItemAt(from), to);
    collection->removeItemAt(from < to ? from : from + 1);
}

rt::ArrayCollectionPtr ArrayUtils::cloneArrayCollection(const rt::ArrayCollectionPtr& collection, bool shareSource)
{
    if (!collection)
        return nullptr;
    // Both collections then stand on one source, so this is not an independent copy.
    if (shareSource)
        return rt::ArrayCollection::create(collection->source());
    // Without an underlying list the result is an empty collection, not null.
    const rt::IListPtr& list = collection->list();
    return rt::ArrayCollection::create(list ? list->toArray() : rt::Array::create());
}

int ArrayUtils::removeFromListCollectionView(const rt::IListPtr& view, const rt::Value& item)
{
    if (!view)
        return -1;
    const int at = view->getItemIndex(item);
    if (at >= 0)
        view->removeItemAt(at);
    return at;
}

int ArrayUtils::removeFromArrayCollection(const rt::IListPtr& collection, const rt::Value& item)
{
    return removeFromListCollectionView(collection, item);
}

void ArrayUtils::removeAllFormArrayCollecion(const rt::IListPtr& target, const rt::IListPtr& items)
{
    if (!target || !items)
        return;
    const rt::ArrayPtr toRemove = items->toArray(); // the two may be one collection
    // One removal per listed item, so a target holding x twice keeps one x when the items name it
    // once.
    for (const rt::Value& item : toRemove->items())
        removeFromArrayCollection(target, item);
}

QString ArrayUtils::toOneLineString(const rt::ArrayPtr& array, const QString& property)
{
    if (!array)
        return QStringLiteral("null");
    // An empty array prints as "[]", which sets it apart from the "null" of an absent one.
    return QLatin1Char('[') + joinedTexts(array->items(), property) + QLatin1Char(']');
}

QString ArrayUtils::toOneLineStringAC(const rt::IListPtr& collection, const QString& property, const QString& opening,
                                      const QString& closing)
{
    if (!collection)
        return QStringLiteral("null");
    // Tests for a null string, not an empty one, so a caller can pass an empty text to drop the
    // bracket.
    const QString open = opening.isNull() ? QStringLiteral("AC[") : opening;
    const QString close = closing.isNull() ? QStringLiteral("]") : closing;
    return open + joinedTexts(collection->toArray()->items(), property) + close;
}

bool ArrayUtils::equalArrays(const rt::ArrayPtr& first, const rt::ArrayPtr& second)
{
    // Also covers two null arrays, which count as equal; one null against an array fails below.
    if (first == second)
        return true;
    if (!first || !second || first->length() != second->length())
        return false;
    for (qsizetype i = 0; i < first->length(); ++i) {
        const rt::Value a = first->at(i);
        const rt::Value b = second->at(i);
        // Nested arrays are compared by content, so [1, [2]] equals another [1, [2]]. An array
        // facing anything else is a mismatch.
        if (auto nested = a.as<rt::Array>()) {
            const auto other = b.as<rt::Array>();
            if (!other || !equalArrays(nested, other))
                return false;
        } else if (!a.strictEquals(b)) {
            return false;
        }
    }
    return true;
}

bool ArrayUtils::equalArrayCollection(const rt::ArrayCollectionPtr& first, const rt::ArrayCollectionPtr& second)
{
    if (first == second)
        return true;
    if (!first || !second)
        return false;
    // Compares the sources, not the items a filter lets through, and walks them only when sort and
    // filter already match.
    return first->sort() == second->sort() && first->filterFunction() == second->filterFunction() &&
           equalArrays(first->source(), second->source());
}

} // namespace os::kernel::util

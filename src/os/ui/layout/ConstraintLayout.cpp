/*
 * Lays out a group's elements against its edges or against named columns and rows. measure and
 * updateDisplayList both rely on parseConstraints, which brings pending regions and named records
 * into force and reads each element's edge values into a cache of offsets and region indexes.
 * measureRegions sizes columns or rows from that cache; measure turns the result into the group's
 * measured sizes, while updateDisplayList positions the regions and then places the elements by
 * them. The cache, and the lists that point into it, last for one pass and are cleared at its end,
 * so nothing may hold on to them.
 */
#include "os/ui/layout/ConstraintLayout.h"

#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/core/ILayoutElement.h"
#include "tk/core/UIComponent.h"
#include "tk/layouts/ConstraintError.h"
#include "tk/layouts/ConstraintPlacement.h"
#include "tk/layouts/LayoutMessages.h"
#include "tk/layouts/PercentDistribution.h"

#include <cmath>
#include <limits>

namespace os::ui::layout {

namespace {
using tk::constraintPlacement::roundHalfUp;

const QString MAX_ASCENT = QStringLiteral("maxAscent");

// NaN stands for "unset" in the offsets and sizes here. It compares false with everything, so each
// optional number needs this test before it enters a sum, min or max.
bool set(double v)
{
    return !std::isnan(v);
}

// No value to merge: none, an empty text, 0 or NaN.
bool blank(const rt::Value& v)
{
    if (v.isNullish())
        return true;
    if (v.isNumber())
        return v.toNumber() == 0 || std::isnan(v.toNumber());
    return v.isString() && v.toString().isEmpty();
}

// The text ends up behind a colon in a merged constraint, where ConstraintExpression::parse must
// be able to read it back as a number.
QString numberText(double n)
{
    return rt::Value(n).toString();
}

// A named record's value R merged into an element's own value E.
rt::Value merge(const rt::Value& record, const rt::Value& element)
{
    // A blank side gives way to the other. An element's 0 counts as blank, so it takes the
    // record's value.
    if (blank(record))
        return element;
    if (blank(element))
        return record;
    // Only a plain number can be added to. An element that already has a text such as "col2:3"
    // keeps it and the record is ignored.
    if (!element.isNumber())
        return element;
    const double own = element.toNumber();
    const ConstraintExpression parsed = ConstraintExpression::parse(record);
    // The record names a boundary without an offset, so the element's number becomes the offset:
    // "col1" with 5 gives "col1:5".
    if (parsed.parts == 1)
        return rt::Value(parsed.name + u':' + numberText(own));
    // Offsets add up and the record's boundary is kept: "col1:10" with 5 gives "col1:15", and a
    // plain 10 with 5 gives 15.
    const double sum = (set(parsed.offset) ? parsed.offset : 0) + own;
    if (!parsed.boundary.isEmpty())
        return rt::Value(parsed.boundary + u':' + numberText(sum));
    return rt::Value(sum);
}

// Fills the region list and its id index together, so that every index in ids is a valid position
// in into. Since into is cleared first, from must not be the same vector. Regions are shared, not
// cloned.
template <class Region>
void copyRegions(const std::vector<std::shared_ptr<Region>>& from, tk::Group* target,
                 std::vector<std::shared_ptr<Region>>& into, std::unordered_map<QString, int>& ids)
{
    into.clear();
    ids.clear();
    for (const auto& region : from) {
        // Null entries are dropped, so other methods can dereference the stored regions unchecked.
        if (!region)
            continue;
        region->setContainer(target);
        // The index is the position after dropping nulls: in [a, null, b], b gets 1. With
        // duplicate ids both regions stay in the list, but the name leads to the later one.
        ids[region->id()] = static_cast<int>(into.size());
        into.push_back(region);
    }
}

// Overlays user regions on the effective ones by id. A match is replaced in place, so the order of
// regions is kept, and an unknown id is appended: [a, b] with user regions [b, c] gives a, the
// user's b, then c. The first list is taken by value, so the member passed in is not altered here.
template <class Region>
std::vector<std::shared_ptr<Region>> mergeUser(std::vector<std::shared_ptr<Region>> effective,
                                               const std::vector<std::shared_ptr<Region>>& user)
{
    for (const auto& region : user) {
        if (!region)
            continue;
        const auto same = std::find_if(effective.begin(), effective.end(),
                                       [&region](const auto& e) { return e->id() == region->id(); });
        if (same != effective.end())
            *same = region;
        else
            effective.push_back(region);
    }
    return effective;
}

// Keeps the first `count` regions, or appends new ones named prefix + index.
template <class Region>
void resizeRegions(std::vector<std::shared_ptr<Region>>& regions, int count, const QString& prefix, tk::Group* target,
                   std::unordered_map<QString, int>& ids)
{
    // With two columns and a count of 4, "column2" and "column3" are appended; a smaller count
    // drops regions from the end. A negative count is ignored.
    const int current = static_cast<int>(regions.size());
    if (count < 0 || count == current)
        return;
    if (count < current)
        regions.resize(count);
    for (int i = current; i < count; ++i)
        regions.push_back(rt::make<Region>(prefix + QString::number(i)));
    // Rebuilds the id index and gives new regions their container. The copy is needed because
    // copyRegions clears its destination before reading its source.
    copyRegions(std::vector(regions), target, regions, ids);
}

double sum(const std::vector<double>& sizes)
{
    double total = 0;
    for (double s : sizes)
        total += s;
    return total;
}

// A flexible region's starting size: its minimum, at least 0, rounded up.
double minimumOf(const tk::ConstraintRegion& region)
{
    return set(region.minSize()) ? std::ceil(std::max(region.minSize(), 0.0)) : 0;
}

// A flexible region takes its size from content or from a percentage; any other is fixed and uses
// its explicit size.
bool flexible(const tk::ConstraintRegion& region)
{
    return region.contentSized() || set(region.percentSize());
}

// Never returns, which callers depend on: the region lookup dereferences its iterator right after
// this call would have thrown. The flag selects ConstraintError, used for an element naming an
// unknown region, over the general rt::Error.
[[noreturn]] void raise(const QString& key, const QStringList& parameters, bool constraintError)
{
    const QString message = tk::LayoutMessages::getString(key, parameters);
    if (constraintError)
        throw tk::ConstraintError(message);
    throw rt::Error(message);
}
} // namespace

RT_DEFINE_CLASS(ConstraintLayout, "os.ui.layout::ConstraintLayout", b)
{
    b.base<tk::LayoutBase>()
        .property("columnCount", &ConstraintLayout::columnCount, &ConstraintLayout::setColumnCount)
        .property("rowCount", &ConstraintLayout::rowCount, &ConstraintLayout::setRowCount);
}

ConstraintLayout::ConstraintLayout() = default;

ConstraintLayout::~ConstraintLayout() = default;

void ConstraintLayout::setColumnCount(int count)
{
    resizeRegions(m_constraintColumns, count, QStringLiteral("column"), target(), m_columnsObject);
}

void ConstraintLayout::setRowCount(int count)
{
    resizeRegions(m_constraintRows, count, QStringLiteral("row"), target(), m_rowsObject);
}

void ConstraintLayout::setConstraintColumns(const std::optional<std::vector<tk::ConstraintColumnPtr>>& columns)
{
    if (!columns) {
        m_constraintColumns.clear();
        m_columnsObject.clear();
        return;
    }
    copyRegions(*columns, target(), m_constraintColumns, m_columnsObject);
    invalidateTargetSizeAndDisplayList();
}

// Accepts no value, a number, "maxAscent" or "maxAscent:offset". Any other name, bare or before a
// colon, throws with the row's id and text.
ConstraintExpression ConstraintLayout::parseRowBaseline(const tk::ConstraintRow& row)
{
    ConstraintExpression parsed = ConstraintExpression::parse(row.baseline());
    // A bare "maxAscent" is the keyword without offset.
    if (parsed.parts == 1 && parsed.name == MAX_ASCENT) {
        parsed.parts = 2;
        parsed.boundary = MAX_ASCENT;
        parsed.offset = 0;
    }
    if ((parsed.parts == 2 && parsed.boundary != MAX_ASCENT) || parsed.parts == 1)
        raise(QStringLiteral("invalidBaselineOnRow"), {row.id(), row.baseline().toString()}, false);
    return parsed;
}

void ConstraintLayout::setConstraintRows(const std::optional<std::vector<tk::ConstraintRowPtr>>& rows)
{
    if (!rows) {
        m_constraintRows.clear();
        m_rowsObject.clear();
        return;
    }
    // All baselines are parsed before anything is stored, so an invalid one throws while the
    // former rows are still in place.
    std::vector<ConstraintExpression> baselines;
    for (const auto& row : *rows)
        if (row)
            baselines.push_back(parseRowBaseline(*row));
    copyRegions(*rows, target(), m_constraintRows, m_rowsObject);
    m_rowBaselines = std::move(baselines);
    invalidateTargetSizeAndDisplayList();
}

void ConstraintLayout::setTarget(tk::Group* target)
{
    tk::LayoutBase::setTarget(target);
    // Regions got the former target, possibly null, when they were stored, so they have to follow
    // the layout to its new group.
    for (const auto& column : m_constraintColumns)
        column->setContainer(target);
    for (const auto& row : m_constraintRows)
        row->setContainer(target);
}

IConstraintPtr ConstraintLayout::createConstraint(const QString& /*name*/)
{
    return nullptr;
}

// The first record with the name wins. Without a match the answer comes from createConstraint, so
// callers must be ready for null.
IConstraintPtr ConstraintLayout::getConstraint(const QString& name)
{
    for (const IConstraintPtr& record : m_constraints)
        if (record && record->name() == name)
            return record;
    return createConstraint(name);
}

void ConstraintLayout::applyColumns()
{
    if (!m_columnsChanged)
        return;
    // mergeUser returns a separate list, which matters because setConstraintColumns clears
    // m_constraintColumns while filling it.
    setConstraintColumns(mergeUser(m_constraintColumns, m_columns));
    m_columnsChanged = false;
}

void ConstraintLayout::applyRows()
{
    if (!m_rowsChanged)
        return;
    setConstraintRows(mergeUser(m_constraintRows, m_rows));
    // Reached only if the rows were accepted. If a row's baseline throws, the flag stays up and
    // the next pass tries again.
    m_rowsChanged = false;
}

// Writes the merged edges back onto the components themselves, so it must not run again for an
// unchanged set of records: a record's 10 and an element's 5 give 15, and a second merge would
// give 25. The flag holds it to one run.
void ConstraintLayout::applyConstraints()
{
    if (!m_constraintsChanged)
        return;
    for (int i = 0; i < elementCount(); ++i) {
        auto* component = dynamic_cast<tk::UIComponent*>(elementAt(i));
        // Records are matched by component name, so an unnamed component can't have one.
        if (!component || !component->includeInLayout() || component->name().isEmpty())
            continue;
        const IConstraintPtr record = getConstraint(component->name());
        if (!record)
            continue;
        const std::pair<tk::Constraint, rt::Value> values[] = {
            {tk::Constraint::Left, record->left()},         {tk::Constraint::Right, record->right()},
            {tk::Constraint::Top, record->top()},           {tk::Constraint::Bottom, record->bottom()},
            {tk::Constraint::Baseline, record->baseline()},
        };
        for (const auto& [which, value] : values)
            component->setConstraint(which, merge(value, component->constraint(which)));
    }
    m_constraintsChanged = false;
}

void ConstraintLayout::checkUseVirtualLayout() const
{
    if (useVirtualLayout())
        raise(QStringLiteral("constraintLayoutNotVirtualized"), {}, false);
}

// Fills the cache for one pass. The order matters: regions come first because elements look up
// their boundaries in the id indexes, records are merged before the edges are read, and row
// baselines are parsed before the elements because parsing an element may consult them.
void ConstraintLayout::parseConstraints()
{
    if (!target())
        return;
    clearConstraintCache();
    applyColumns();
    applyRows();
    applyConstraints();
    m_parsed = true;
    // m_rowBaselines is read by row index, so this must follow the order of m_constraintRows.
    for (const auto& row : m_constraintRows)
        m_rowBaselines.push_back(parseRowBaseline(*row));
    for (int i = 0; i < elementCount(); ++i)
        if (tk::ILayoutElement* element = elementAt(i); inLayout(element))
            parseElementConstraints(element);
}

// Splits one element's five edge values into offsets and region indexes, and files the element in
// the lists that the measuring steps walk.
void ConstraintLayout::parseElementConstraints(tk::ILayoutElement* element)
{
    const auto read = [element](tk::Constraint which, double& offset, QString& boundary) {
        const ConstraintExpression parsed = ConstraintExpression::parse(element->constraint(which));
        // A bare name has no offset to lay out by, so that edge counts as unset.
        offset = parsed.parts == 1 ? NaN : parsed.offset;
        boundary = parsed.parts == 2 ? parsed.boundary : QString();
    };
    // The lists below store this entry's address, so the cache must keep its entries in place
    // while it grows and must be cleared together with the lists.
    ElementConstraintInfo& info = m_constraintCache[element];
    info = ElementConstraintInfo{};
    info.layoutElement = element;
    read(tk::Constraint::Left, info.left, info.leftBoundary);
    read(tk::Constraint::Right, info.right, info.rightBoundary);
    read(tk::Constraint::Top, info.top, info.topBoundary);
    read(tk::Constraint::Bottom, info.bottom, info.bottomBoundary);
    read(tk::Constraint::Baseline, info.baseline, info.baselineBoundary);

    const bool column = !info.leftBoundary.isEmpty() || !info.rightBoundary.isEmpty();
    const bool row = !info.topBoundary.isEmpty() || !info.bottomBoundary.isEmpty();
    const bool baseline = !info.baselineBoundary.isEmpty();
    // An element may be in several lists. One with left "col1:5" and top 10 goes to the column
    // list for its width and to this one for its height.
    if (!column || !row || !baseline)
        m_otherElements.push_back(&info);
    const auto find = [](const std::unordered_map<QString, int>& ids, const QString& name, const char* key) {
        const auto found = ids.find(name);
        if (found == ids.end())
            raise(QString::fromLatin1(key), {name}, true);
        return found->second;
    };
    if (column) {
        m_colSpanElements.push_back(&info);
        if (!info.leftBoundary.isEmpty())
            info.colSpanLeftIndex = find(m_columnsObject, info.leftBoundary, "columnNotFound");
        if (!info.rightBoundary.isEmpty())
            info.colSpanRightIndex = find(m_columnsObject, info.rightBoundary, "columnNotFound");
    }
    if (row || baseline) {
        m_rowSpanElements.push_back(&info);
        if (!info.topBoundary.isEmpty())
            info.rowSpanTopIndex = find(m_rowsObject, info.topBoundary, "rowNotFound");
        if (!info.bottomBoundary.isEmpty())
            info.rowSpanBottomIndex = find(m_rowsObject, info.bottomBoundary, "rowNotFound");
        if (baseline)
            info.baselineIndex = find(m_rowsObject, info.baselineBoundary, "rowNotFound");
    }
    // Elements on a "maxAscent" row share a baseline set by the largest ascent among them, so all
    // elements must be parsed before any row is measured or any element placed.
    if (info.baselineIndex >= 0 && m_rowBaselines.at(info.baselineIndex).boundary == MAX_ASCENT) {
        // Allocated on first use: an empty vector means that no element needs it, and readers test
        // for that. Rows not aligned this way hold 0, so adding their entry changes nothing.
        if (m_rowMaxAscents.empty())
            m_rowMaxAscents.assign(m_constraintRows.size(), 0);
        double& ascent = m_rowMaxAscents[info.baselineIndex];
        ascent = std::max(ascent, element->baselinePosition());
    }
}

void ConstraintLayout::clearConstraintCache()
{
    m_parsed = false;
    m_constraintCache.clear();
    m_otherElements.clear();
    m_colSpanElements.clear();
    m_rowSpanElements.clear();
    m_rowBaselines.clear();
    m_rowMaxAscents.clear();
}

// Can be called outside a layout pass: it then fills the cache, measures and clears it again.
// During a pass it uses the cache as it stands and leaves it alone.
std::vector<double> ConstraintLayout::measureColumns(double width)
{
    if (!m_parsed) {
        parseConstraints();
        std::vector<double> sizes = measureRegions(true, width);
        clearConstraintCache();
        return sizes;
    }
    return measureRegions(true, width);
}

// Measures from the current cache. Without parsed elements a content-sized row gets only its
// minimum, so parse first.
std::vector<double> ConstraintLayout::measureRows(double height)
{
    return measureRegions(false, height);
}

// Sizes one axis. Fixed regions take their clamped explicit size, flexible ones start at their
// minimum and may grow for elements tied to them, and percent regions then share what is left of
// the extent. The spanning elements are skipped when all regions are fixed, as they could change
// nothing.
std::vector<double> ConstraintLayout::measureRegions(bool columns, double extent)
{
    const std::size_t n = columns ? m_constraintColumns.size() : m_constraintRows.size();
    const auto region = [&](std::size_t i) -> const tk::ConstraintRegion& {
        return columns ? static_cast<const tk::ConstraintRegion&>(*m_constraintColumns[i]) : *m_constraintRows[i];
    };
    std::vector<double> sizes(n, 0);
    bool anyFlexible = false;
    bool anyPercent = false;
    for (std::size_t i = 0; i < n; ++i) {
        const tk::ConstraintRegion& r = region(i);
        if (flexible(r)) {
            sizes[i] = minimumOf(r);
            anyFlexible = true;
            anyPercent = anyPercent || set(r.percentSize());
        } else {
            double size = r.explicitSize();
            if (set(r.minSize()))
                size = std::max(size, r.minSize());
            // Applied after the minimum, so the maximum wins a conflict: size 80, minimum 120 and
            // maximum 100 give 100.
            if (set(r.maxSize()))
                size = std::min(size, r.maxSize());
            sizes[i] = std::ceil(size);
        }
    }
    const auto& spanning = columns ? m_colSpanElements : m_rowSpanElements;
    if (anyFlexible)
        for (const ElementConstraintInfo* info : spanning)
            updateSizesForElement(*info, sizes, columns);
    // measure passes NaN for the extent, so its percent regions are sized by content;
    // updateDisplayList passes the real extent.
    if (set(extent) && anyPercent)
        constrainPercentRegionSizes(sizes, extent, columns);
    return sizes;
}

void ConstraintLayout::updateSizesForElement(const ElementConstraintInfo& info, std::vector<double>& sizes,
                                             bool columns) const
{
    const int n = static_cast<int>(sizes.size());
    if (n == 0)
        return;
    const auto region = [&](int i) -> const tk::ConstraintRegion& {
        return columns ? static_cast<const tk::ConstraintRegion&>(*m_constraintColumns[i]) : *m_constraintRows[i];
    };
    const tk::ILayoutElement& e = *info.layoutElement;
    const double lead = columns ? info.left : info.top;
    const double trail = columns ? info.right : info.bottom;
    const int leadIndex = columns ? info.colSpanLeftIndex : info.rowSpanTopIndex;
    const int trailIndex = columns ? info.colSpanRightIndex : info.rowSpanBottomIndex;
    const double preferred = columns ? e.getPreferredBoundsWidth() : e.getPreferredBoundsHeight();
    const double minimum = columns ? e.getMinBoundsWidth() : e.getMinBoundsHeight();

    // ext collects the space needed besides the element itself; first and last are the regions it
    // reaches, with -1 for an end not yet known.
    double ext = 0;
    int first = -1;
    int last = -1;
    if (set(lead)) {
        ext += lead;
        // An offset without a boundary counts from the container's edge, hence the first region
        // here and the last one below.
        first = leadIndex >= 0 ? leadIndex : 0;
    }
    if (set(trail)) {
        ext += trail;
        last = trailIndex >= 0 ? trailIndex : n - 1;
    }
    // The baseline stands in for a missing edge. For "row1:0" with an ascent of 12, on a row with
    // baseline "maxAscent:5" and a largest ascent of 20, this adds 0 - 12 + 5 + 20 = 13, the same
    // distance from the row's top that applyConstraintsToElement later gives the element.
    if (!columns && set(info.baseline) && (first < 0 || last < 0)) {
        ext += info.baseline - e.baselinePosition();
        // The baseline decides the vertical position, so the top offset added above is taken out
        // again.
        if (set(info.top))
            ext -= info.top;
        if (info.baselineIndex >= 0) {
            first = info.baselineIndex;
            const double offset = m_rowBaselines.at(first).offset;
            ext += set(offset) ? offset : 0;
            if (!m_rowMaxAscents.empty())
                ext += m_rowMaxAscents[first];
        } else {
            first = 0;
        }
    }
    const double total = ext + preferred;
    if (first < 0 && last < 0)
        return;
    // Only one end is known, so walk from it through the fixed regions until the element fits or a
    // flexible region can take the rest. With left 10 and a preferred width of 100, 110 is needed;
    // a fixed column of 60 leaves 50, and a next fixed column of 80 takes it to -30, so the span
    // ends there.
    if (first < 0 || last < 0) {
        double remaining = total;
        const bool leftward = first < 0;
        int end = leftward ? 0 : n - 1;
        for (int i = leftward ? last : first; leftward ? i >= 0 : i < n; i += leftward ? -1 : 1) {
            const tk::ConstraintRegion& r = region(i);
            if (set(r.explicitSize()))
                remaining -= r.explicitSize();
            if (flexible(r) || remaining < 0) {
                end = i;
                break;
            }
        }
        (leftward ? first : last) = end;
    }
    if (first == last) {
        const tk::ConstraintRegion& r = region(first);
        if (!flexible(r))
            return;
        // Starts from the size reached so far, so the neediest element decides and their order
        // doesn't matter. Offsets 10 and 5 with a preferred size of 100 ask for 115.
        double size = std::max(sizes[first], ext + preferred);
        if (set(lead) && set(trail))
            size = std::max(size, ext + minimum);
        // The region's maximum is applied last and so overrides what the content asks for.
        if (set(r.maxSize()))
            size = std::min(size, r.maxSize());
        sizes[first] = std::ceil(size);
        return;
    }
    double remaining = total;
    for (int i = first; i <= last && i < n; ++i) {
        const tk::ConstraintRegion& r = region(i);
        if (!flexible(r)) {
            if (remaining < sizes[i])
                break;
            remaining -= sizes[i];
            continue;
        }
        if (set(r.maxSize()))
            sizes[i] = std::min(sizes[i], r.maxSize());
        sizes[i] = std::ceil(sizes[i]);
    }
}

// Resets percent regions to their minimum, then shares out what the other regions leave of total.
// If that is no more than the minimums together, the minimums stay.
void ConstraintLayout::constrainPercentRegionSizes(std::vector<double>& sizes, double total, bool columns) const
{
    double remaining = total;
    double minimums = 0;
    std::vector<int> indexes;
    std::vector<tk::PercentDistribution::Entry> entries;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const tk::ConstraintRegion& r =
            columns ? static_cast<const tk::ConstraintRegion&>(*m_constraintColumns[i]) : *m_constraintRows[i];
        if (!set(r.percentSize())) {
            remaining -= sizes[i];
            continue;
        }
        sizes[i] = minimumOf(r);
        minimums += sizes[i];
        indexes.push_back(static_cast<int>(i));
        // An unset maximum becomes infinity, because NaN would not behave as "no limit" in
        // comparisons.
        entries.push_back(
            {r.percentSize(), sizes[i], set(r.maxSize()) ? r.maxSize() : std::numeric_limits<double>::infinity(), 0});
    }
    // Written as a negation so that a NaN remainder also stops here.
    if (!(remaining > minimums))
        return;
    tk::PercentDistribution::distribute(entries, total, remaining);
    double carry = 0;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        // Whole sizes are stored, and the rounding error is carried to the next region to keep the
        // total. Shares of 33.4, 33.4 and 33.2 become 33, 34 and 33, still 100 in all.
        const double stored = roundHalfUp(entries[k].size + carry);
        sizes[indexes[k]] = stored;
        carry += entries[k].size - stored;
    }
}

// Finds the room needed by elements that are tied to the container itself on some axis, as the
// largest single need. The result is preferred width, preferred height, minimum width, minimum
// height; measure reads it by index.
std::array<double, 4> ConstraintLayout::measureOtherContent() const
{
    double preferredWidth = 0, preferredHeight = 0, minWidth = 0, minHeight = 0;
    for (const ElementConstraintInfo* info : m_otherElements) {
        const tk::ILayoutElement& e = *info->layoutElement;
        if (info->leftBoundary.isEmpty() && info->rightBoundary.isEmpty()) {
            const double l = info->left;
            const double r = info->right;
            // Without left or right, the element's own x counts as the space before it.
            const double extent = set(l) && set(r) ? l + r : set(l) ? l : set(r) ? r : e.getBoundsXAtSize(NaN, NaN);
            preferredWidth = std::max(preferredWidth, extent + e.getPreferredBoundsWidth());
            // An element held on both sides can shrink, so only its minimum counts. Left 10, right
            // 20, preferred 100 and minimum 30 give a preferred width of 130 and a minimum of 60;
            // with left alone both are 110.
            minWidth =
                std::max(minWidth, extent + (set(l) && set(r) ? e.getMinBoundsWidth() : e.getPreferredBoundsWidth()));
        }
        const bool noRowEdges = info->topBoundary.isEmpty() && info->bottomBoundary.isEmpty();
        const bool noBaselineRow = info->baselineBoundary.isEmpty();
        if (noRowEdges || noBaselineRow) {
            const double t = noRowEdges ? info->top : NaN;
            const double b = noRowEdges ? info->bottom : NaN;
            const double bl = noBaselineRow ? info->baseline : NaN;
            // Top and bottom together come first, then the baseline, then a single edge. The
            // baseline gives the element's top: a baseline of 30 with an ascent of 12 puts it at
            // 18.
            const double extent = set(t) && set(b) ? t + b
                                  : set(bl)        ? roundHalfUp(bl - e.baselinePosition())
                                  : set(t)         ? t
                                  : set(b)         ? b
                                                   : e.getBoundsYAtSize(NaN, NaN);
            preferredHeight = std::max(preferredHeight, extent + e.getPreferredBoundsHeight());
            minHeight =
                std::max(minHeight, extent + (set(info->top) && set(info->bottom) ? e.getMinBoundsHeight()
                                                                                  : e.getPreferredBoundsHeight()));
        }
    }
    // The preferred sizes are never returned below the minimum ones.
    return {std::max(preferredWidth, minWidth), std::max(preferredHeight, minHeight), minWidth, minHeight};
}

void ConstraintLayout::measure()
{
    checkUseVirtualLayout();
    tk::LayoutBase::measure();
    tk::Group* group = target();
    if (!group)
        return;
    parseConstraints();
    // Clears the cache on leaving the method from here on, by return or by exception.
    struct End {
        ConstraintLayout* layout;
        ~End() { layout->clearConstraintCache(); }
    } end{this};
    std::vector<double> widths = measureRegions(true, NaN);
    std::vector<double> heights = measureRegions(false, NaN);
    double preferredWidth = sum(widths);
    double preferredHeight = sum(heights);
    // With a total of 0 nothing is left to share, so percent regions drop to their minimum while
    // the others keep their size. The sums are then the minimum sizes, which is why the preferred
    // sums are taken first.
    constrainPercentRegionSizes(widths, 0, true);
    constrainPercentRegionSizes(heights, 0, false);
    double minWidth = sum(widths);
    double minHeight = sum(heights);
    // Elements outside the regions overlap them instead of adding to them, so the larger need
    // wins: columns of 150 and other content of 180 give 180.
    if (!m_otherElements.empty()) {
        const auto other = measureOtherContent();
        preferredWidth = std::max(preferredWidth, other[0]);
        preferredHeight = std::max(preferredHeight, other[1]);
        minWidth = std::max(minWidth, other[2]);
        minHeight = std::max(minHeight, other[3]);
    }
    group->setMeasuredWidth(std::ceil(preferredWidth));
    group->setMeasuredHeight(std::ceil(preferredHeight));
    group->setMeasuredMinWidth(std::ceil(minWidth));
    group->setMeasuredMinHeight(std::ceil(minHeight));
}

void ConstraintLayout::updateDisplayList(double width, double height)
{
    checkUseVirtualLayout();
    tk::LayoutBase::updateDisplayList(width, height);
    if (!target())
        return;
    // layoutContent already clears the cache on the normal path; this covers an exception, such as
    // one for an unknown region name.
    struct End {
        ConstraintLayout* layout;
        ~End() { layout->clearConstraintCache(); }
    } end{this};
    measureAndPositionColumnsAndRows(width, height);
    layoutContent(width, height);
}

// Parses the constraints and packs the regions from 0 without gaps: widths 100 and 50 give x 0 and
// 100. It must run before layoutContent, which reads positions and sizes back from the regions.
void ConstraintLayout::measureAndPositionColumnsAndRows(double width, double height)
{
    parseConstraints();
    const std::vector<double> widths = measureRegions(true, width);
    double x = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        m_constraintColumns[i]->setLayout(x, widths[i]);
        x += widths[i];
    }
    const std::vector<double> heights = measureRegions(false, height);
    double y = 0;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        m_constraintRows[i]->setLayout(y, heights[i]);
        y += heights[i];
    }
}

// Places the cached elements and reports their farthest right and bottom edges, measured from 0,
// as the content size. It leaves the cache empty, so it can't be run twice on one parse.
void ConstraintLayout::layoutContent(double width, double height)
{
    double right = 0;
    double bottom = 0;
    for (int i = 0; i < elementCount(); ++i) {
        tk::ILayoutElement* element = elementAt(i);
        if (!inLayout(element))
            continue;
        const auto found = m_constraintCache.find(element);
        if (found == m_constraintCache.end())
            continue;
        applyConstraintsToElement(width, height, found->second);
        right = std::max(right, element->getLayoutBoundsX() + element->getLayoutBoundsWidth());
        bottom = std::max(bottom, element->getLayoutBoundsY() + element->getLayoutBoundsHeight());
    }
    target()->setContentSize(std::ceil(right), std::ceil(bottom));
    clearConstraintCache();
}

// Works out the edges, then the size, then the position. With left "col1:5" and right "col2:10",
// col1 at 100 and col2 at 150 with width 50, the edges are 100 and 200, the width is 100 - 5 - 10
// = 85 and x is 105.
void ConstraintLayout::applyConstraintsToElement(double width, double height, const ElementConstraintInfo& info) const
{
    tk::ILayoutElement& e = *info.layoutElement;
    const double L = info.left, R = info.right, T = info.top, B = info.bottom, BL = info.baseline;
    // The container's edges serve as defaults and are replaced only where a boundary was named. A
    // left or top boundary means the region's near edge, a right or bottom one its far edge.
    double leftEdge = 0, rightEdge = width, topEdge = 0, bottomEdge = height, baselineLine = 0;
    if (info.colSpanLeftIndex >= 0)
        leftEdge = m_constraintColumns[info.colSpanLeftIndex]->x();
    if (info.colSpanRightIndex >= 0) {
        const auto& c = *m_constraintColumns[info.colSpanRightIndex];
        rightEdge = c.x() + c.actualSize();
    }
    if (info.rowSpanTopIndex >= 0)
        topEdge = m_constraintRows[info.rowSpanTopIndex]->y();
    if (info.rowSpanBottomIndex >= 0) {
        const auto& r = *m_constraintRows[info.rowSpanBottomIndex];
        bottomEdge = r.y() + r.actualSize();
    }
    if (info.baselineIndex >= 0) {
        const auto& r = *m_constraintRows[info.baselineIndex];
        const double offset = m_rowBaselines.at(info.baselineIndex).offset;
        baselineLine = r.y() + (set(offset) ? offset : 0);
        if (!m_rowMaxAscents.empty())
            baselineLine += m_rowMaxAscents[info.baselineIndex];
        // Without a bottom offset, an element on a row's baseline is bounded by the end of that
        // row instead of the container's.
        if (!set(B))
            bottomEdge = r.y() + r.actualSize();
    }
    const double availableWidth = roundHalfUp(rightEdge - leftEdge);
    // When the baseline replaces a missing top or bottom, the room is counted from the baseline
    // downwards.
    const double availableHeight =
        set(BL) && (!set(T) || !set(B)) ? roundHalfUp(bottomEdge - baselineLine) : roundHalfUp(bottomEdge - topEdge);
    // Sizes one axis. A percentage takes precedence, then two opposite offsets stretch the
    // element; with neither, the result is NaN and the constraints fix no size.
    const auto size = [](double percent, double lead, double trail, double available, double whole, double current,
                         double maximum, double minimum) {
        double w = NaN;
        double cap = NaN;
        if (set(percent)) {
            double room = available;
            if (set(lead))
                room -= lead;
            if (set(trail))
                room -= trail;
            // Percentages above 100 count as 100. With 200 available, an offset of 20 and 50
            // percent, this is 180 * 0.5 = 90.
            w = roundHalfUp(room * std::min(percent * 0.01, 1.0));
            const double fit = set(lead) ? whole - lead : set(trail) ? whole - trail : whole - current;
            cap = std::min(maximum, fit);
        } else if (set(lead) && set(trail)) {
            w = available - lead - trail;
        }
        if (!set(w))
            return w;
        if (!set(cap))
            cap = maximum;
        // The minimum is applied last, so it wins over the cap: a minimum of 40 against a cap of
        // 30 gives 40.
        return std::max(minimum, std::min(w, cap));
    };
    e.setLayoutBoundsSize(size(e.percentWidth(), L, R, availableWidth, width, e.getLayoutBoundsX(),
                               e.getMaxBoundsWidth(), e.getMinBoundsWidth()),
                          size(e.percentHeight(), T, B, availableHeight, height, e.getLayoutBoundsY(),
                               e.getMaxBoundsHeight(), e.getMinBoundsHeight()));
    // Read back after sizing, since the size may have been left open. A right or bottom offset
    // needs the real size: right edge 200, offset 10 and width 50 give x 140.
    const double w = e.getLayoutBoundsWidth();
    const double h = e.getLayoutBoundsHeight();
    // Left beats right, and below the baseline beats top, which beats bottom. With none set the
    // element keeps its current coordinate.
    const double x = set(L) ? leftEdge + L : set(R) ? rightEdge - R - w : e.getLayoutBoundsX();
    const double y = set(BL)  ? baselineLine + BL - e.baselinePosition()
                     : set(T) ? topEdge + T
                     : set(B) ? bottomEdge - B - h
                              : e.getLayoutBoundsY();
    e.setLayoutBoundsPosition(x, y);
}

} // namespace os::ui::layout

/*
 * Stacks elements along a major axis, vertical or horizontal, with one implementation that swaps
 * coordinates through Axis. Normally measure() sums what the elements ask for, and
 * updateDisplayList() shares out the room, then sizes and places them. With virtual layout both
 * hand over to variants that fetch only the elements in view and keep learned sizes in
 * m_virtualSizes and offsets in m_virtualStarts. The view and scroll queries read those arrays, so
 * they answer from the last pass. m_entries is scratch space that distributeMajor() fills and
 * updateDisplayList() reads in the same element order.
 */
#include "tk/layouts/LinearLayout.h"

#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/core/Setter.h"
#include "tk/core/UIComponent.h"

#include <algorithm>

namespace tk {

RT_DEFINE_CLASS(LinearLayout, "tk.layouts::LinearLayout", b)
{
    b.base<LayoutBase>()
        .noFactory()
        .property("gap", &LinearLayout::gap, &LinearLayout::setGap)
        .property("paddingLeft", &LinearLayout::paddingLeft, &LinearLayout::setPaddingLeft)
        .property("paddingRight", &LinearLayout::paddingRight, &LinearLayout::setPaddingRight)
        .property("paddingTop", &LinearLayout::paddingTop, &LinearLayout::setPaddingTop)
        .property("paddingBottom", &LinearLayout::paddingBottom, &LinearLayout::setPaddingBottom)
        .property("horizontalAlign", &LinearLayout::horizontalAlign, &LinearLayout::setHorizontalAlign)
        .property("verticalAlign", &LinearLayout::verticalAlign, &LinearLayout::setVerticalAlign)
        .property("firstIndexInView", &LinearLayout::firstIndexInView)
        .property("lastIndexInView", &LinearLayout::lastIndexInView);
}

namespace {
// NaN stands for "not given" in fixed sizes, percentages and remembered sizes; zero counts as
// given.
bool set(double v)
{
    return !std::isnan(v);
}
} // namespace

// Reads and writes an element along the stack (major) or across it (minor).
struct LinearLayout::Axis {
    // The direction of the stack, not of the value being read.
    bool vertical;

    double preferred(const ILayoutElement& e, bool major) const
    {
        // Heights are wanted in two of the four cases: along a vertical stack (true == true) and
        // across a horizontal one (false == false). The other readers use the same test.
        return vertical == major ? e.getPreferredBoundsHeight() : e.getPreferredBoundsWidth();
    }
    double min(const ILayoutElement& e, bool major) const
    {
        return vertical == major ? e.getMinBoundsHeight() : e.getMinBoundsWidth();
    }
    double max(const ILayoutElement& e, bool major) const
    {
        return vertical == major ? e.getMaxBoundsHeight() : e.getMaxBoundsWidth();
    }
    double percent(const ILayoutElement& e, bool major) const
    {
        return vertical == major ? e.percentHeight() : e.percentWidth();
    }
    double layoutPos(const ILayoutElement& e, bool major) const
    {
        return vertical == major ? e.getLayoutBoundsY() : e.getLayoutBoundsX();
    }
    double layoutSize(const ILayoutElement& e, bool major) const
    {
        return vertical == major ? e.getLayoutBoundsHeight() : e.getLayoutBoundsWidth();
    }
    void setSize(ILayoutElement& e, double major, double minor) const
    {
        // Callers pass major before minor; a vertical stack has to swap them into width and
        // height.
        vertical ? e.setLayoutBoundsSize(minor, major) : e.setLayoutBoundsSize(major, minor);
    }
    void setPos(ILayoutElement& e, double major, double minor) const
    {
        vertical ? e.setLayoutBoundsPosition(minor, major) : e.setLayoutBoundsPosition(major, minor);
    }
};

LinearLayout::LinearLayout(bool vertical) : m_vertical(vertical) {}

// These setters make no difference between settings that matter for measuring and those that
// matter for placing: both passes are asked for.
#define TK_LAYOUT_SETTER(Class, Setter, Type, member)                                                                  \
    void Class::Setter(Type value)                                                                                     \
    {                                                                                                                  \
        if (assign(member, value))                                                                                     \
            invalidateTargetSizeAndDisplayList();                                                                      \
    }

TK_LAYOUT_SETTER(LinearLayout, setGap, double, m_gap)
TK_LAYOUT_SETTER(LinearLayout, setPaddingLeft, double, m_paddingLeft)
TK_LAYOUT_SETTER(LinearLayout, setPaddingRight, double, m_paddingRight)
TK_LAYOUT_SETTER(LinearLayout, setPaddingTop, double, m_paddingTop)
TK_LAYOUT_SETTER(LinearLayout, setPaddingBottom, double, m_paddingBottom)
TK_LAYOUT_SETTER(LinearLayout, setHorizontalAlign, const QString&, m_horizontalAlign)
TK_LAYOUT_SETTER(LinearLayout, setVerticalAlign, const QString&, m_verticalAlign)
TK_LAYOUT_SETTER(LinearLayout, setVariableMajorSize, bool, m_variableMajor)
TK_LAYOUT_SETTER(LinearLayout, setRequestedCount, int, m_requestedCount)

#undef TK_LAYOUT_SETTER

void LinearLayout::setFixedMajorSize(double size)
{
    // NaN is a valid value here, meaning that the size comes from the first element, and NaN
    // differs from itself under a plain ==. The way of comparing is therefore given explicitly.
    if (assign(m_fixedMajor, size, Equality::NativeNaNEqual))
        invalidateTargetSizeAndDisplayList();
}

// The fixed size wins, then the preferred size of the first element in layout, then 0 for an empty
// stack. Taking the first element out of layout can therefore change the size of all the others.
double LinearLayout::typicalMajor() const
{
    if (set(m_fixedMajor))
        return m_fixedMajor;
    const Axis axis{m_vertical};
    for (int i = 0; i < elementCount(); ++i)
        if (const ILayoutElement* e = elementAt(i); inLayout(e))
            return axis.preferred(*e, true);
    return 0;
}

// The typical size is read only while sizes are fixed, which is why the passes hand in 0 when they
// are variable.
double LinearLayout::majorPreferred(const ILayoutElement& e, double typical) const
{
    return m_variableMajor ? Axis{m_vertical}.preferred(e, true) : typical;
}

// The paddings and the room within them, along and across the stack.
struct LinearLayout::Frame {
    // The starts and ends are padding amounts, not coordinates.
    double majorStart;
    double majorEnd;
    double minorStart;
    double minorEnd;
    double roomMajor;
    double roomMinor;
};

// The stack after sharing the room: its total along the stack (gaps
// included), the widest element across it and the lowest baseline.
struct LinearLayout::Distribution {
    double totalMajor = 0;
    double widestMinor = 0;
    double maxBaseline = 0;
};

// What the elements in layout ask for, summed along the stack and maximal across it.
struct LinearLayout::Demand {
    // Gaps and paddings are not part of these figures; measure() adds them.
    double major = 0;
    double minor = 0;
    double minMajor = 0;
    double minMinor = 0;
    // Elements whose major size counts (the requested count limits them), and all of them.
    int counted = 0;
    // Gives the number of gaps in the minimum size, while `counted` gives that of the measured
    // size.
    int count = 0;
};

LinearLayout::Frame LinearLayout::frame(double width, double height) const
{
    Frame f{};
    f.majorStart = m_vertical ? m_paddingTop : m_paddingLeft;
    f.majorEnd = m_vertical ? m_paddingBottom : m_paddingRight;
    f.minorStart = m_vertical ? m_paddingLeft : m_paddingTop;
    f.minorEnd = m_vertical ? m_paddingRight : m_paddingBottom;
    // A vertical stack 100 high with paddings of 10 and 20 leaves 70. Paddings larger than the
    // given size leave 0, not a negative room.
    f.roomMajor = std::max(0.0, (m_vertical ? height : width) - f.majorStart - f.majorEnd);
    f.roomMinor = std::max(0.0, (m_vertical ? width : height) - f.minorStart - f.minorEnd);
    return f;
}

// A vertical stack is aligned along itself by verticalAlign and across by horizontalAlign; for a
// horizontal one the roles are swapped.
const QString& LinearLayout::majorAlign() const
{
    return m_vertical ? m_verticalAlign : m_horizontalAlign;
}

const QString& LinearLayout::minorAlign() const
{
    return m_vertical ? m_horizontalAlign : m_verticalAlign;
}

// The requested count limits only the major sum. The extent across the stack and both minimums
// take in every element in layout.
LinearLayout::Demand LinearLayout::sumDemand(double typical) const
{
    const Axis axis{m_vertical};
    const bool justify = minorAlign() == QStringLiteral("justify");
    Demand d;
    for (int i = 0; i < elementCount(); ++i) {
        const ILayoutElement* e = elementAt(i);
        if (!inLayout(e))
            continue;
        ++d.count;
        const double preferredMajor = majorPreferred(*e, typical);
        const double preferredMinor = axis.preferred(*e, false);
        // A negative count means no limit. With a count of 2 and sizes of 20, 30 and 40, the major
        // sum is 50.
        if (m_requestedCount < 0 || d.counted < m_requestedCount) {
            d.major += preferredMajor;
            ++d.counted;
        }
        d.minor = std::max(d.minor, preferredMinor);
        // An element with a percentage can shrink to its minimum, while one without holds its
        // preferred size: a preferred 40 next to a percent element with a minimum of 10 gives 50.
        d.minMajor += set(axis.percent(*e, true)) ? axis.min(*e, true) : preferredMajor;
        // The conditional applies to the whole "or": a percentage or a justified alignment lets
        // the element shrink across the stack.
        d.minMinor =
            std::max(d.minMinor, set(axis.percent(*e, false)) || justify ? axis.min(*e, false) : preferredMinor);
    }
    return d;
}

// Adjusts the result of sumDemand() before measure() derives the gaps from `counted`. With
// variable sizes the typical size arrives as 0 and is looked up here.
void LinearLayout::makeRoomForRequestedCount(Demand& d, double typical) const
{
    if (m_requestedCount < 0) {
        d.counted = d.count;
        return;
    }
    // Made up with typical elements.
    if (d.counted < m_requestedCount)
        d.major += (m_requestedCount - d.counted) * (typical > 0 ? typical : typicalMajor());
    // The gaps follow the requested count, not the elements present: a count of 3 with one element
    // of 20 and a typical 20 gives a sum of 60 and, in measure(), two gaps.
    d.counted = m_requestedCount;
    // The minimum was summed over all elements and could exceed a major sum limited to fewer of
    // them.
    d.minMajor = std::min(d.minMajor, d.major);
}

void LinearLayout::setMeasuredSizes(Group& group, double major, double minor, double minMajor, double minMinor) const
{
    group.setMeasuredWidth(m_vertical ? minor : major);
    group.setMeasuredHeight(m_vertical ? major : minor);
    group.setMeasuredMinWidth(m_vertical ? minMinor : minMajor);
    group.setMeasuredMinHeight(m_vertical ? minMajor : minMinor);
}

void LinearLayout::measure()
{
    Group* group = target();
    if (!group)
        return;
    if (virtualActive()) {
        measureVirtual();
        return;
    }
    const double typical = m_variableMajor ? 0 : typicalMajor();
    Demand d = sumDemand(typical);
    makeRoomForRequestedCount(d, typical);
    // There is one gap fewer than elements; the max keeps an empty stack from getting a negative
    // one.
    const double gaps = m_gap * std::max(0, d.counted - 1);
    const double minGaps = m_gap * std::max(0, d.count - 1);
    const double padMajor = m_vertical ? m_paddingTop + m_paddingBottom : m_paddingLeft + m_paddingRight;
    const double padMinor = m_vertical ? m_paddingLeft + m_paddingRight : m_paddingTop + m_paddingBottom;
    // Also the upper limit of the minimum below, which includes the gaps of all elements. Five
    // elements of 20 with gaps of 5 and a count of 2 measure 45; their minimum would be 40 + 20 =
    // 60 and is held to 45.
    const double measuredMajor = std::ceil(d.major + gaps + padMajor);
    setMeasuredSizes(*group, measuredMajor, std::ceil(d.minor + padMinor),
                     std::ceil(std::min(d.minMajor + minGaps + padMajor, std::max(measuredMajor, 0.0))),
                     std::ceil(d.minMinor + padMinor));
}

// First half of the placing pass. It adds up the elements without a percentage and leaves one
// entry in m_entries for each element with one, in element order.
LinearLayout::Distribution LinearLayout::distributeMajor(double typical, double roomMajor)
{
    const Axis axis{m_vertical};
    // Entries left from the previous pass would pair sizes with the wrong elements.
    m_entries.clear();
    Distribution d;
    double fixedMajor = 0;
    int count = 0;
    for (int i = 0; i < elementCount(); ++i) {
        const ILayoutElement* e = elementAt(i);
        if (!inLayout(e))
            continue;
        ++count;
        if (const double p = axis.percent(*e, true); set(p))
            m_entries.push_back({p, axis.min(*e, true), axis.max(*e, true), 0});
        else
            fixedMajor += majorPreferred(*e, typical);
        d.widestMinor = std::max(d.widestMinor, axis.preferred(*e, false));
        d.maxBaseline = std::max(d.maxBaseline, e->baselinePosition());
    }
    const double gaps = m_gap * std::max(0, count - 1);
    // The last argument is what the other elements and the gaps leave. A room of 300 with one
    // fixed element of 100, two percent elements and gaps of 10 leaves 180; it is negative when
    // the fixed part alone overflows.
    PercentDistribution::distribute(m_entries, roomMajor, roomMajor - fixedMajor - gaps);
    d.totalMajor = fixedMajor + gaps;
    // Rounded one by one, as updateDisplayList() does, so that the alignment offset is based on
    // the sizes it will ask for.
    for (const auto& entry : m_entries)
        d.totalMajor += std::round(entry.size);
    return d;
}

double LinearLayout::majorOffset(double totalMajor, double roomMajor) const
{
    // A stack that fills or overflows the room starts at its beginning whatever the alignment, so
    // its first elements are not pushed out in front.
    if (totalMajor >= roomMajor)
        return 0;
    // The names of both axes are accepted for either direction. With 100 to spare, "center" gives
    // 50 and "right" gives 100; other values give 0.
    const QString& align = majorAlign();
    if (align == QStringLiteral("middle") || align == QStringLiteral("center"))
        return std::round((roomMajor - totalMajor) / 2);
    if (align == QStringLiteral("bottom") || align == QStringLiteral("right"))
        return roomMajor - totalMajor;
    return 0;
}

// A justified alignment overrides a percentage, and a percentage overrides the preferred size.
double LinearLayout::minorSize(const ILayoutElement& e, double roomMinor, double justifiedMinor) const
{
    const Axis axis{m_vertical};
    const QString& align = minorAlign();
    const double minMinor = axis.min(e, false);
    // std::clamp needs its lower limit not to exceed the upper one, so a maximum below the minimum
    // gives way to it.
    const double maxMinor = std::max(minMinor, axis.max(e, false));
    // The difference between the two alignments is already in justifiedMinor, which the caller
    // computes.
    if (align == QStringLiteral("justify") || align == QStringLiteral("contentJustify"))
        return std::clamp(justifiedMinor, minMinor, maxMinor);
    // Half of a room of 205 is 102.5 and rounds to 103. A percentage above 100 is held to the
    // room, but a larger minimum still wins.
    if (const double p = axis.percent(e, false); set(p))
        return std::clamp(std::min(roomMinor, std::round(roomMinor * p / 100)), minMinor, maxMinor);
    // The room is not applied here: an element that prefers more than the room sticks out.
    return axis.preferred(e, false);
}

// Uses the size the element really took. For "baseline" an element is lowered until its baseline
// meets the lowest one: with 18 as the lowest and 12 as its own it moves down by 6. A NaN
// maxBaseline switches that off, and the element stays at the start padding, as it does for the
// justified alignments.
double LinearLayout::minorPosition(const ILayoutElement& e, double actualMinor, const Frame& f,
                                   double maxBaseline) const
{
    const QString& align = minorAlign();
    double pos = f.minorStart;
    if (align == QStringLiteral("center") || align == QStringLiteral("middle"))
        pos += std::round((f.roomMinor - actualMinor) / 2);
    else if (align == QStringLiteral("right") || align == QStringLiteral("bottom"))
        pos += f.roomMinor - actualMinor;
    else if (align == QStringLiteral("baseline") && set(maxBaseline))
        pos += maxBaseline - e.baselinePosition();
    return pos;
}

void LinearLayout::setContentSize(Group& group, double contentMajor, double contentMinor) const
{
    // Rounded up so that a fractional far edge still lies within the content.
    group.setContentSize(std::ceil(m_vertical ? contentMinor : contentMajor),
                         std::ceil(m_vertical ? contentMajor : contentMinor));
}

void LinearLayout::updateDisplayList(double width, double height)
{
    Group* group = target();
    if (!group)
        return;
    if (virtualActive()) {
        updateDisplayListVirtual(width, height);
        return;
    }
    const Axis axis{m_vertical};
    const Frame f = frame(width, height);
    const double typical = m_variableMajor ? 0 : typicalMajor();

    // What the fixed elements take, and the share of the rest for the percent ones.
    const Distribution d = distributeMajor(typical, f.roomMajor);
    const bool contentJustify = minorAlign() == QStringLiteral("contentJustify");
    // With a room of 100 and a widest element of 140, "contentJustify" stretches to 140 and
    // "justify" to 100.
    const double justifiedMinor = contentJustify ? std::max(f.roomMinor, d.widestMinor) : f.roomMinor;

    // Size and place, one after the other along the stack.
    double pos = f.majorStart + majorOffset(d.totalMajor, f.roomMajor);
    double minorExtent = 0;
    // Advances with each percent element. The tests for layout and percentage must stay the same
    // as in distributeMajor(), or the entries go to the wrong elements.
    std::size_t entry = 0;
    int placed = 0;
    for (int i = 0; i < elementCount(); ++i) {
        ILayoutElement* e = elementAt(i);
        if (!inLayout(e))
            continue;
        const double majorSize =
            set(axis.percent(*e, true)) ? std::round(m_entries[entry++].size) : majorPreferred(*e, typical);
        axis.setSize(*e, majorSize, minorSize(*e, f.roomMinor, justifiedMinor));
        // Read back after sizing, so that the next position follows from what the element took,
        // not from what it was asked to take.
        const double actualMajor = axis.layoutSize(*e, true);
        const double actualMinor = axis.layoutSize(*e, false);
        const double minorPos = minorPosition(*e, actualMinor, f, d.maxBaseline);
        axis.setPos(*e, pos, minorPos);
        minorExtent = std::max(minorExtent, minorPos + actualMinor);
        pos += actualMajor + m_gap;
        ++placed;
    }
    // Each element added a gap behind itself, so the last one is taken off. Paddings of 10, sizes
    // of 20 and 30 and a gap of 5 bring pos to 70 and the content to 75.
    const double contentMajor = (placed > 0 ? pos - m_gap : pos) + f.majorEnd;
    // minorExtent is measured from zero and so already includes the start padding; an empty stack
    // comes to just the two paddings.
    setContentSize(*group, contentMajor, std::max(minorExtent + f.minorEnd, f.minorStart + f.minorEnd));
}

// --- The visible window along the stack

double LinearLayout::viewStart() const
{
    return m_vertical ? verticalScrollPosition() : horizontalScrollPosition();
}

double LinearLayout::viewSize() const
{
    const Group* group = target();
    if (!group)
        return 0;
    return m_vertical ? group->height() : group->width();
}

// The overlap with the window divided by the size: a window from 100 to 200 shows half of an
// element from 180 to 220. Outside the window the overlap is negative and is clamped to 0.
double LinearLayout::fractionOfElementInView(int index) const
{
    if (virtualActive()) {
        // m_virtualStarts has one entry more than there are elements, so index + 1 must exist too.
        // Before the first pass it is empty and the answer is 0.
        if (index < 0 || index + 1 >= static_cast<int>(m_virtualStarts.size()))
            return 0;
        const double start = m_virtualStarts[index];
        const double size = virtualSizeAt(index);
        const double viewTop = viewStart();
        const double viewBottom = viewTop + viewSize();
        // Nothing to divide by: an empty element counts as wholly in view when its start lies in
        // the window, the window's far edge excluded.
        if (size <= 0)
            return start >= viewTop && start < viewBottom ? 1 : 0;
        return std::clamp((std::min(start + size, viewBottom) - std::max(start, viewTop)) / size, 0.0, 1.0);
    }
    const ILayoutElement* e = elementAt(index);
    if (!inLayout(e))
        return 0;
    const Axis axis{m_vertical};
    const double start = axis.layoutPos(*e, true);
    const double size = axis.layoutSize(*e, true);
    const double viewTop = viewStart();
    const double viewBottom = viewTop + viewSize();
    const double visible = std::min(start + size, viewBottom) - std::max(start, viewTop);
    if (size <= 0)
        return start >= viewTop && start < viewBottom ? 1 : 0;
    return std::clamp(visible / size, 0.0, 1.0);
}

int LinearLayout::firstIndexInView() const
{
    if (virtualActive()) {
        const int count = static_cast<int>(m_virtualStarts.size()) - 1;
        // Begins at the element found by binary search instead of at 0. That element may end
        // before the window when the window starts in a gap, so the next ones are tried. With no
        // offsets yet the count is -1 and the loop does not run.
        for (int i = std::max(0, virtualIndexAt(viewStart())); i < count; ++i) {
            if (fractionOfElementInView(i) > 0)
                return i;
            // Ends the search at the window's far edge instead of walking the rest of a long list.
            if (m_virtualStarts[i] >= viewStart() + viewSize())
                break;
        }
        return -1;
    }
    for (int i = 0; i < elementCount(); ++i)
        if (fractionOfElementInView(i) > 0)
            return i;
    return -1;
}

int LinearLayout::lastIndexInView() const
{
    if (virtualActive()) {
        // Searches backwards from the window's far edge; an index of -1, given when there are no
        // offsets, skips the loop.
        for (int i = virtualIndexAt(viewStart() + viewSize()); i >= 0; --i) {
            if (fractionOfElementInView(i) > 0)
                return i;
            if (m_virtualStarts[i + 1] <= viewStart())
                break;
        }
        return -1;
    }
    for (int i = elementCount() - 1; i >= 0; --i)
        if (fractionOfElementInView(i) > 0)
            return i;
    return -1;
}

// --- Virtual layout

bool LinearLayout::virtualActive() const
{
    // The virtual passes use the target without a null test and rely on this check.
    return useVirtualLayout() && target();
}

// Tries the fixed size, the group's typical element, the first element available and finally a
// default. After the fixed size, NaN and zero are rejected: with a zero size and no gap, all
// elements not yet seen would share one offset and fall into view together.
double LinearLayout::typicalVirtualMajor(const QSizeF& typicalSize) const
{
    if (set(m_fixedMajor))
        return m_fixedMajor;
    if (const double t = m_vertical ? typicalSize.height() : typicalSize.width(); set(t) && t > 0)
        return t;
    if (const double t = typicalMajor(); t > 0)
        return t;
    // Nothing to go by: a size that keeps a pass from making every element.
    return m_vertical ? UIComponent::DEFAULT_MEASURED_MIN_HEIGHT : UIComponent::DEFAULT_MEASURED_MIN_WIDTH;
}

double LinearLayout::virtualSizeAt(int index) const
{
    // With fixed sizes the remembered ones are bypassed.
    if (!m_variableMajor || index < 0 || index >= static_cast<int>(m_virtualSizes.size()))
        return m_virtualTypical;
    const double size = m_virtualSizes[index];
    // NaN marks an element not laid out yet, while 0 is a remembered size, as for an element out
    // of layout.
    return set(size) ? size : m_virtualTypical;
}

// Computes the offset of each element plus one closing entry. A start padding of 10, a gap of 5
// and sizes of 20 and 30 give 10, 35 and 70, so the closing entry includes a trailing gap. When
// `from` is above zero, the entry at `from` must already be right, since the later ones build on
// it.
void LinearLayout::rebuildVirtualStarts(int from)
{
    const int count = static_cast<int>(m_virtualSizes.size());
    m_virtualStarts.resize(count + 1);
    if (from <= 0) {
        from = 0;
        m_virtualStarts[0] = m_vertical ? m_paddingTop : m_paddingLeft;
    }
    for (int i = from; i < count; ++i)
        m_virtualStarts[i + 1] = m_virtualStarts[i] + virtualSizeAt(i) + m_gap;
}

// Finds the last element that starts at or before the position, so a position in a gap gives the
// element ahead of it. With starts of 10 and 35, position 40 gives 1; position 5 would give -1 and
// is clamped to 0. The result is -1 only when there are no elements.
int LinearLayout::virtualIndexAt(double position) const
{
    const int count = static_cast<int>(m_virtualStarts.size()) - 1;
    if (count <= 0)
        return -1;
    // The closing entry is no element and stays out of the search.
    const auto end = m_virtualStarts.begin() + count;
    const int index =
        static_cast<int>(std::upper_bound(m_virtualStarts.begin(), end, position) - m_virtualStarts.begin()) - 1;
    return std::clamp(index, 0, count - 1);
}

// Estimates the group's size from remembered and typical sizes instead of summing the demands of
// all elements.
void LinearLayout::measureVirtual()
{
    Group* group = target();
    const int count = group->numElements();
    const QSizeF typicalSize = group->typicalElementSize();
    m_virtualTypical = typicalVirtualMajor(typicalSize);
    // Sizes already learned are kept; added slots are NaN until their elements are laid out.
    m_virtualSizes.resize(count, NaN);
    rebuildVirtualStarts(0);

    double typicalMinor = m_vertical ? typicalSize.width() : typicalSize.height();
    // Without a typical element, the first available one in layout sets the extent across the
    // stack, or 0 if there is none.
    if (!set(typicalMinor)) {
        typicalMinor = 0;
        for (int i = 0; i < elementCount(); ++i)
            if (const ILayoutElement* e = elementAt(i); inLayout(e)) {
                typicalMinor = Axis{m_vertical}.preferred(*e, false);
                break;
            }
    }
    // A requested count of 5 with a typical 20 and gaps of 5 gives 120. Otherwise the closing
    // entry loses its trailing gap and the start padding: 70 - 5 - 10 = 55 for sizes of 20 and 30.
    double major;
    if (m_requestedCount >= 0)
        major = m_requestedCount * m_virtualTypical + m_gap * std::max(0, m_requestedCount - 1);
    else
        major = count > 0 ? m_virtualStarts[count] - m_gap - m_virtualStarts[0] : 0;
    const double padMajor = m_vertical ? m_paddingTop + m_paddingBottom : m_paddingLeft + m_paddingRight;
    const double padMinor = m_vertical ? m_paddingLeft + m_paddingRight : m_paddingTop + m_paddingBottom;
    const double measuredMajor = std::ceil(major + padMajor);
    const double measuredMinor = std::ceil(typicalMinor + padMinor);
    // A virtual list can be given any height: it shows what fits.
    setMeasuredSizes(*group, measuredMajor, measuredMinor, std::ceil(padMajor), measuredMinor);
}

// Lays out the elements from the window's start to its end and corrects the offsets as real sizes
// replace estimates. Elements ahead of the window keep the offsets computed from remembered or
// typical sizes.
void LinearLayout::updateDisplayListVirtual(double width, double height)
{
    Group* group = target();
    const Axis axis{m_vertical};
    const Frame f = frame(width, height);
    const bool contentJustify = minorAlign() == QStringLiteral("contentJustify");

    const int count = group->numElements();
    const QSizeF typicalSize = group->typicalElementSize();
    // Prepared again here, so that this pass does not depend on a measuring pass having run before
    // it.
    m_virtualTypical = typicalVirtualMajor(typicalSize);
    m_virtualSizes.resize(count, NaN);
    rebuildVirtualStarts(0);
    const double typicalMinor = m_vertical ? typicalSize.width() : typicalSize.height();
    const double justifiedMinor =
        contentJustify && set(typicalMinor) ? std::max(f.roomMinor, typicalMinor) : f.roomMinor;

    const double viewTop = viewStart();
    // Uses the size given to this pass, not the group's current one as viewSize() does.
    const double viewBottom = viewTop + (m_vertical ? height : width);
    group->startVirtualLayout();
    double minorExtent = 0;
    int i = count > 0 ? virtualIndexAt(viewTop) : 0;
    // The offset tested is the one corrected in the previous round, so the number of elements
    // fetched follows their real sizes. In a window of 100 without gaps, elements estimated at 20
    // that turn out to be 40 stop the loop after three instead of five.
    for (; i < count && m_virtualStarts[i] < viewBottom; ++i) {
        const IVisualElementPtr element = group->getVirtualElementAt(i);
        ILayoutElement* e = element.get();
        double actualMajor = 0;
        if (inLayout(e)) {
            // Percentages along the stack play no part here; across it minorSize() still applies
            // them.
            const double majorSize = m_variableMajor ? axis.preferred(*e, true) : m_virtualTypical;
            axis.setSize(*e, majorSize, minorSize(*e, f.roomMinor, justifiedMinor));
            actualMajor = axis.layoutSize(*e, true);
            const double actualMinor = axis.layoutSize(*e, false);
            // Renderers made on demand are not aligned by their baselines.
            const double minorPos = minorPosition(*e, actualMinor, f, NaN);
            axis.setPos(*e, m_virtualStarts[i], minorPos);
            minorExtent = std::max(minorExtent, minorPos + actualMinor);
        }
        // Remembered for later passes. An element out of layout is stored as 0 but is still
        // followed by a gap.
        m_virtualSizes[i] = actualMajor;
        m_virtualStarts[i + 1] = m_virtualStarts[i] + actualMajor + m_gap;
    }
    // The elements below follow the sizes now known.
    rebuildVirtualStarts(i);
    group->endVirtualLayout();

    const double contentMajor = (count > 0 ? m_virtualStarts[count] - m_gap : m_virtualStarts[0]) + f.majorEnd;
    // Only the elements in view were sized, so the extent across can change while scrolling; the
    // typical size serves as its lower limit.
    const double contentMinor =
        std::max(minorExtent, f.minorStart + (set(typicalMinor) ? typicalMinor : 0)) + f.minorEnd;
    setContentSize(*group, contentMajor, contentMinor);
}

// Keeps the remembered sizes lined up with the element indexes by opening an unknown slot; an
// index equal to the size appends. The offsets stay as they were until the next pass rebuilds
// them.
void LinearLayout::elementAdded(int index)
{
    if (useVirtualLayout() && index >= 0 && index <= static_cast<int>(m_virtualSizes.size()))
        m_virtualSizes.insert(m_virtualSizes.begin() + index, NaN);
}

// Without this, each element behind the removed one would take over its neighbour's size.
void LinearLayout::elementRemoved(int index)
{
    if (useVirtualLayout() && index >= 0 && index < static_cast<int>(m_virtualSizes.size()))
        m_virtualSizes.erase(m_virtualSizes.begin() + index);
}

// Until the next pass fills the arrays again, the virtual index queries answer -1 and
// virtualScrollDelta() answers 0.
void LinearLayout::clearVirtualLayoutCache()
{
    m_virtualSizes.clear();
    m_virtualStarts.clear();
}

// Works from the computed offsets, so it also serves elements that have not been made, though
// their place is then an estimate. A window from 100 to 200 and an element from 250 to 280 give
// 80. An element longer than the window is aligned by its start.
double LinearLayout::virtualScrollDelta(int index) const
{
    if (index < 0 || index + 1 >= static_cast<int>(m_virtualStarts.size()))
        return 0;
    const double start = m_virtualStarts[index];
    const double end = start + virtualSizeAt(index);
    const double viewTop = viewStart();
    const double viewBottom = viewTop + viewSize();
    if (start < viewTop)
        return start - viewTop;
    if (end > viewBottom)
        return std::min(end - viewBottom, start - viewTop);
    return 0;
}

// Offsets exist only along the stack; across it the base class reads the element's own bounds.
double LinearLayout::getHorizontalScrollPositionDelta(int index) const
{
    return virtualActive() && !m_vertical ? virtualScrollDelta(index)
                                          : LayoutBase::getHorizontalScrollPositionDelta(index);
}

double LinearLayout::getVerticalScrollPositionDelta(int index) const
{
    return virtualActive() && m_vertical ? virtualScrollDelta(index)
                                         : LayoutBase::getVerticalScrollPositionDelta(index);
}

} // namespace tk

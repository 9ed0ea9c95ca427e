/*
 * Draws a list as a wheel around a fixed middle band and keeps the selected index valid as the
 * list changes. Edits to the list arrive in collectionChanged, which shifts the index and then has
 * keepSelection clamp it. Clicks arrive in clickHandler, which turns the distance from the middle
 * into a number of rows and moves the selection through setSelectedIndex. Painting places each row
 * relative to that index.
 */
#include "tk/controls/SpinnerList.h"

#include "rt/collections/CollectionEvent.h"
#include "rt/collections/CollectionEventKind.h"
#include "rt/core/Class.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/Canvas.h"
#include "tk/text/Fonts.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace tk {

RT_DEFINE_CLASS(SpinnerList, "tk.controls::SpinnerList", b)
{
    b.base<UIComponent>()
        .property("dataProvider", &SpinnerList::dataProvider, &SpinnerList::setDataProvider)
        .property("labelField", &SpinnerList::labelField, &SpinnerList::setLabelField)
        .property("selectedIndex", &SpinnerList::selectedIndex, &SpinnerList::setSelectedIndex)
        .property("selectedItem", &SpinnerList::selectedItem);
}

namespace {
constexpr int MEASURED_ROWS = 5;
constexpr double PADDING = 16;
} // namespace

SpinnerList::SpinnerList()
{
    addEventListener(MouseEvent::CLICK, rt::Listener(this, &SpinnerList::clickHandler));
}

SpinnerList::~SpinnerList()
{
    // The list is shared and may outlive the wheel, so the listener must come off here.
    if (m_dataProvider)
        m_dataProvider->removeEventListener(rt::CollectionEvent::COLLECTION_CHANGE,
                                            rt::Listener(this, &SpinnerList::collectionChanged));
}

void SpinnerList::setDataProvider(const rt::IListPtr& list)
{
    if (list == m_dataProvider)
        return;
    const rt::Listener listener(this, &SpinnerList::collectionChanged);
    if (m_dataProvider)
        m_dataProvider->removeEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
    m_dataProvider = list;
    if (m_dataProvider)
        m_dataProvider->addEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
    // A new list starts at its first entry; the index held in the old list is not carried over.
    m_selectedIndex = length() > 0 ? 0 : -1;
    invalidateSize();
    invalidatePaint();
}

void SpinnerList::setLabelField(const QString& field)
{
    if (assign(m_labelField, field)) {
        invalidateSize();
        invalidatePaint();
    }
}

void SpinnerList::setSelectedIndex(int index)
{
    const int n = length();
    // The empty list is handled apart because std::clamp needs its upper bound not to lie below
    // the lower one, and n - 1 would be -1. With 5 entries, 9 becomes 4 and -3 becomes 0.
    const int kept = n == 0 ? -1 : std::clamp(index, 0, n - 1);
    if (assign(m_selectedIndex, kept))
        invalidatePaint();
}

rt::Value SpinnerList::selectedItem() const
{
    // A missing list counts as length 0, so this check also guards the pointer.
    return m_selectedIndex >= 0 && m_selectedIndex < length() ? m_dataProvider->getItemAt(m_selectedIndex)
                                                              : rt::Value::null();
}

QString SpinnerList::itemToLabel(const rt::Value& item) const
{
    if (item.isNullish())
        return {};
    if (item.isObject() && !m_labelField.isEmpty() && item.has(m_labelField))
        return item.get(m_labelField).toString();
    return item.toString();
}

void SpinnerList::keepSelection()
{
    const int n = length();
    m_selectedIndex = n == 0 ? -1 : std::clamp(m_selectedIndex, 0, n - 1);
}

void SpinnerList::collectionChanged(const rt::EventPtr& event)
{
    const auto* change = dynamic_cast<const rt::CollectionEvent*>(event.get());
    if (change && m_selectedIndex >= 0) {
        const int at = change->location;
        const int count = static_cast<int>(change->items.size());
        // Entries added at or before the selected one push it down: with 3 selected, two added at
        // 1 give 5. Entries removed before it pull it up, but no further than the gap: with 3
        // selected, three removed at 1 give max(1, 0) = 1, the entry that closed the gap. Removal
        // starting at the selected entry leaves the index alone, so the next entry takes its
        // place.
        if (change->kind == rt::CollectionEventKind::ADD && at >= 0 && at <= m_selectedIndex)
            m_selectedIndex += count;
        else if (change->kind == rt::CollectionEventKind::REMOVE && at >= 0 && at < m_selectedIndex)
            m_selectedIndex = std::max(at, m_selectedIndex - count);
        else if (change->kind == rt::CollectionEventKind::RESET)
            m_selectedIndex = 0;
    } else if (m_selectedIndex < 0) {
        // The list was empty until now, so the first entry is chosen; keepSelection turns this
        // back to -1 if there is still none.
        m_selectedIndex = 0;
    }
    keepSelection();
    invalidateSize();
    invalidatePaint();
}

void SpinnerList::clickHandler(const std::shared_ptr<MouseEvent>& event)
{
    if (length() == 0 || !enabled())
        return;
    // Rounds to whole rows from the middle: at height 200, a click at 170 gives 70 / 40 = 1.75, so
    // 2 rows down. Within half a row of the middle the offset is 0.
    const int offset = static_cast<int>(std::lround((event->localY - height() / 2) / ROW_HEIGHT));
    const int old = m_selectedIndex;
    setSelectedIndex(m_selectedIndex + offset);
    // Compared after clamping, so a click past the last entry raises nothing if the selection was
    // already there.
    if (m_selectedIndex != old)
        dispatchEvent(rt::makeEvent<IndexChangeEvent>(IndexChangeEvent::CHANGE, false, false, old, m_selectedIndex));
}

QFont SpinnerList::font() const
{
    const rt::Value family = getStyle(QStringLiteral("fontFamily"));
    return Fonts::font(family.isString() ? family.stringValue() : QString(), FONT_SIZE);
}

void SpinnerList::measure()
{
    const QFontMetricsF metrics(font());
    double widest = 0;
    // Every label is measured, not just the visible ones, so the width stays the same as the wheel
    // turns.
    for (int i = 0, n = length(); i < n; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(itemToLabel(m_dataProvider->getItemAt(i))));
    setMeasuredWidth(std::ceil(widest) + 2 * PADDING);
    setMeasuredHeight(MEASURED_ROWS * ROW_HEIGHT);
}

void SpinnerList::paintContent(Canvas& canvas)
{
    UIComponent::paintContent(canvas);
    const double w = width();
    const double h = height();
    const double bandTop = std::round((h - ROW_HEIGHT) / 2);
    const StrokeStyle band = StrokeStyle::solid(1, BAND_COLOR);
    canvas.drawLine(QPointF(0, bandTop), QPointF(w, bandTop), band);
    canvas.drawLine(QPointF(0, bandTop + ROW_HEIGHT), QPointF(w, bandTop + ROW_HEIGHT), band);
    if (m_selectedIndex < 0)
        return;
    const QFont f = font();
    const QFontMetricsF metrics(f);
    // Rows needed on each side of the band to reach the edge. At height 210 the band starts at 85,
    // and 85 / 40 rounds up to 3; the outermost rows are then cut by the clip.
    const int reach = static_cast<int>(std::ceil(bandTop / ROW_HEIGHT));
    canvas.save();
    canvas.clipRect(QRectF(0, 0, w, h));
    for (int offset = -reach; offset <= reach; ++offset) {
        const int index = m_selectedIndex + offset;
        // The wheel does not wrap: places before the first entry and after the last stay blank.
        if (index < 0 || index >= length())
            continue;
        const QString label = itemToLabel(m_dataProvider->getItemAt(index));
        QStaticText text(label);
        text.prepare(QTransform(), f);
        const double x = std::round((w - metrics.horizontalAdvance(label)) / 2);
        const double y = bandTop + offset * ROW_HEIGHT + std::round((ROW_HEIGHT - metrics.height()) / 2);
        canvas.drawText(QPointF(x, y), text, f, rgbColor(offset == 0 ? SELECTED_COLOR : OTHER_COLOR));
    }
    canvas.restore();
}

} // namespace tk

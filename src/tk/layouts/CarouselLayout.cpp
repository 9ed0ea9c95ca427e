/*
 * Lays out elements around a fractional position, which is a resting index or a point between two
 * during an animated move. Choosing an index raises the change event, then starts or redirects one
 * reused effect whose steps only store the position and invalidate the target. The layout pass
 * that follows turns the position into scale, alpha, place and depth, and raises the commit event
 * once no move is playing. A commit therefore needs a layout pass, not just the end of a move.
 */
#include "tk/layouts/CarouselLayout.h"

#include "rt/core/Class.h"
#include "rt/core/WeakRef.h"
#include "tk/containers/Group.h"
#include "tk/core/ILayoutElement.h"
#include "tk/core/IVisualElement.h"
#include "tk/display/DisplayObject.h"
#include "tk/effects/Effect.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/lists/DataGroup.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tk {

namespace {

// The carousel's move from one position to another: the layout's own, so it
// animates a number rather than a display object.
class CarouselMove : public Effect {
public:
    std::function<void(double)> step;
    std::function<void()> ended;

protected:
    void applyFraction(double fraction) override
    {
        if (step)
            step(fraction);
    }
    void finishPlay() override
    {
        if (ended)
            ended();
    }
};

// An unset (NaN) size counts as 0, so that it cannot spread into the computed positions.
double orZero(double size)
{
    return std::isnan(size) ? 0 : size;
}

} // namespace

RT_DEFINE_CLASS(CarouselLayout, "tk.layouts::CarouselLayout", b)
{
    b.base<LayoutBase>()
        .property("selectedIndex", &CarouselLayout::selectedIndex, &CarouselLayout::setSelectedIndex)
        .property("selectedElement", &CarouselLayout::selectedElement)
        .property("duration", &CarouselLayout::duration, &CarouselLayout::setDuration)
        .property("position", &CarouselLayout::position)
        .property("moving", &CarouselLayout::moving);
}

CarouselLayout::CarouselLayout() = default;

CarouselLayout::~CarouselLayout()
{
    // The callbacks are cleared before stop(), so that nothing it triggers reaches a layout that
    // is being destroyed.
    if (const auto move = std::static_pointer_cast<CarouselMove>(m_move)) {
        move->step = nullptr;
        move->ended = nullptr;
        move->stop();
    }
}

bool CarouselLayout::moving() const
{
    return m_move && m_move->isPlaying();
}

std::shared_ptr<IVisualElement> CarouselLayout::selectedElement() const
{
    if (!target() || m_selectedIndex < 0 || m_selectedIndex >= target()->numElements())
        return nullptr;
    return target()->getElementAt(m_selectedIndex);
}

void CarouselLayout::setSelectedIndex(int index)
{
    index = std::max(index, -1);
    // Without a target there is no count to check against, so any index is taken;
    // selectedElement() checks the range again.
    if (index == m_selectedIndex || (target() && index >= target()->numElements()))
        return;
    const int old = m_selectedIndex;
    // Stored before the event, so that listeners read the new index and a nested choice shows up
    // in the comparison below.
    m_selectedIndex = index;
    if (hasEventListener(CHANGE))
        dispatchEvent(rt::makeEvent<IndexChangeEvent>(CHANGE, false, false, old, index));
    if (m_selectedIndex != index)
        return; // a listener chose again
    // Deselecting drops a pending commit but keeps the last committed index: going from a
    // committed 2 to -1 and then to 4 commits with old index 2.
    m_commitPending = index >= 0;
    if (old < 0 || index < 0 || m_duration <= 0 || !target()) {
        if (m_move)
            m_move->stop();
        moveTo(index);
        return;
    }
    if (!m_move) {
        auto move = rt::make<CarouselMove>();
        // Held weakly: the layout owns the move, so a strong reference here would keep both alive
        // for good.
        const rt::WeakRef<CarouselLayout> self(this);
        move->ended = [self] {
            if (const auto layout = self.lock())
                layout->moveEnded();
        };
        m_move = move;
    }
    const auto move = std::static_pointer_cast<CarouselMove>(m_move);
    // A move under way is taken over from where it stands.
    auto ended = std::move(move->ended);
    // The end callback is set aside while stop() runs. Were it called, moveEnded() would jump to
    // the new index before the start position is read below, and nothing would be left to animate.
    move->stop();
    move->ended = std::move(ended);
    const double from = m_position;
    const double to = index;
    const rt::WeakRef<CarouselLayout> self(this);
    // From 1.5 to 3, a fraction of 0.5 gives position 2.25.
    move->step = [self, from, to](double fraction) {
        if (const auto layout = self.lock())
            layout->moveTo(from + (to - from) * fraction);
    };
    move->setDuration(m_duration);
    move->play();
}

void CarouselLayout::moveTo(double position)
{
    m_position = position;
    invalidateTargetSizeAndDisplayList();
}

void CarouselLayout::moveEnded()
{
    moveTo(m_selectedIndex);
}

void CarouselLayout::measure()
{
    Group* group = target();
    if (!group)
        return;
    double width = 0;
    double height = 0;
    const int count = elementCount();
    for (int i = 0; i < count; ++i) {
        const ILayoutElement* e = elementAt(i);
        if (!inLayout(e))
            continue;
        // With a widest element of 100, a neighbour's centre lies 60 out and its scaled half is
        // 37.5, so each side reaches 97.5 and the measured width is 195.
        width = std::max(width, orZero(e->getPreferredBoundsWidth(false)));
        height = std::max(height, orZero(e->getPreferredBoundsHeight(false)));
    }
    // The front element and, on each side, what a neighbour reaches beyond it.
    group->setMeasuredWidth(std::ceil(width * (2 * NEIGHBOUR_OFFSET + NEIGHBOUR_SCALE)));
    group->setMeasuredHeight(std::ceil(height));
    group->setMeasuredMinWidth(0);
    group->setMeasuredMinHeight(0);
}

void CarouselLayout::updateDisplayList(double width, double height)
{
    Group* group = target();
    if (!group)
        return;
    // (distance from the front, index) of every element that shows.
    std::vector<std::pair<double, int>> shown;
    const int count = elementCount();
    for (int i = 0; i < count; ++i) {
        ILayoutElement* e = elementAt(i);
        auto* object = dynamic_cast<DisplayObject*>(e);
        if (!inLayout(e) || !object)
            continue;
        const double w = orZero(e->getPreferredBoundsWidth(false));
        const double h = orZero(e->getPreferredBoundsHeight(false));
        e->setLayoutBoundsSize(w, h, false);
        const double offset = i - m_position;
        const double distance = std::abs(offset);
        // At position 1.5, elements 1 and 2 are 0.5 away and get scale 0.875 and full alpha;
        // elements 0 and 3 are 1.5 away and get scale 0.75 and alpha 0.5.
        const bool visible = m_position >= 0 && distance < 2;
        // Between one and two places out an element fades as it comes or goes.
        const double scale = 1 - (1 - NEIGHBOUR_SCALE) * std::min(distance, 1.0);
        // Hidden elements go back to scale and alpha 1, so they keep no trace of the carousel.
        object->setScaleX(visible ? scale : 1);
        object->setScaleY(visible ? scale : 1);
        object->setAlpha(visible ? std::clamp(2 - distance, 0.0, 1.0) : 1);
        object->setVisible(visible);
        const double s = visible ? scale : 1;
        const double centreX = width / 2 + (visible ? std::clamp(offset, -1.0, 1.0) * NEIGHBOUR_OFFSET * w : 0);
        e->setLayoutBoundsPosition(centreX - s * w / 2, height / 2 - s * h / 2, true);
        if (visible)
            shown.emplace_back(distance, i);
    }
    arrangeDepth(shown);
    group->setContentSize(width, height);

    // The flag and the committed index are updated before the event, so that a listener choosing
    // another index can set a new pending commit without it being overwritten.
    if (m_commitPending && !moving()) {
        m_commitPending = false;
        const int old = m_committedIndex;
        m_committedIndex = m_selectedIndex;
        if (hasEventListener(COMMIT))
            dispatchEvent(rt::makeEvent<IndexChangeEvent>(COMMIT, false, false, old, m_selectedIndex));
    }
}

// The nearest element last among the children, so that it is painted (and
// hit) over the others; the order of hidden elements does not matter. Only a
// data group finds its elements by item index whatever their display order;
// a plain group's elements are its children in order, which stay put.
void CarouselLayout::arrangeDepth(const std::vector<std::pair<double, int>>& shown)
{
    Group* group = dynamic_cast<DataGroup*>(target());
    if (!group)
        return;
    std::vector<std::pair<double, int>> order = shown;
    // Farthest first; at position 1 the elements 0, 1 and 2 are ordered 0, 2, 1.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<DisplayObjectPtr> objects;
    for (const auto& [distance, index] : order)
        if (auto object = std::dynamic_pointer_cast<DisplayObject>(group->getElementAt(index)))
            objects.push_back(std::move(object));
    const int children = group->numChildren();
    // The shown objects belong in the last child slots; if they already stand there in order, no
    // child is moved.
    const int first = children - static_cast<int>(objects.size());
    bool inOrder = first >= 0;
    for (std::size_t k = 0; inOrder && k < objects.size(); ++k)
        inOrder = group->getChildIndex(objects[k]) == first + static_cast<int>(k);
    if (inOrder)
        return;
    // Each object moved to the end pushes the earlier ones down, which leaves them in sorted
    // order.
    for (const DisplayObjectPtr& object : objects)
        if (group->getChildIndex(object) >= 0)
            group->setChildIndex(object, children - 1);
}

} // namespace tk

#pragma once

#include "tk/layouts/LayoutBase.h"

#include <memory>

namespace tk {

class Effect;
class IVisualElement;

// A carousel of the target's elements: the selected one centred in front at
// its preferred size, its two neighbours behind it at NEIGHBOUR_SCALE of
// that size and NEIGHBOUR_OFFSET of its width to each side, every other
// element hidden (and all of them while nothing is selected). In a data
// group (a list's rows) the front element is painted last, so it covers what
// its neighbours reach under it.
//
// `selectedIndex` (-1: none) is the carousel's own; an index past the last
// element is refused. A new index raises "change" (IndexChangeEvent), then
// moves the carousel there on the loop's frame clock over `duration` ms
// (an effect); at the first layout pass after the move has ended it raises
// "commit" (IndexChangeEvent from the last committed index). Leaving or
// entering "no selection" jumps without a move. A tap on an element moves
// nothing: the carousel follows only its index.
//
// Lifetime: the target group owns the layout; the layout owns its move and
// sees the group through LayoutBase's pointer.
class CarouselLayout : public LayoutBase {
    RT_OBJECT
public:
    static inline const QString CHANGE = QStringLiteral("change");
    static inline const QString COMMIT = QStringLiteral("commit");
    static constexpr double NEIGHBOUR_SCALE = 0.75;
    static constexpr double NEIGHBOUR_OFFSET = 0.6;
    static constexpr double DEFAULT_DURATION = 250;

    CarouselLayout();
    ~CarouselLayout() override;

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);
    // The element at the selected index, or null.
    std::shared_ptr<IVisualElement> selectedElement() const;
    double duration() const { return m_duration; }
    void setDuration(double ms) { m_duration = ms < 0 ? 0 : ms; }
    // Where the carousel stands: the selected index once a move has ended,
    // a fraction between two indexes during one (-1 with no selection).
    double position() const { return m_position; }
    bool moving() const;

    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    void moveTo(double position);
    void moveEnded();
    void arrangeDepth(const std::vector<std::pair<double, int>>& shown);

    int m_selectedIndex = -1;
    int m_committedIndex = -1;
    bool m_commitPending = false;
    double m_position = -1;
    double m_duration = DEFAULT_DURATION;
    std::shared_ptr<Effect> m_move;
};

using CarouselLayoutPtr = std::shared_ptr<CarouselLayout>;

} // namespace tk

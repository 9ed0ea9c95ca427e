#pragma once

#include "rt/loop/Loop.h"
#include "tk/lists/ItemRenderer.h"

namespace tk {
class Parallel;
class Resize;
class Rotate3D;
} // namespace tk

namespace qiv::vesk::core::view {

// The base of the content columns' rows: rows lie tilted back about their
// horizontal axis by `rotatedAngle`, except the last row, the first row
// while the list is at its top (or pulled below it), and otherwise the
// first wholly visible row under a partly hidden one, which lie flat.
//
// From creation complete on, every frame compares the row's wanted angle
// with `currentAngle` against its owner list's vertical layout
// (verticalScrollPosition, fractionOfElementInView) and plays the tilt or
// the return when they differ and no animation runs; a change asked for
// during an animation waits for its end. A tilt turns `rotatedTarget` (the
// row itself when none is set at creation complete) and shrinks the row to
// `rotatedReduceHeight`, the return turns it back and grows the row to
// `itemHeight`; each takes ANIMATION_DURATION.
//
// The owner's "verticalScrollPositionChanged" events update
// `firstIndexInView` and `lastIndexInView` for subclasses.
//
// Lifetime: the row owns its effects (they hold their targets weakly); its
// frame listener goes away with the row.
class RotatedItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static constexpr double ANIMATION_DURATION = 250;
    static inline const QString LINK_BUTTON = QStringLiteral("linkButton");
    static inline const QString ITEM_CLICK = QStringLiteral("itemClick");

    RotatedItemRenderer();
    ~RotatedItemRenderer() override;

    const tk::DisplayObjectPtr& rotatedTarget() const { return m_rotatedTarget; }
    void setRotatedTarget(const tk::DisplayObjectPtr& target) { m_rotatedTarget = target; }
    double rotatedAngle() const { return m_rotatedAngle; }
    void setRotatedAngle(double angle) { m_rotatedAngle = angle; }
    double currentAngle() const { return m_currentAngle; }
    bool playing() const { return m_playing; }
    bool created() const { return m_created; }
    double itemHeight() const { return m_itemHeight; }
    void setItemHeight(double height);
    int rotatedReduceHeight() const { return m_rotatedReduceHeight; }
    void setRotatedReduceHeight(int height) { m_rotatedReduceHeight = height; }
    int firstIndexInView() const { return m_firstIndexInView; }
    int lastIndexInView() const { return m_lastIndexInView; }

    const std::shared_ptr<tk::Parallel>& rotateToEffect() const { return m_rotateToEffect; }
    const std::shared_ptr<tk::Parallel>& rotateBackEffect() const { return m_rotateBackEffect; }
    const std::shared_ptr<tk::Rotate3D>& rotateEffect1() const { return m_rotateEffect1; }
    const std::shared_ptr<tk::Rotate3D>& rotateEffect2() const { return m_rotateEffect2; }

    // The per-frame check (public for the benchmark and tests).
    void checkAngle();

protected:
    void play(double from, double to);
    // Whether the click landed on a control with the id "linkButton" (or inside one), which the row leaves to it.
    bool clickedLinkButton(const rt::EventPtr& click) const;
    // Raises "itemClick" with the item on the owning list.
    void raiseItemClick(const rt::Value& item);

private:
    void creationCompleteHandler(const rt::EventPtr& event);
    void scrollPositionChangedHandler(const rt::EventPtr& event);
    void effectStartHandler(const rt::EventPtr& event);
    void effectEndHandler(const rt::EventPtr& event);
    // The angle the row's position asks for; NaN when the row has no list to ask.
    double wantedAngle() const;

    tk::DisplayObjectPtr m_rotatedTarget;
    double m_rotatedAngle = 55;
    double m_currentAngle = 0;
    bool m_playing = false;
    bool m_created = false;
    double m_itemHeight = 125;
    int m_rotatedReduceHeight = 100;
    int m_firstIndexInView = -1;
    int m_lastIndexInView = -1;
    std::shared_ptr<tk::Rotate3D> m_rotateEffect1;
    std::shared_ptr<tk::Resize> m_resize1;
    std::shared_ptr<tk::Parallel> m_rotateToEffect;
    std::shared_ptr<tk::Rotate3D> m_rotateEffect2;
    std::shared_ptr<tk::Resize> m_resize2;
    std::shared_ptr<tk::Parallel> m_rotateBackEffect;
    rt::Loop::Handle m_frame = 0;
};

} // namespace qiv::vesk::core::view

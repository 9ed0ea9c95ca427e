/*
 * Keeps one list row either lying flat or tilted back, and animates it between the two. Once the
 * row is created, a frame listener calls checkAngle(), which sets the angle wanted by
 * wantedAngle() against m_currentAngle and has play() start the tilt or the return. The effects
 * report back through their start and end events, which maintain m_playing and m_currentAngle.
 * Those two fields are the state that decides whether the next frame may start anything.
 */
#include "qiv/vesk/core/view/RotatedItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "rt/core/Class.h"
#include "rt/events/EventDispatcher.h"
#include "tk/effects/Parallel.h"
#include "tk/effects/Resize.h"
#include "tk/effects/Rotate3D.h"
#include "tk/events/EffectEvent.h"
#include "tk/layouts/LinearLayout.h"
#include "tk/lists/List.h"

#include <cmath>

namespace qiv::vesk::core::view {

RT_DEFINE_CLASS(RotatedItemRenderer, "qiv.vesk.core.view::RotatedItemRenderer", b)
{
    b.base<tk::ItemRenderer>()
        .property("rotatedTarget", &RotatedItemRenderer::rotatedTarget, &RotatedItemRenderer::setRotatedTarget)
        .property("rotatedAngle", &RotatedItemRenderer::rotatedAngle, &RotatedItemRenderer::setRotatedAngle)
        .property("currentAngle", &RotatedItemRenderer::currentAngle)
        .property("playing", &RotatedItemRenderer::playing)
        .property("created", &RotatedItemRenderer::created)
        .property("itemHeight", &RotatedItemRenderer::itemHeight, &RotatedItemRenderer::setItemHeight)
        .property("rotatedReduceHeight", &RotatedItemRenderer::rotatedReduceHeight,
                  &RotatedItemRenderer::setRotatedReduceHeight)
        .property("firstIndexInView", &RotatedItemRenderer::firstIndexInView)
        .property("lastIndexInView", &RotatedItemRenderer::lastIndexInView)
        .property("rotateToEffect", &RotatedItemRenderer::rotateToEffect)
        .property("rotateBackEffect", &RotatedItemRenderer::rotateBackEffect);
}

namespace {

// A turn about the X axis and a resize of the row, played together.
std::shared_ptr<tk::Parallel> composite(const std::shared_ptr<tk::Rotate3D>& rotate,
                                        const std::shared_ptr<tk::Resize>& resize)
{
    for (tk::Effect* effect : {static_cast<tk::Effect*>(rotate.get()), static_cast<tk::Effect*>(resize.get())})
        effect->setDuration(RotatedItemRenderer::ANIMATION_DURATION);
    // Turns the target about its own centre rather than about its origin, so the row tilts in
    // place.
    rotate->setAutoCenterTransform(true);
    return rt::make<tk::Parallel>(std::vector<tk::EffectPtr>{rotate, resize});
}

} // namespace

// Members are built in the order the class declares them, whatever the order written here. Each
// rotate and resize must therefore stay declared before the Parallel that composite() builds from
// them, or composite() would receive pointers not yet constructed.
RotatedItemRenderer::RotatedItemRenderer()
    : m_rotateEffect1(rt::make<tk::Rotate3D>()),
      m_resize1(rt::make<tk::Resize>()),
      m_rotateToEffect(composite(m_rotateEffect1, m_resize1)),
      m_rotateEffect2(rt::make<tk::Rotate3D>()),
      m_resize2(rt::make<tk::Resize>()),
      m_rotateBackEffect(composite(m_rotateEffect2, m_resize2))
{
    setPercentWidth(100);
    setHeight(m_itemHeight);
    setAutoDrawBackground(false);
    // Both effects share the same two handlers, so effectEndHandler() has to look at the event to
    // learn which of them ended.
    for (const auto& effect : {m_rotateToEffect, m_rotateBackEffect}) {
        effect->addEventListener(tk::EffectEvent::EFFECT_START,
                                 rt::Listener(this, &RotatedItemRenderer::effectStartHandler));
        effect->addEventListener(tk::EffectEvent::EFFECT_END,
                                 rt::Listener(this, &RotatedItemRenderer::effectEndHandler));
    }
    addEventListener(QStringLiteral("creationComplete"),
                     rt::Listener(this, &RotatedItemRenderer::creationCompleteHandler));
}

RotatedItemRenderer::~RotatedItemRenderer()
{
    // The handle is 0 until creation complete, so a row destroyed before that has nothing to
    // remove.
    if (m_frame)
        rt::Loop::removeFrameListener(m_frame);
}

// Resizes the row at once only while it lies flat and still. A tilted row keeps its reduced
// height, and play() reads the new value when it next returns the row.
void RotatedItemRenderer::setItemHeight(double height)
{
    if (assign(m_itemHeight, height, QStringLiteral("itemHeight")) && m_currentAngle == 0 && !m_playing)
        setHeight(height);
}

void RotatedItemRenderer::creationCompleteHandler(const rt::EventPtr& /*event*/)
{
    m_created = true;
    // The target is settled here once, so a rotatedTarget set later does not reach the effects.
    // The resize works on the whole row even when only a part of it turns, because the row's
    // height is what the list lays out.
    const tk::DisplayObjectPtr turned = m_rotatedTarget ? m_rotatedTarget : self<tk::DisplayObject>();
    const auto row = self<tk::DisplayObject>();
    m_rotateEffect1->setTarget(turned);
    m_rotateEffect2->setTarget(turned);
    m_resize1->setTarget(row);
    m_resize2->setTarget(row);
    // The loop runs the check only while the row lives, holding it for the call.
    if (!m_frame)
        m_frame = rt::Loop::addFrameListener(this, [this] { checkAngle(); });
    if (auto* list = dynamic_cast<rt::IEventDispatcher*>(owner()))
        list->addEventListener(QStringLiteral("verticalScrollPositionChanged"),
                               rt::Listener(this, &RotatedItemRenderer::scrollPositionChangedHandler));
}

// Copies the visible range out of the event's context. An event of another type or one without a
// context leaves the last known indices as they were.
void RotatedItemRenderer::scrollPositionChangedHandler(const rt::EventPtr& event)
{
    const auto change = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(event);
    if (!change)
        return;
    const rt::Value context = change->context();
    if (context.isNullish())
        return;
    m_firstIndexInView = static_cast<int>(context.get(QStringLiteral("firstIndexInView")).toNumber());
    m_lastIndexInView = static_cast<int>(context.get(QStringLiteral("lastIndexInView")).toNumber());
}

double RotatedItemRenderer::wantedAngle() const
{
    const auto* list = dynamic_cast<const tk::List*>(owner());
    const auto layout = list ? std::dynamic_pointer_cast<tk::LinearLayout>(list->layout()) : nullptr;
    const int i = itemIndex();
    // NaN is unequal to every number, so both comparisons in checkAngle() fail and the row stays
    // as it is.
    if (!layout || !list->dataProvider() || i < 0)
        return std::nan("");
    // Tested before the scroll position, so the last row lies flat wherever the list stands, and
    // so does the only row of a one-row list.
    if (i == list->dataProvider()->length() - 1)
        return 0;
    if (layout->verticalScrollPosition() <= 0)
        return i == 0 ? 0 : m_rotatedAngle;
    // With row 2 showing 0.4 of its height and row 3 whole, row 3 gets 0 because 0.4 < 1 and its
    // own fraction is 1. Row 4 sees a whole row 3 above it and stays tilted. Row 0 is compared
    // with itself, which cannot be both below 1 and equal to 1, so it tilts once the list is
    // scrolled.
    const int above = i > 0 ? i - 1 : i;
    if (layout->fractionOfElementInView(above) < 1 && layout->fractionOfElementInView(i) == 1)
        return 0;
    return m_rotatedAngle;
}

// Compares the angles exactly, without a tolerance. This works because m_currentAngle is read back
// from the angle play() handed to the effect, not from a frame in the middle of a turn.
void RotatedItemRenderer::checkAngle()
{
    if (!m_created)
        return;
    const double wanted = wantedAngle();
    if (wanted == 0 && m_currentAngle == m_rotatedAngle)
        play(m_rotatedAngle, 0);
    else if (wanted == m_rotatedAngle && m_currentAngle == 0)
        play(0, m_rotatedAngle);
}

void RotatedItemRenderer::play(double from, double to)
{
    // Nothing is queued. m_currentAngle keeps its old value until the effect ends, so a later
    // frame finds the difference again if it still holds.
    if (m_playing)
        return;
    // The starting angle alone picks the direction. With the defaults, 0 to 55 uses the first pair
    // and shrinks the row to 100, while 55 to 0 uses the second pair and grows it to 125.
    const bool tilt = from == 0;
    const auto& rotate = tilt ? m_rotateEffect1 : m_rotateEffect2;
    const auto& resize = tilt ? m_resize1 : m_resize2;
    const auto& effect = tilt ? m_rotateToEffect : m_rotateBackEffect;
    rotate->setAngleXFrom(from);
    rotate->setAngleXTo(to);
    resize->setHeightTo(tilt ? m_rotatedReduceHeight : m_itemHeight);
    if (effect->isPlaying())
        effect->stop();
    effect->play();
}

void RotatedItemRenderer::effectStartHandler(const rt::EventPtr& /*event*/)
{
    m_playing = true;
}

void RotatedItemRenderer::effectEndHandler(const rt::EventPtr& event)
{
    // The angle reached is the end angle of whichever effect raised the event. It is stored before
    // m_playing is cleared, so a check that finds the row idle also finds its new angle.
    m_currentAngle = event->currentTargetObject() == m_rotateToEffect.get() ? m_rotateEffect1->angleXTo()
                                                                            : m_rotateEffect2->angleXTo();
    m_playing = false;
}

bool RotatedItemRenderer::clickedLinkButton(const rt::EventPtr& click) const
{
    // Climbs from the clicked object through its parents and stops at the row itself or at the top
    // of the tree, so the row's own id is not looked at.
    for (auto* at = dynamic_cast<tk::DisplayObject*>(click->target().get()); at && at != this; at = at->parent())
        if (at->id() == LINK_BUTTON)
            return true;
    return false;
}

void RotatedItemRenderer::raiseItemClick(const rt::Value& item)
{
    if (auto* list = dynamic_cast<rt::EventDispatcher*>(owner()))
        list->dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(ITEM_CLICK, item));
}

} // namespace qiv::vesk::core::view

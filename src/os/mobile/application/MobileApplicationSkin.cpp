/*
 * Builds the shell's layered screen and slides the root navigator aside to uncover a group lying
 * beneath it. Content arrays flow from the host component into the groups at each commit. Toggles
 * and swipes lead to positionContent, which records the destination in m_position and plays a
 * shared Move; when that ends, moveEndHandler reads m_position again to settle what is visible.
 * The groups are used without null checks, so createChildren has to run before any commit, layout
 * or slide.
 */
#include "os/mobile/application/MobileApplicationSkin.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/mobile/application/MobileApplication.h"
#include "os/ui/mvc/Navigator.h"
#include "rt/core/Class.h"
#include "tk/effects/Move.h"
#include "tk/events/EffectEvent.h"
#include "tk/events/TransformGestureEvent.h"
#include "tk/states/State.h"

namespace os::mobile::application {

RT_DEFINE_CLASS(MobileApplicationSkin, "os.mobile.application::MobileApplicationSkin", b)
{
    b.base<tk::ViewNavigatorApplicationSkin>()
        .property("layerGroup", &MobileApplicationSkin::layerGroup)
        .property("listGroup", &MobileApplicationSkin::listGroup)
        .property("sideGroup", &MobileApplicationSkin::sideGroup)
        .property("coverGroup", &MobileApplicationSkin::coverGroup)
        .property("position", &MobileApplicationSkin::position);
}

namespace {

std::shared_ptr<tk::Group> makeGroup(const char* id, bool visible)
{
    auto group = rt::make<tk::Group>();
    group->setId(QString::fromLatin1(id));
    group->setVisible(visible);
    return group;
}

// Empties the group and puts the array's elements into it, when the array is set.
void refill(tk::Group& group, const rt::ArrayPtr& content)
{
    if (!content)
        return;
    // An empty array, unlike an unset one, therefore clears the group. Values that are not visual
    // elements are skipped silently.
    group.removeAllElements();
    for (const rt::Value& value : *content)
        if (const auto element = value.as<tk::IVisualElement>())
            group.addElement(element);
}

} // namespace

MobileApplicationSkin::MobileApplicationSkin()
{
    setStates({rt::make<tk::State>(QStringLiteral("normal")), rt::make<tk::State>(QStringLiteral("disabled"))});
}

MobileApplicationSkin::~MobileApplicationSkin() = default;

MobileApplication* MobileApplicationSkin::mobileApplication() const
{
    return dynamic_cast<MobileApplication*>(hostComponent());
}

std::shared_ptr<tk::ViewNavigator> MobileApplicationSkin::createNavigator()
{
    auto navigator = rt::make<ui::mvc::Navigator>();
    navigator->setId(tk::ViewNavigatorApplication::NAVIGATOR);
    // Both backgrounds are transparent so that the groups underneath show wherever the navigator's
    // views paint nothing.
    navigator->setStyle(QStringLiteral("backgroundAlpha"), rt::Value(0));
    navigator->setStyle(QStringLiteral("contentBackgroundAlpha"), rt::Value(0));
    navigator->addEventListener(tk::TransformGestureEvent::GESTURE_SWIPE,
                                rt::Listener(this, &MobileApplicationSkin::swipeHandler));
    return navigator;
}

void MobileApplicationSkin::createChildren()
{
    // The navigator first (the base), then the groups below and above it.
    tk::ViewNavigatorApplicationSkin::createChildren();
    m_layerGroup = makeGroup("layerGroup", false);
    m_listGroup = makeGroup("listGroup", false);
    m_sideGroup = makeGroup("sideGroup", false);
    m_coverGroup = makeGroup("coverGroup", true);
    // The cover lies over the whole screen and is mostly empty: the pointer
    // reaches what it shows, and passes through where it shows nothing to
    // the screens beneath (a component answers its whole box otherwise).
    m_coverGroup->setMouseEnabled(false);
    // With the navigator alone at index 0, these inserts push it up to 3: layer 0, list 1, side 2,
    // navigator 3, and the cover appended at 4. Changing the order changes what covers what.
    addElementAt(m_layerGroup, 0);
    addElementAt(m_listGroup, 1);
    addElementAt(m_sideGroup, 2);
    addElement(m_coverGroup);
}

void MobileApplicationSkin::commitProperties()
{
    if (const MobileApplication* shell = mobileApplication()) {
        // Because the refill happens at every commit, an element added straight to a group is lost
        // at the next one if the matching array is set.
        refill(*m_layerGroup, shell->layerContent());
        refill(*m_listGroup, shell->listContent());
        refill(*m_sideGroup, shell->sideContent());
        refill(*m_coverGroup, shell->coverContent());
    }
    tk::ViewNavigatorApplicationSkin::commitProperties();
}

void MobileApplicationSkin::updateDisplayList(double width, double height)
{
    tk::ViewNavigatorApplicationSkin::updateDisplayList(width, height);
    // Hidden groups are sized too, so a slide uncovers one that already has its dimensions.
    for (const auto& group : {m_layerGroup, m_listGroup, m_sideGroup, m_coverGroup})
        group->setLayoutBoundsSize(width, height);
}

void MobileApplicationSkin::toggle(const QString& side)
{
    // The side counts only when starting from the centre: at "left", toggle("right") goes to
    // "center", and a second call is needed to reach "right".
    positionContent(m_position == CENTER ? (side.isEmpty() ? RIGHT : side) : CENTER);
}

void MobileApplicationSkin::positionContent(const QString& side)
{
    // Stored before the move starts, so position() reports the destination, not where the
    // navigator is while sliding.
    m_position = side;
    if (!m_move) {
        m_move = rt::make<tk::Move>(navigator());
        m_move->addEventListener(tk::EffectEvent::EFFECT_END,
                                 rt::Listener(this, &MobileApplicationSkin::moveEndHandler));
    }
    const MobileApplication* shell = mobileApplication();
    // The padding is the strip of navigator that stays on screen: with a width of 400 and a
    // padding of 60 the reach is 340, so x becomes 340 or -340.
    const double reach = width() - (shell ? shell->padding() : MobileApplication::DEFAULT_PADDING);
    if (side == RIGHT || side == LEFT) {
        m_move->setXTo(side == RIGHT ? reach : -reach);
        m_move->setDuration(SLIDE_DURATION);
        // The group about to be uncovered is shown before the navigator moves, and the opposite
        // one hidden, so the slide reveals the right content from its first frame.
        m_listGroup->setVisible(side == RIGHT);
        m_sideGroup->setVisible(side == LEFT);
    } else {
        // Visibility is not touched on the way back; moveEndHandler hides both groups once the
        // navigator covers them.
        m_move->setXTo(0);
        m_move->setDuration(0);
    }
    m_move->play();
}

void MobileApplicationSkin::moveEndHandler(const rt::EventPtr& /*event*/)
{
    // At "center" neither comparison holds, so both groups are hidden. This comes before the
    // event, so listeners find the final state.
    m_listGroup->setVisible(m_position == RIGHT);
    m_sideGroup->setVisible(m_position == LEFT);
    if (MobileApplication* shell = mobileApplication())
        shell->dispatchEvent(rt::makeEvent<kernel::event::ChangeEvent>(MobileApplication::MODE_CHANGE));
}

void MobileApplicationSkin::swipeHandler(const rt::EventPtr& event)
{
    const MobileApplication* shell = mobileApplication();
    const auto swipe = std::dynamic_pointer_cast<tk::TransformGestureEvent>(event);
    if (!shell || !shell->swipe() || !swipe)
        return;
    // The direction matters only from the centre; when the navigator is already aside, a swipe
    // either way brings it back.
    toggle(swipe->offsetX == 1 ? RIGHT : LEFT);
}

} // namespace os::mobile::application

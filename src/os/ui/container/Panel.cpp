/*
 * Extends the toolkit's panel with an icon, a badge and two folded states, collapsed and
 * minimized. Property setters only record a change and mark the skin: content changes ask it to
 * measure and draw again, folded states ask for a new skin state. Clicks on two skin parts flip
 * those states and are then announced as action events. The click listeners are attached and
 * detached as the skin's parts come and go.
 */
#include "os/ui/container/Panel.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/core/DefaultSkin.h"
#include "os/ui/skin/PanelSkin.h"
#include "rt/core/Class.h"
#include "tk/events/MouseEvent.h"

namespace os::ui::container {

RT_DEFINE_CLASS(Panel, "os.ui.container::Panel", b)
{
    b.base<tk::Panel>()
        .property("icon", &Panel::icon, &Panel::setIcon)
        .property("badge", &Panel::badge, &Panel::setBadge)
        .property("collapsible", &Panel::collapsible, &Panel::setCollapsible)
        .property("minimizable", &Panel::minimizable, &Panel::setMinimizable)
        .property("collapsed", &Panel::collapsed, &Panel::setCollapsed)
        .property("minimized", &Panel::minimized, &Panel::setMinimized)
        .property("label", &Panel::label, &Panel::setLabel)
        .method("postConstruct", &Panel::postConstruct)
        .method("preDestroy", &Panel::preDestroy);
}

namespace {
const QString ICON_BUTTON = QStringLiteral("iconButton");
const QString TITLE_BAR_GROUP = QStringLiteral("titleBarGroup");
} // namespace

Panel::Panel()
{
    declareSkinPart(ICON_BUTTON);
    declareSkinPart(TITLE_BAR_GROUP);
}

Panel::~Panel() = default;

void Panel::setIcon(const rt::Value& icon)
{
    // Strict, since an icon may be a value of any type and must not be taken as equal to one of
    // another type.
    if (assign(m_icon, icon, QStringLiteral("icon"), {}, tk::Equality::Strict))
        skinContentChanged();
}

void Panel::setBadge(const QString& badge)
{
    if (assign(m_badge, badge, QStringLiteral("badge")))
        skinContentChanged();
}

void Panel::setCollapsible(bool collapsible)
{
    if (assign(m_collapsible, collapsible, QStringLiteral("collapsible")))
        skinContentChanged();
}

void Panel::setMinimizable(bool minimizable)
{
    if (assign(m_minimizable, minimizable, QStringLiteral("minimizable")))
        skinContentChanged();
}

void Panel::setCollapsed(bool collapsed)
{
    // Folding changes the skin's state and not its content, so the state is marked here in place
    // of a call to skinContentChanged.
    if (assign(m_collapsed, collapsed, QStringLiteral("collapsed")))
        invalidateSkinState();
}

void Panel::setMinimized(bool minimized)
{
    if (assign(m_minimized, minimized, QStringLiteral("minimized")))
        invalidateSkinState();
}

void Panel::setLabel(const QString& label)
{
    // The label has no field of its own: it reads and writes the title. The title is set before
    // the event goes out, so a listener already reads the new text.
    const QString old = title();
    if (old == label)
        return;
    setTitle(label);
    dispatchPropertyChange(QStringLiteral("label"), old, label);
}

void Panel::skinContentChanged()
{
    // The skin may not exist yet; the panel's own size is marked in either case.
    if (const tk::UIComponentPtr& skin = this->skin()) {
        skin->invalidateSize();
        skin->invalidateDisplayList();
    }
    invalidateSize();
}

QString Panel::getCurrentSkinState() const
{
    // Minimized wins over collapsed. With both set the state is "minimized", and clearing
    // minimized brings back "collapsed", because the two flags are kept apart.
    if (m_minimized)
        return QStringLiteral("minimized");
    if (m_collapsed)
        return QStringLiteral("collapsed");
    return tk::Panel::getCurrentSkinState();
}

rt::Value Panel::defaultSkinClass() const
{
    return skin::PanelSkin::staticClass().value();
}

void Panel::postConstruct()
{
    // Runs again from resourcesChanged, so it has to bear repeated calls.
    core::applyDefaultSkin(*this, defaultSkinClass());
}

void Panel::resourcesChanged()
{
    // The default skin is applied before the base class reacts to the new resources.
    postConstruct();
    tk::Panel::resourcesChanged();
}

void Panel::titleBarGroupClickHandler(const std::shared_ptr<tk::MouseEvent>& /*event*/)
{
    // Flipped before the event, so a listener that reads collapsed gets the new state.
    setCollapsed(!m_collapsed);
    dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(TITLE_BAR_CLICK));
}

void Panel::iconButtonClickHandler(const std::shared_ptr<tk::MouseEvent>& event)
{
    setMinimized(!m_minimized);
    dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(ICON_CLICK));
    // Keeps the click from travelling on: with the button inside the title bar group, one click
    // would otherwise minimize the panel and collapse it too.
    event->stopImmediatePropagation();
    event->preventDefault();
}

rt::Listener Panel::partClickListener(const QString& partName)
{
    // The one place that maps a part to its handler. Adding and removing both ask here, so the
    // listener taken off matches the one put on.
    if (partName == TITLE_BAR_GROUP)
        return rt::Listener(this, &Panel::titleBarGroupClickHandler);
    if (partName == ICON_BUTTON)
        return rt::Listener(this, &Panel::iconButtonClickHandler);
    // An invalid listener marks a part whose clicks the panel does not handle; both callers test
    // for it.
    return {};
}

void Panel::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    tk::Panel::partAdded(partName, instance);
    const rt::Listener listener = partClickListener(partName);
    // A part that is no event dispatcher is skipped.
    if (auto* part = dynamic_cast<rt::EventDispatcher*>(instance.get()); part && listener.isValid())
        part->addEventListener(tk::MouseEvent::CLICK, listener);
}

void Panel::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    // Mirrors partAdded in reverse: the listener comes off before the base class lets go of the
    // part, so a discarded skin part no longer calls this panel.
    const rt::Listener listener = partClickListener(partName);
    if (auto* part = dynamic_cast<rt::EventDispatcher*>(instance.get()); part && listener.isValid())
        part->removeEventListener(tk::MouseEvent::CLICK, listener);
    tk::Panel::partRemoved(partName, instance);
}

} // namespace os::ui::container

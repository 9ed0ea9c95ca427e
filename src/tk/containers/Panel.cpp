/*
 * Keeps the title and the control bar content in the panel itself and copies them to two skin
 * parts when these exist. The setters update a part that is present, and partAdded fills one that
 * arrives later, so the properties can be set before there is a skin and carry over to the next
 * one. The control bar also takes part in naming the skin state.
 */
#include "tk/containers/Panel.h"

#include "rt/core/Class.h"
#include "tk/text/Label.h"

namespace tk {

RT_DEFINE_CLASS(Panel, "tk.containers::Panel", b)
{
    b.base<SkinnableContainer>()
        .property("title", &Panel::title, &Panel::setTitle)
        .property("controlBarVisible", &Panel::controlBarVisible, &Panel::setControlBarVisible);
}

namespace {
const QString TITLE_DISPLAY = QStringLiteral("titleDisplay");
const QString CONTROL_BAR_GROUP = QStringLiteral("controlBarGroup");
} // namespace

Panel::Panel()
{
    declareSkinPart(TITLE_DISPLAY);
    declareSkinPart(CONTROL_BAR_GROUP);
}

Panel::~Panel() = default;

void Panel::setTitle(const QString& title)
{
    // A copy, since assign overwrites m_title and the event needs the earlier text.
    const QString old = m_title;
    if (!assign(m_title, title))
        return;
    if (const auto display = partAs<Label>(TITLE_DISPLAY))
        display->setText(title);
    dispatchPropertyChange(QStringLiteral("title"), old, title);
}

void Panel::setControlBarContent(const std::vector<IVisualElementPtr>& content)
{
    if (const auto group = partAs<Group>(CONTROL_BAR_GROUP))
        group->setContent(content);
    m_controlBarContent = content;
    // Content going from empty to filled, or back, can change the state name even though the
    // visible flag stays the same.
    invalidateSkinState();
}

void Panel::setControlBarVisible(bool visible)
{
    if (!assign(m_controlBarVisible, visible))
        return;
    if (const auto group = partAs<Group>(CONTROL_BAR_GROUP))
        group->setVisible(visible);
    invalidateSkinState();
}

bool Panel::showsControlBar() const
{
    // A bar that is switched on but has no content does not count as shown.
    return m_controlBarVisible && !m_controlBarContent.empty();
}

QString Panel::getCurrentSkinState() const
{
    const QString base = enabled() ? QStringLiteral("normal") : QStringLiteral("disabled");
    // A disabled panel with a shown bar gives "disabledWithControlBar", without one plain
    // "disabled".
    return showsControlBar() ? base + QStringLiteral("WithControlBar") : base;
}

void Panel::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableContainer::partAdded(partName, instance);
    if (partName == TITLE_DISPLAY) {
        if (auto* display = dynamic_cast<Label*>(instance.get()))
            display->setText(m_title);
    } else if (partName == CONTROL_BAR_GROUP) {
        if (auto* group = dynamic_cast<Group*>(instance.get())) {
            group->setContent(m_controlBarContent);
            group->setVisible(m_controlBarVisible);
        }
    }
}

void Panel::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    // Takes the elements out of the outgoing group; m_controlBarContent still holds them, so
    // partAdded can place them in the next skin's group.
    if (partName == CONTROL_BAR_GROUP)
        if (auto* group = dynamic_cast<Group*>(instance.get()))
            group->removeAllElements();
    SkinnableContainer::partRemoved(partName, instance);
}

} // namespace tk

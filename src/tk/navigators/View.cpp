#include "tk/navigators/View.h"

#include "rt/core/Class.h"
#include "tk/events/ComponentEvent.h"
#include "tk/navigators/ViewNavigator.h"

namespace tk {

RT_DEFINE_CLASS(View, "tk.navigators::View", b)
{
    b.base<SkinnableContainer>()
        .implements<IDataRenderer>()
        .property("data", &View::data, &View::setData)
        .property("isActive", &View::isActive)
        .property("navigator", &View::navigator, &View::setNavigator)
        .property("title", &View::title, &View::setTitle)
        .property("titleLayout", &View::titleLayout, &View::setTitleLayout)
        .property("navigationLayout", &View::navigationLayout, &View::setNavigationLayout)
        .property("actionLayout", &View::actionLayout, &View::setActionLayout)
        .property("actionBarVisible", &View::actionBarVisible, &View::setActionBarVisible)
        .property("overlayControls", &View::overlayControls, &View::setOverlayControls);
}

View::View()
{
    setDestructionPolicy(AUTO);
}

View::~View() = default;

void View::setData(const rt::Value& data)
{
    const rt::Value old = m_data;
    m_data = data;
    if (!old.strictEquals(data))
        dispatchPropertyChange(QStringLiteral("data"), old, data);
}

void View::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    dispatchEvent(rt::makeEvent<ComponentEvent>(active ? VIEW_ACTIVATE : VIEW_DEACTIVATE));
}

void View::setNavigator(const std::shared_ptr<ViewNavigator>& navigator)
{
    m_navigator = navigator;
}

void View::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    const QString old = m_title;
    m_title = title;
    dispatchPropertyChange(QStringLiteral("title"), old, title);
}

void View::setContentPart(std::vector<IVisualElementPtr>& part, const std::vector<IVisualElementPtr>& content,
                          const QString& name)
{
    if (part == content)
        return;
    part = content;
    dispatchPropertyChange(name, rt::Value(), rt::Value());
}

void View::setLayoutPart(LayoutBasePtr& part, const LayoutBasePtr& layout, const QString& name)
{
    if (part == layout)
        return;
    const LayoutBasePtr old = part;
    part = layout;
    dispatchPropertyChange(name, old, layout);
}

void View::setTitleContent(const std::vector<IVisualElementPtr>& content)
{
    setContentPart(m_titleContent, content, QStringLiteral("titleContent"));
}

void View::setTitleLayout(const LayoutBasePtr& layout)
{
    setLayoutPart(m_titleLayout, layout, QStringLiteral("titleLayout"));
}

void View::setNavigationContent(const std::vector<IVisualElementPtr>& content)
{
    setContentPart(m_navigationContent, content, QStringLiteral("navigationContent"));
}

void View::setNavigationLayout(const LayoutBasePtr& layout)
{
    setLayoutPart(m_navigationLayout, layout, QStringLiteral("navigationLayout"));
}

void View::setActionContent(const std::vector<IVisualElementPtr>& content)
{
    setContentPart(m_actionContent, content, QStringLiteral("actionContent"));
}

void View::setActionLayout(const LayoutBasePtr& layout)
{
    setLayoutPart(m_actionLayout, layout, QStringLiteral("actionLayout"));
}

void View::setActionBarVisible(bool visible)
{
    if (visible == m_actionBarVisible)
        return;
    m_actionBarVisible = visible;
    dispatchPropertyChange(QStringLiteral("actionBarVisible"), !visible, visible);
}

void View::setOverlayControls(bool overlay)
{
    if (overlay == m_overlayControls)
        return;
    m_overlayControls = overlay;
    dispatchPropertyChange(QStringLiteral("overlayControls"), !overlay, overlay);
}

} // namespace tk

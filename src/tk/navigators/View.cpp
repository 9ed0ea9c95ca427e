/*
 * Stores what a screen shows and what it offers to the action bar, and announces changes so that
 * the navigator can follow them. Setters go through assign(), which reports whether the value
 * differed; titles and content lists then raise their property change themselves, while the other
 * announced properties leave it to assign(). Activation and the navigator link are driven from
 * ViewNavigator.
 */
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
    // With this policy a covered view is dropped once the change completes, and only its data
    // survives in the stack entry.
    setDestructionPolicy(AUTO);
}

View::~View() = default;

void View::setData(const rt::Value& data)
{
    // Data alone invalidates nothing; a view that draws from it has to react to the announcement.
    assign(m_data, data, QStringLiteral("data"), Invalidation::None, Equality::Strict);
}

void View::setActive(bool active)
{
    // The comparison keeps repeated calls quiet, so activating an already active view raises no
    // second event.
    if (assign(m_active, active))
        dispatchEvent(rt::makeEvent<ComponentEvent>(active ? VIEW_ACTIVATE : VIEW_DEACTIVATE));
}

void View::setNavigator(const std::shared_ptr<ViewNavigator>& navigator)
{
    // Held weakly, since the navigator already holds the view as an element and through its stack
    // entry; a strong link would form a cycle.
    m_navigator = navigator;
}

void View::setTitle(const QString& title)
{
    // Announced with texts as they are (a null title as an empty text).
    const QString old = m_title;
    // The old title is copied first because assign() overwrites the member.
    if (assign(m_title, title))
        dispatchPropertyChange(QStringLiteral("title"), old, title);
}

void View::setContentPart(std::vector<IVisualElementPtr>& part, const std::vector<IVisualElementPtr>& content,
                          const QString& name)
{
    // The event carries no old or new value for a content list, so listeners must read the getter.
    if (assign(part, content))
        dispatchPropertyChange(name, rt::Value(), rt::Value());
}

void View::setLayoutPart(LayoutBasePtr& part, const LayoutBasePtr& layout, const QString& name)
{
    assign(part, layout, name);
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
    assign(m_actionBarVisible, visible, QStringLiteral("actionBarVisible"));
}

void View::setOverlayControls(bool overlay)
{
    assign(m_overlayControls, overlay, QStringLiteral("overlayControls"));
}

} // namespace tk

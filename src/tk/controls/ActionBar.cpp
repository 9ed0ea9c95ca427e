/*
 * Runs three content areas through one table, areas(), whose rows tie a skin part name to the
 * members with that area's content and layout. The setters store a value through a member pointer,
 * and fillGroup then brings the area's group, if there is one, in line with it. partAdded calls
 * fillGroup too, so values set before the skin arrives still show. m_skinLayouts keeps each
 * group's own layout from attachment to removal, as the fallback when the bar has none set.
 */
#include "tk/controls/ActionBar.h"

#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/layouts/LayoutBase.h"
#include "tk/text/Label.h"

namespace tk {

RT_DEFINE_CLASS(ActionBar, "tk.controls::ActionBar", b)
{
    b.base<SkinnableComponent>()
        .property("title", &ActionBar::title, &ActionBar::setTitle)
        .property("titleLayout", &ActionBar::titleLayout, &ActionBar::setTitleLayout)
        .property("navigationLayout", &ActionBar::navigationLayout, &ActionBar::setNavigationLayout)
        .property("actionLayout", &ActionBar::actionLayout, &ActionBar::setActionLayout);
}

namespace {
const QString TITLE_DISPLAY = QStringLiteral("titleDisplay");
} // namespace

const std::vector<ActionBar::Area>& ActionBar::areas()
{
    // Member pointers name a field without naming a bar, so one list, built on the first call,
    // serves every instance.
    static const std::vector<Area> list = {
        {QStringLiteral("titleGroup"), &ActionBar::m_titleContent, &ActionBar::m_titleLayout},
        {QStringLiteral("navigationGroup"), &ActionBar::m_navigationContent, &ActionBar::m_navigationLayout},
        {QStringLiteral("actionGroup"), &ActionBar::m_actionContent, &ActionBar::m_actionLayout},
    };
    return list;
}

ActionBar::ActionBar()
{
    declareSkinPart(TITLE_DISPLAY);
    for (const auto& area : areas())
        declareSkinPart(area.part);
    setPercentWidth(100);
}

ActionBar::~ActionBar() = default;

QString ActionBar::getCurrentSkinState() const
{
    if (!enabled())
        return QStringLiteral("disabled");
    // The name is built from a base and at most one suffix. Title content with action content and
    // no navigation gives "titleContentWithAction"; with navigation as well it is
    // "titleContentWithActionAndNavigation".
    QString state = m_titleContent.empty() ? QStringLiteral("title") : QStringLiteral("titleContent");
    const bool action = !m_actionContent.empty();
    const bool navigation = !m_navigationContent.empty();
    if (action && navigation)
        state += QStringLiteral("WithActionAndNavigation");
    else if (action)
        state += QStringLiteral("WithAction");
    else if (navigation)
        state += QStringLiteral("WithNavigation");
    return state;
}

void ActionBar::styleChanged(const QString& styleProp)
{
    SkinnableComponent::styleChanged(styleProp);
    // An empty name means that all styles changed. A new "styleName" can bring another button
    // appearance with it, so it counts as well.
    if (styleProp.isEmpty() || styleProp == QStringLiteral("styleName") ||
        styleProp == QStringLiteral("defaultButtonAppearance")) {
        if (skin())
            skin()->invalidateDisplayList();
    }
}

void ActionBar::setTitle(const QString& title)
{
    // Copied before assign overwrites the member, because the event carries the old value.
    const QString old = m_title;
    if (!assign(m_title, title))
        return;
    showTitle();
    invalidateSkinState();
    dispatchPropertyChange(QStringLiteral("title"), old, title);
}

void ActionBar::showTitle()
{
    // Without the part nothing is shown yet; partAdded calls this again when the label arrives.
    if (const auto label = partAs<Label>(TITLE_DISPLAY))
        label->setText(m_title);
}

void ActionBar::setContent(std::vector<IVisualElementPtr> ActionBar::*member,
                           const std::vector<IVisualElementPtr>& content, const QString& name)
{
    if (!assign(this->*member, content))
        return;
    // Comparing member pointers finds the row whose group shows the changed list.
    for (const auto& area : areas())
        if (area.content == member)
            fillGroup(area);
    invalidateSkinState();
    // Both values are left empty here, unlike for the title and the layouts, so a listener has to
    // read the new list from the bar.
    dispatchPropertyChange(name, rt::Value(), rt::Value());
}

void ActionBar::setAreaLayout(LayoutBasePtr ActionBar::*member, const LayoutBasePtr& layout, const QString& name)
{
    const LayoutBasePtr old = this->*member;
    if (!assign(this->*member, layout))
        return;
    for (const auto& area : areas())
        if (area.layout == member)
            fillGroup(area);
    dispatchPropertyChange(name, old, layout);
}

void ActionBar::fillGroup(const Area& area)
{
    const auto group = partAs<Group>(area.part);
    if (!group)
        return;
    const LayoutBasePtr& layout = this->*area.layout;
    // With no layout set, the one recorded from the skin is used, so setting null after a custom
    // layout brings the skin's back. If neither exists, the group is left as it is.
    const LayoutBasePtr wanted = layout ? layout : m_skinLayouts.value(area.part);
    if (wanted && group->layout() != wanted)
        group->setLayout(wanted);
    const std::vector<IVisualElementPtr>& content = this->*area.content;
    // A group that already holds this list in this order is left alone, so a change of layout
    // alone does not put its elements in afresh.
    if (group->content() != content)
        group->setContent(content);
}

void ActionBar::setTitleContent(const std::vector<IVisualElementPtr>& content)
{
    setContent(&ActionBar::m_titleContent, content, QStringLiteral("titleContent"));
}

void ActionBar::setTitleLayout(const LayoutBasePtr& layout)
{
    setAreaLayout(&ActionBar::m_titleLayout, layout, QStringLiteral("titleLayout"));
}

void ActionBar::setNavigationContent(const std::vector<IVisualElementPtr>& content)
{
    setContent(&ActionBar::m_navigationContent, content, QStringLiteral("navigationContent"));
}

void ActionBar::setNavigationLayout(const LayoutBasePtr& layout)
{
    setAreaLayout(&ActionBar::m_navigationLayout, layout, QStringLiteral("navigationLayout"));
}

void ActionBar::setActionContent(const std::vector<IVisualElementPtr>& content)
{
    setContent(&ActionBar::m_actionContent, content, QStringLiteral("actionContent"));
}

void ActionBar::setActionLayout(const LayoutBasePtr& layout)
{
    setAreaLayout(&ActionBar::m_actionLayout, layout, QStringLiteral("actionLayout"));
}

void ActionBar::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partAdded(partName, instance);
    if (partName == TITLE_DISPLAY) {
        showTitle();
        return;
    }
    for (const auto& area : areas()) {
        if (area.part != partName)
            continue;
        // Recorded before fillGroup runs, since that may replace it with the bar's layout, which
        // would then be remembered as the skin's.
        if (const auto group = std::dynamic_pointer_cast<Group>(instance))
            m_skinLayouts.insert(partName, group->layout());
        fillGroup(area);
    }
}

void ActionBar::partRemoved(const QString& partName, const rt::ObjectPtr& instance)
{
    SkinnableComponent::partRemoved(partName, instance);
    for (const auto& area : areas()) {
        if (area.part != partName)
            continue;
        // The content goes with the bar, not with the old skin.
        if (const auto group = std::dynamic_pointer_cast<Group>(instance)) {
            // Only the old group lets go of the elements; the bar's own list still has them, and
            // partAdded gives them to the next group.
            group->removeAllElements();
            // take() also drops the record, so a later skin starts with its own. Restoring the
            // layout means the old group no longer uses the bar's.
            if (const LayoutBasePtr skinLayout = m_skinLayouts.take(partName))
                group->setLayout(skinLayout);
        }
    }
}

} // namespace tk

/*
 * Builds a page's areas when its states first need them and arranges them round the content
 * container. showState makes the parts and puts them on or off the main group, commitProperties
 * fills the list and side groups from the page, and the redraw works out each area's edges from
 * the others' preferred sizes. A part stays referenced after a state takes it off, so the
 * arrangement tests whether its parent is the main group and not merely whether it exists.
 */
#include "os/ui/skin/PageSkin.h"

#include "os/ui/layout/ConstraintLayout.h"
#include "os/ui/mvc/view/ActionBar.h"
#include "os/ui/mvc/view/Page.h"
#include "rt/core/Class.h"
#include "tk/containers/SkinnableContainer.h"
#include "tk/layouts/BasicLayout.h"
#include "tk/layouts/ConstraintColumn.h"
#include "tk/layouts/ConstraintRow.h"

#include <tuple>

namespace os::ui::skin {

RT_DEFINE_CLASS(PageSkin, "os.ui.skin::PageSkin", b)
{
    b.base<ViewSkin>()
        .property("listGroup", &PageSkin::listGroup)
        .property("sideGroup", &PageSkin::sideGroup)
        .property("column1", &PageSkin::column1)
        .property("row1", &PageSkin::row1);
}

PageSkin::PageSkin() : PageSkin({"normal", "disabled", "configure", "build", "minimized", "content", "view", "page"}) {}

// Lets a subclass supply its own list of states in place of the one above.
PageSkin::PageSkin(std::initializer_list<const char*> states) : ViewSkin(states) {}

PageSkin::~PageSkin() = default;

void PageSkin::createChildren()
{
    ViewSkin::createChildren();
    // arrangeMainArea places the parts through their left, right, top and bottom, so the main
    // group needs a layout that follows these edges.
    m_mainGroup->setLayout(rt::make<tk::BasicLayout>());
}

void PageSkin::showState()
{
    const QString state = currentState();
    // "content" makes both flags false, "view" makes only the first true, and any other state,
    // such as "build", makes both true.
    const bool inner = state != QStringLiteral("content");
    const bool displays = inner && state != QStringLiteral("view");
    makeContainer();
    if (inner)
        makePart<tk::Group>(m_innerGroup, "innerGroup", [this] {
            auto group = rt::make<tk::Group>();
            m_column1 = rt::make<tk::ConstraintColumn>(QStringLiteral("column1"));
            m_column1->setPercentWidth(100);
            m_row1 = rt::make<tk::ConstraintRow>(QStringLiteral("row1"));
            auto layout = rt::make<layout::ConstraintLayout>();
            layout->setColumns({m_column1});
            layout->setRows({m_row1});
            group->setLayout(layout);
            // The head: the one area no state adds or drops with the others.
            makePart<tk::SkinnableContainer>(m_headGroup, "headGroup", makeArea);
            // Each value names a column or row and an offset from its edge, so the head fills
            // column1 and row1 completely. The names have to match those given to the column and
            // row above.
            m_headGroup->setLeft(rt::Value(QStringLiteral("column1:0")));
            m_headGroup->setRight(rt::Value(QStringLiteral("column1:0")));
            m_headGroup->setTop(rt::Value(QStringLiteral("row1:0")));
            m_headGroup->setBottom(rt::Value(QStringLiteral("row1:0")));
            group->addElement(m_headGroup);
            return group;
        });
    if (displays) {
        makePart<tk::SkinnableContainer>(m_footGroup, "footGroup", makeArea);
        makePart<tk::SkinnableContainer>(m_listGroup, "listGroup", makeArea);
        makePart<tk::SkinnableContainer>(m_sideGroup, "sideGroup", makeArea);
    }
    // The intended order of the parts in the main group, handed to each place call. Parts that no
    // state has made yet are null here, and so are such areas in the loop below.
    const std::initializer_list<tk::UIComponentPtr> order = {m_actionBar, m_containerGroup, m_innerGroup,
                                                             m_footGroup, m_listGroup,      m_sideGroup};
    place(*m_mainGroup, m_containerGroup, true, order);
    place(*m_mainGroup, m_innerGroup, inner, order);
    for (const auto& area : {m_footGroup, m_listGroup, m_sideGroup})
        place(*m_mainGroup, area, displays, order);
    showLayers();
    // A list or side group made just now has no content until commitProperties gives it the
    // page's.
    invalidateProperties();
}

void PageSkin::commitProperties()
{
    ViewSkin::commitProperties();
    const auto* page = dynamic_cast<mvc::view::Page*>(hostComponent());
    if (!page)
        return;
    // Either group is null until a state that shows it has been entered, so each is checked on its
    // own.
    if (m_listGroup)
        showArea(*m_listGroup, page->listContent(), page->listLayout(), page->listSkin());
    if (m_sideGroup)
        showArea(*m_sideGroup, page->sideContent(), page->sideLayout(), page->sideSkin());
    // An area that gains or loses its content changes the main area's arrangement.
    invalidateDisplayList();
}

namespace {
// A part's preferred size on the main area, 0 while it is off, empty or left
// out of the layout (a bar the page's mode hides keeps its measured height).
double preferredWidth(const std::shared_ptr<tk::SkinnableContainer>& area, const tk::Group& main)
{
    // The layout flag is not tested here, because arrangeMainArea sets it from this very width: an
    // area once found empty would otherwise stay at 0 after gaining content.
    return area && area->parent() == &main && area->numElements() > 0 ? area->getExplicitOrMeasuredWidth() : 0;
}
double preferredHeight(const tk::UIComponentPtr& part, const tk::Group& main)
{
    return part && part->parent() == &main && part->includeInLayout() ? part->getExplicitOrMeasuredHeight() : 0;
}
} // namespace

void PageSkin::arrangeMainArea()
{
    const tk::Group& main = *m_mainGroup;
    const double bar = preferredHeight(m_actionBar, main);
    // With a bar 44 high, an inner group 50 high, a foot 30 high, a list 100 wide and no side
    // content, the container gets top 94, bottom 30, left 100 and right 0.
    const double top = bar + preferredHeight(m_innerGroup, main);
    const double bottom = preferredHeight(m_footGroup, main);
    const double left = preferredWidth(m_listGroup, main);
    const double right = preferredWidth(m_sideGroup, main);
    m_actionBar->setLeft(0);
    m_actionBar->setRight(0);
    m_actionBar->setTop(0);
    if (m_innerGroup) {
        m_innerGroup->setLeft(0);
        m_innerGroup->setRight(0);
        m_innerGroup->setTop(bar);
    }
    if (m_footGroup) {
        m_footGroup->setLeft(0);
        m_footGroup->setRight(0);
        m_footGroup->setBottom(0);
    }
    for (const auto& [area, onLeft, width] :
         {std::tuple{m_listGroup, true, left}, std::tuple{m_sideGroup, false, right}}) {
        if (!area)
            continue;
        // An empty area takes no room.
        area->setVisible(width > 0);
        area->setIncludeInLayout(width > 0);
        if (onLeft)
            area->setLeft(0);
        else
            area->setRight(0);
        area->setTop(top);
        area->setBottom(bottom);
    }
    // The container takes what the other areas leave, so an area of size 0 lets it reach that
    // edge.
    m_containerGroup->setLeft(left);
    m_containerGroup->setRight(right);
    m_containerGroup->setTop(top);
    m_containerGroup->setBottom(bottom);
}

void PageSkin::updateDisplayList(double width, double height)
{
    // The edges are worked out afresh on each redraw, since states and preferred sizes may have
    // changed, and before the base redraw so that it sees the new values.
    arrangeMainArea();
    ViewSkin::updateDisplayList(width, height);
}

} // namespace os::ui::skin

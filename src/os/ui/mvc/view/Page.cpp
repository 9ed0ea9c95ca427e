/*
 * Gives a view two further areas, list and side, and keeps the content, layout and skin class of
 * both. The two areas share the static helpers areaLayout and areaSkin, which fill an empty field
 * when it is first read, so the const getters do write to mutable members. A layout or skin setter
 * passes the new value to assign and calls areasChanged() only when assign reports a change, while
 * content goes through setContentList alone.
 */
#include "os/ui/mvc/view/Page.h"

#include "os/ui/skin/PageSkin.h"
#include "rt/core/Class.h"
#include "tk/containers/SkinnableContainer.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/skins/SkinnableContainerSkin.h"

namespace os::ui::mvc::view {

RT_DEFINE_CLASS(Page, "os.ui.mvc.view::Page", b)
{
    b.base<View>()
        .implements<IPage>()
        .property("listLayout", &Page::listLayout, &Page::setListLayout)
        .property("listSkin", &Page::listSkin, &Page::setListSkin)
        .property("sideLayout", &Page::sideLayout, &Page::setSideLayout)
        .property("sideSkin", &Page::sideSkin, &Page::setSideSkin)
        .property("listGroup", &Page::listGroup)
        .property("sideGroup", &Page::sideGroup);
}

namespace {
const QString LIST_GROUP = QStringLiteral("listGroup");
const QString SIDE_GROUP = QStringLiteral("sideGroup");
} // namespace

Page::Page()
{
    // These names are the keys that listGroup() and sideGroup() later pass to partAs, so both uses
    // share one constant.
    declareSkinPart(LIST_GROUP);
    declareSkinPart(SIDE_GROUP);
}

Page::~Page() = default;

tk::LayoutBasePtr Page::areaLayout(tk::LayoutBasePtr& field, const std::vector<tk::IVisualElementPtr>& content)
{
    // The field is the caller's own member, so storing the new layout in it makes the next read
    // return the same object instead of building another.
    if (!field) {
        auto layout = rt::make<tk::VerticalLayout>();
        padFor(*layout, content);
        field = layout;
    }
    return field;
}

rt::Value Page::areaSkin(rt::Value& field)
{
    if (field.isNullish())
        field = tk::SkinnableContainerSkin::staticClass().value();
    return field;
}

void Page::setListContent(const std::vector<tk::IVisualElementPtr>& content)
{
    setContentList(m_listContent, content, QStringLiteral("listContent"));
}

void Page::setSideContent(const std::vector<tk::IVisualElementPtr>& content)
{
    setContentList(m_sideContent, content, QStringLiteral("sideContent"));
}

tk::LayoutBasePtr Page::listLayout() const
{
    return areaLayout(m_listLayout, m_listContent);
}

void Page::setListLayout(const tk::LayoutBasePtr& layout)
{
    // Called for its effect on the field: assign then compares with the default a reader would
    // have received. On an empty field, setting null would otherwise compare null with null and
    // count as no change.
    listLayout();
    if (assign(m_listLayout, layout, QStringLiteral("listLayout")))
        areasChanged();
}

tk::LayoutBasePtr Page::sideLayout() const
{
    return areaLayout(m_sideLayout, m_sideContent);
}

void Page::setSideLayout(const tk::LayoutBasePtr& layout)
{
    sideLayout();
    if (assign(m_sideLayout, layout, QStringLiteral("sideLayout")))
        areasChanged();
}

rt::Value Page::listSkin() const
{
    return areaSkin(m_listSkin);
}

void Page::setListSkin(const rt::Value& skin)
{
    listSkin();
    if (assign(m_listSkin, skin, QStringLiteral("listSkin"), {}, tk::Equality::Strict))
        areasChanged();
}

rt::Value Page::sideSkin() const
{
    return areaSkin(m_sideSkin);
}

void Page::setSideSkin(const rt::Value& skin)
{
    sideSkin();
    if (assign(m_sideSkin, skin, QStringLiteral("sideSkin"), {}, tk::Equality::Strict))
        areasChanged();
}

std::shared_ptr<tk::SkinnableContainer> Page::listGroup() const
{
    return partAs<tk::SkinnableContainer>(LIST_GROUP);
}

std::shared_ptr<tk::SkinnableContainer> Page::sideGroup() const
{
    return partAs<tk::SkinnableContainer>(SIDE_GROUP);
}

rt::Value Page::defaultSkinClass() const
{
    return skin::PageSkin::staticClass().value();
}

} // namespace os::ui::mvc::view

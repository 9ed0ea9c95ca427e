/*
 * Configures a horizontal list whose skin, item renderer and fixed-width columns are all chosen in
 * the constructor. The layout stays in `m_columns`, so that the skin can read the column width
 * from it when placing its arrow.
 */
#include "os/ui/control/ItemMenuList.h"

#include "os/ui/control/ItemMenuListItemRenderer.h"
#include "os/ui/control/ItemMenuListSkin.h"
#include "rt/core/Class.h"
#include "tk/layouts/HorizontalLayout.h"

namespace os::ui::control {

RT_DEFINE_CLASS(ItemMenuList, "os.ui.control::ItemMenuList", b)
{
    b.base<tk::List>().property("direction", &ItemMenuList::getDirection, &ItemMenuList::setDirection);
}

ItemMenuList::ItemMenuList() : m_columns(rt::make<tk::HorizontalLayout>())
{
    setStyleName(rt::Value(STYLE_NAME));
    setStyle(QStringLiteral("skinClass"), ItemMenuListSkin::staticClass().value());
    setStyle(QStringLiteral("verticalScrollPolicy"), QStringLiteral("off"));
    m_columns->setGap(0);
    m_columns->setColumnWidth(COLUMN_WIDTH);
    // Equal columns: the skin's arrow arithmetic works with a single column width.
    m_columns->setVariableColumnWidth(false);
    m_columns->setVerticalAlign(QStringLiteral("contentJustify"));
    setLayout(m_columns);
    setItemRenderer(ItemMenuListItemRenderer::staticClass().value());
}

ItemMenuList::~ItemMenuList() = default;

} // namespace os::ui::control

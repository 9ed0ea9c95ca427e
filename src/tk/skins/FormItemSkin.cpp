/*
 * Lays out a form row with a horizontal layout: a label of fixed width, then a group that
 * stretches over what is left. The order in which createChildren adds them is their order from
 * left to right.
 */
#include "tk/skins/FormItemSkin.h"

#include "rt/core/Class.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/text/Label.h"

namespace tk {

RT_DEFINE_CLASS(FormItemSkin, "tk.skins::FormItemSkin", b)
{
    b.base<Skin>()
        .property("labelDisplay", &FormItemSkin::labelDisplay)
        .property("contentGroup", &FormItemSkin::contentGroup);
}

FormItemSkin::FormItemSkin() = default;

FormItemSkin::~FormItemSkin() = default;

void FormItemSkin::createChildren()
{
    Skin::createChildren();
    auto layout = rt::make<HorizontalLayout>();
    layout->setGap(GAP);
    layout->setVerticalAlign(QStringLiteral("middle"));
    setLayout(layout);
    m_labelDisplay = rt::make<Label>();
    m_labelDisplay->setId(QStringLiteral("labelDisplay"));
    m_labelDisplay->setWidth(LABEL_WIDTH);
    m_labelDisplay->setMaxDisplayedLines(1);
    addElement(m_labelDisplay);
    m_contentGroup = rt::make<Group>();
    m_contentGroup->setId(QStringLiteral("contentGroup"));
    // Takes the remaining width: a row 300 wide leaves 300 - 80 - 8 = 212. The minimum of 0 lets
    // the group shrink in narrow rows.
    m_contentGroup->setPercentWidth(100);
    m_contentGroup->setMinWidth(0);
    addElement(m_contentGroup);
}

} // namespace tk

/*
 * Lays out one menu cell as a row of a centred label, which takes the free width, and a thin grey
 * line after it. The children are made in createChildren(), after the base class has made its own.
 */
#include "os/ui/control/ItemMenuListItemRenderer.h"

#include "rt/core/Class.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/primitives/Line.h"
#include "tk/text/Label.h"

namespace os::ui::control {

RT_DEFINE_CLASS(ItemMenuListItemRenderer, "os.ui.control::ItemMenuListItemRenderer", b)
{
    b.base<tk::ItemRenderer>();
}

ItemMenuListItemRenderer::ItemMenuListItemRenderer()
{
    setAutoDrawBackground(false);
    setPercentHeight(100);
}

ItemMenuListItemRenderer::~ItemMenuListItemRenderer() = default;

void ItemMenuListItemRenderer::createChildren()
{
    tk::ItemRenderer::createChildren();
    auto row = rt::make<tk::HorizontalLayout>();
    row->setGap(0);
    row->setVerticalAlign(QStringLiteral("contentJustify"));
    setLayout(row);
    auto text = rt::make<tk::Label>();
    text->setPercentWidth(100);
    text->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    text->setStyle(QStringLiteral("verticalAlign"), QStringLiteral("middle"));
    addElement(text);
    // Hands the label to the base renderer as its text display; nothing here sets the text.
    setLabelDisplay(text);
    m_separator = rt::make<tk::Line>();
    // Y runs from 0 to 1, which makes the line upright; the percent height then stretches it over
    // the row.
    m_separator->setYFrom(0);
    m_separator->setYTo(1);
    m_separator->setPercentHeight(100);
    m_separator->setStroke(rt::make<tk::SolidColorStroke>(0x666666));
    addElement(m_separator);
}

} // namespace os::ui::control

/*
 * Draws one entry of a sub-page list as a centred title above a gold line. The constructor sets up
 * the layout, both parts and the two view states, createChildren() puts the parts on the row, and
 * dataChanged() fills in the title. The line's visibility is left entirely to the states.
 */
#include "qiv/vesk/core/view/SubPageItemRenderer.h"

#include "qiv/vesk/core/view/ActionBarLook.h"
#include "rt/core/Class.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/Line.h"
#include "tk/states/SetProperty.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

namespace qiv::vesk::core::view {

RT_DEFINE_CLASS(SubPageItemRenderer, "qiv.vesk.core.view::SubPageItemRenderer", b)
{
    b.base<os::ui::mvc::view::ItemRenderer>()
        .property("txtTitle", &SubPageItemRenderer::txtTitle)
        .property("line", &SubPageItemRenderer::line);
}

SubPageItemRenderer::SubPageItemRenderer() : m_txtTitle(rt::make<tk::Label>()), m_line(rt::make<tk::Line>())
{
    setPercentWidth(100);
    setPercentHeight(100);
    setAutoDrawBackground(false);
    auto layout = rt::make<tk::VerticalLayout>();
    layout->setHorizontalAlign(QStringLiteral("center"));
    layout->setPaddingTop(8);
    layout->setGap(6);
    setLayout(layout);
    m_txtTitle->setId(QStringLiteral("txtTitle"));
    m_txtTitle->setStyle(QStringLiteral("fontSize"), 16.0);
    m_line->setId(QStringLiteral("line"));
    m_line->setPercentWidth(100);
    m_line->setStroke(rt::make<tk::SolidColorStroke>(actionbar::GOLD, 2));
    // Only "normal" carries an override. Leaving that state undoes it and the line shows again, so
    // "selected" needs no entry of its own. The states have to be set before one of them is made
    // current.
    setStates(
        {rt::make<tk::State>(SELECTED),
         rt::make<tk::State>(NORMAL, std::vector<tk::IOverridePtr>{rt::make<tk::SetProperty>(
                                         tk::OverrideTarget(m_line), QStringLiteral("visible"), rt::Value(false))})});
    setCurrentState(SELECTED, false);
}

SubPageItemRenderer::~SubPageItemRenderer() = default;

void SubPageItemRenderer::createChildren()
{
    // The vertical layout places elements in the order they are added, so the title must come
    // first to stand above the line.
    addElement(m_txtTitle);
    addElement(m_line);
}

void SubPageItemRenderer::dataChanged()
{
    // A row without data shows an empty title, which also clears the text of an entry it showed
    // before.
    const rt::Value item = data();
    m_txtTitle->setText(item.isNullish() ? QString() : item.get(QStringLiteral("title")).toString());
}

} // namespace qiv::vesk::core::view

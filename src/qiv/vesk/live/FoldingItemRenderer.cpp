/*
 * Draws a topic row and reports taps on it through the list that owns it. The constructor builds
 * the dot, title and button once; a change of data refreshes the title and then the button's
 * visibility, which also depends on the length of the owner's list. Clicks are caught on the whole
 * row and sorted afterwards into button or rest.
 */
#include "qiv/vesk/live/FoldingItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/LinkButton.h"
#include "rt/collections/IList.h"
#include "rt/core/Class.h"
#include "tk/display/DisplayObject.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/lists/List.h"
#include "tk/primitives/Ellipse.h"
#include "tk/text/Label.h"

namespace qiv::vesk::live {

RT_DEFINE_CLASS(FoldingItemRenderer, "qiv.vesk.live::FoldingItemRenderer", b)
{
    b.base<tk::ItemRenderer>()
        .property("detail", &FoldingItemRenderer::detail)
        .property("lbl", &FoldingItemRenderer::lbl);
}

FoldingItemRenderer::FoldingItemRenderer()
    : m_detail(rt::make<os::ui::control::LinkButton>()), m_lbl(rt::make<tk::Label>())
{
    setPercentWidth(100);
    setHeight(ROW_HEIGHT);
    setAutoDrawBackground(false);
    auto row = rt::make<tk::HorizontalLayout>();
    row->setGap(8);
    row->setVerticalAlign(QStringLiteral("middle"));
    row->setPaddingLeft(12);
    row->setPaddingRight(12);
    setLayout(row);

    const auto dot = rt::make<tk::Ellipse>();
    dot->setWidth(6);
    dot->setHeight(6);
    dot->setFill(rt::make<tk::SolidColor>(0xD23A3A));
    addElement(dot);
    // The title takes the width left over by the dot and the button, which keeps the button at the
    // right edge.
    m_lbl->setPercentWidth(100);
    m_lbl->setMaxDisplayedLines(1);
    m_lbl->setStyle(QStringLiteral("fontSize"), 13);
    m_lbl->setStyle(QStringLiteral("color"), 0x444444);
    addElement(m_lbl);
    m_detail->setId(DETAIL);
    m_detail->setLabel(QStringLiteral("详情"));
    m_detail->setMinWidth(56);
    m_detail->setStyle(QStringLiteral("fontSize"), 12);
    m_detail->setStyle(QStringLiteral("color"), 0x2A6FB8);
    addElement(m_detail);
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &FoldingItemRenderer::clickHandler));
}

FoldingItemRenderer::~FoldingItemRenderer() = default;

// An item that is no object, or has no title, clears the label, so a reused row does not keep the
// previous topic's text.
void FoldingItemRenderer::dataChanged()
{
    const rt::Value topic = data();
    const rt::Value title = topic.isObject() ? topic.get(QStringLiteral("title")) : rt::Value();
    m_lbl->setText(title.isNullish() ? QString() : title.toString());
    showDetail();
}

// A tag of false shows the button even for a single topic. With a tag of true or none, three
// topics show it and one hides it; an empty list also counts as shown, and a row without a list or
// data provider hides it.
void FoldingItemRenderer::showDetail()
{
    const rt::Value topic = data();
    const rt::Value tag = topic.isObject() ? topic.get(QStringLiteral("tag")) : rt::Value();
    bool shown = false;
    if (tag.isBoolean() && !tag.toBoolean()) {
        shown = true;
    } else {
        const auto* list = dynamic_cast<tk::List*>(owner());
        const rt::IListPtr topics = list ? list->dataProvider() : nullptr;
        shown = topics && topics->length() != 1;
    }
    m_detail->setVisible(shown);
    // Leaving the layout as well gives the button's width, at least 56, and the gap of 8 back to
    // the title.
    m_detail->setIncludeInLayout(shown);
}

void FoldingItemRenderer::clickHandler(const rt::EventPtr& event)
{
    bool onDetail = false;
    // The click may have landed on a part inside the button, so the walk climbs from the target
    // through the parents until it meets the button or ends at this row.
    for (auto* at = dynamic_cast<tk::DisplayObject*>(event->target().get()); at && at != this; at = at->parent())
        if (at == m_detail.get())
            onDetail = true;
    if (auto* list = dynamic_cast<rt::EventDispatcher*>(owner()))
        list->dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(onDetail ? TOP_DETAIL : ITEM_CLICK));
}

} // namespace qiv::vesk::live

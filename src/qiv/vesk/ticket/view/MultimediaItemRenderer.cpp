/*
 * Shows a record as a one-line row. The constructor fixes the layout once and setData() changes
 * only the text, so a row can take a new record without being rebuilt.
 */
#include "qiv/vesk/ticket/view/MultimediaItemRenderer.h"

#include "qiv/vesk/ticket/view/TicketRowRenderer.h"
#include "rt/core/Class.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

namespace qiv::vesk::ticket::view {

RT_DEFINE_CLASS(MultimediaItemRenderer, "qiv.vesk.ticket.view::MultimediaItemRenderer", b)
{
    b.base<os::mobile::template_::flat::BaseMobileItemRenderer>();
}

MultimediaItemRenderer::MultimediaItemRenderer() : m_labelDisplay(rt::make<tk::Label>())
{
    setPercentWidth(100);
    m_labelDisplay->setLeft(rt::Value(16));
    m_labelDisplay->setRight(rt::Value(16));
    m_labelDisplay->setVerticalCenter(rt::Value(0));
    // Limits a long text to one line, so it can't wrap down over the separator.
    m_labelDisplay->setMaxDisplayedLines(1);
    m_labelDisplay->setStyle(QStringLiteral("fontSize"), 15);
    m_labelDisplay->setStyle(QStringLiteral("color"), 0x222222);
    addElement(m_labelDisplay);
    const auto separator = rt::make<tk::Rect>();
    separator->setPercentWidth(100);
    separator->setHeight(1);
    separator->setBottom(rt::Value(0));
    separator->setFill(rt::make<tk::SolidColor>(0xE2E2E2));
    addElement(separator);
}

MultimediaItemRenderer::~MultimediaItemRenderer() = default;

// The base takes the record first, then the text is chosen. An empty label counts as none: a
// record with label "" and title "Trailer" shows "Trailer", while a non-empty label wins over any
// title.
void MultimediaItemRenderer::setData(const rt::Value& record)
{
    BaseMobileItemRenderer::setData(record);
    const QString label = TicketRowRenderer::field(record, QStringLiteral("label"));
    m_labelDisplay->setText(label.isEmpty() ? TicketRowRenderer::field(record, QStringLiteral("title")) : label);
}

} // namespace qiv::vesk::ticket::view

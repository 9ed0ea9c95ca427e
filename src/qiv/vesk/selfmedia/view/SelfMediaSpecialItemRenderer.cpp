/*
 * Draws a row as two stacked parts, a body with picture and title and a thin line under it. The
 * constructor makes the picture and the label, `createChildren` places them, and `dataChanged`
 * writes the record into them. Since both exist from construction, data can arrive before the
 * children are placed.
 */
#include "qiv/vesk/selfmedia/view/SelfMediaSpecialItemRenderer.h"

#include "qiv/vesk/components/InformationIcon.h"
#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

namespace qiv::vesk::selfmedia::view {

RT_DEFINE_CLASS(SelfMediaSpecialItemRenderer, "qiv.vesk.selfmedia.view::SelfMediaSpecialItemRenderer", b)
{
    b.base<os::mobile::template_::flat::BaseMobileItemRenderer>();
}

SelfMediaSpecialItemRenderer::SelfMediaSpecialItemRenderer()
    : m_icon(rt::make<components::InformationIcon>()), m_titleLabel(rt::make<tk::Label>())
{
    setPercentWidth(100);
    auto column = rt::make<tk::VerticalLayout>();
    // No gap, so that the separator sits directly under the body.
    column->setGap(0);
    setLayout(column);
}

SelfMediaSpecialItemRenderer::~SelfMediaSpecialItemRenderer() = default;

void SelfMediaSpecialItemRenderer::createChildren()
{
    BaseMobileItemRenderer::createChildren();
    const auto body = rt::make<tk::Group>();
    body->setPercentWidth(100);
    // Added before the line so that it lies behind the picture and the title. The body sets no
    // height, so this percentage follows what the line needs.
    const auto ground = rt::make<tk::Rect>();
    ground->setPercentWidth(100);
    ground->setPercentHeight(100);
    ground->setFill(rt::make<tk::SolidColor>(0xFFFFFF));
    body->addElement(ground);
    const auto line = rt::make<tk::HGroup>();
    line->setPercentWidth(100);
    line->setGap(10);
    line->setPaddings(10, 8, 10, 8);
    line->setVerticalAlign(QStringLiteral("middle"));
    m_icon->setWidth(80);
    m_icon->setHeight(56);
    line->addElement(m_icon);
    m_titleLabel->setPercentWidth(100);
    // The cap keeps a long title from stretching the row beyond two lines of text.
    m_titleLabel->setMaxDisplayedLines(2);
    m_titleLabel->setStyle(QStringLiteral("fontSize"), 15.0);
    m_titleLabel->setStyle(QStringLiteral("color"), 0x222222);
    line->addElement(m_titleLabel);
    body->addElement(line);
    addElement(body);
    const auto separator = rt::make<tk::Rect>();
    separator->setPercentWidth(100);
    separator->setHeight(1);
    separator->setFill(rt::make<tk::SolidColor>(0xE2E2E2));
    addElement(separator);
}

void SelfMediaSpecialItemRenderer::dataChanged()
{
    // Both fields are written on every change, even with null or an empty string. A record that
    // lacks one of them thus clears what the previous record showed.
    const rt::Value item = data();
    m_icon->setFilePath(item.isObject() ? item.get(QStringLiteral("resIcon")) : rt::Value::null());
    const rt::Value title = item.isObject() ? item.get(QStringLiteral("title")) : rt::Value::null();
    m_titleLabel->setText(title.isNullish() ? QString() : title.toString());
}

} // namespace qiv::vesk::selfmedia::view

/*
 * Draws a white list row with a picture on the left, a title of up to two lines beside it and a
 * thin grey line below. The constructor lays these parts out once; afterwards dataChanged() only
 * exchanges the picture's path and the title.
 */
#include "qiv/vesk/rivudezo/ProjectInformationItemRenderer.h"

#include "qiv/vesk/components/InformationIcon.h"
#include "rt/core/Class.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

namespace qiv::vesk::rivudezo {

// Registers the class under its package-qualified name and makes the two parts readable as
// properties by name.
RT_DEFINE_CLASS(ProjectInformationItemRenderer, "qiv.vesk.rivudezo::ProjectInformationItemRenderer", b)
{
    b.base<os::mobile::template_::flat::BaseMobileItemRenderer>()
        .property("picture", &ProjectInformationItemRenderer::picture)
        .property("titleLabel", &ProjectInformationItemRenderer::titleLabel);
}

ProjectInformationItemRenderer::ProjectInformationItemRenderer()
    : m_picture(rt::make<components::InformationIcon>()), m_titleLabel(rt::make<tk::Label>())
{
    setPercentWidth(100);
    setHeight(ROW_HEIGHT);
    setAutoDrawBackground(false);
    // The row's own ground, as the automatic one is switched off. It is added first so that it
    // lies behind the content.
    const auto ground = rt::make<tk::Rect>();
    ground->setPercentWidth(100);
    ground->setPercentHeight(100);
    ground->setFill(rt::make<tk::SolidColor>(0xFFFFFF));
    addElement(ground);
    const auto stack = rt::make<tk::VGroup>();
    stack->setPercentWidth(100);
    stack->setPercentHeight(100);
    // With no gap the separator touches the content above it. The content asks for the full height
    // and the separator for exactly 1, so the separator keeps its place at the lower edge.
    stack->setGap(0);
    const auto line = rt::make<tk::HGroup>();
    line->setPercentWidth(100);
    line->setPercentHeight(100);
    line->setGap(12);
    line->setVerticalAlign(QStringLiteral("middle"));
    line->setPaddings(12, 8, 12, 8);
    m_picture->setWidth(88);
    m_picture->setPercentHeight(100);
    line->addElement(m_picture);
    m_titleLabel->setPercentWidth(100);
    m_titleLabel->setMaxDisplayedLines(2);
    m_titleLabel->setStyle(QStringLiteral("fontSize"), 15.0);
    m_titleLabel->setStyle(QStringLiteral("color"), 0x222222);
    line->addElement(m_titleLabel);
    stack->addElement(line);
    const auto separator = rt::make<tk::Rect>();
    separator->setPercentWidth(100);
    separator->setHeight(1);
    separator->setFill(rt::make<tk::SolidColor>(0xE2E2E2));
    stack->addElement(separator);
    addElement(stack);
}

ProjectInformationItemRenderer::~ProjectInformationItemRenderer() = default;

void ProjectInformationItemRenderer::dataChanged()
{
    const rt::Value item = data();
    // Data that is not an object passes a null path here and an empty title below, so nothing of
    // an earlier item stays on the row.
    m_picture->setFilePath(item.isObject() ? item.get(QStringLiteral("icon")) : rt::Value::null());
    const rt::Value title = item.isObject() ? item.get(QStringLiteral("title")) : rt::Value::null();
    m_titleLabel->setText(title.isNullish() ? QString() : title.toString());
}

} // namespace qiv::vesk::rivudezo

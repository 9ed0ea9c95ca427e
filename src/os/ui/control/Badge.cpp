/*
 * Builds the pill from one label in a centred, padded row and passes text changes on to that
 * label. The default look goes into the style declaration of the class, not into an instance, so
 * declareStyleDefaults needs no badge but does need a style manager.
 */
#include "os/ui/control/Badge.h"

#include "rt/core/Class.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/StyleManager.h"
#include "tk/text/Label.h"

namespace os::ui::control {

RT_DEFINE_CLASS(Badge, "os.ui.control::Badge", b)
{
    b.base<tk::BorderContainer>()
        .property("text", &Badge::text, &Badge::setText)
        .property("labelDisplay", &Badge::labelDisplay);
}

Badge::Badge() : m_labelDisplay(rt::make<tk::Label>())
{
    setHeight(HEIGHT);
    auto row = rt::make<tk::HorizontalLayout>();
    row->setPaddingLeft(5);
    row->setPaddingRight(5);
    row->setHorizontalAlign(QStringLiteral("center"));
    row->setVerticalAlign(QStringLiteral("middle"));
    setLayout(row);
    m_labelDisplay->setMaxDisplayedLines(1);
    m_labelDisplay->setStyle(QStringLiteral("fontSize"), 11);
    addElement(m_labelDisplay);
}

Badge::~Badge() = default;

void Badge::declareStyleDefaults()
{
    tk::CSSStyleDeclaration& own =
        tk::StyleManager::getInstance().getOrCreateStyleDeclaration(staticClass().qualifiedName());
    own.setDefault(QStringLiteral("backgroundColor"), 0xFF0000);
    own.setDefault(QStringLiteral("borderColor"), 0xF8F8F8);
    // Half the height, 16 / 2 = 8, so the ends stay round if HEIGHT changes.
    own.setDefault(QStringLiteral("cornerRadius"), HEIGHT / 2);
}

void Badge::setText(const QString& text)
{
    // The label is written only when assign returns true, so `m_text` and the caption change
    // together.
    if (assign(m_text, text, QStringLiteral("text")))
        m_labelDisplay->setText(text);
}

} // namespace os::ui::control

#include "os/ui/template/flat/MoreButton.h"

#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace os::ui::template_::flat {

RT_DEFINE_CLASS(MoreButton, "os.ui.template.flat::MoreButton", b)
{
    b.base<control::LinkButton>();
}

MoreButton::MoreButton()
{
    setStyle(QStringLiteral("icon"), rt::Value(rt::PlainObject::create({{"text", QString(QChar(ARROW_GLYPH))},
                                                                        {"fontFamily", tk::Fonts::ICON_FAMILY},
                                                                        {"fontSize", 16},
                                                                        {"color", ARROW_COLOR}})));
    setStyle(QStringLiteral("iconPlacement"), QStringLiteral("right"));
    // The caption takes the row, so the arrow stands at its right end.
    auto row = rt::make<tk::HorizontalLayout>();
    row->setPaddingLeft(10);
    row->setPaddingRight(10);
    row->setGap(6);
    row->setVerticalAlign(QStringLiteral("middle"));
    setLayout(row);
}

MoreButton::~MoreButton() = default;

void MoreButton::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    control::LinkButton::partAdded(partName, instance);
    if (partName != QStringLiteral("labelDisplay"))
        return;
    if (auto* label = dynamic_cast<tk::Label*>(instance.get())) {
        label->setPercentWidth(100);
        label->setStyle(QStringLiteral("textAlign"), QStringLiteral("left"));
    }
}

} // namespace os::ui::template_::flat

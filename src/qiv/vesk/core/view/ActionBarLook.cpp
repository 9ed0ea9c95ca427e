/*
 * Gives a view's action bar the app's look. apply() sets the style name, the area layouts and the
 * contents from a back button and title that the caller passes in; setStyles() writes a style
 * table such as defaultStyles(), and barAdded() copies the background colour to the skin part.
 * barAdded() reads the colour at the moment it is called, so the styles have to be on the view
 * before the part is added.
 */
#include "qiv/vesk/core/view/ActionBarLook.h"

#include "os/ui/control/Icon.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/view/Style.h"
#include "os/ui/mvc/view/View.h"
#include "tk/containers/Group.h"
#include "tk/containers/HGroup.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/text/Label.h"

namespace qiv::vesk::core::view::actionbar {

namespace {

// The icon font's left chevron.
constexpr char16_t BACK_GLYPH = 0xF053;

// A new layout per call: apply() asks four times, so each bar area has its own and a later change
// to one does not move the others.
std::shared_ptr<tk::HorizontalLayout> barLayout()
{
    auto layout = rt::make<tk::HorizontalLayout>();
    layout->setVerticalAlign(QStringLiteral("middle"));
    layout->setPaddingLeft(5);
    layout->setPaddingRight(5);
    return layout;
}

} // namespace

std::shared_ptr<os::ui::control::LinkButton> makeBackButton()
{
    auto arrow = rt::make<os::ui::control::Icon>();
    arrow->setFontFamily(os::ui::mvc::view::Style::DEFAULT_ICON_FONT_FAMILY);
    arrow->setFontSize(os::ui::mvc::view::Style::DEFAULT_ICON_FONT_SIZE);
    arrow->setText(QString(QChar(BACK_GLYPH)));
    arrow->setStyle(QStringLiteral("color"), static_cast<double>(GOLD));
    auto button = rt::make<os::ui::control::LinkButton>();
    button->setId(QStringLiteral("btn"));
    button->setStyle(QStringLiteral("icon"), rt::toValue(arrow));
    return button;
}

void apply(os::ui::mvc::view::View& view, const std::shared_ptr<os::ui::control::LinkButton>& back,
           const std::shared_ptr<tk::Label>& title, bool actionGroup)
{
    view.setStyleName(rt::Value(QStringLiteral("view")));
    view.setNavigationLayout(barLayout());
    view.setActionLayout(barLayout());
    view.setTitleLayout(barLayout());
    view.setFootLayout(barLayout());
    view.setNavigationContent({back});
    if (actionGroup)
        view.setActionContent({rt::make<tk::HGroup>()});
    title->setId(QStringLiteral("labelDisplay"));
    title->setStyle(QStringLiteral("fontSize"), 18.0);
    title->setStyle(QStringLiteral("fontWeight"), QStringLiteral("bold"));
    title->setStyle(QStringLiteral("color"), static_cast<double>(0x333333));
    // With "explicit" the title breaks only at line breaks in its own text, so a long title does
    // not wrap inside the bar.
    title->setStyle(QStringLiteral("lineBreak"), QStringLiteral("explicit"));
    auto group = rt::make<tk::Group>();
    group->addElement(title);
    view.setTitleContent({group});
}

const Styles& defaultStyles()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const Styles styles = {
        {QStringLiteral("actionBarBackgroundColor"), rt::Value(static_cast<double>(0xECEAEB))},
        {QStringLiteral("actionBarBackgroundAlpha"), rt::Value(1)},
        {QStringLiteral("actionBarBackgroundImageFillMode"), rt::Value(QStringLiteral("clip"))},
        {QStringLiteral("borderVisible"), rt::Value(false)},
    };
    return styles;
}

void setStyles(os::ui::mvc::view::View& view, const Styles& styles)
{
    for (const auto& [name, value] : styles)
        view.setStyle(name, value);
}

void barAdded(const os::ui::mvc::view::View& view, const QString& partName, const rt::ObjectPtr& part)
{
    const auto bar = std::dynamic_pointer_cast<tk::UIComponent>(part);
    const rt::Value color = view.getStyle(QStringLiteral("actionBarBackgroundColor"));
    // Other parts, a null part, a part that is no UIComponent and an unset colour all leave the
    // skin's own background as it is.
    if (partName == QStringLiteral("actionBar") && bar && !color.isNullish())
        bar->setStyle(QStringLiteral("backgroundColor"), color);
}

} // namespace qiv::vesk::core::view::actionbar

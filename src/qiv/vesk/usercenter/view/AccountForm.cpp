/*
 * Small builders for the account forms, each returning a new control that the caller places and
 * wires up. A screen usually makes a column, then fills it with rows that join an iconButton and a
 * field. Only the bar styles are shared between callers.
 */
#include "qiv/vesk/usercenter/view/AccountForm.h"

#include "os/ui/control/FormControls.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/mvc/view/Style.h"
#include "rt/core/Object.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/TextInput.h"

namespace qiv::vesk::usercenter::view::accountform {

const core::view::actionbar::Styles& barStyles()
{
    static const core::view::actionbar::Styles styles = [] {
        // A copy, so the default styles keep their own colour for other screens.
        core::view::actionbar::Styles made = core::view::actionbar::defaultStyles();
        // Only an existing entry is recoloured. If the defaults had no such name, nothing would be
        // added and the result would equal them.
        for (auto& [name, value] : made)
            if (name == QLatin1String("actionBarBackgroundColor"))
                value = rt::Value(static_cast<double>(BAR_COLOR));
        return made;
    }();
    return styles;
}

std::shared_ptr<tk::VGroup> column(const QString& id)
{
    auto group = rt::make<tk::VGroup>();
    group->setId(id);
    group->setPercentWidth(100);
    group->setGap(14);
    // With 24 on each side, a column 360 wide leaves 312 for its rows.
    group->setPaddings(24, 24, 24, 24);
    group->setHorizontalAlign(QStringLiteral("center"));
    return group;
}

std::shared_ptr<os::ui::control::LinkButton> iconButton(const QString& id, char16_t glyph)
{
    auto icon = rt::make<os::ui::control::Icon>();
    icon->setFontFamily(os::ui::mvc::view::Style::DEFAULT_ICON_FONT_FAMILY);
    icon->setFontSize(os::ui::mvc::view::Style::DEFAULT_ICON_FONT_SIZE);
    // A QChar holds a single UTF-16 unit, so the glyph must lie at or below 0xFFFF, as the
    // constants in the header do.
    icon->setText(rt::Value(QString(QChar(glyph))));
    icon->setStyle(QStringLiteral("color"), static_cast<double>(ICON_COLOR));
    auto button = rt::make<os::ui::control::LinkButton>();
    button->setId(id);
    button->setStyle(QStringLiteral("icon"), rt::toValue(icon));
    return button;
}

std::shared_ptr<tk::TextInput> field(const QString& id, const QString& prompt)
{
    return os::ui::control::formInput(id, prompt);
}

// The order of adding puts the icon before the field. Both stay the caller's to use, since the row
// takes shared pointers.
std::shared_ptr<tk::HGroup> row(const std::shared_ptr<os::ui::control::LinkButton>& icon,
                                const std::shared_ptr<tk::TextInput>& input)
{
    auto group = rt::make<tk::HGroup>();
    group->setPercentWidth(100);
    group->setGap(8);
    group->setVerticalAlign(QStringLiteral("middle"));
    group->addElement(icon);
    group->addElement(input);
    return group;
}

std::shared_ptr<os::ui::control::LinkButton> link(const QString& id, const QString& label)
{
    auto button = rt::make<os::ui::control::LinkButton>();
    button->setId(id);
    button->setLabel(label);
    return button;
}

} // namespace qiv::vesk::usercenter::view::accountform

/*
 * Shows a check box as a font glyph instead of drawing a box. When a state change completes, the
 * handler reads the host's selection, showSelection puts the matching glyph and the theme's icon
 * font on the shared icon, and the icon is then set as the skin's "icon" style. The selection is
 * thus read from the host and not worked out from the state name.
 */
#include "os/ui/skin/flat/CheckBoxSkin.h"

#include "os/ui/control/Icon.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/Theme.h"
#include "os/ui/mvc/view/Style.h"
#include "rt/core/Class.h"
#include "tk/events/ComponentEvent.h"
#include "tk/skins/SkinnableComponent.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(CheckBoxSkin, "os.ui.skin.flat::CheckBoxSkin", b)
{
    b.base<control::button::BaseButtonSkin>();
}

CheckBoxSkin::CheckBoxSkin() : m_icon(rt::make<control::Icon>())
{
    const auto state = [](const char* name, QStringList groups) {
        return rt::make<tk::State>(QString::fromLatin1(name), std::vector<tk::IOverridePtr>{}, std::move(groups));
    };
    const QString selected = QStringLiteral("selectedStates");
    const QString over = QStringLiteral("overStates");
    const QString down = QStringLiteral("downStates");
    const QString disabled = QStringLiteral("disabledStates");
    // A state can belong to two groups: "overAndSelected" is in both "selectedStates" and
    // "overStates", so an override for either group applies to it.
    setStates({state("up", {}), state("over", {over}), state("down", {down}), state("disabled", {disabled}),
               state("upAndSelected", {selected}), state("overAndSelected", {selected, over}),
               state("downAndSelected", {selected, down}), state("disabledAndSelected", {selected, disabled})});
    setUseChromeColor(true);
    setColorizeExclusions({QStringLiteral("iconDisplay"), QStringLiteral("labelDisplay")});
    addEventListener(tk::ComponentEvent::STATE_CHANGE_COMPLETE,
                     rt::Listener(this, &CheckBoxSkin::stateChangeCompleteHandler));
}

CheckBoxSkin::~CheckBoxSkin() = default;

void CheckBoxSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    BaseButtonSkin::stateChanged(oldState, newState, recursive);
    // A selected box that is disabled stays at full opacity.
    setAlpha(newState == QLatin1String("disabled") ? 0.5 : 1);
}

// Virtual, so a subclass can swap the glyphs and keep the font handling in showSelection.
char16_t CheckBoxSkin::glyphFor(bool selected) const
{
    return selected ? SELECTED_GLYPH : UNSELECTED_GLYPH;
}

void CheckBoxSkin::showSelection(bool selected)
{
    // Without an application controller, or when the theme has no style, the default icon font is
    // used. The font is looked up on every call, so a changed theme style shows at the next state
    // change.
    const auto controller = mvc::ApplicationController::getInstance();
    const mvc::view::IStylePtr style = controller ? controller->theme()->style() : nullptr;
    using mvc::view::Style;
    m_icon->setFontFamily(style ? style->iconFontFamily() : Style::DEFAULT_ICON_FONT_FAMILY);
    m_icon->setFontWeight(style ? style->iconFontWeight() : Style::DEFAULT_ICON_FONT_WEIGHT);
    m_icon->setFontSize(style ? style->iconFontSize() : Style::DEFAULT_ICON_FONT_SIZE);
    const QString glyph(QChar(glyphFor(selected)));
    m_icon->setText(glyph);
    // The label part is written directly as well, if the icon already has one; until then only the
    // icon's text carries the glyph.
    if (const auto label = m_icon->partAs<tk::Label>(QStringLiteral("labelDisplay")))
        label->setText(glyph);
}

void CheckBoxSkin::stateChangeCompleteHandler(const rt::EventPtr& event)
{
    // Ignores events that were dispatched by another object, such as a child.
    if (event->target().get() != this)
        return;
    tk::SkinnableComponent* host = hostComponent();
    // The property is read by name, so the host needs no particular class here. With no host the
    // box counts as unselected.
    const rt::Value selected = host ? host->toValue().get(QStringLiteral("selected")) : rt::Value(false);
    showSelection(selected.toBoolean());
    setStyle(QStringLiteral("icon"), rt::toValue(m_icon));
}

} // namespace os::ui::skin::flat

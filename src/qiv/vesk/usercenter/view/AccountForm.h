#pragma once

#include "qiv/vesk/core/view/ActionBarLook.h"

#include <QString>

#include <memory>

namespace tk {
class HGroup;
class TextInput;
class VGroup;
} // namespace tk

namespace os::ui::control {
class LinkButton;
}

namespace qiv::vesk::usercenter::view {

// The pieces the account screens (sign-in, e-ticket, registration, recovery)
// share: a white page with a light title bar, a form column, and rows of an
// icon beside a text field.
namespace accountform {

constexpr char16_t USER_GLYPH = 0xF007;
constexpr char16_t LOCK_GLYPH = 0xF023;
constexpr char16_t PHONE_GLYPH = 0xF10B;
constexpr std::uint32_t PAGE_COLOR = 0xFFFFFF;
constexpr std::uint32_t BAR_COLOR = 0xEAECEB;
constexpr std::uint32_t ICON_COLOR = 0x999999;

// The action bar's styles with the light bar colour.
const core::view::actionbar::Styles& barStyles();
// The form's column across the page.
std::shared_ptr<tk::VGroup> column(const QString& id);
// A link button showing an icon-font glyph, found by `id`.
std::shared_ptr<os::ui::control::LinkButton> iconButton(const QString& id, char16_t glyph);
// A text field across its row (found by `id`, with an optional prompt).
std::shared_ptr<tk::TextInput> field(const QString& id, const QString& prompt = QString());
// The row of an icon and a field.
std::shared_ptr<tk::HGroup> row(const std::shared_ptr<os::ui::control::LinkButton>& icon,
                                const std::shared_ptr<tk::TextInput>& input);
// A link-style text button, found by `id`.
std::shared_ptr<os::ui::control::LinkButton> link(const QString& id, const QString& label);

} // namespace accountform

} // namespace qiv::vesk::usercenter::view

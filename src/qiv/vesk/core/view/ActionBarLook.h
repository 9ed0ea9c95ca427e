#pragma once

#include "rt/core/Value.h"

#include <memory>
#include <utility>
#include <vector>

namespace tk {
class Group;
class Label;
} // namespace tk

namespace os::ui::control {
class LinkButton;
}

namespace os::ui::mvc::view {
class View;
}

namespace qiv::vesk::core::view {

// The app's own action bar, shared by the pushed screens (SubView) and the
// web-page screens (HtmlView): style name "view", the navigation, action,
// title and foot areas laid out horizontally, the back button as the whole
// navigation content and one group holding the title label as the whole
// title content.
namespace actionbar {

using Styles = std::vector<std::pair<QString, rt::Value>>;

// The gold of the app's theme (back arrow, selected tabs).
constexpr std::uint32_t GOLD = 0x91713F;

// The back button: a link button showing the app's back arrow.
std::shared_ptr<os::ui::control::LinkButton> makeBackButton();
// Applies the bar to `view`; an empty action group goes into the action
// area unless `actionGroup` is false.
void apply(os::ui::mvc::view::View& view, const std::shared_ptr<os::ui::control::LinkButton>& back,
           const std::shared_ptr<tk::Label>& title, bool actionGroup);
// The four instance styles of the bar: background colour 0xECEAEB, alpha 1,
// image fill mode "clip", no border.
const Styles& defaultStyles();
void setStyles(os::ui::mvc::view::View& view, const Styles& styles);
// Paints the view's "actionBar" skin part in the view's
// "actionBarBackgroundColor" (for the skin's partAdded).
void barAdded(const os::ui::mvc::view::View& view, const QString& partName, const rt::ObjectPtr& part);

} // namespace actionbar

} // namespace qiv::vesk::core::view

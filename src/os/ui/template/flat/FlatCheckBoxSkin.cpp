/*
 * Overrides how the check box shows its selection: the inherited icon is given its size and then
 * one of two pictures, so a size set elsewhere lasts only until the next call.
 */
#include "os/ui/template/flat/FlatCheckBoxSkin.h"

#include "os/ui/control/Icon.h"
#include "rt/core/Class.h"

namespace os::ui::template_::flat {

RT_DEFINE_CLASS(FlatCheckBoxSkin, "os.ui.template.flat::FlatCheckBoxSkin", b)
{
    b.base<skin::flat::CheckBoxSkin>();
}

FlatCheckBoxSkin::FlatCheckBoxSkin() = default;

FlatCheckBoxSkin::~FlatCheckBoxSkin() = default;

void FlatCheckBoxSkin::showSelection(bool selected)
{
    icon()->setWidth(ICON_SIZE);
    icon()->setHeight(ICON_SIZE);
    icon()->setSource(selected ? SELECTED_ICON : UNSELECTED_ICON);
}

} // namespace os::ui::template_::flat

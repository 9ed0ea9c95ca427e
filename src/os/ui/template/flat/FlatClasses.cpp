/*
 * Hands three flat controls to the class registry in one call; SubView and the skins are not among
 * them.
 */
#include "os/ui/template/flat/FlatClasses.h"

#include "os/ui/template/flat/ButtonBar.h"
#include "os/ui/template/flat/HighlightButton.h"
#include "os/ui/template/flat/MoreButton.h"
#include "rt/core/Class.h"

namespace os::ui::template_::flat {

void registerFlatClasses()
{
    rt::registerClasses<ButtonBar, HighlightButton, MoreButton>();
}

} // namespace os::ui::template_::flat

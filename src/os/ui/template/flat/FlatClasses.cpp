#include "os/ui/template/flat/FlatClasses.h"

#include "os/ui/template/flat/ButtonBar.h"
#include "os/ui/template/flat/ButtonBarItemRenderer.h"
#include "os/ui/template/flat/ButtonBarSKin.h"
#include "os/ui/template/flat/ButtonBarSKinInnerClass0.h"
#include "os/ui/template/flat/FlatCheckBoxSkin.h"
#include "os/ui/template/flat/HighlightButton.h"
#include "os/ui/template/flat/MoreButton.h"
#include "os/ui/template/flat/SubView.h"
#include "rt/core/Class.h"

namespace os::ui::template_::flat {

void registerFlatClasses()
{
    rt::registerClasses<MoreButton, HighlightButton, FlatCheckBoxSkin, SubView>();
    // The segmented bar.
    rt::registerClasses<ButtonBar, ButtonBarItemRenderer, ButtonBarSKin, ButtonBarSKinInnerClass0>();
}

} // namespace os::ui::template_::flat

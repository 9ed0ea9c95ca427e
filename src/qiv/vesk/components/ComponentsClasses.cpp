/*
 * Registers the component classes with the runtime in one call, and holds the class definitions of
 * two types that add no properties to their bases.
 */
#include "qiv/vesk/components/ComponentsClasses.h"

#include "qiv/vesk/components/CommentBar.h"
#include "qiv/vesk/components/CommentBarItemRenderer.h"
#include "qiv/vesk/components/ImageGallery.h"
#include "qiv/vesk/components/ImageGalleryItemRenderer.h"
#include "qiv/vesk/components/InformationIcon.h"
#include "qiv/vesk/components/PagedListScrollerSkin.h"
#include "qiv/vesk/components/PagedListSkin.h"
#include "qiv/vesk/components/PressController.h"
#include "qiv/vesk/components/RadiuPersonIcon.h"
#include "rt/core/Class.h"

namespace qiv::vesk::components {

// The skin is wholly inherited, so naming its base is all the definition needs.
RT_DEFINE_CLASS(PagedListScrollerSkin, "qiv.vesk.components::PagedListScrollerSkin", b)
{
    b.base<tk::ScrollerSkin>();
}

RT_DEFINE_CLASS(PressController, "qiv.vesk.components::PressController", b)
{
    b.base<os::ui::control::PressController>();
}

void registerComponentsClasses()
{
    // OutsideLink is not listed: it is a plain holder of a static function without RT_OBJECT.
    rt::registerClasses<ImageGallery, ImageGalleryItemRenderer, PagedListSkin, PagedListScrollerSkin, RadiuPersonIcon,
                        InformationIcon, CommentBar, CommentBarItemRenderer, PressController>();
}

} // namespace qiv::vesk::components

/*
 * A list row that takes its minimum height from the application's density when it is built, and
 * listens to its own click to pass its data on to its owner.
 */
#include "os/mobile/template/flat/BaseMobileItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/util/DpiUtil.h"
#include "rt/core/Class.h"
#include "rt/events/EventDispatcher.h"
#include "tk/core/Stage.h"
#include "tk/events/MouseEvent.h"

namespace os::mobile::template_::flat {

RT_DEFINE_CLASS(BaseMobileItemRenderer, "os.mobile.template.flat::BaseMobileItemRenderer", b)
{
    b.base<tk::ItemRenderer>();
}

BaseMobileItemRenderer::BaseMobileItemRenderer()
{
    setMinHeight(minimumHeightFor(ui::util::DpiUtil::applicationDPI()));
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &BaseMobileItemRenderer::clickHandler));
}

BaseMobileItemRenderer::~BaseMobileItemRenderer() = default;

double BaseMobileItemRenderer::minimumHeightFor(double dpi)
{
    // Only exact densities match, with no rounding to the nearest: 320 gives 88, but 300 falls
    // through to 44.
    if (dpi == 640)
        return 176;
    if (dpi == 480)
        return 132;
    if (dpi == 320)
        return 88;
    if (dpi == 240)
        return 66;
    if (dpi == 120)
        return 33;
    return 44;
}

void BaseMobileItemRenderer::clickHandler(const std::shared_ptr<tk::MouseEvent>&)
{
    // The cast gives null for a missing owner as well as for one that can't dispatch, so both are
    // skipped.
    if (auto* list = dynamic_cast<rt::EventDispatcher*>(owner()))
        list->dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(ITEM_CLICK, data()));
}

} // namespace os::mobile::template_::flat

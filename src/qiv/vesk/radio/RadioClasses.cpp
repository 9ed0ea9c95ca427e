/*
 * Makes the radio screen's four view classes known to the runtime under their full names. Each
 * definition names the base class and lists the properties and methods reachable by name, and
 * registerRadioClasses() hands all four over in one call. The views' behaviour lies in their own
 * classes; a member added there is not reachable by name through these tables until it is listed
 * here.
 */
#include "qiv/vesk/radio/RadioClasses.h"

#include "os/mobile/template/flat/BaseMobileItemRenderer.h"
#include "os/ui/control/audio/view/AudioPlayerDisplay.h"
#include "qiv/vesk/core/view/SubView.h"
#include "qiv/vesk/radio/view/RadioChannelControl.h"
#include "qiv/vesk/radio/view/RadioChannelItemRenderer.h"
#include "qiv/vesk/radio/view/RadioChannelLinesGroup.h"
#include "qiv/vesk/radio/view/RadioView.h"
#include "rt/core/Class.h"
#include "tk/layouts/CarouselLayout.h"
#include "tk/lists/List.h"
#include "tk/text/Label.h"

namespace qiv::vesk::radio {

using namespace view;

RT_DEFINE_CLASS(RadioChannelLinesGroup, "qiv.vesk.radio.view::RadioChannelLinesGroup", b)
{
    b.base<tk::HGroup>().property("linecolor", &RadioChannelLinesGroup::linecolor,
                                  &RadioChannelLinesGroup::setLinecolor);
}

RT_DEFINE_CLASS(RadioChannelItemRenderer, "qiv.vesk.radio.view::RadioChannelItemRenderer", b)
{
    // The underscore in `template_` is needed because `template` is a C++ keyword.
    b.base<os::mobile::template_::flat::BaseMobileItemRenderer>()
        .property("show", &RadioChannelItemRenderer::show, &RadioChannelItemRenderer::setShow)
        .property("showWave", &RadioChannelItemRenderer::showWave, &RadioChannelItemRenderer::setShowWave);
}

// `dataProvider` and `currentChannel` can be set; `channelList` and `carouselLayout` are given a
// getter only, so through the registry they can be read but not replaced.
RT_DEFINE_CLASS(RadioChannelControl, "qiv.vesk.radio.view::RadioChannelControl", b)
{
    b.base<tk::VGroup>()
        .property("dataProvider", &RadioChannelControl::dataProvider, &RadioChannelControl::setDataProvider)
        .property("currentChannel", &RadioChannelControl::currentChannel, &RadioChannelControl::setCurrentChannel)
        .property("channelList", &RadioChannelControl::channelList)
        .property("carouselLayout", &RadioChannelControl::carouselLayout);
}

// All five parts are registered for reading only, and `playLive` is the one method callable by
// name.
RT_DEFINE_CLASS(RadioView, "qiv.vesk.radio.view::RadioView", b)
{
    b.base<core::view::SubView>()
        .property("radioChannelControl", &RadioView::radioChannelControl)
        .property("programPlayTimeDisplay", &RadioView::programPlayTimeDisplay)
        .property("programLabelDisplay", &RadioView::programLabelDisplay)
        .property("programNoDisplay", &RadioView::programNoDisplay)
        .property("audioPlayerDisplay", &RadioView::audioPlayerDisplay)
        .method("playLive", &RadioView::playLive);
}

void registerRadioClasses()
{
    rt::registerClasses<RadioChannelLinesGroup, RadioChannelItemRenderer, RadioChannelControl, RadioView>();
}

} // namespace qiv::vesk::radio

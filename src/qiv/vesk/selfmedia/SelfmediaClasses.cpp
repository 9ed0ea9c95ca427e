#include "qiv/vesk/selfmedia/SelfmediaClasses.h"

#include "qiv/vesk/selfmedia/SelfMediaHtmlView.h"
#include "qiv/vesk/selfmedia/SelfMediaSpecialView.h"
#include "qiv/vesk/selfmedia/SelfmediaModel.h"
#include "rt/core/Class.h"

namespace qiv::vesk::selfmedia {

RT_DEFINE_CLASS(SelfmediaModel, "qiv.vesk.selfmedia::SelfmediaModel", b)
{
    b.base<rt::EventDispatcher>();
}

RT_DEFINE_CLASS(SelfMediaHtmlView, "qiv.vesk.selfmedia::SelfMediaHtmlView", b)
{
    b.base<os::ui::mvc::view::View>();
}

RT_DEFINE_CLASS(SelfMediaSpecialView, "qiv.vesk.selfmedia::SelfMediaSpecialView", b)
{
    b.base<os::ui::mvc::view::View>();
}

void registerSelfmediaClasses()
{
    rt::registerClasses<SelfmediaModel, SelfMediaHtmlView, SelfMediaSpecialView>();
}

} // namespace qiv::vesk::selfmedia

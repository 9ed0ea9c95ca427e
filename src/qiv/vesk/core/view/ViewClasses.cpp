/*
 * Registers this folder's view classes with the runtime in a single call, including row renderers,
 * skins, screens, a value object and an action.
 */
#include "qiv/vesk/core/view/ViewClasses.h"

#include "qiv/vesk/core/view/ContentView.h"
#include "qiv/vesk/core/view/DetailHtmlView.h"
#include "qiv/vesk/core/view/FontSettingView.h"
#include "qiv/vesk/core/view/GetReportListAction.h"
#include "qiv/vesk/core/view/HtmlView.h"
#include "qiv/vesk/core/view/InformationItemRenderer.h"
#include "qiv/vesk/core/view/InformationRendererContent.h"
#include "qiv/vesk/core/view/InformationRendererTitle.h"
#include "qiv/vesk/core/view/ReportItemRenderer.h"
#include "qiv/vesk/core/view/ReportList.h"
#include "qiv/vesk/core/view/ReportVO.h"
#include "qiv/vesk/core/view/RotatedItemRenderer.h"
#include "qiv/vesk/core/view/SubPageItemRenderer.h"
#include "qiv/vesk/core/view/SubView.h"
#include "qiv/vesk/core/view/UserIcon.h"
#include "qiv/vesk/core/view/UserIconSkin.h"
#include "qiv/vesk/core/view/VideoButton.h"
#include "rt/core/Class.h"

namespace qiv::vesk::core::view {

// The classes are listed as template arguments, so each needs its header included above, and a
// renamed or removed class stops the build here. A class left out of the list is not registered by
// this call, and the compiler gives no sign of it.
void registerViewClasses()
{
    rt::registerClasses<UserIcon, UserIconSkin, SubView, ContentView, HtmlView, FontSettingView, RotatedItemRenderer,
                        SubPageItemRenderer, InformationItemRenderer, InformationRendererTitle,
                        InformationRendererContent, ReportVO, GetReportListAction, VideoButton, ReportItemRenderer,
                        ReportList>();
}

} // namespace qiv::vesk::core::view

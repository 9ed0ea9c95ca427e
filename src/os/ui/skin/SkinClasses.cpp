#include "os/ui/skin/SkinClasses.h"

#include "os/ui/skin/ActionBarSkin.h"
#include "os/ui/skin/AlertSkin.h"
#include "os/ui/skin/CollectionListSkin.h"
#include "os/ui/skin/FrameSkin.h"
#include "os/ui/skin/LinkButtonSkin.h"
#include "os/ui/skin/NavigatorSkin.h"
#include "os/ui/skin/NoticeSkin.h"
#include "os/ui/skin/PageSkin.h"
#include "os/ui/skin/PanelSkin.h"
#include "os/ui/skin/PopUpSkin.h"
#include "os/ui/skin/ViewSkin.h"
#include "rt/core/Class.h"

namespace os::ui::skin {

void registerSkinClasses()
{
    rt::registerClasses<AlertSkin, NoticeSkin, PanelSkin, ActionBarSkin, LinkButtonSkin, NavigatorSkin, ViewSkin,
                        PageSkin, FrameSkin, CollectionListSkin, PopUpSkin>();
}

} // namespace os::ui::skin

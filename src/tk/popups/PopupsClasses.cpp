/*
 * Registers the pop-up components with the runtime in one call; PopUpManager and its modal layer
 * are not among them.
 */
#include "tk/popups/PopupsClasses.h"

#include "rt/core/Class.h"
#include "tk/popups/Alert.h"
#include "tk/popups/Callout.h"
#include "tk/popups/PopUpAnchor.h"
#include "tk/popups/SkinnablePopUpContainer.h"
#include "tk/popups/TitleWindow.h"

namespace tk {

void registerPopupsClasses()
{
    rt::registerClasses<SkinnablePopUpContainer, TitleWindow, Alert, Callout, PopUpAnchor>();
}

} // namespace tk

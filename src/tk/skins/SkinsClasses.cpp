/*
 * Registers the skin classes, together with SkinnableComponent, with the rt class system in a
 * single call. The classes are passed as template arguments, so each must be declared by a header
 * reached from here, and a skin missing from the list is not registered by this function.
 */
#include "tk/skins/SkinsClasses.h"

#include "rt/core/Class.h"
#include "tk/skins/ActionBarSkin.h"
#include "tk/skins/AlertSkin.h"
#include "tk/skins/BorderContainerSkin.h"
#include "tk/skins/ButtonSkin.h"
#include "tk/skins/CalloutSkin.h"
#include "tk/skins/CheckBoxSkin.h"
#include "tk/skins/ComboBoxSkin.h"
#include "tk/skins/DataGridSkin.h"
#include "tk/skins/DropDownListSkin.h"
#include "tk/skins/FormItemSkin.h"
#include "tk/skins/FullScreenButtonFullScreenSkin.h"
#include "tk/skins/FullScreenButtonSkin.h"
#include "tk/skins/ImageSkin.h"
#include "tk/skins/ListSkin.h"
#include "tk/skins/MediaScrubBarFullScreenSkin.h"
#include "tk/skins/MediaScrubBarSkin.h"
#include "tk/skins/NumericStepperSkin.h"
#include "tk/skins/PanelSkin.h"
#include "tk/skins/PlayPauseButtonFullScreenSkin.h"
#include "tk/skins/PlayPauseButtonSkin.h"
#include "tk/skins/RadioButtonSkin.h"
#include "tk/skins/ScrollerSkin.h"
#include "tk/skins/Skin.h"
#include "tk/skins/SkinnableComponent.h"
#include "tk/skins/SkinnableContainerSkin.h"
#include "tk/skins/TabbedViewNavigatorApplicationSkin.h"
#include "tk/skins/TextAreaSkin.h"
#include "tk/skins/TextInputSkin.h"
#include "tk/skins/TitleWindowSkin.h"
#include "tk/skins/ViewNavigatorApplicationSkin.h"
#include "tk/skins/ViewNavigatorSkin.h"
#include "tk/skins/VolumeBarFullScreenSkin.h"
#include "tk/skins/VolumeBarSkin.h"

namespace tk {

// A plain function that has to be called; nothing in this file runs it at start-up. Since a
// "skinClass" style may be a class name, call it before skins are looked up that way.
void registerSkinsClasses()
{
    // A new skin needs its entry here as well as its header above. The list does not put bases
    // first: TitleWindowSkin stands before its base PanelSkin. MediaBarSkin has no include of its
    // own and arrives through VolumeBarSkin.h.
    rt::registerClasses<Skin, SkinnableComponent, SkinnableContainerSkin, ViewNavigatorSkin,
                        ViewNavigatorApplicationSkin, TabbedViewNavigatorApplicationSkin, ActionBarSkin,
                        TitleWindowSkin, AlertSkin, ListSkin, ScrollerSkin, ButtonSkin, PanelSkin, ImageSkin,
                        TextInputSkin, CheckBoxSkin, RadioButtonSkin, TextAreaSkin, NumericStepperSkin, FormItemSkin,
                        BorderContainerSkin, DropDownListSkin, ComboBoxSkin, CalloutSkin, DataGridSkin, MediaButtonSkin,
                        PlayPauseButtonSkin, PlayPauseButtonFullScreenSkin, FullScreenButtonSkin,
                        FullScreenButtonFullScreenSkin, MediaBarSkin, MediaScrubBarSkin, MediaScrubBarFullScreenSkin,
                        VolumeBarSkin, VolumeBarFullScreenSkin>();
}

} // namespace tk

/*
 * Gathers the control classes and hands them to the runtime's class registry in one call.
 */
#include "tk/controls/ControlsClasses.h"

#include "rt/core/Class.h"
#include "tk/controls/ActionBar.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/controls/Button.h"
#include "tk/controls/CheckBox.h"
#include "tk/controls/ComboBox.h"
#include "tk/controls/ContentCache.h"
#include "tk/controls/DateSpinner.h"
#include "tk/controls/DropDownController.h"
#include "tk/controls/DropDownList.h"
#include "tk/controls/DropDownListBase.h"
#include "tk/controls/FormItem.h"
#include "tk/controls/Image.h"
#include "tk/controls/MediaScrubBar.h"
#include "tk/controls/NumericStepper.h"
#include "tk/controls/ProgressBar.h"
#include "tk/controls/RadioButton.h"
#include "tk/controls/RadioButtonGroup.h"
#include "tk/controls/SpinnerList.h"
#include "tk/controls/TabBar.h"
#include "tk/controls/TextArea.h"
#include "tk/controls/TextInput.h"
#include "tk/controls/ToggleButton.h"
#include "tk/controls/VideoPlayer.h"
#include "tk/controls/VolumeBar.h"

namespace tk {

void registerControlsClasses()
{
    // A class missing from this list is not registered by this call, so a new control needs both
    // its header above and its name here. Classes that are not visual, such as ContentCache and
    // DropDownController, belong in it too. DropDownListBase stands ahead of DropDownList and
    // ComboBox, and ToggleButton ahead of CheckBox, base before derived.
    rt::registerClasses<ActionBar, Button, ToggleButton, CheckBox, ContentCache, Image, TabBar, TextInput, TextArea,
                        NumericStepper, RadioButton, RadioButtonGroup, FormItem, ProgressBar, BusyIndicator,
                        DropDownController, DropDownListBase, DropDownList, ComboBox, MediaScrubBar, SpinnerList,
                        DateSpinner, VolumeBar, VideoPlayer>();
}

} // namespace tk

#include "os/mobile/MobileClasses.h"

#include "os/device/DeviceClasses.h"
#include "os/mobile/application/ApplicationClasses.h"
#include "os/mobile/collaboration/chat/view/ChatView.h"
#include "os/mobile/collaboration/chat/view/GroupChatView.h"
#include "os/mobile/control/date/DateFieldSkin.h"
#include "os/mobile/control/date/DateSelector.h"
#include "os/mobile/control/date/DateSelectorPopUp.h"
#include "os/mobile/control/date/DateSelectorSkin.h"
#include "os/mobile/control/form/Form.h"
#include "os/mobile/control/form/FormItemEditView.h"
#include "os/mobile/control/form/FormItemRenderer.h"
#include "os/mobile/control/form/FormItemVO.h"
#include "os/mobile/control/form/SpinnerListInput.h"
#include "os/mobile/media/MediaClasses.h"
#include "os/mobile/template/flat/BaseMobileItemRenderer.h"
#include "os/mobile/template/flat/InvisibleBorderScrollerSkin.h"
#include "os/mobile/test/FileUploadController.h"
#include "os/ui/UiClasses.h"
#include "rt/core/Class.h"

namespace os::mobile {

void registerMobileClasses()
{
    ui::registerUiClasses();
    // The layer the shell's controller stands on, with the managers the
    // application context names.
    device::registerDeviceClasses();
    // Mobile looks of the framework's controls.
    rt::registerClasses<control::date::DateFieldSkin, control::date::DateSelector, control::date::DateSelectorSkin,
                        control::date::DateSelectorPopUp, control::date::DateSelectorPopUpSkin>();
    // The mobile form and its item edit view.
    rt::registerClasses<control::form::FormItemVO, control::form::Form, control::form::FormItemRenderer,
                        control::form::FormItemEditView, control::form::SpinnerListInput>();
    // The shell.
    application::registerApplicationClasses();
    // The flat theme's row base.
    rt::registerClasses<template_::flat::BaseMobileItemRenderer>();
    // The flat theme's scroller.
    rt::registerClasses<template_::flat::InvisibleBorderScrollerSkin>();
    media::registerMediaClasses();
    // The chat's upload queue.
    rt::registerClasses<test::FileUploadController>();
    // The conversation screens.
    rt::registerClasses<collaboration::chat::view::ChatView, collaboration::chat::view::GroupChatView>();
}

} // namespace os::mobile

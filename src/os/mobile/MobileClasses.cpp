#include "os/mobile/MobileClasses.h"

#include "os/device/DeviceClasses.h"
#include "os/mobile/application/ApplicationClasses.h"
#include "os/mobile/control/date/DateFieldSkin.h"
#include "os/mobile/media/MediaClasses.h"
#include "os/mobile/template/flat/BaseMobileItemRenderer.h"
#include "os/ui/UiClasses.h"
#include "rt/core/Class.h"

namespace os::mobile {

void registerMobileClasses()
{
    ui::registerUiClasses();
    // The shell's controller is the device runtime's application controller.
    device::registerDeviceClasses();
    // Mobile looks of the framework's controls.
    rt::registerClasses<control::date::DateFieldSkin>();
    // The shell.
    application::registerApplicationClasses();
    // The flat theme's row base.
    rt::registerClasses<template_::flat::BaseMobileItemRenderer>();
    media::registerMediaClasses();
}

} // namespace os::mobile

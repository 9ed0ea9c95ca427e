/*
 * Runs one registration function after another, so that a single call fills the class registry for
 * the application. The framework groups go first, then the app's own in alphabetical order of
 * namespace, then the two classes that live directly in this namespace. A new group needs its
 * include and its call here, or this function leaves its classes unregistered.
 */
#include "qiv/vesk/VeskClasses.h"

#include "os/device/DeviceClasses.h"
#include "os/mobile/MobileClasses.h"
#include "os/sns/SnsClasses.h"
#include "os/zarn/ZarnClasses.h"
#include "qiv/vesk/SplashScreenImage.h"
#include "qiv/vesk/Vesk.h"
#include "qiv/vesk/broadcast/BroadcastClasses.h"
#include "qiv/vesk/comment/CommentClasses.h"
#include "qiv/vesk/components/ComponentsClasses.h"
#include "qiv/vesk/controller/ControllerClasses.h"
#include "qiv/vesk/core/view/ViewClasses.h"
#include "qiv/vesk/home/HomeClasses.h"
#include "qiv/vesk/live/LiveClasses.h"
#include "qiv/vesk/model/ModelClasses.h"
#include "qiv/vesk/radio/RadioClasses.h"
#include "qiv/vesk/rivudezo/RivudezoClasses.h"
#include "qiv/vesk/scene/SceneClasses.h"
#include "qiv/vesk/selfmedia/SelfmediaClasses.h"
#include "qiv/vesk/ticket/TicketClasses.h"
#include "qiv/vesk/topic/TopicClasses.h"
#include "qiv/vesk/usercenter/UsercenterClasses.h"
#include "rt/core/Class.h"

namespace qiv::vesk {

void registerVeskClasses()
{
    // App classes are built on framework ones, as Vesk is on
    // os::mobile::application::MobileApplication, so these four groups stay ahead of the rest.
    os::mobile::registerMobileClasses();
    os::device::registerDeviceClasses();
    os::zarn::registerZarnClasses();
    os::sns::registerSnsClasses();
    broadcast::registerBroadcastClasses();
    comment::registerCommentClasses();
    components::registerComponentsClasses();
    controller::registerControllerClasses();
    core::view::registerViewClasses();
    home::registerHomeClasses();
    live::registerLiveClasses();
    model::registerModelClasses();
    radio::registerRadioClasses();
    rivudezo::registerRivudezoClasses();
    scene::registerSceneClasses();
    selfmedia::registerSelfmediaClasses();
    ticket::registerTicketClasses();
    topic::registerTopicClasses();
    usercenter::registerUsercenterClasses();
    // These two have no group function of their own, so they are named directly.
    rt::registerClasses<SplashScreenImage, Vesk>();
}

} // namespace qiv::vesk

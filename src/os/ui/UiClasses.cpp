/*
 * Fills the class registry by calling one registration function after another, the kernel's and
 * the toolkit's ahead of this layer's own. A further namespace with classes to register needs both
 * its include and its call here. No call returns anything that is checked; control simply runs
 * down the list. Some function names occur in two namespaces, and only the qualifier tells those
 * calls apart.
 */
#include "os/ui/UiClasses.h"

#include "os/kernel/KernelClasses.h"
#include "os/ui/APNS/APNSClasses.h"
#include "os/ui/action/ActionClasses.h"
#include "os/ui/application/ApplicationClasses.h"
#include "os/ui/category/CategoryClasses.h"
#include "os/ui/collaboration/CollaborationClasses.h"
#include "os/ui/component/ComponentClasses.h"
#include "os/ui/container/ContainerClasses.h"
#include "os/ui/control/ControlClasses.h"
#include "os/ui/control/audio/AudioClasses.h"
#include "os/ui/control/audio/view/ViewClasses.h"
#include "os/ui/control/button/ButtonClasses.h"
#include "os/ui/control/date/DateClasses.h"
#include "os/ui/control/file/FileClasses.h"
#include "os/ui/control/icon/IconClasses.h"
#include "os/ui/control/stepper/StepperClasses.h"
#include "os/ui/control/text/TextClasses.h"
#include "os/ui/core/CoreClasses.h"
#include "os/ui/domain/DomainClasses.h"
#include "os/ui/event/EventClasses.h"
#include "os/ui/form/FormClasses.h"
#include "os/ui/graphic/GraphicClasses.h"
#include "os/ui/graphic/editor/EditorClasses.h"
#include "os/ui/graphic/editor/decorators/DecoratorClasses.h"
#include "os/ui/layout/LayoutClasses.h"
#include "os/ui/media/MediaClasses.h"
#include "os/ui/mvc/MvcClasses.h"
#include "os/ui/mvc/adapter/AdapterClasses.h"
#include "os/ui/mvc/adapter/scroller/ScrollerClasses.h"
#include "os/ui/mvc/controller/ControllerClasses.h"
#include "os/ui/mvc/model/ModelClasses.h"
#include "os/ui/mvc/view/ViewClasses.h"
#include "os/ui/navigation/NavigationClasses.h"
#include "os/ui/olap/OlapClasses.h"
#include "os/ui/olap/chart/ChartClasses.h"
#include "os/ui/persistence/meta/service/ServiceClasses.h"
#include "os/ui/person/PersonClasses.h"
#include "os/ui/process/ProcessClasses.h"
#include "os/ui/report/ReportClasses.h"
#include "os/ui/query/QueryClasses.h"
#include "os/ui/rpc/RpcClasses.h"
#include "os/ui/rpc/local/LocalClasses.h"
#include "os/ui/rpc/remoting/RemotingClasses.h"
#include "os/ui/security/SecurityClasses.h"
#include "os/ui/skin/SkinClasses.h"
#include "os/ui/skin/flat/FlatClasses.h"
#include "os/ui/system/SystemClasses.h"
#include "os/ui/template/flat/FlatClasses.h"
#include "os/ui/transition/TransitionClasses.h"
#include "os/ui/update/UpdateClasses.h"
#include "os/ui/window/WindowClasses.h"
#include "tk/ToolkitClasses.h"

namespace os::ui {

void registerUiClasses()
{
    // This layer's classes build on the kernel's: DataAction has kernel::action::Action as its
    // base, and IViewAction extends kernel::action::IAction. Keep this call ahead of theirs.
    kernel::registerKernelClasses();
    // The components and layouts the descriptions name.
    tk::registerToolkitClasses();
    // Names are looked up from os::ui outwards, so action, core, event and persistence mean this
    // layer's namespaces, not the ones of the same name inside os::kernel.
    action::registerActionClasses();
    collaboration::registerCollaborationClasses();
    application::registerApplicationClasses();
    category::registerCategoryClasses();
    container::registerContainerClasses();
    control::registerControlClasses();
    control::audio::registerAudioClasses();
    control::file::registerFileClasses();
    // Shares its function name with the mvc::view call further down. This one covers the audio
    // control's views, so neither call replaces the other.
    control::audio::view::registerViewClasses();
    control::date::registerDateClasses();
    control::button::registerButtonClasses();
    control::icon::registerIconClasses();
    control::stepper::registerStepperClasses();
    control::text::registerTextClasses();
    core::registerCoreClasses();
    domain::registerDomainClasses();
    event::registerEventClasses();
    graphic::registerGraphicClasses();
    graphic::editor::registerEditorClasses();
    graphic::editor::decorators::registerDecoratorClasses();
    layout::registerLayoutClasses();
    media::registerMediaClasses();
    mvc::registerMvcClasses();
    mvc::adapter::registerAdapterClasses();
    mvc::adapter::scroller::registerScrollerClasses();
    mvc::controller::registerControllerClasses();
    mvc::model::registerModelClasses();
    mvc::view::registerViewClasses();
    navigation::registerNavigationClasses();
    olap::registerOlapClasses();
    olap::chart::registerChartClasses();
    persistence::meta::service::registerServiceClasses();
    person::registerPersonClasses();
    query::registerQueryClasses();
    // Lookup of a name before "::" ignores functions, so this is the namespace os::ui::system even
    // where the C library's system() is declared.
    system::registerSystemClasses();
    form::registerFormClasses();
    process::registerProcessClasses();
    report::registerReportClasses();
    component::registerComponentClasses();
    rpc::registerRpcClasses();
    rpc::local::registerLocalClasses();
    rpc::remoting::registerRemotingClasses();
    security::registerSecurityClasses();
    skin::registerSkinClasses();
    skin::flat::registerFlatClasses();
    // "template" is a C++ keyword, hence the trailing underscore in the namespace although the
    // folder is named template. The function shares its name with the skin::flat one above.
    template_::flat::registerFlatClasses();
    transition::registerTransitionClasses();
    update::registerUpdateClasses();
    // Also registers the platform notifier's classes, ahead of the push service and controller.
    // That service derives from rpc::Service, whose namespace has had its turn above.
    APNS::registerAPNSClasses();
    window::registerWindowClasses();
}

} // namespace os::ui

#include "os/ui/UiClasses.h"

#include "os/kernel/KernelClasses.h"
#include "os/ui/application/ApplicationMetamodel.h"
#include "os/ui/application/ApplicationModel.h"
#include "os/ui/application/IApplicationMetamodel.h"
#include "os/ui/application/IApplicationModel.h"
#include "os/ui/category/Categorizable.h"
#include "os/ui/category/ClassifiableCategorizable.h"
#include "os/ui/category/ICategorizable.h"
#include "os/ui/category/IClassifiableCategorizable.h"
#include "os/ui/container/Panel.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/CalloutButton.h"
#include "os/ui/control/DateField.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/Image.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/PageableList.h"
#include "os/ui/control/ScrollerAwareVerticalLayout.h"
#include "os/ui/control/date/DateFieldSkin.h"
#include "os/ui/core/IDraggable.h"
#include "os/ui/core/IDroppable.h"
#include "os/ui/core/IRotatable.h"
#include "os/ui/domain/ClassifiableDomainizable.h"
#include "os/ui/domain/Domainizable.h"
#include "os/ui/domain/IClassifiableDomainizable.h"
#include "os/ui/domain/IDomainizable.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/graphic/IConnector.h"
#include "os/ui/layout/Constraint.h"
#include "os/ui/layout/IConstrainable.h"
#include "os/ui/layout/IConstraint.h"
#include "os/ui/layout/ILayout.h"
#include "os/ui/layout/LayoutManager.h"
#include "os/ui/mvc/ApplicationController.h"
#include "os/ui/mvc/INavigator.h"
#include "os/ui/mvc/ItemFactory.h"
#include "os/ui/mvc/ModuleController.h"
#include "os/ui/mvc/Navigator.h"
#include "os/ui/mvc/Theme.h"
#include "os/ui/mvc/ViewFactory.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/mvc/adapter/ActionAdapter.h"
#include "os/ui/mvc/adapter/BindingAdapter.h"
#include "os/ui/mvc/adapter/ControllerAdapter.h"
#include "os/ui/mvc/adapter/DragDropAdapter.h"
#include "os/ui/mvc/adapter/GraphicAdapter.h"
#include "os/ui/mvc/adapter/IActionAdapter.h"
#include "os/ui/mvc/adapter/IBindingAdapter.h"
#include "os/ui/mvc/adapter/IControllerAdapter.h"
#include "os/ui/mvc/adapter/IRendererAdapter.h"
#include "os/ui/mvc/adapter/PaginationAdapter.h"
#include "os/ui/mvc/adapter/RendererAdapter.h"
#include "os/ui/mvc/adapter/RotationAdapter.h"
#include "os/ui/mvc/adapter/ScrollerAdapter.h"
#include "os/ui/mvc/controller/CollectionController.h"
#include "os/ui/mvc/controller/ContentController.h"
#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/mvc/controller/FrameController.h"
#include "os/ui/mvc/controller/ICollectionController.h"
#include "os/ui/mvc/controller/IContentController.h"
#include "os/ui/mvc/controller/IController.h"
#include "os/ui/mvc/controller/IControllerAware.h"
#include "os/ui/mvc/controller/IItemController.h"
#include "os/ui/mvc/controller/IModelAware.h"
#include "os/ui/mvc/controller/IViewAware.h"
#include "os/ui/mvc/controller/IViewController.h"
#include "os/ui/mvc/controller/ItemController.h"
#include "os/ui/mvc/controller/ViewController.h"
#include "os/ui/mvc/model/CollectionMetamodel.h"
#include "os/ui/mvc/model/CollectionModel.h"
#include "os/ui/mvc/model/ContentMetamodel.h"
#include "os/ui/mvc/model/ContentModel.h"
#include "os/ui/mvc/model/FrameMetamodel.h"
#include "os/ui/mvc/model/FrameModel.h"
#include "os/ui/mvc/model/ICollectionMetamodel.h"
#include "os/ui/mvc/model/ICollectionModel.h"
#include "os/ui/mvc/model/IContentMetamodel.h"
#include "os/ui/mvc/model/IContentModel.h"
#include "os/ui/mvc/model/IFrameMetamodel.h"
#include "os/ui/mvc/model/IFrameModel.h"
#include "os/ui/mvc/model/IItemMetamodel.h"
#include "os/ui/mvc/model/IItemModel.h"
#include "os/ui/mvc/model/IMetamodel.h"
#include "os/ui/mvc/model/IModel.h"
#include "os/ui/mvc/model/IViewMetamodel.h"
#include "os/ui/mvc/model/IViewModel.h"
#include "os/ui/mvc/model/ItemMetamodel.h"
#include "os/ui/mvc/model/ItemModel.h"
#include "os/ui/mvc/model/Metamodel.h"
#include "os/ui/mvc/model/MetamodelFactory.h"
#include "os/ui/mvc/model/Model.h"
#include "os/ui/mvc/model/ViewMetamodel.h"
#include "os/ui/mvc/model/ViewModel.h"
#include "os/ui/mvc/view/ActionBar.h"
#include "os/ui/mvc/view/CollectionList.h"
#include "os/ui/mvc/view/Content.h"
#include "os/ui/mvc/view/Display.h"
#include "os/ui/mvc/view/Frame.h"
#include "os/ui/mvc/view/ICollectionContent.h"
#include "os/ui/mvc/view/IContent.h"
#include "os/ui/mvc/view/IDataRenderer.h"
#include "os/ui/mvc/view/IDisplay.h"
#include "os/ui/mvc/view/IDisplayable.h"
#include "os/ui/mvc/view/IItem.h"
#include "os/ui/mvc/view/IItemRenderer.h"
#include "os/ui/mvc/view/IItemRendererOwner.h"
#include "os/ui/mvc/view/IMetamodelAware.h"
#include "os/ui/mvc/view/INavigatable.h"
#include "os/ui/mvc/view/IRendererOwner.h"
#include "os/ui/mvc/view/IStyle.h"
#include "os/ui/mvc/view/IStyleable.h"
#include "os/ui/mvc/view/IView.h"
#include "os/ui/mvc/view/ItemRenderer.h"
#include "os/ui/mvc/view/Page.h"
#include "os/ui/mvc/view/SkinnableDisplay.h"
#include "os/ui/mvc/view/Style.h"
#include "os/ui/mvc/view/View.h"
#include "os/ui/navigation/INavigation.h"
#include "os/ui/navigation/Navigation.h"
#include "os/ui/navigation/NavigationAction.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/rpc/IService.h"
#include "os/ui/rpc/IServiceAware.h"
#include "os/ui/rpc/IServiceFactory.h"
#include "os/ui/rpc/IServiceManager.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/rpc/ServiceFactory.h"
#include "os/ui/rpc/ServiceManager.h"
#include "os/ui/rpc/local/LocalOperation.h"
#include "os/ui/rpc/local/LocalService.h"
#include "os/ui/rpc/local/LocalServiceFactory.h"
#include "os/ui/rpc/local/LocalServiceObject.h"
#include "os/ui/rpc/remoting/RemoteOperation.h"
#include "os/ui/rpc/remoting/RemoteService.h"
#include "os/ui/rpc/remoting/RemoteServiceFactory.h"
#include "os/ui/security/Group.h"
#include "os/ui/security/ISecurityManager.h"
#include "os/ui/security/ISecurityService.h"
#include "os/ui/security/LoginController.h"
#include "os/ui/security/LoginView.h"
#include "os/ui/security/Permission.h"
#include "os/ui/security/Role.h"
#include "os/ui/security/SecurityManager.h"
#include "os/ui/security/SecurityRecord.h"
#include "os/ui/security/SecurityService.h"
#include "os/ui/security/User.h"
#include "os/ui/skin/ActionBarSkin.h"
#include "os/ui/skin/AlertSkin.h"
#include "os/ui/skin/CollectionListSkin.h"
#include "os/ui/skin/FrameSkin.h"
#include "os/ui/skin/LinkButtonSkin.h"
#include "os/ui/skin/NavigatorSkin.h"
#include "os/ui/skin/NoticeSkin.h"
#include "os/ui/skin/PageSkin.h"
#include "os/ui/skin/PanelSkin.h"
#include "os/ui/skin/ViewSkin.h"
#include "os/ui/transition/VoidTransition.h"
#include "os/ui/window/Alert.h"
#include "os/ui/window/Notice.h"
#include "os/ui/window/WaitingWindow.h"
#include "tk/ToolkitClasses.h"
#include "tk/styles/StyleManager.h"

namespace os::ui {

void registerUiClasses()
{
    kernel::registerKernelClasses();
    // The components and layouts the descriptions name.
    tk::registerToolkitClasses();
    // Geometry and layouts by name.
    rt::registerClasses<layout::IConstrainable, layout::IConstraint, layout::Constraint, layout::ILayout,
                        layout::LayoutManager>();
    // Look.
    rt::registerClasses<mvc::view::IStyleable, mvc::view::IStyle, mvc::view::Style, mvc::view::IMetamodelAware>();
    // Component descriptions and their factory.
    rt::registerClasses<mvc::model::IMetamodel, mvc::model::IItemMetamodel, mvc::model::IContentMetamodel,
                        mvc::model::IViewMetamodel, mvc::model::ICollectionMetamodel, mvc::model::IFrameMetamodel,
                        mvc::model::Metamodel, mvc::model::ItemMetamodel, mvc::model::ContentMetamodel,
                        mvc::model::ViewMetamodel, mvc::model::CollectionMetamodel, mvc::model::FrameMetamodel,
                        mvc::model::MetamodelFactory>();
    // Models.
    rt::registerClasses<mvc::model::IModel, mvc::model::IItemModel, mvc::model::IContentModel, mvc::model::IViewModel,
                        mvc::model::IFrameModel, mvc::model::ICollectionModel, mvc::model::Model, mvc::model::ItemModel,
                        mvc::model::ContentModel, mvc::model::ViewModel, mvc::model::FrameModel,
                        mvc::model::CollectionModel>();
    // Component contracts.
    rt::registerClasses<core::IRotatable, core::IDraggable, core::IDroppable, graphic::IConnector>();
    // Opening views and making the components that descriptions name.
    rt::registerClasses<mvc::ItemFactory, mvc::ViewFactory, mvc::ViewManager>();
    // Records addressed by a Uri.
    rt::registerClasses<domain::IDomainizable, domain::IClassifiableDomainizable, domain::Domainizable,
                        domain::ClassifiableDomainizable, category::ICategorizable,
                        category::IClassifiableCategorizable, category::Categorizable,
                        category::ClassifiableCategorizable>();
    // The security model's records.
    rt::registerClasses<security::SecurityRecord, security::Permission, security::Role, security::Group,
                        security::User>();
    // The session.
    rt::registerClasses<security::ISecurityService, security::SecurityService, security::ISecurityManager,
                        security::SecurityManager, security::LoginController, security::LoginView>();
    // Alerts, toasts, the waiting overlay, the panel and their skins.
    rt::registerClasses<window::Alert, window::Notice, window::WaitingWindow, container::Panel, skin::AlertSkin,
                        skin::NoticeSkin, skin::PanelSkin>();
    // The waiting overlay's background is fully transparent.
    tk::CSSStyleDeclaration& waiting = tk::StyleManager::getInstance().getOrCreateStyleDeclaration(
        window::WaitingWindow::staticClass().qualifiedName());
    waiting.setDefault(QStringLiteral("backgroundAlpha"), 0);
    waiting.setDefault(QStringLiteral("backgroundColor"), 0);
    // The least controls: image with its cache, buttons, the date field and the paging list.
    rt::registerClasses<control::Image, control::Button, control::CalloutButton, control::DateField,
                        control::date::DateFieldSkin, control::ScrollerAwareVerticalLayout, control::PageableList>();
    // Controls, bars, skins and the theme.
    rt::registerClasses<control::Icon, control::LinkButton, mvc::view::ActionBar, skin::ActionBarSkin,
                        skin::LinkButtonSkin, skin::NavigatorSkin, mvc::Theme, mvc::INavigator,
                        navigation::NavigationAction, skin::ViewSkin, mvc::view::View, mvc::controller::IViewController,
                        mvc::controller::IFrameController, mvc::controller::ViewController,
                        mvc::controller::FrameController>();
    tk::StyleManager::getInstance().setDefaultSkinClass(control::LinkButton::staticClass().qualifiedName(),
                                                        skin::LinkButtonSkin::staticClass().value());
    // Pages, frames, the framework's navigator and the silent transition.
    rt::registerClasses<skin::PageSkin, skin::FrameSkin, mvc::view::Page, mvc::view::Frame, mvc::Navigator,
                        transition::VoidTransition>();
    tk::StyleManager::getInstance().setDefaultSkinClass(mvc::Navigator::staticClass().qualifiedName(),
                                                        skin::NavigatorSkin::staticClass().value());
    // Controllers, their adapters and the least application layer.
    rt::registerClasses<mvc::view::IDisplayable, mvc::controller::IViewAware, mvc::controller::IModelAware,
                        mvc::controller::IControllerAware, mvc::controller::IController, mvc::controller::Controller>();
    rt::registerClasses<mvc::adapter::IControllerAdapter, mvc::adapter::IActionAdapter, mvc::adapter::IBindingAdapter,
                        mvc::adapter::ControllerAdapter, mvc::adapter::ActionAdapter, mvc::adapter::BindingAdapter,
                        mvc::adapter::PaginationAdapter, mvc::adapter::ScrollerAdapter, mvc::adapter::GraphicAdapter,
                        mvc::adapter::RendererAdapter, mvc::adapter::DragDropAdapter, mvc::adapter::RotationAdapter>();
    rt::registerClasses<mvc::ModuleController, mvc::ApplicationController>();
    // Item and content controllers, and the components that forward to controllers.
    rt::registerClasses<mvc::controller::IItemController, mvc::controller::IContentController,
                        mvc::controller::ItemController, mvc::controller::ContentController>();
    rt::registerClasses<mvc::view::IDisplay, mvc::view::IItem, mvc::view::IContent, mvc::view::IView,
                        mvc::view::IDataRenderer, mvc::view::IItemRenderer, mvc::view::INavigatable, mvc::view::Display,
                        mvc::view::SkinnableDisplay, mvc::view::Content>();
    // Navigation entries.
    rt::registerClasses<navigation::INavigation, navigation::Navigation>();
    // The application model and the application element.
    rt::registerClasses<application::IApplicationMetamodel, application::IApplicationModel,
                        application::ApplicationMetamodel, application::ApplicationModel>();
    // Services, their operations and events, the service manager and its factories.
    rt::registerClasses<rpc::IOperation, rpc::IService, rpc::IServiceAware, rpc::IServiceFactory, rpc::IServiceManager,
                        event::ServiceEvent, rpc::Operation, rpc::Service, rpc::ServiceFactory, rpc::ServiceManager,
                        rpc::remoting::RemoteOperation, rpc::remoting::RemoteService,
                        rpc::remoting::RemoteServiceFactory, rpc::local::LocalOperation, rpc::local::LocalService,
                        rpc::local::LocalServiceFactory, rpc::local::LocalServiceObject>();
    // Lists: the collection controller, renderer choice, the list and its rows.
    rt::registerClasses<mvc::adapter::IRendererAdapter, mvc::controller::ICollectionController,
                        mvc::controller::CollectionController, mvc::view::IRendererOwner, mvc::view::IItemRendererOwner,
                        mvc::view::ICollectionContent, mvc::view::ItemRenderer, skin::CollectionListSkin,
                        mvc::view::CollectionList>();
}

} // namespace os::ui

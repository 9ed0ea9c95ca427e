/*
 * Hands the kernel's types, I-named contracts as well as classes, to rt::registerClasses, one
 * themed batch after another. Each call names its types as template arguments and gives back
 * nothing that is used here, so the batches share no data, only their order. They run from top to
 * bottom: the runtime's collections, events and commands, start-up, storage, contracts, records,
 * type descriptions, expressions, modules and peers. The long include list exists to declare the
 * names in the batches, and the two have to be kept in step.
 */
#include "os/kernel/KernelClasses.h"

#include "os/kernel/action/Action.h"
#include "os/kernel/action/ActionFactory.h"
#include "os/kernel/action/ActionManager.h"
#include "os/kernel/action/ActionMetadata.h"
#include "os/kernel/action/IAction.h"
#include "os/kernel/action/IActionManager.h"
#include "os/kernel/action/IActionMetadata.h"
#include "os/kernel/command/AsyncCommand.h"
#include "os/kernel/command/Command.h"
#include "os/kernel/command/CommandFactory.h"
#include "os/kernel/command/CommandManager.h"
#include "os/kernel/command/CompositeCommand.h"
#include "os/kernel/command/IAsyncCommand.h"
#include "os/kernel/command/ICommand.h"
#include "os/kernel/command/ICommandFactory.h"
#include "os/kernel/command/ICommandManager.h"
#include "os/kernel/command/ICompositeCommand.h"
#include "os/kernel/command/IEventCommand.h"
#include "os/kernel/command/IParallelCommand.h"
#include "os/kernel/command/ISequenceCommand.h"
#include "os/kernel/command/ParallelCommand.h"
#include "os/kernel/command/SequenceCommand.h"
#include "os/kernel/core/Adapter.h"
#include "os/kernel/core/Editor.h"
#include "os/kernel/core/IAdapterAware.h"
#include "os/kernel/core/IApplication.h"
#include "os/kernel/core/IEditorAware.h"
#include "os/kernel/core/IPageable.h"
#include "os/kernel/core/IProcessor.h"
#include "os/kernel/core/IResolver.h"
#include "os/kernel/core/ISelection.h"
#include "os/kernel/core/Selection.h"
#include "os/kernel/data/Data.h"
#include "os/kernel/data/DataList.h"
#include "os/kernel/data/IDataAware.h"
#include "os/kernel/data/IIdentifiable.h"
#include "os/kernel/data/IMetadata.h"
#include "os/kernel/data/IMetadataAware.h"
#include "os/kernel/data/ISerializable.h"
#include "os/kernel/data/Metadata.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/kernel/event/DataEvent.h"
#include "os/kernel/event/FaultEvent.h"
#include "os/kernel/event/IEventListener.h"
#include "os/kernel/event/OnDemandEventDispatcher.h"
#include "os/kernel/event/PeerEvent.h"
#include "os/kernel/event/SelectionEvent.h"
#include "os/kernel/event/TimeoutEvent.h"
#include "os/kernel/expression/BooleanOperator.h"
#include "os/kernel/expression/CompositeExpression.h"
#include "os/kernel/expression/ConstantExpression.h"
#include "os/kernel/expression/Expression.h"
#include "os/kernel/expression/ExpressionFactory.h"
#include "os/kernel/expression/FunctionExpression.h"
#include "os/kernel/expression/IBooleanOperator.h"
#include "os/kernel/expression/ICompositeExpression.h"
#include "os/kernel/expression/IConstantExpression.h"
#include "os/kernel/expression/IExpression.h"
#include "os/kernel/expression/IExpressionFactory.h"
#include "os/kernel/expression/IFunctionExpression.h"
#include "os/kernel/expression/ILiteralExpression.h"
#include "os/kernel/expression/ILogicalOperator.h"
#include "os/kernel/expression/IOperator.h"
#include "os/kernel/expression/IRelationalOperator.h"
#include "os/kernel/expression/IVariableExpression.h"
#include "os/kernel/expression/LiteralExpression.h"
#include "os/kernel/expression/LogicalOperator.h"
#include "os/kernel/expression/Operator.h"
#include "os/kernel/expression/RelationalOperator.h"
#include "os/kernel/expression/VariableExpression.h"
#include "os/kernel/expression/functional/AVG.h"
#include "os/kernel/expression/functional/COUNT.h"
#include "os/kernel/expression/functional/MAX.h"
#include "os/kernel/expression/functional/MIN.h"
#include "os/kernel/expression/functional/SUM.h"
#include "os/kernel/expression/logical/AND.h"
#include "os/kernel/expression/logical/NOT.h"
#include "os/kernel/expression/logical/OR.h"
#include "os/kernel/expression/relational/EQ.h"
#include "os/kernel/expression/relational/GT.h"
#include "os/kernel/expression/relational/GTE.h"
#include "os/kernel/expression/relational/LT.h"
#include "os/kernel/expression/relational/LTE.h"
#include "os/kernel/expression/relational/NEQ.h"
#include "os/kernel/expression/sql/AND.h"
#include "os/kernel/expression/sql/AVG.h"
#include "os/kernel/expression/sql/COLUMN.h"
#include "os/kernel/expression/sql/COUNT.h"
#include "os/kernel/expression/sql/ConditionClause.h"
#include "os/kernel/expression/sql/EQ.h"
#include "os/kernel/expression/sql/EXISTS.h"
#include "os/kernel/expression/sql/ExistenceOperator.h"
#include "os/kernel/expression/sql/GROUP_BY.h"
#include "os/kernel/expression/sql/HAVING.h"
#include "os/kernel/expression/sql/IN.h"
#include "os/kernel/expression/sql/LIKE.h"
#include "os/kernel/expression/sql/MAX.h"
#include "os/kernel/expression/sql/MIN.h"
#include "os/kernel/expression/sql/MembershipOperator.h"
#include "os/kernel/expression/sql/NEQ.h"
#include "os/kernel/expression/sql/NOT.h"
#include "os/kernel/expression/sql/NOT_EXISTS.h"
#include "os/kernel/expression/sql/NOT_IN.h"
#include "os/kernel/expression/sql/NOT_LIKE.h"
#include "os/kernel/expression/sql/OR.h"
#include "os/kernel/expression/sql/ORDER_BY.h"
#include "os/kernel/expression/sql/SELECT.h"
#include "os/kernel/expression/sql/SUM.h"
#include "os/kernel/expression/sql/SqlExpressionFactory.h"
#include "os/kernel/expression/sql/TABLE.h"
#include "os/kernel/expression/sql/WHERE.h"
#include "os/kernel/extension/IExtensionManager.h"
#include "os/kernel/lang/ApplicationContext.h"
#include "os/kernel/lang/Attribute.h"
#include "os/kernel/lang/Bindable.h"
#include "os/kernel/lang/BindableObject.h"
#include "os/kernel/lang/BindableObjectPropertyHandler.h"
#include "os/kernel/lang/Binding.h"
#include "os/kernel/lang/Callback.h"
#include "os/kernel/lang/ClassLoader.h"
#include "os/kernel/lang/Collection.h"
#include "os/kernel/lang/CollectionPropertyHandler.h"
#include "os/kernel/lang/CollectionType.h"
#include "os/kernel/lang/Context.h"
#include "os/kernel/lang/EventManager.h"
#include "os/kernel/lang/Factory.h"
#include "os/kernel/lang/IAsyncObject.h"
#include "os/kernel/lang/IAttribute.h"
#include "os/kernel/lang/ICacheable.h"
#include "os/kernel/lang/ICallback.h"
#include "os/kernel/lang/ICloneable.h"
#include "os/kernel/lang/ICollectionType.h"
#include "os/kernel/lang/IContextAware.h"
#include "os/kernel/lang/IDeferrable.h"
#include "os/kernel/lang/IHomeAware.h"
#include "os/kernel/lang/IMetaObject.h"
#include "os/kernel/lang/IMetaValue.h"
#include "os/kernel/lang/IModeAware.h"
#include "os/kernel/lang/INameAware.h"
#include "os/kernel/lang/IObjectType.h"
#include "os/kernel/lang/IParameter.h"
#include "os/kernel/lang/IProfileAware.h"
#include "os/kernel/lang/IPropertiesAware.h"
#include "os/kernel/lang/IProperty.h"
#include "os/kernel/lang/IReturn.h"
#include "os/kernel/lang/ISourceAware.h"
#include "os/kernel/lang/ITargetAware.h"
#include "os/kernel/lang/ITemplateAware.h"
#include "os/kernel/lang/IType.h"
#include "os/kernel/lang/ITypeManager.h"
#include "os/kernel/lang/IUriAware.h"
#include "os/kernel/lang/IVariable.h"
#include "os/kernel/lang/MetaObject.h"
#include "os/kernel/lang/MetaValue.h"
#include "os/kernel/lang/ObjectInvocationHandler.h"
#include "os/kernel/lang/ObjectManager.h"
#include "os/kernel/lang/ObjectType.h"
#include "os/kernel/lang/Parameter.h"
#include "os/kernel/lang/Properties.h"
#include "os/kernel/lang/PropertiesPropertyHandler.h"
#include "os/kernel/lang/Property.h"
#include "os/kernel/lang/Return.h"
#include "os/kernel/lang/Runtime.h"
#include "os/kernel/lang/Type.h"
#include "os/kernel/lang/TypeManager.h"
#include "os/kernel/lang/Variable.h"
#include "os/kernel/lang/Variant.h"
#include "os/kernel/module/ModuleManager.h"
#include "os/kernel/module/events/DebugEvent.h"
#include "os/kernel/module/events/ModuleUpdaterEvent.h"
#include "os/kernel/net/NetworkManager.h"
#include "os/kernel/net/Peer.h"
#include "os/kernel/net/PeerGroup.h"
#include "os/kernel/net/PeerManager.h"
#include "os/kernel/net/RemoteCallGate.h"
#include "os/kernel/net/Uri.h"
#include "os/kernel/net/ngn/event/CallbackEvent.h"
#include "os/kernel/net/ngn/event/InviteEvent.h"
#include "os/kernel/net/ngn/event/MessageEvent.h"
#include "os/kernel/net/ngn/event/NativeContactEvent.h"
#include "os/kernel/net/ngn/event/NativeEvent.h"
#include "os/kernel/net/ngn/event/NetworkEvent.h"
#include "os/kernel/net/ngn/event/NgnEvent.h"
#include "os/kernel/net/ngn/event/PublicationEvent.h"
#include "os/kernel/net/ngn/event/RegistrationEvent.h"
#include "os/kernel/net/ngn/event/StackEvent.h"
#include "os/kernel/net/ngn/event/SubscriptionEvent.h"
#include "os/kernel/notification/INotificationManager.h"
#include "os/kernel/notification/INotifier.h"
#include "os/kernel/notification/NotificationDefault.h"
#include "os/kernel/notification/NotificationDefaults.h"
#include "os/kernel/notification/NotificationEvent.h"
#include "os/kernel/notification/NotificationManager.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/kernel/persistence/PersistenceManager.h"
#include "os/kernel/persistence/ShareObjectManager.h"
#include "os/kernel/persistence/entity/Entity.h"
#include "os/kernel/persistence/entity/EntityAttribute.h"
#include "os/kernel/persistence/entity/EntityType.h"
#include "os/kernel/persistence/entity/IEntity.h"
#include "os/kernel/persistence/entity/IEntityAttribute.h"
#include "os/kernel/persistence/entity/IEntityType.h"
#include "os/kernel/system/IProcessManager.h"
#include "os/kernel/util/ImageSource.h"
#include "os/kernel/util/LocalizationItem.h"
#include "rt/binding/ChangeWatcher.h"
#include "rt/collections/CollectionClasses.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/Proxy.h"
#include "rt/ioc/IApplicationContextAware.h"
#include "rt/modules/ModuleEvent.h"
#include "rt/modules/ModuleInfo.h"
#include "rt/storage/SharedObject.h"
#include "rt/system/ResourceManager.h"

namespace os::kernel {

// Adding a type takes an include that declares it and an entry in a batch. An undeclared name
// stops the build, but a forgotten entry compiles without a word, so that half has to be checked
// by hand. Some entries have no header of their own name in the list above: lang::IInitializable,
// core::IScope and module::ModuleDictionary, for example, come in through another header. Look for
// such types before removing an include that seems unused. The function keeps no flag, so each
// call goes through all the batches again.
void registerKernelClasses()
{
    // The runtime's collection classes go in ahead of the kernel types named below, through a
    // function of their own. The kernel's lang::Collection and data::DataList are not part of that
    // call's name list here; they have their own entries further down, after the records.
    rt::registerCollectionClasses();
    // Just two types stand in this batch, ahead of the command events. The other events are spread
    // over the later batches by theme: NotificationEvent with the notifier, SelectionEvent with
    // the selections, the ngn events in a batch of their own, the module events with the loaders
    // and PeerEvent with the peers. Look there before adding an event here, or it may end up
    // listed twice.
    rt::registerClasses<event::ChangeEvent, event::OnDemandEventDispatcher>();
    // Command events and the contracts of commands and actions.
    rt::registerClasses<event::IEventListener, event::DataEvent, event::CommandEvent, event::ActionEvent,
                        event::FaultEvent, event::TimeoutEvent, lang::ICallback, command::ICommand, lang::IAsyncObject,
                        command::IAsyncCommand, command::IEventCommand, command::ICompositeCommand,
                        command::ISequenceCommand, command::IParallelCommand, action::IActionMetadata,
                        action::IAction>();
    // The classes for the contracts of the call above, in the same order: Callback for ICallback,
    // Command for ICommand, and so on down to Action for IAction. Being a separate statement, this
    // call starts only when the one above has returned, so those contracts have been handed over
    // by then. IEventListener, IAsyncObject and IEventCommand have no class of the matching name
    // here.
    rt::registerClasses<lang::Callback, command::Command, command::AsyncCommand, command::CompositeCommand,
                        command::SequenceCommand, command::ParallelCommand, action::ActionMetadata, action::Action>();
    // Here contracts and classes share one call: ICommandFactory and ICommandManager are listed
    // before CommandFactory and CommandManager, and IActionManager before ActionManager.
    // ActionFactory stands alone, as no batch lists an IActionFactory. Other managers are
    // registered with their own themes, for example ObjectManager and EventManager at start-up and
    // TypeManager with the type descriptions.
    rt::registerClasses<command::ICommandFactory, command::ICommandManager, command::CommandFactory,
                        command::CommandManager, action::IActionManager, action::ActionFactory,
                        action::ActionManager>();
    // Start-up: the container, the factories it makes, the runtime and its
    // managers, and the contracts that name what the platform supplies.
    rt::registerClasses<rt::IFactory, rt::ClassFactory, rt::ICloneable, rt::ioc::IApplicationContext,
                        rt::ioc::IApplicationContextAware, rt::ioc::XmlApplicationContext>();
    // lang::IFactory and lang::ICloneable share their short names with the rt entries of the call
    // above and are listed under their own namespace as well, so neither line replaces the other.
    // module::IModule is registered here and not again with the module loaders further down. The
    // extension names and IProcessManager appear as contracts alone, while INetworkManager is
    // followed directly by NetworkManager.
    rt::registerClasses<
        lang::IFactory, lang::Factory, lang::ICloneable, lang::IInitializable, lang::IClassLoader, lang::ClassLoader,
        lang::IObjectManager, lang::ObjectManager, lang::IEventManager, lang::EventManager, lang::ApplicationContext,
        lang::InjectAnnotationProcessor, lang::Runtime, core::IScope, module::IModule, core::IApplication,
        extension::IExtensionContext, extension::ISystemContext, extension::IContactContext, extension::IExtension,
        extension::IExtensionManager, system::IProcessManager, net::INetworkManager, net::NetworkManager>();
    // The settings store and the local store under it; the push notifier.
    rt::registerClasses<rt::SharedObject, persistence::IPersistenceManager, persistence::PersistenceManager,
                        persistence::ShareObjectManager, notification::INotifier, notification::INotificationManager,
                        notification::NotificationManager, notification::NotificationDefault,
                        notification::NotificationDefaults, notification::NotificationEvent>();
    // The events of the SIP/IMS stack.
    rt::registerClasses<net::ngn::event::NgnEvent, net::ngn::event::NativeEvent, net::ngn::event::NativeContactEvent,
                        net::ngn::event::NetworkEvent, net::ngn::event::StackEvent, net::ngn::event::RegistrationEvent,
                        net::ngn::event::InviteEvent, net::ngn::event::MessageEvent, net::ngn::event::PublicationEvent,
                        net::ngn::event::SubscriptionEvent, net::ngn::event::CallbackEvent>();
    // Selections and the event that carries one.
    rt::registerClasses<core::ISelection, core::Selection, event::SelectionEvent>();
    // Addresses, settings, icons, and the one-property contracts with the
    // adapter and editor bases that later classes implement.
    rt::registerClasses<net::Uri, lang::Variant, rt::MultiDensityBitmapSource, util::ImageSource>();
    // Languages: the resource manager whose locale chain they set, and the
    // entries of localized fields.
    rt::registerClasses<rt::ResourceManager, util::LocalizationItem>();
    // Adapter and Editor are the two classes in this batch; the other entries are I-named
    // contracts. A contract does not wait for the type it is named after: IAdapterAware is listed
    // before IAdapter, and IDataAware, IMetadataAware and IContextAware are registered before
    // data::IData, data::IMetadata and lang::IContext, which follow with the records. Two
    // contracts of the same naming style stand elsewhere: rt::ioc::IApplicationContextAware with
    // the container and data::IXmlAware with the records.
    rt::registerClasses<lang::IProfileAware, data::IDataAware, lang::IContextAware, lang::IOwnerAware,
                        data::IMetadataAware, core::IAdapterAware, lang::IHostAware, lang::IUriAware,
                        lang::IPropertiesAware, lang::IModeAware, lang::ITemplateAware, lang::IDeferrable,
                        lang::INameAware, lang::ITargetAware, lang::IHomeAware, lang::ICacheable, lang::ISourceAware,
                        core::IEditorAware, core::IAdapter, core::Adapter, core::IEditor, core::Editor, core::IPageable,
                        core::IProcessor, core::IResolver>();
    // Bindable proxies and their handlers; the XML-backed records.
    rt::registerClasses<rt::Proxy, lang::IProxy, lang::IBindable, lang::IBindableObject, lang::IPropertyHandler,
                        lang::IInvocationHandler, lang::ObjectPropertyHandler, lang::BindableObjectPropertyHandler,
                        lang::ObjectInvocationHandler, lang::Bindable, lang::BindableObject>();
    // Bindings and the watchers they are made of.
    rt::registerClasses<rt::ChangeWatcher, lang::Binding>();
    // Two layers share this call, the data names first and the lang names after them. Each layer
    // lists its contracts before its classes, and the lang layer keeps one order in both halves:
    // value object, hierarchical object, data object, context. A new record with its own contract
    // therefore takes an entry in each half. lang::Context is not lang::ApplicationContext, which
    // was already registered with the start-up types.
    rt::registerClasses<data::IXmlAware, data::IIdentifiable, data::ISerializable, data::IData, data::IMetadata,
                        data::Data, data::Metadata, lang::IValueObject, lang::IHierarchicalObject, lang::IDataObject,
                        lang::IContext, lang::ValueObject, lang::HierarchicalObject, lang::DataObject, lang::Context>();
    // Lists, collections, types and meta values.
    rt::registerClasses<data::DataList, lang::Collection, lang::CollectionPropertyHandler>();
    // The list runs contracts, classes, contracts, classes: the lang family is complete before the
    // first persistence::entity name. Within each family the classes repeat the order of their
    // contracts, so a missing partner shows when the two halves are read side by side.
    // ITypeManager and TypeManager close their halves of the lang family. The entity family has no
    // manager here; PersistenceManager and its contract went in with the settings store.
    rt::registerClasses<lang::IType, lang::IObjectType, lang::IAttribute, lang::ICollectionType, lang::ITypeManager,
                        lang::Type, lang::ObjectType, lang::Attribute, lang::CollectionType, lang::TypeManager,
                        persistence::entity::IEntityType, persistence::entity::IEntityAttribute,
                        persistence::entity::IEntity, persistence::entity::EntityType,
                        persistence::entity::EntityAttribute, persistence::entity::Entity>();
    // Six contracts, from IMetaValue to IParameter, are followed by their six classes in the same
    // order. Properties and PropertiesPropertyHandler close the batch without an I-named partner.
    // A property handler is listed in the same call as the type it is named after: this one with
    // Properties, CollectionPropertyHandler with Collection, and BindableObjectPropertyHandler
    // with BindableObject. Their shared-sounding contract, IPropertyHandler, went in with the
    // bindable proxies.
    rt::registerClasses<lang::IMetaValue, lang::IMetaObject, lang::IVariable, lang::IProperty, lang::IReturn,
                        lang::IParameter, lang::MetaValue, lang::MetaObject, lang::Variable, lang::Property,
                        lang::Return, lang::Parameter, lang::Properties, lang::PropertiesPropertyHandler>();
    // Expression trees and their SQL family.
    rt::registerClasses<expression::IExpression, expression::ICompositeExpression, expression::IFunctionExpression,
                        expression::IOperator, expression::IBooleanOperator, expression::IRelationalOperator,
                        expression::ILogicalOperator, expression::IVariableExpression, expression::ILiteralExpression,
                        expression::IConstantExpression, expression::IExpressionFactory>();
    // One class for each contract of the call above, eleven for eleven, but not in the same order.
    // There the composite and function expressions come straight after IExpression; here the
    // variable, literal and constant ones do. Compare the two lists by name and not by position
    // when adding a pair. The general operator classes stand here, while single operators such as
    // EQ or AND follow in the next two calls.
    rt::registerClasses<expression::Expression, expression::VariableExpression, expression::LiteralExpression,
                        expression::ConstantExpression, expression::CompositeExpression, expression::FunctionExpression,
                        expression::Operator, expression::BooleanOperator, expression::RelationalOperator,
                        expression::LogicalOperator, expression::ExpressionFactory>();
    // Grouped by namespace: six comparisons, three logical operators and five aggregate functions.
    // The namespace is part of what identifies an entry, because ten of these fourteen short names
    // come back under expression::sql in the next call. GT, GTE, LT and LTE are the four that do
    // not; they are listed here alone.
    rt::registerClasses<expression::relational::EQ, expression::relational::NEQ, expression::relational::GT,
                        expression::relational::GTE, expression::relational::LT, expression::relational::LTE,
                        expression::logical::AND, expression::logical::OR, expression::logical::NOT,
                        expression::functional::SUM, expression::functional::AVG, expression::functional::MIN,
                        expression::functional::MAX, expression::functional::COUNT>();
    // EQ, NEQ, AND, OR, NOT and the five aggregates repeat short names from the call above but
    // have headers of their own, such as sql/AND.h beside logical/AND.h. LIKE, IN, EXISTS, their
    // NOT_ forms and the clauses occur only here, and the family brings its own factory. Plain
    // upper-case names can clash with macros: where IN is defined as empty, as the Windows headers
    // do, expression::sql::IN no longer compiles, so such a header must not come in ahead of this
    // code.
    rt::registerClasses<expression::sql::EQ, expression::sql::NEQ, expression::sql::LIKE, expression::sql::NOT_LIKE,
                        expression::sql::IN, expression::sql::NOT_IN, expression::sql::EXISTS,
                        expression::sql::NOT_EXISTS, expression::sql::AND, expression::sql::OR, expression::sql::NOT,
                        expression::sql::SUM, expression::sql::AVG, expression::sql::MIN, expression::sql::MAX,
                        expression::sql::COUNT, expression::sql::MembershipOperator, expression::sql::ExistenceOperator,
                        expression::sql::ConditionClause, expression::sql::WHERE, expression::sql::HAVING,
                        expression::sql::GROUP_BY, expression::sql::ORDER_BY, expression::sql::TABLE,
                        expression::sql::COLUMN, expression::sql::SELECT, expression::sql::SqlExpressionFactory>();
    // Module loading: the runtime's module records and events, descriptors,
    // loaders, module lists and the manager.
    rt::registerClasses<rt::IModuleInfo, rt::ModuleEvent, rt::ModuleFactory, rt::ModuleFileLoader, rt::ModuleInfo,
                        module::events::DebugEvent, module::events::ModuleUpdaterEvent, module::ModuleDescription,
                        module::ModuleDescriptionIterator, module::ModuleDictionary, module::ModuleXMLLoader,
                        module::ModuleLoader, module::ModuleChainLoader, module::Modules, module::ModuleManager>();
    // The peer layer and the contracts of the transport under it.
    rt::registerClasses<event::PeerEvent, net::IPeerManager, net::IPeerGroup, net::IPeer, net::PeerManager,
                        net::PeerGroup, net::Peer, net::GroupDescriptor, net::StreamingResource, net::RemoteCallGate,
                        net::transport::IRemoteCallReceiver, net::transport::IConnection,
                        net::transport::IGroupMembership, net::transport::IStream, net::transport::ISharedObject,
                        net::transport::IMicrophone, net::transport::ICamera, net::transport::IPeerTransport,
                        net::transport::TransportEvent>();
}

} // namespace os::kernel

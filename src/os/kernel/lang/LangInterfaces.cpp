// The class records of this folder's interfaces.
#include "os/kernel/lang/IAsyncObject.h"
#include "os/kernel/lang/IAttribute.h"
#include "os/kernel/lang/IBindable.h"
#include "os/kernel/lang/IBindableObject.h"
#include "os/kernel/lang/ICacheable.h"
#include "os/kernel/lang/ICallback.h"
#include "os/kernel/lang/IClassLoader.h"
#include "os/kernel/lang/ICloneable.h"
#include "os/kernel/lang/ICollectionType.h"
#include "os/kernel/lang/IContext.h"
#include "os/kernel/lang/IContextAware.h"
#include "os/kernel/lang/IDataObject.h"
#include "os/kernel/lang/IDeferrable.h"
#include "os/kernel/lang/IEventManager.h"
#include "os/kernel/lang/IFactory.h"
#include "os/kernel/lang/IHierarchicalObject.h"
#include "os/kernel/lang/IHomeAware.h"
#include "os/kernel/lang/IHostAware.h"
#include "os/kernel/lang/IInitializable.h"
#include "os/kernel/lang/IInvocationHandler.h"
#include "os/kernel/lang/IMetaObject.h"
#include "os/kernel/lang/IMetaValue.h"
#include "os/kernel/lang/IModeAware.h"
#include "os/kernel/lang/INameAware.h"
#include "os/kernel/lang/IObjectManager.h"
#include "os/kernel/lang/IObjectType.h"
#include "os/kernel/lang/IOwnerAware.h"
#include "os/kernel/lang/IParameter.h"
#include "os/kernel/lang/IProfileAware.h"
#include "os/kernel/lang/IPropertiesAware.h"
#include "os/kernel/lang/IProperty.h"
#include "os/kernel/lang/IPropertyHandler.h"
#include "os/kernel/lang/IProxy.h"
#include "os/kernel/lang/IReturn.h"
#include "os/kernel/lang/ISourceAware.h"
#include "os/kernel/lang/ITargetAware.h"
#include "os/kernel/lang/ITemplateAware.h"
#include "os/kernel/lang/IType.h"
#include "os/kernel/lang/ITypeManager.h"
#include "os/kernel/lang/IUriAware.h"
#include "os/kernel/lang/IValueObject.h"
#include "os/kernel/lang/IVariable.h"
#include "rt/core/Class.h"

namespace os::kernel::lang {

// Only the direct parent is named; IDataObject and IMetadata are named in the record of IType.
RT_DEFINE_INTERFACE(IAttribute, "os.kernel.lang::IAttribute", b)
{
    b.implements<IType>();
}

// IProxy's record names the event dispatcher, which is what the "propertyChange" announcement
// below relies on.
RT_DEFINE_INTERFACE(IBindable, "os.kernel.lang::IBindable", b)
{
    // Every property, whatever its name, is announced by "propertyChange".
    b.implements<IProxy>().classAnnotation(QStringLiteral("Bindable"));
}

// Adds the runtime's externalization to what IBindable already brings.
RT_DEFINE_INTERFACE(IBindableObject, "os.kernel.lang::IBindableObject", b)
{
    b.implements<IBindable>().implements<rt::IExternalizable>();
}

// Names the dispatcher directly, whereas IBindable reaches it through IProxy.
RT_DEFINE_INTERFACE(IAsyncObject, "os.kernel.lang::IAsyncObject", b)
{
    b.implements<rt::IEventDispatcher>();
}

// An empty body gives a record with a name and no parent; the other empty bodies here do the same.
RT_DEFINE_INTERFACE(ICacheable, "os.kernel.lang::ICacheable", b) {}

RT_DEFINE_INTERFACE(ICallback, "os.kernel.lang::ICallback", b) {}

RT_DEFINE_INTERFACE(IClassLoader, "os.kernel.lang::IClassLoader", b) {}

// The rt:: prefix on the parent is essential: inside this namespace a bare ICloneable means the
// interface being defined, which would become its own parent.
RT_DEFINE_INTERFACE(ICloneable, "os.kernel.lang::ICloneable", b)
{
    b.implements<rt::ICloneable>();
}

RT_DEFINE_INTERFACE(ICollectionType, "os.kernel.lang::ICollectionType", b)
{
    b.implements<IType>();
}

// A context is a data object itself, while IContextAware is a separate interface that IDataObject
// takes on.
RT_DEFINE_INTERFACE(IContext, "os.kernel.lang::IContext", b)
{
    b.implements<IDataObject>();
}

RT_DEFINE_INTERFACE(IContextAware, "os.kernel.lang::IContextAware", b) {}

// The meeting point of the hierarchy: types, contexts and meta values all name this interface as a
// parent. It adds data and context awareness to the chain that goes on through IHierarchicalObject
// to IValueObject.
RT_DEFINE_INTERFACE(IDataObject, "os.kernel.lang::IDataObject", b)
{
    b.implements<IHierarchicalObject>().implements<data::IDataAware>().implements<IContextAware>();
}

RT_DEFINE_INTERFACE(IDeferrable, "os.kernel.lang::IDeferrable", b) {}

RT_DEFINE_INTERFACE(IEventManager, "os.kernel.lang::IEventManager", b) {}

// As with ICloneable, the parent is the runtime's interface of the same name and needs its rt::
// prefix.
RT_DEFINE_INTERFACE(IFactory, "os.kernel.lang::IFactory", b)
{
    b.implements<rt::IFactory>();
}

// One link in a longer chain: IVariable leads to IMetaValue, IDataObject, IHierarchicalObject and
// then IValueObject, so a parent added here concerns all of them.
RT_DEFINE_INTERFACE(IHierarchicalObject, "os.kernel.lang::IHierarchicalObject", b)
{
    b.implements<IValueObject>();
}

RT_DEFINE_INTERFACE(IHomeAware, "os.kernel.lang::IHomeAware", b) {}

RT_DEFINE_INTERFACE(IHostAware, "os.kernel.lang::IHostAware", b) {}

RT_DEFINE_INTERFACE(IInitializable, "os.kernel.lang::IInitializable", b) {}

RT_DEFINE_INTERFACE(IInvocationHandler, "os.kernel.lang::IInvocationHandler", b) {}

RT_DEFINE_INTERFACE(IMetaObject, "os.kernel.lang::IMetaObject", b)
{
    b.implements<IMetaValue>();
}

// The common parent of IMetaObject, IParameter, IProperty, IReturn and IVariable. They stand
// beside the IType branch, not under it: a meta value has a type but is not one.
RT_DEFINE_INTERFACE(IMetaValue, "os.kernel.lang::IMetaValue", b)
{
    b.implements<IDataObject>();
}

RT_DEFINE_INTERFACE(IModeAware, "os.kernel.lang::IModeAware", b) {}

RT_DEFINE_INTERFACE(INameAware, "os.kernel.lang::INameAware", b) {}

RT_DEFINE_INTERFACE(IObjectManager, "os.kernel.lang::IObjectManager", b) {}

// A sibling of IAttribute and ICollectionType; all three name IType alone.
RT_DEFINE_INTERFACE(IObjectType, "os.kernel.lang::IObjectType", b)
{
    b.implements<IType>();
}

RT_DEFINE_INTERFACE(IOwnerAware, "os.kernel.lang::IOwnerAware", b) {}

RT_DEFINE_INTERFACE(IParameter, "os.kernel.lang::IParameter", b)
{
    b.implements<IMetaValue>();
}

RT_DEFINE_INTERFACE(IProfileAware, "os.kernel.lang::IProfileAware", b) {}

RT_DEFINE_INTERFACE(IPropertiesAware, "os.kernel.lang::IPropertiesAware", b) {}

RT_DEFINE_INTERFACE(IProperty, "os.kernel.lang::IProperty", b)
{
    b.implements<IMetaValue>();
}

RT_DEFINE_INTERFACE(IPropertyHandler, "os.kernel.lang::IPropertyHandler", b) {}

// The dispatcher enters here, so IBindable and IBindableObject need not name it again.
RT_DEFINE_INTERFACE(IProxy, "os.kernel.lang::IProxy", b)
{
    b.implements<rt::IEventDispatcher>();
}

RT_DEFINE_INTERFACE(IReturn, "os.kernel.lang::IReturn", b)
{
    b.implements<IMetaValue>();
}

RT_DEFINE_INTERFACE(ISourceAware, "os.kernel.lang::ISourceAware", b) {}

RT_DEFINE_INTERFACE(ITargetAware, "os.kernel.lang::ITargetAware", b) {}

RT_DEFINE_INTERFACE(ITemplateAware, "os.kernel.lang::ITemplateAware", b) {}

// Two parents are needed because a type serves as the metadata of other records and is also a data
// object with metadata of its own.
RT_DEFINE_INTERFACE(IType, "os.kernel.lang::IType", b)
{
    b.implements<IDataObject>().implements<data::IMetadata>();
}

RT_DEFINE_INTERFACE(ITypeManager, "os.kernel.lang::ITypeManager", b) {}

RT_DEFINE_INTERFACE(IUriAware, "os.kernel.lang::IUriAware", b) {}

// The bottom of the chain within this namespace: apart from IPropertiesAware, its parents come
// from the data namespace. Whatever is added here reaches both the type branch and the meta value
// branch.
RT_DEFINE_INTERFACE(IValueObject, "os.kernel.lang::IValueObject", b)
{
    b.implements<data::IData>()
        .implements<data::IMetadataAware>()
        .implements<IPropertiesAware>()
        .implements<data::ISerializable>();
}

// Adds no parent beyond IMetaValue, so its record differs from that of IParameter or IReturn only
// in name.
RT_DEFINE_INTERFACE(IVariable, "os.kernel.lang::IVariable", b)
{
    b.implements<IMetaValue>();
}

} // namespace os::kernel::lang

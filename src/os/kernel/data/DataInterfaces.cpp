// The class records of this folder's interfaces.
#include "os/kernel/data/IData.h"
#include "os/kernel/data/IDataAware.h"
#include "os/kernel/data/IIdentifiable.h"
#include "os/kernel/data/IMetadata.h"
#include "os/kernel/data/IMetadataAware.h"
#include "os/kernel/data/ISerializable.h"
#include "os/kernel/data/IXmlAware.h"
#include "rt/core/Class.h"

namespace os::kernel::data {

// The record names the same direct parents as the C++ base list in the header, so a base added
// there needs its implements call here.
RT_DEFINE_INTERFACE(IData, "os.kernel.data::IData", b)
{
    b.implements<rt::IEventDispatcher>().implements<IXmlAware>().implements<lang::ICloneable>();
}

// An empty body records an interface without parents.
RT_DEFINE_INTERFACE(IDataAware, "os.kernel.data::IDataAware", b) {}

RT_DEFINE_INTERFACE(IIdentifiable, "os.kernel.data::IIdentifiable", b) {}

RT_DEFINE_INTERFACE(IMetadata, "os.kernel.data::IMetadata", b)
{
    // Only the direct parent is named; event dispatching, XML and cloning are named in the record
    // of IData itself.
    b.implements<IData>();
}

RT_DEFINE_INTERFACE(IMetadataAware, "os.kernel.data::IMetadataAware", b) {}

RT_DEFINE_INTERFACE(ISerializable, "os.kernel.data::ISerializable", b)
{
    b.implements<IIdentifiable>();
}

RT_DEFINE_INTERFACE(IXmlAware, "os.kernel.data::IXmlAware", b)
{
    b.implements<rt::IExternalizable>();
}

} // namespace os::kernel::data

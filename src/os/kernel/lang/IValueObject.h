#pragma once

#include "os/kernel/data/IData.h"
#include "os/kernel/data/IMetadataAware.h"
#include "os/kernel/data/ISerializable.h"
#include "os/kernel/lang/IFactory.h"
#include "os/kernel/lang/IPropertiesAware.h"

namespace os::kernel::lang {

// A record with metadata (made by its factory, kept in the wrapper element
// named by the metadata classification) and a properties object.
class IValueObject : public virtual data::IData,
                     public virtual data::IMetadataAware,
                     public virtual IPropertiesAware,
                     public virtual data::ISerializable {
    RT_INTERFACE
public:
    virtual QString metadataClassification() const = 0;
    virtual void setMetadataClassification(const QString& classification) = 0;
    virtual IFactoryPtr metadataFactory() const = 0;
    // A value that is no factory is wrapped in a new Factory.
    virtual void setMetadataFactory(const rt::Value& factory) = 0;
    virtual rt::Value createMetadata() = 0;
    virtual rt::Value createProperties() = 0;
};

} // namespace os::kernel::lang

#pragma once

#include "os/kernel/lang/ObjectPropertyHandler.h"
#include "rt/collections/IList.h"

namespace os::kernel::lang {

class Collection;

// The by-name access of a Collection: a name stands for the first item in
// list order whose name (the owner's getPropertyName) equals it. Items
// without a name (null, empty, zero, false) have none.
//
// Lookups walk the list: collections are short, and a map kept beside the
// list would have to follow every rename of an item made outside it.
class CollectionPropertyHandler : public ObjectPropertyHandler {
    RT_OBJECT
public:
    explicit CollectionPropertyHandler(const IProxyPtr& owner = nullptr);

    rt::ArrayPtr getPropertyNames() override;
    bool hasProperty(const rt::Value& name) override;
    rt::Value getProperty(const rt::Value& name) override;
    // Renames the value when its name differs, then replaces the item of that
    // name where it stands or appends the value.
    void setProperty(const rt::Value& name, const rt::Value& value) override;
    bool deleteProperty(const rt::Value& name) override;

private:
    std::shared_ptr<Collection> collection() const;
    // The owner's list, which the handler changes directly.
    rt::IListPtr items() const;
    // The position of the first item of that name; -1 when none.
    int indexOf(const std::shared_ptr<Collection>& owner, const rt::IListPtr& list, const rt::Value& name) const;
};

} // namespace os::kernel::lang

#pragma once

#include "os/kernel/data/Data.h"
#include "os/kernel/data/IMetadata.h"

namespace os::kernel::data {

// The plain record used as metadata. It writes and reads nothing: its element
// is the one it created (an empty "meta") or the one last assigned to it,
// left as it is. It admits ad hoc properties, which stay out of its element.
class Metadata : public Data, public virtual IMetadata {
    RT_OBJECT
public:
    static inline const QString METADATA = QStringLiteral("metadata");
    static inline const QString META = QStringLiteral("meta");

    QString classType() const override;
    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;
};

using MetadataPtr = std::shared_ptr<Metadata>;

} // namespace os::kernel::data

#pragma once

#include "rt/core/Object.h"

namespace os::kernel::data {

// Holds the metadata that describes its data.
// A change is announced by a ChangeEvent "metadataChange".
class IMetadataAware {
    RT_INTERFACE
public:
    static inline const QString METADATA_CHANGE = QStringLiteral("metadataChange");

    virtual ~IMetadataAware() = default;

    virtual rt::Value metadata() const = 0;
    virtual void setMetadata(const rt::Value& metadata) = 0;
};

} // namespace os::kernel::data

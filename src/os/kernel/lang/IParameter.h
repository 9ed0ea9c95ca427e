/*
 * Adds a mode, held as text, and an integer index to the name, type and value that a meta value
 * has.
 */
#pragma once

#include "os/kernel/lang/IMetaValue.h"

namespace os::kernel::lang {

// A parameter an action describes.
class IParameter : public virtual IMetaValue {
    RT_INTERFACE
public:
    virtual QString mode() const = 0;
    virtual void setMode(const QString& mode) = 0;
    virtual int index() const = 0;
    virtual void setIndex(int index) = 0;
};

using IParameterPtr = std::shared_ptr<IParameter>;

} // namespace os::kernel::lang

#pragma once

#include "os/kernel/data/IMetadata.h"
#include "os/kernel/lang/IParameter.h"
#include "os/kernel/lang/IReturn.h"

#include <QList>
#include <QStringList>

namespace os::kernel::action {

// Describes an action like a method: its name, type and mode, its return
// value, the faults it may raise and its parameters. Every field announces
// its changes as "propertyChange".
class IActionMetadata : public virtual data::IMetadata {
    RT_INTERFACE
public:
    virtual QString name() const = 0;
    virtual void setName(const QString& name) = 0;
    virtual QString type() const = 0;
    virtual void setType(const QString& type) = 0;
    virtual QString mode() const = 0;
    virtual void setMode(const QString& mode) = 0;
    virtual std::shared_ptr<lang::IReturn> result() const = 0;
    virtual void setResult(const std::shared_ptr<lang::IReturn>& result) = 0;
    virtual QStringList exceptions() const = 0;
    virtual void setExceptions(const QStringList& exceptions) = 0;
    virtual QList<lang::IParameterPtr> parameters() const = 0;
    virtual void setParameters(const QList<lang::IParameterPtr>& parameters) = 0;
};

using IActionMetadataPtr = std::shared_ptr<IActionMetadata>;

} // namespace os::kernel::action

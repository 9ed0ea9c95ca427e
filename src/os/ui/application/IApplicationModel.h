#pragma once

#include "os/kernel/lang/IProfileAware.h"
#include "os/ui/mvc/model/IModel.h"

namespace os::ui::application {

class IApplicationMetamodel;

// The model of the application controller: what is true of the running
// application (its profile, its own version, the signed-in principal) and
// the application metamodel it owns.
class IApplicationModel : public virtual mvc::model::IModel, public virtual kernel::lang::IProfileAware {
    RT_INTERFACE
public:
    static inline const QString VERSION_CHANGE = QStringLiteral("versionChange");
    static inline const QString PRINCIPAL_CHANGE = QStringLiteral("principalChange");

    virtual std::shared_ptr<IApplicationMetamodel> applicationMetamodel() const = 0;
    virtual void setApplicationMetamodel(const std::shared_ptr<IApplicationMetamodel>& metamodel) = 0;
    virtual QString version() const = 0;
    virtual void setVersion(const QString& version) = 0;
    virtual rt::Value principal() const = 0;
    virtual void setPrincipal(const rt::Value& principal) = 0;
};

using IApplicationModelPtr = std::shared_ptr<IApplicationModel>;

} // namespace os::ui::application

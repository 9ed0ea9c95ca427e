#pragma once

#include "os/ui/application/IApplicationModel.h"
#include "os/ui/mvc/model/Model.h"

namespace os::ui::application {

// The model of the application controller: the running application's
// profile, its own version, the signed-in principal, and the application
// metamodel (made on first read, an ApplicationMetamodel unless a factory
// says otherwise). In its own document the metamodel's `application`
// element sits inside the `view` child of the `model` element.
//
// `profile` answers the metamodel's own profile while it has one, else the
// value last set here, else the runtime's; setting it also sets the
// metamodel's. `profile`, `version` and `principal` announce a ChangeEvent
// ("profileChange", "versionChange", "principalChange") on a real change
// only. The controller that creates the model keeps it; the model owns its
// metamodel.
class ApplicationModel : public mvc::model::Model, public virtual IApplicationModel {
    RT_OBJECT
public:
    static inline const QString PROFILE_CHANGE = kernel::lang::IProfileAware::PROFILE_CHANGE;
    static inline const QString VERSION_CHANGE = IApplicationModel::VERSION_CHANGE;
    static inline const QString PRINCIPAL_CHANGE = IApplicationModel::PRINCIPAL_CHANGE;

    ApplicationModel();
    ~ApplicationModel() override;

    QString profile() const override;
    void setProfile(const QString& profile) override;
    QString version() const override { return m_version; }
    void setVersion(const QString& version) override;
    rt::Value principal() const override { return m_principal; }
    void setPrincipal(const rt::Value& principal) override;
    // The metamodel when it is an application metamodel, else none.
    std::shared_ptr<IApplicationMetamodel> applicationMetamodel() const override;
    void setApplicationMetamodel(const std::shared_ptr<IApplicationMetamodel>& metamodel) override;

    // The data factory's product, else a new empty Data.
    rt::Value createData() override;
    // The context factory's product, else a bindable proxy over the runtime's context object.
    rt::Value createContext() override;

protected:
    // A new ApplicationMetamodel.
    rt::Value createDefaultMetamodel() const override;

private:
    QString m_profile;
    QString m_version;
    rt::Value m_principal = rt::Value::null();
};

using ApplicationModelPtr = std::shared_ptr<ApplicationModel>;

} // namespace os::ui::application

/*
 * Holds the running application's profile, version and principal, and exposes them, with the
 * application metamodel, as named properties. The profile is shared with the metamodel: reads ask
 * the metamodel first and writes go to both. New data and context objects come from a factory when
 * one is set and from a built-in default otherwise.
 */
#include "os/ui/application/ApplicationModel.h"

#include "os/kernel/core/Core.h"
#include "os/kernel/data/Data.h"
#include "os/kernel/event/ChangeNotifier.h"
#include "os/kernel/lang/Bindable.h"
#include "os/ui/application/ApplicationMetamodel.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"

namespace os::ui::application {

using util::Changes;

RT_DEFINE_CLASS(ApplicationModel, "os.ui.application::ApplicationModel", b)
{
    b.base<mvc::model::Model>()
        .implements<IApplicationModel>()
        .property("profile", &ApplicationModel::profile, &ApplicationModel::setProfile)
        .property("version", &ApplicationModel::version, &ApplicationModel::setVersion)
        .property("principal", &ApplicationModel::principal, &ApplicationModel::setPrincipal)
        .property("applicationMetamodel", &ApplicationModel::applicationMetamodel,
                  &ApplicationModel::setApplicationMetamodel);
}

ApplicationModel::ApplicationModel() = default;
ApplicationModel::~ApplicationModel() = default;

// Three sources are tried in order, and an empty text counts as not set. With "a" in the metamodel
// and "b" in the field the answer is "a"; with an empty metamodel profile it is "b"; with both
// empty it is the runtime's.
QString ApplicationModel::profile() const
{
    if (const auto described = metamodel().as<kernel::lang::IProfileAware>())
        if (const QString own = described->profile(); !own.isEmpty())
            return own;
    return m_profile.isEmpty() ? kernel::core::Core::profile() : m_profile;
}

void ApplicationModel::setProfile(const QString& profile)
{
    // The comparison is with the stored field, not with profile(), which may be answering the
    // metamodel's value.
    if (profile == m_profile)
        return;
    // Copied before the field is overwritten, because the event carries both values.
    const QString old = m_profile;
    m_profile = profile;
    // The metamodel holds the profile before anyone hears of the change.
    if (const auto described = metamodel().as<kernel::lang::IProfileAware>())
        described->setProfile(profile);
    kernel::event::ChangeNotifier::announce(*this, PROFILE_CHANGE, rt::toValue(old), rt::toValue(profile));
}

void ApplicationModel::setVersion(const QString& version)
{
    Changes::change(*this, m_version, version, VERSION_CHANGE);
}

void ApplicationModel::setPrincipal(const rt::Value& principal)
{
    Changes::change(*this, m_principal, principal, PRINCIPAL_CHANGE);
}

std::shared_ptr<IApplicationMetamodel> ApplicationModel::applicationMetamodel() const
{
    return metamodel().as<ApplicationMetamodel>();
}

void ApplicationModel::setApplicationMetamodel(const std::shared_ptr<IApplicationMetamodel>& metamodel)
{
    setMetamodel(rt::toValue(metamodel));
}

rt::Value ApplicationModel::createData()
{
    if (dataFactory())
        return Model::createData();
    return rt::toValue(rt::make<kernel::data::Data>());
}

rt::Value ApplicationModel::createContext()
{
    if (contextFactory())
        return Model::createContext();
    // The runtime's context is wrapped, not copied into a new object of its own.
    return rt::toValue(rt::make<kernel::lang::Bindable>(rt::toValue(kernel::core::Core::context())));
}

rt::Value ApplicationModel::createDefaultMetamodel() const
{
    return rt::toValue(rt::make<ApplicationMetamodel>());
}

} // namespace os::ui::application

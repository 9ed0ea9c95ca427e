/*
 * Describes the two addressed models and their shared interface to the class system. Both classes
 * get their own base and then the same address properties from one template, so a property added
 * there appears on both.
 */
#include "os/ui/domain/DomainizableCollectionModel.h"
#include "os/ui/domain/DomainizableModel.h"
#include "rt/core/Class.h"

namespace os::ui::domain {

RT_DEFINE_INTERFACE(IDomainizableModel, "os.ui.domain::IDomainizableModel", b)
{
    b.implements<IDomainizable>().implements<mvc::model::IModel>();
}

// The address properties of both chains, described once.
template <class Model, class Builder>
void describeAddress(Builder& b)
{
    // The accessors are lambdas over the concrete model because these members are inherited from a
    // template base: a pointer such as &Model::uri would have that base's type, not Model's. The
    // word template is needed since b has a dependent type.
    b.template implements<IDomainizableModel>()
        .property("uri", [](const Model& m) { return m.uri(); })
        .property("id", [](const Model& m) { return m.id(); })
        .property(
            "domain", [](const Model& m) { return m.domain(); },
            [](Model& m, const QString& domain) { m.setDomain(domain); })
        .property(
            "name", [](const Model& m) { return m.name(); }, [](Model& m, const QString& name) { m.setName(name); });
}

RT_DEFINE_CLASS(DomainizableModel, "os.ui.domain::DomainizableModel", b)
{
    b.base<mvc::model::Model>();
    describeAddress<DomainizableModel>(b);
}

RT_DEFINE_CLASS(DomainizableCollectionModel, "os.ui.domain::DomainizableCollectionModel", b)
{
    b.base<mvc::model::CollectionModel>();
    describeAddress<DomainizableCollectionModel>(b);
}

DomainizableModel::~DomainizableModel() = default;
DomainizableCollectionModel::~DomainizableCollectionModel() = default;

} // namespace os::ui::domain

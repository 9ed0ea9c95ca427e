/*
 * Holds the class records and destructors for the models addressed by category, both single and
 * list models, with and without a classification. The records repeat the C++ inheritance by hand,
 * so a changed base or interface in a header has to be changed here too.
 */
#include "os/ui/category/CategorizableCollectionModel.h"
#include "os/ui/category/CategorizableModel.h"
#include "os/ui/category/ClassifiableCategorizableCollectionModel.h"
#include "os/ui/category/ClassifiableCategorizableModel.h"
#include "rt/core/Class.h"

namespace os::ui::category {

RT_DEFINE_INTERFACE(ICategorizableModel, "os.ui.category::ICategorizableModel", b)
{
    // Both parents are named because the interface joins two branches: the categorised record and
    // the domain model.
    b.implements<ICategorizable>().implements<domain::IDomainizableModel>();
}

RT_DEFINE_INTERFACE(IClassifiableCategorizableModel, "os.ui.category::IClassifiableCategorizableModel", b)
{
    b.implements<IClassifiableCategorizable>().implements<ICategorizableModel>();
}

RT_DEFINE_CLASS(CategorizableModel, "os.ui.category::CategorizableModel", b)
{
    // The accessors are this class's own, which forward to the address parts in the base.
    b.base<domain::DomainizableModel>().implements<ICategorizableModel>().property(
        "category", &CategorizableModel::category, &CategorizableModel::setCategory);
}

RT_DEFINE_CLASS(CategorizableCollectionModel, "os.ui.category::CategorizableCollectionModel", b)
{
    b.base<domain::DomainizableCollectionModel>().implements<ICategorizableModel>().property(
        "category", &CategorizableCollectionModel::category, &CategorizableCollectionModel::setCategory);
}

RT_DEFINE_CLASS(ClassifiableCategorizableModel, "os.ui.category::ClassifiableCategorizableModel", b)
{
    // Only the classification is listed, as the category is already described by the record of
    // CategorizableModel.
    b.base<CategorizableModel>().implements<IClassifiableCategorizableModel>().property(
        "classification", &ClassifiableCategorizableModel::classification,
        &ClassifiableCategorizableModel::setClassification);
}

RT_DEFINE_CLASS(ClassifiableCategorizableCollectionModel, "os.ui.category::ClassifiableCategorizableCollectionModel", b)
{
    b.base<CategorizableCollectionModel>().implements<IClassifiableCategorizableModel>().property(
        "classification", &ClassifiableCategorizableCollectionModel::classification,
        &ClassifiableCategorizableCollectionModel::setClassification);
}

// The headers declare these four destructors without a body, so the classes need these definitions
// to link.
CategorizableModel::~CategorizableModel() = default;
CategorizableCollectionModel::~CategorizableCollectionModel() = default;
ClassifiableCategorizableModel::~ClassifiableCategorizableModel() = default;
ClassifiableCategorizableCollectionModel::~ClassifiableCategorizableCollectionModel() = default;

} // namespace os::ui::category

/*
 * Enters the category records, the category models and their interfaces in the class registry
 * through one call.
 */
#include "os/ui/category/CategoryClasses.h"

#include "os/ui/category/Categorizable.h"
#include "os/ui/category/CategorizableCollectionModel.h"
#include "os/ui/category/CategorizableModel.h"
#include "os/ui/category/ClassifiableCategorizable.h"
#include "os/ui/category/ClassifiableCategorizableCollectionModel.h"
#include "os/ui/category/ClassifiableCategorizableModel.h"
#include "os/ui/category/ICategorizable.h"
#include "os/ui/category/IClassifiableCategorizable.h"
#include "rt/core/Class.h"

namespace os::ui::category {

void registerCategoryClasses()
{
    // Interfaces stand before the classes that implement them, and Categorizable before the class
    // derived from it.
    rt::registerClasses<ICategorizable, IClassifiableCategorizable, Categorizable, ClassifiableCategorizable>();
    // The models follow the records, whose interfaces they extend.
    rt::registerClasses<ICategorizableModel, IClassifiableCategorizableModel, CategorizableModel,
                        CategorizableCollectionModel, ClassifiableCategorizableModel,
                        ClassifiableCategorizableCollectionModel>();
}

} // namespace os::ui::category

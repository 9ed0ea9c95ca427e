/*
 * Hands the address records and the address models to the class registry in two calls, one for
 * each family. In both lists the interfaces stand before the classes that implement them.
 */
#include "os/ui/domain/DomainClasses.h"

#include "os/ui/domain/ClassifiableDomainizable.h"
#include "os/ui/domain/Domainizable.h"
#include "os/ui/domain/DomainizableCollectionModel.h"
#include "os/ui/domain/DomainizableModel.h"
#include "os/ui/domain/IClassifiableDomainizable.h"
#include "os/ui/domain/IDomainizable.h"
#include "os/ui/domain/IDomainizableModel.h"
#include "rt/core/Class.h"

namespace os::ui::domain {

void registerDomainClasses()
{
    rt::registerClasses<IDomainizable, IClassifiableDomainizable, Domainizable, ClassifiableDomainizable>();
    rt::registerClasses<IDomainizableModel, DomainizableModel, DomainizableCollectionModel>();
}

} // namespace os::ui::domain

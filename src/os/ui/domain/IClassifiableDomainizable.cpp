/*
 * Describes the classified record's interface as an extension of IDomainizable.
 */
#include "os/ui/domain/IClassifiableDomainizable.h"

namespace os::ui::domain {

RT_DEFINE_INTERFACE(IClassifiableDomainizable, "os.ui.domain::IClassifiableDomainizable", b)
{
    b.implements<IDomainizable>();
}

} // namespace os::ui::domain

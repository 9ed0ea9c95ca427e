/*
 * Describes the list interface as an event source and provides the shared bounds check, whose
 * limit is exclusive: 3 accepts 0 to 2.
 */
#include "rt/collections/IList.h"

#include "rt/core/Class.h"
#include "rt/core/Error.h"

namespace rt {

RT_DEFINE_INTERFACE(IList, "rt.collections::IList", b)
{
    b.implements<IEventDispatcher>();
}

void detail::checkListIndex(int index, int limit)
{
    if (index < 0 || index >= limit)
        throw RangeError(QStringLiteral("Index '%1' specified is out of bounds.").arg(index), 2006);
}

} // namespace rt

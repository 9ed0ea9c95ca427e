/*
 * Builds shared typed records, moving the alias and the sealed names into them.
 */
#include "rt/core/TypedObject.h"

namespace rt {

std::shared_ptr<TypedObject> TypedObject::create(QString alias, QStringList sealedNames, bool dynamicMembers)
{
    return make<TypedObject>(std::move(alias), std::move(sealedNames), dynamicMembers);
}

} // namespace rt

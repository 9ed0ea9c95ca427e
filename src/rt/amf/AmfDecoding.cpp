#include "rt/amf/AmfDecoding.h"

#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/core/PlainObject.h"
#include "rt/core/Sequence.h"

namespace rt::AmfDecoding {

void releasePartial(Object& object)
{
    if (auto* sequence = dynamic_cast<Sequence*>(&object)) {
        sequence->clear();
    } else if (auto* dictionary = dynamic_cast<Dictionary*>(&object)) {
        dictionary->clear();
    } else if (!dynamic_cast<PlainObject*>(&object)) {
        for (const PropertyInfo* p : object.getClass().allProperties())
            if (p->readable() && p->writable() && p->getter(object).isObject())
                p->setter(object, Value::null());
    }
    // Records, the own keys of arrays and of dynamic classes.
    for (const QString& key : object.keys())
        object.deleteKey(key);
}

NestingGuard::NestingGuard(int& depth, int maxDepth, const char* format) : m_depth(depth)
{
    if (++m_depth > maxDepth) {
        --m_depth;
        throw AmfError(
            QStringLiteral("%1 value nests deeper than %2 levels.").arg(QLatin1String(format)).arg(maxDepth));
    }
}

} // namespace rt::AmfDecoding

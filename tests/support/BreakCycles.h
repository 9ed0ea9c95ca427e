#pragma once

#include "rt/core/Class.h"
#include "rt/core/Dictionary.h"
#include "rt/core/Object.h"
#include "rt/core/Sequence.h"
#include "rt/core/Value.h"

#include <unordered_set>
#include <vector>

namespace testsupport {

// Empties every container reachable from the value (elements, entries, keys
// and object-valued properties), so that cycles in decoded data do not outlive
// a test or a fuzz run: the leak checker of sanitizer builds would see them.
inline void breakCycles(const rt::Value& root)
{
    std::vector<rt::Value> pending{root};
    std::unordered_set<const rt::Object*> seen;
    while (!pending.empty()) {
        const rt::Value v = pending.back();
        pending.pop_back();
        rt::Object* o = v.objectPtr();
        if (!o || !seen.insert(o).second)
            continue;
        if (auto* s = dynamic_cast<rt::Sequence*>(o)) {
            pending.insert(pending.end(), s->begin(), s->end());
            s->clear();
        } else if (auto* d = dynamic_cast<rt::Dictionary*>(o)) {
            for (const rt::Value& k : d->keyValues()) {
                pending.push_back(k);
                pending.push_back(d->get(k));
            }
            d->clear();
        }
        for (const rt::PropertyInfo* p : o->getClass().allProperties()) {
            if (!p->readable() || !p->writable())
                continue;
            const rt::Value member = p->getter(*o);
            if (member.isObject()) {
                pending.push_back(member);
                p->setter(*o, rt::Value::null());
            }
        }
        for (const QString& key : o->keys()) {
            pending.push_back(o->readProperty(key));
            o->deleteKey(key);
        }
    }
}

} // namespace testsupport

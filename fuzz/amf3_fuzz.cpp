// AMF3 from outside (remoting replies, stored values): decoding never crashes
// or allocates without bound, and what it gives encodes to bytes that decode
// and encode to the same bytes again.

#include "rt/Amf3.h"
#include "rt/Dictionary.h"
#include "rt/Error.h"
#include "rt/Sequence.h"

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

namespace {

// Decoded data may hold cycles; empty every container so that the leak
// checker sees only real leaks.
void breakCycles(const rt::Value& root)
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
        for (const QString& key : o->keys()) {
            pending.push_back(o->readProperty(key));
            o->deleteKey(key);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    rt::Value value;
    try {
        value = rt::Amf3::decode(input);
    } catch (const rt::Error&) {
        return 0;
    }
    const QByteArray once = rt::Amf3::encode(value);
    const rt::Value again = rt::Amf3::decode(once);
    const QByteArray twice = rt::Amf3::encode(again);
    breakCycles(value);
    breakCycles(again);
    if (once != twice)
        __builtin_trap();
    return 0;
}

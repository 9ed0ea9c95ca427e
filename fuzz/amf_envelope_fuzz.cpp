// Remoting envelopes from outside (server replies, and requests to the
// development server): decoding never crashes, hangs or allocates without
// bound, and what it gives encodes to bytes that decode and encode to the
// same bytes again.

#include "rt/AmfPacket.h"
#include "rt/Class.h"
#include "rt/Dictionary.h"
#include "rt/Error.h"
#include "rt/Sequence.h"
#include "rt/remoting/RemotingClasses.h"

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

void breakCycles(const rt::AmfPacket& packet)
{
    for (const auto& header : packet.headers)
        breakCycles(header.data);
    for (const auto& body : packet.bodies)
        breakCycles(body.data);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    rt::remoting::registerRemotingClasses();
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    rt::AmfPacket packet;
    try {
        packet = rt::AmfPacket::decode(input);
    } catch (const rt::Error&) {
        return 0;
    }
    QByteArray once;
    try {
        once = packet.encode();
    } catch (const rt::Error&) {
        // A name or a value that decodes but has no encoding (a header name
        // of more than 65535 bytes cannot be read, so this would be a fault).
        breakCycles(packet);
        __builtin_trap();
    }
    const rt::AmfPacket again = rt::AmfPacket::decode(once);
    const QByteArray twice = again.encode();
    breakCycles(packet);
    breakCycles(again);
    if (once != twice)
        __builtin_trap();
    return 0;
}

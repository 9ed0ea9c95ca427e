#pragma once

#include "rt/amf/AmfError.h"

#include <QString>

#include <cstdint>

namespace rt {

class Object;

// What the AMF0 and AMF3 readers share to decode outside input safely.
namespace AmfDecoding {

// Elements reserved ahead for a declared count; beyond it storage grows with
// what actually arrives.
inline constexpr std::uint32_t RESERVE_LIMIT = 1024;

// Drops the members of an object built before a failure (the elements of
// containers, the keys of records, the object-valued properties of typed
// objects), so that a cycle among half-read objects does not outlive the reader.
void releasePartial(Object& object);

// Counts one level of nesting for as long as it lives; past `maxDepth` it
// raises instead, naming the format ("AMF0", "AMF3"). The writers count with
// it too, so that they refuse exactly what the readers would.
class NestingGuard {
public:
    NestingGuard(int& depth, int maxDepth, const char* format);
    ~NestingGuard() { --m_depth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& m_depth;
};

} // namespace AmfDecoding
} // namespace rt

#pragma once

#include "rt/amf/AmfError.h"
#include "rt/core/Value.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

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

// The objects a reader has read, by reference index, and the cycles among
// them. Values are reference-counted, and a decoded graph closes a cycle only
// where a member refers back to an object still being read (an enclosing one
// or itself). Such an object, once read, is stored and referred to through a
// guard: its place in its container, every later reference to it and every
// copy the caller takes share the guard, while the members that referred back
// to it hold the object itself. When the last holder of the guard lets go,
// those members are set to null (a dictionary entry keyed by the object
// leaves) and the graph is freed. Back references are found among the
// elements, entries, keys and readable and writable properties of the member
// that holds them; one a class keeps out of sight stays, and so does its cycle.
class ObjectTable {
public:
    ObjectTable();
    ~ObjectTable();
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    std::size_t size() const { return m_entries.size(); }
    // An object read whole (a date, a byte array, XML).
    Value add(Value object);
    // An object whose members are read next; finish() gives the value to store
    // once they are.
    std::size_t open(Value object);
    Value finish(std::size_t index);
    // The object under a valid reference index. From the members of an object
    // still open, the reference closes a cycle: the object that takes it is
    // remembered for the guard.
    Value at(std::size_t index);
    // Empties the objects from `first` on (see releasePartial) and forgets them.
    void releaseFrom(std::size_t first);

private:
    struct Entry {
        Value value;
        bool open = false;
        // The objects whose members referred back to this one while it was open.
        std::vector<std::weak_ptr<Object>> referrers;
    };
    // An object being read, and the open objects its members referred to
    // (as many at most as the levels of nesting).
    struct Frame {
        std::size_t index;
        std::vector<std::size_t> referred;
    };
    std::vector<Entry> m_entries;
    // Innermost last.
    std::vector<Frame> m_open;
};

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

#pragma once

// Memory for the nodes of one parsed document. The parser makes every node
// of a document at once and a document is usually let go at once: its nodes
// (with their shared-pointer blocks) are cut from a few large blocks instead
// of one heap allocation each, and the blocks go back together when the last
// node made from them is gone.
//
// Nodes keep their own lifetime and identity: a node taken out of its
// document and kept, or moved into another one, keeps the blocks of the
// document it was parsed in alive (its memory is released with them).

#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace rt {

class XmlArena {
public:
    // A new arena, held by its creator until release().
    static XmlArena* create() { return new XmlArena; }

    void* allocate(std::size_t bytes, std::size_t alignment)
    {
        std::size_t at = (m_used + alignment - 1) & ~(alignment - 1);
        if (m_blocks.empty() || at + bytes > m_capacity) {
            grow(bytes + alignment);
            at = (m_used + alignment - 1) & ~(alignment - 1);
        }
        m_used = at + bytes;
        m_live.fetch_add(1, std::memory_order_relaxed);
        return m_blocks.back().get() + at;
    }
    // One allocation is given back; the blocks go with the last one.
    void deallocate() { release(); }
    // The creator is done making nodes.
    void release()
    {
        if (m_live.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }

private:
    XmlArena() = default;

    void grow(std::size_t atLeast)
    {
        // Blocks double up to 1 MB, so a small document takes little.
        m_capacity = std::max(atLeast, std::min<std::size_t>(m_blocks.empty() ? 16 * 1024 : m_capacity * 2, 1 << 20));
        m_blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(m_capacity));
        m_used = 0;
    }

    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    std::size_t m_used = 0;
    std::size_t m_capacity = 0;
    // Allocations not given back, plus one for the creator.
    std::atomic<std::size_t> m_live{1};
};

// The allocator std::allocate_shared takes to put a node in an arena.
template <class T>
struct XmlArenaAllocator {
    using value_type = T;

    explicit XmlArenaAllocator(XmlArena* a) : arena(a) {}
    template <class U>
    XmlArenaAllocator(const XmlArenaAllocator<U>& other) : arena(other.arena)
    {
    }

    T* allocate(std::size_t n) { return static_cast<T*>(arena->allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T*, std::size_t) { arena->deallocate(); }

    template <class U>
    bool operator==(const XmlArenaAllocator<U>& other) const
    {
        return arena == other.arena;
    }

    XmlArena* arena;
};

} // namespace rt

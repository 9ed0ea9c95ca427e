#pragma once

#include "os/kernel/module/ModuleDescription.h"

#include <cstdint>

namespace os::kernel::module {

// A cursor over a description list that it shares with its caller (removals
// reach the caller's list). A new cursor stands before the first element;
// no operation reads outside the list.
class ModuleDescriptionIterator : public rt::Object {
    RT_OBJECT
public:
    explicit ModuleDescriptionIterator(ModuleDescriptionVectorPtr list = nullptr);

    // From before the first: the first element; otherwise the next one, or
    // null past the last (the cursor then stays past the end).
    ModuleDescriptionPtr getNext();
    // From before the first: the first element; otherwise the one before, or
    // null (the cursor then stands before the first).
    ModuleDescriptionPtr getPrevious();
    // Null before the first and past the end.
    ModuleDescriptionPtr getCurrent() const;
    // Moves to that very record and answers its index; -1 (and no move) when
    // it is not in the list.
    int setCurrent(const ModuleDescriptionPtr& description);
    // Removes the current element and answers the one that now stands in its
    // place (null when it was the last); removes nothing off the list.
    ModuleDescriptionPtr removeCurrent();
    bool hasNext() const;
    bool hasPrevious() const;
    void reset() { m_position = 0; }
    void resetAndClear() { m_position = -1; }
    void resetLast() { m_position = static_cast<int>(length) - 1; }

    int position() const { return m_position; }

    ModuleDescriptionVectorPtr data_vector;
    std::uint32_t length = 0;

private:
    bool onElement() const { return m_position >= 0 && m_position < static_cast<int>(length); }

    int m_position = -1;
};

using ModuleDescriptionIteratorPtr = std::shared_ptr<ModuleDescriptionIterator>;

} // namespace os::kernel::module

/*
 * Moves an integer position over a shared list, where -1 means before the first element and length
 * means past the end. Moves change the position first and then answer through getCurrent, which
 * gives null off the list.
 */
#include "os/kernel/module/ModuleDescriptionIterator.h"

#include "rt/core/Class.h"

namespace os::kernel::module {

RT_DEFINE_CLASS(ModuleDescriptionIterator, "os.kernel.module::ModuleDescriptionIterator", b)
{
    b.field("length", &ModuleDescriptionIterator::length)
        .method("getNext", &ModuleDescriptionIterator::getNext)
        .method("getPrevious", &ModuleDescriptionIterator::getPrevious)
        .method("getCurrent", &ModuleDescriptionIterator::getCurrent)
        .method("hasNext", &ModuleDescriptionIterator::hasNext)
        .method("hasPrevious", &ModuleDescriptionIterator::hasPrevious);
}

// The initialiser of length relies on data_vector being declared before it. Within this class only
// removeCurrent refreshes length, so others must not shrink the list while the cursor is in use.
ModuleDescriptionIterator::ModuleDescriptionIterator(ModuleDescriptionVectorPtr list)
    : data_vector(list ? std::move(list) : std::make_shared<ModuleDescriptionVector>()),
      length(static_cast<std::uint32_t>(data_vector->size()))
{
}

ModuleDescriptionPtr ModuleDescriptionIterator::getNext()
{
    // With three elements the position runs 0, 1, 2, then 3, where it stays and null is returned.
    if (m_position < static_cast<int>(length))
        ++m_position;
    return getCurrent();
}

ModuleDescriptionPtr ModuleDescriptionIterator::getPrevious()
{
    // Stepping back from 0 gives -1 and null; one more call lands here and starts again at the
    // first element.
    if (m_position < 0) {
        m_position = 0;
        return getCurrent();
    }
    --m_position;
    if (m_position > static_cast<int>(length))
        m_position = static_cast<int>(length);
    return getCurrent();
}

ModuleDescriptionPtr ModuleDescriptionIterator::getCurrent() const
{
    return onElement() ? data_vector->at(m_position) : nullptr;
}

// Compares pointers, so an equal description in another object is not found.
int ModuleDescriptionIterator::setCurrent(const ModuleDescriptionPtr& description)
{
    for (qsizetype i = 0; i < data_vector->size(); ++i) {
        if (data_vector->at(i) == description) {
            m_position = static_cast<int>(i);
            return m_position;
        }
    }
    return -1;
}

ModuleDescriptionPtr ModuleDescriptionIterator::removeCurrent()
{
    if (!onElement())
        return nullptr;
    // The position stays put while later elements slide down: removing B from A, B, C at position
    // 1 answers C, and removing C then answers null.
    data_vector->removeAt(m_position);
    length = static_cast<std::uint32_t>(data_vector->size());
    return getCurrent();
}

bool ModuleDescriptionIterator::hasNext() const
{
    if (length == 0)
        return false;
    return m_position < 0 || m_position < static_cast<int>(length) - 1;
}

bool ModuleDescriptionIterator::hasPrevious() const
{
    if (length == 0)
        return false;
    // True at -1 because getPrevious goes from there to the first element; false at 0.
    return m_position < 0 || m_position > 0;
}

} // namespace os::kernel::module

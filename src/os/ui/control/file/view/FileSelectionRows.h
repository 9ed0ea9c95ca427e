#pragma once

#include "rt/collections/ArrayList.h"

#include <functional>

namespace os::ui::control::file::vo {
class FileSelectionVO;
}

namespace os::ui::control::file::view {

// The rows of a file chooser and what its buttons do to them, for every
// chooser screen alike: rows are added one per listed entry (folders
// included) in listing order, ticked all at once, handed over ticked in list
// order, and totalled over the ticked rows that have a preview (pictures
// and recordings) in 64 bits, so a large choice never wraps.
class FileSelectionRows {
public:
    using RowFactory = std::function<std::shared_ptr<vo::FileSelectionVO>()>;

    explicit FileSelectionRows(RowFactory makeRow);

    const rt::ArrayListPtr& rows() const { return m_rows; }
    void clear();
    // One row per entry; a missing listing adds nothing.
    void add(const rt::ArrayPtr& entries);
    void tickAll(bool tick);
    rt::ArrayListPtr ticked() const;
    qint64 tickedPreviewSize() const;

private:
    RowFactory m_makeRow;
    rt::ArrayListPtr m_rows;
};

} // namespace os::ui::control::file::view

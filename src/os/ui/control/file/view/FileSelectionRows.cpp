#include "os/ui/control/file/view/FileSelectionRows.h"

#include "os/ui/control/file/vo/FileSelectionVO.h"
#include "rt/core/Array.h"
#include "rt/storage/File.h"

namespace os::ui::control::file::view {

using vo::FileSelectionVO;

FileSelectionRows::FileSelectionRows(RowFactory makeRow)
    : m_makeRow(std::move(makeRow)), m_rows(rt::ArrayList::create())
{
}

void FileSelectionRows::clear()
{
    m_rows->removeAll();
}

void FileSelectionRows::add(const rt::ArrayPtr& entries)
{
    if (!entries)
        return;
    for (const rt::Value& entry : entries->items()) {
        auto row = m_makeRow();
        row->setFile(entry.as<rt::File>());
        m_rows->addItem(rt::Value(row));
    }
}

void FileSelectionRows::tickAll(bool tick)
{
    for (int i = 0; i < m_rows->length(); ++i)
        if (const auto row = m_rows->getItemAt(i).as<FileSelectionVO>())
            row->setSelected(tick);
}

rt::ArrayListPtr FileSelectionRows::ticked() const
{
    auto chosen = rt::ArrayList::create();
    for (int i = 0; i < m_rows->length(); ++i)
        if (const auto row = m_rows->getItemAt(i).as<FileSelectionVO>(); row && row->selected())
            chosen->addItem(rt::Value(row));
    return chosen;
}

qint64 FileSelectionRows::tickedPreviewSize() const
{
    qint64 total = 0;
    for (int i = 0; i < m_rows->length(); ++i)
        if (const auto row = m_rows->getItemAt(i).as<FileSelectionVO>();
            row && row->selected() && row->source().toBoolean())
            total += static_cast<qint64>(row->size());
    return total;
}

} // namespace os::ui::control::file::view

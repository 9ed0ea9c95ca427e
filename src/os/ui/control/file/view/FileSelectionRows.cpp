/*
 * Keeps a chooser's row records in one list and builds the controls that show them. placeIn hands
 * that very list to the list control, and clear and add change it in place, so both work on the
 * same object. Ticks are kept in the records, and ticked and tickedPreviewSize walk the list
 * afresh on each call.
 */
#include "os/ui/control/file/view/FileSelectionRows.h"

#include "os/ui/control/LinkButton.h"
#include "os/ui/control/file/vo/FileSelectionVO.h"
#include "os/ui/mvc/view/View.h"
#include "rt/core/Array.h"
#include "rt/storage/File.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/lists/List.h"
#include "tk/text/Label.h"

namespace os::ui::control::file::view {

using vo::FileSelectionVO;

// The factory runs once per added entry and must return a record, as add uses the result without
// testing it.
FileSelectionRows::FileSelectionRows(RowFactory makeRow)
    : m_makeRow(std::move(makeRow)), m_rows(rt::ArrayList::create())
{
}

namespace {
std::shared_ptr<LinkButton> footButton(const QString& id, const QString& label)
{
    auto button = rt::make<LinkButton>();
    button->setId(id);
    button->setLabel(label);
    return button;
}
} // namespace

FileSelectionRows::Parts FileSelectionRows::placeIn(mvc::view::View& view, const rt::Value& rendererClass,
                                                    const QString& selectLabel, const QString& actionStyle) const
{
    // The initialisers follow the field order of Parts; both buttons have the same type, so
    // swapping them would still compile and exchange their roles.
    Parts parts{rt::make<tk::List>(), footButton(QStringLiteral("selectionBtn"), selectLabel), rt::make<tk::Label>(),
                footButton(QStringLiteral("actionBtn"), QString())};
    parts.list->setId(QStringLiteral("list"));
    parts.list->setPercentWidth(100);
    parts.list->setPercentHeight(100);
    parts.list->setItemRenderer(rendererClass);
    parts.list->setDataProvider(m_rows);
    view.addElement(parts.list);

    parts.actionBtn->setStyleName(rt::Value(actionStyle));
    parts.totalSizeDisplay->setId(QStringLiteral("totalSizeDisplay"));
    parts.totalSizeDisplay->setPercentWidth(100);
    parts.totalSizeDisplay->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    auto foot = rt::make<tk::HorizontalLayout>();
    foot->setVerticalAlign(QStringLiteral("middle"));
    foot->setPaddingLeft(10);
    foot->setPaddingRight(10);
    foot->setGap(10);
    view.setFootLayout(foot);
    view.setFootContent({parts.selectionBtn, parts.totalSizeDisplay, parts.actionBtn});
    return parts;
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
        // The file is set before the row joins the list, so the preview has been chosen by the
        // time the list first gets the row.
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

// FileSelectionVO::setFile gives a source to pictures and recordings, so other ticked rows add
// nothing: with a ticked picture of 3000 bytes, a ticked text file of 5000 and an unticked picture
// of 2000, the result is 3000.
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

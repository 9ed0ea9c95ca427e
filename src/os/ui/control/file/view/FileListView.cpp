/*
 * Lists the files of the configured folders, lets the user tick them and hands the ticked ones to
 * whoever listens. The constructor has FileSelectionRows build the controls and then wires them
 * up; activation refills the rows. Ticks live in the row records, so a tap on a row and the
 * select-all button both end in computeTotalSize, which sums the records anew instead of keeping a
 * running total. The folders and their base are read on activation, so setting them later changes
 * nothing on screen until the next one.
 */
#include "os/ui/control/file/view/FileListView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/control/file/view/FileListItemRenderer.h"
#include "os/ui/control/file/vo/FileSelectionVO.h"
#include "rt/core/Class.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/List.h"
#include "tk/navigators/View.h"
#include "tk/text/Label.h"

namespace os::ui::control::file::view {

RT_DEFINE_CLASS(FileListView, "os.ui.control.file.view::FileListView", b)
{
    b.base<mvc::view::View>()
        .property("filePath", &FileListView::filePath, &FileListView::setFilePath)
        .property("userDirectory", &FileListView::userDirectory, &FileListView::setUserDirectory)
        .property("actionLabel", &FileListView::actionLabel, &FileListView::setActionLabel)
        .property("actionButtonStyle", &FileListView::actionButtonStyle, &FileListView::setActionButtonStyle)
        .property("selectionMode", &FileListView::selectionMode, &FileListView::setSelectionMode)
        .property("fileList", &FileListView::fileList)
        .property("totalSize", &FileListView::totalSize)
        .property("selectAll", &FileListView::selectAll)
        .property("list", &FileListView::list)
        .property("selectionBtn", &FileListView::selectionBtn)
        .property("actionBtn", &FileListView::actionBtn)
        .method("getFiles", [](FileListView& view, const rt::ValueList& args) {
            // A dynamic caller may leave arguments out: no folder becomes an empty name and no
            // base becomes null.
            view.getFiles(args.empty() ? QString() : args[0].toString(), args.size() > 1 ? args[1] : rt::Value::null());
            return rt::Value();
        });
}

namespace {
using controller::FileManager;
using vo::FileSelectionVO;
} // namespace

FileListView::FileListView() : m_rows([] { return rt::make<FileSelectionVO>(); })
{
    auto parts = m_rows.placeIn(*this, FileListItemRenderer::staticClass().value(), SELECT_ALL, m_actionButtonStyle);
    m_list = parts.list;
    m_selectionBtn = parts.selectionBtn;
    m_totalSizeDisplay = parts.totalSizeDisplay;
    m_actionBtn = parts.actionBtn;
    // A row raises its event on its owner, the list, so one listener here serves the rows,
    // including those added later.
    m_list->addEventListener(FileListItemRenderer::SELECTED, rt::Listener(this, &FileListView::selectedHandler));
    m_selectionBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &FileListView::selectAllHandler));
    m_actionBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &FileListView::actionHandler));
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &FileListView::activateHandler));
}

FileListView::~FileListView() = default;

void FileListView::setFilePath(const rt::Value& folders)
{
    assign(m_filePath, folders, QStringLiteral("filePath"));
}

void FileListView::setUserDirectory(const rt::Value& directory)
{
    assign(m_userDirectory, directory, QStringLiteral("userDirectory"));
}

void FileListView::setActionLabel(const QString& label)
{
    // The button is touched only when assign returns true. The constructor has already created it,
    // so the label can be set before the view is first activated.
    if (assign(m_actionLabel, label, QStringLiteral("actionLabel")))
        m_actionBtn->setLabel(label);
}

void FileListView::setActionButtonStyle(const QString& style)
{
    if (assign(m_actionButtonStyle, style, QStringLiteral("actionButtonStyle")))
        m_actionBtn->setStyleName(rt::Value(style));
}

void FileListView::setSelectionMode(const QString& mode)
{
    assign(m_selectionMode, mode, QStringLiteral("selectionMode"));
}

void FileListView::setTotalSize(const QString& total)
{
    if (assign(m_totalSize, total, QStringLiteral("totalSize")))
        m_totalSizeDisplay->setText(total);
}

void FileListView::setSelectAll(const QString& label)
{
    if (assign(m_selectAll, label, QStringLiteral("selectAll")))
        m_selectionBtn->setLabel(label);
}

void FileListView::getFiles(const QString& folder, const rt::Value& base)
{
    m_rows.add(FileManager::getUserFiles(folder, base));
    m_list->setDataProvider(m_rows.rows());
}

void FileListView::activateHandler(const rt::EventPtr& /*event*/)
{
    // Listed afresh each time: a second activation shows each file once.
    m_rows.clear();
    // A filePath that is not an array leaves the chooser empty, since the rows have already been
    // cleared.
    if (const auto folders = m_filePath.as<rt::Array>())
        for (const rt::Value& folder : folders->items())
            getFiles(folder.toString(), m_userDirectory);
}

rt::ArrayListPtr FileListView::selectedFiles() const
{
    return m_rows.ticked();
}

void FileListView::selectedHandler(const rt::EventPtr& /*event*/)
{
    computeTotalSize();
}

void FileListView::selectAllHandler(const rt::EventPtr& /*event*/)
{
    // The label doubles as the state and is switched first, so the next line tests the new label:
    // "全选" becomes "取消" and tickAll gets true; the next tap turns it back and passes false.
    // Ticking single rows does not touch the label.
    setSelectAll(m_selectAll == SELECT_ALL ? CANCEL : SELECT_ALL);
    m_rows.tickAll(m_selectAll == CANCEL);
    // tickAll writes the records without raising the rows' "selected" event on the list, so the
    // total has to be refreshed here.
    computeTotalSize();
}

void FileListView::computeTotalSize()
{
    setTotalSize(FileManager::formatSize(static_cast<double>(m_rows.tickedPreviewSize())));
}

void FileListView::actionHandler(const rt::EventPtr& /*event*/)
{
    // The collection is made anew for each event, so later ticks do not add to it or take from it,
    // but its rows are the chooser's own records.
    dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(FILES_SELECTED, rt::Value(selectedFiles())));
}

} // namespace os::ui::control::file::view

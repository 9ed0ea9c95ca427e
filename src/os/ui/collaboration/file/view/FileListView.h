#pragma once

#include "os/ui/control/file/view/FileSelectionRows.h"
#include "os/ui/template/flat/SubView.h"

namespace tk {
class Label;
class List;
} // namespace tk

namespace os::ui::collaboration::file::view {

// The chat's file picker, a flat screen with a back button: the entries of
// the chat folder "/chat" and then of "/notify" below the user directory
// (folders included, a missing folder adds nothing), one
// FileListItemRenderer row each, ticked one by one or all at once, with the
// ticked size in the foot and one action button that hands the ticked rows
// over as "filesSelected" (a new list in list order, maybe empty); the view
// does not close itself, and its back button closes it without a choice.
//
// Every activation lists afresh (the rows emptied first), so a picker shown
// again after a screen above it went shows each file once. `totalSize` is
// the size label of the ticked pictures and recordings, empty until the
// first tick or select-all. `selectAll` turns between "全选" (every row
// ticked after the tap) and "取消" (none), whatever the rows' ticks were.
class FileListView : public template_::flat::SubView {
    RT_OBJECT
public:
    static inline const QString FILES_SELECTED = QStringLiteral("filesSelected");
    static inline const QString SELECT_ALL = QStringLiteral("全选");
    static inline const QString CANCEL = QStringLiteral("取消");
    static inline const QString NOTIFY_DIRECTORY = QStringLiteral("/notify");
    static inline const QString DEFAULT_ACTION_STYLE = QStringLiteral("ClearSpaceView_removeBtn_style");

    FileListView();
    ~FileListView() override;

    const QString& actionLabel() const { return m_actionLabel; }
    void setActionLabel(const QString& label);
    const QString& actionButtonStyle() const { return m_actionButtonStyle; }
    void setActionButtonStyle(const QString& style);
    const QString& selectionMode() const { return m_selectionMode; }
    void setSelectionMode(const QString& mode);
    const rt::ArrayListPtr& fileList() const { return m_rows.rows(); }
    const QString& totalSize() const { return m_totalSize; }
    const QString& selectAll() const { return m_selectAll; }

    const std::shared_ptr<tk::List>& list() const { return m_list; }
    const control::LinkButtonPtr& selectionBtn() const { return m_selectionBtn; }
    const control::LinkButtonPtr& actionBtn() const { return m_actionBtn; }
    const std::shared_ptr<tk::Label>& totalSizeDisplay() const { return m_totalSizeDisplay; }

    // Lists the two folders into the rows, after those already there.
    void getFiles();
    // The ticked rows, in list order.
    rt::ArrayListPtr selectedFiles() const { return m_rows.ticked(); }

private:
    void activateHandler(const rt::EventPtr& event);
    void selectedHandler(const rt::EventPtr& event);
    void selectAllHandler(const rt::EventPtr& event);
    void actionHandler(const rt::EventPtr& event);
    void computeTotalSize();

    QString m_actionLabel;
    QString m_actionButtonStyle = DEFAULT_ACTION_STYLE;
    QString m_selectionMode = QStringLiteral("multiple");
    QString m_totalSize;
    QString m_selectAll = SELECT_ALL;
    control::file::view::FileSelectionRows m_rows;
    std::shared_ptr<tk::List> m_list;
    control::LinkButtonPtr m_selectionBtn;
    control::LinkButtonPtr m_actionBtn;
    std::shared_ptr<tk::Label> m_totalSizeDisplay;
};

using FileListViewPtr = std::shared_ptr<FileListView>;

} // namespace os::ui::collaboration::file::view

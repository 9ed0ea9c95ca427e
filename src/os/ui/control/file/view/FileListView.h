#pragma once

#include "os/ui/control/file/view/FileSelectionRows.h"
#include "os/ui/mvc/view/View.h"
#include "rt/collections/ArrayList.h"

namespace tk {
class Label;
class List;
} // namespace tk

namespace os::ui::control {
class LinkButton;
}

namespace os::ui::control::file::view {

// The file chooser: the files of some folders of the user's storage, one
// FileListItemRenderer row each, ticked one by one or all at once, with
// the ticked size in the foot and one action button that hands the ticked
// rows over.
//
// On every activation the rows are listed afresh (the list emptied first):
// for each folder of `filePath`, in order, getFiles(folder, `userDirectory`).
// `totalSize` is the formatted sum of the sizes of the ticked rows that
// have a preview (pictures and recordings); it stays empty until the first
// tick or select-all. The select-all button's label `selectAll` turns
// between "全选" (every row ticked after the tap) and "取消" (none). The
// action button raises "filesSelected" with a new collection of the ticked
// rows in list order; the view does not close itself. `selectionMode` is
// held for the layout.
class FileListView : public mvc::view::View {
    RT_OBJECT
public:
    static inline const QString FILES_SELECTED = QStringLiteral("filesSelected");
    static inline const QString SELECT_ALL = QStringLiteral("全选");
    static inline const QString CANCEL = QStringLiteral("取消");
    static inline const QString DEFAULT_ACTION_STYLE = QStringLiteral("ClearSpaceView_removeBtn_style");

    FileListView();
    ~FileListView() override;

    const rt::Value& filePath() const { return m_filePath; }
    void setFilePath(const rt::Value& folders);
    const rt::Value& userDirectory() const { return m_userDirectory; }
    void setUserDirectory(const rt::Value& directory);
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
    const std::shared_ptr<LinkButton>& selectionBtn() const { return m_selectionBtn; }
    const std::shared_ptr<LinkButton>& actionBtn() const { return m_actionBtn; }
    const std::shared_ptr<tk::Label>& totalSizeDisplay() const { return m_totalSizeDisplay; }

    // Appends a row for every entry of the folder (nothing for a missing one).
    void getFiles(const QString& folder, const rt::Value& base);
    // The ticked rows, in list order.
    rt::ArrayListPtr selectedFiles() const;

private:
    void activateHandler(const rt::EventPtr& event);
    void selectedHandler(const rt::EventPtr& event);
    void selectAllHandler(const rt::EventPtr& event);
    void actionHandler(const rt::EventPtr& event);
    void computeTotalSize();
    void setTotalSize(const QString& total);
    void setSelectAll(const QString& label);

    rt::Value m_filePath = rt::Value::null();
    rt::Value m_userDirectory = rt::Value::null();
    QString m_actionLabel;
    QString m_actionButtonStyle = DEFAULT_ACTION_STYLE;
    QString m_selectionMode = QStringLiteral("multiple");
    FileSelectionRows m_rows;
    QString m_totalSize;
    QString m_selectAll = SELECT_ALL;

    std::shared_ptr<tk::List> m_list;
    std::shared_ptr<LinkButton> m_selectionBtn;
    std::shared_ptr<LinkButton> m_actionBtn;
    std::shared_ptr<tk::Label> m_totalSizeDisplay;
};

using FileListViewPtr = std::shared_ptr<FileListView>;

} // namespace os::ui::control::file::view

#pragma once

#include "rt/collections/ArrayList.h"

#include <functional>

namespace tk {
class Label;
class List;
} // namespace tk

namespace os::ui::mvc::view {
class View;
}

namespace os::ui::control {
class LinkButton;
}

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

    // A chooser screen's parts: the list showing the rows, and in its foot
    // the select-all button, the total's label and the action button.
    struct Parts {
        std::shared_ptr<tk::List> list;
        std::shared_ptr<LinkButton> selectionBtn;
        std::shared_ptr<tk::Label> totalSizeDisplay;
        std::shared_ptr<LinkButton> actionBtn;
    };

    explicit FileSelectionRows(RowFactory makeRow);

    // Makes the parts and places them in the view: the list (one row of the
    // renderer class per row) as its content, the rest in its foot.
    Parts placeIn(mvc::view::View& view, const rt::Value& rendererClass, const QString& selectLabel,
                  const QString& actionStyle) const;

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

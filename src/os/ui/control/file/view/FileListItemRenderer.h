#pragma once

#include "tk/lists/ItemRenderer.h"

namespace tk {
class BitmapImage;
class CheckBox;
class Label;
class Rect;
} // namespace tk

namespace os::ui::control::file::vo {
class FileSelectionVO;
}

namespace os::ui::template_::flat {
class MoreButton;
}

namespace os::ui::control::file::view {

// One row of the file chooser, its data a FileSelectionVO: a line with the
// preview (`source`), the file's name over its date and size label, the
// check box `cbSelected` showing the row's `selected` flag and the
// `moreButton`, then a separator. No background of its own; at least as
// high as the density class asks (DpiUtil::getListItemMinHeight).
//
// A tap on the row (anywhere but on the more button) flips `selected` to
// the opposite of what the check box shows and raises "selected" (an
// ActionEvent with the row's data and the box's new state) on the owning
// list. The check box takes no taps of its own: the row's tap is its tap.
// `selectionMode` is held for the layout; it does nothing here.
class FileListItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static inline const QString SELECTED = QStringLiteral("selected");
    static inline const QString MORE_BUTTON = QStringLiteral("moreButton");
    static constexpr double PREVIEW_SIZE = 40;
    static constexpr std::uint32_t SEPARATOR_COLOR = 0xDDDDDD;

    FileListItemRenderer();
    ~FileListItemRenderer() override;

    const QString& selectionMode() const { return m_selectionMode; }
    void setSelectionMode(const QString& mode) { m_selectionMode = mode; }

    std::shared_ptr<vo::FileSelectionVO> item() const;
    const std::shared_ptr<tk::BitmapImage>& preview() const { return m_preview; }
    const std::shared_ptr<tk::Label>& nameDisplay() const { return m_nameDisplay; }
    const std::shared_ptr<tk::Label>& detailDisplay() const { return m_detailDisplay; }
    const std::shared_ptr<tk::CheckBox>& cbSelected() const { return m_cbSelected; }
    const std::shared_ptr<template_::flat::MoreButton>& moreButton() const { return m_moreButton; }

    void setData(const rt::Value& data) override;

protected:
    void createChildren() override;
    void dataChanged() override;

private:
    void clickHandler(const rt::EventPtr& event);
    void itemChangeHandler(const rt::EventPtr& event);
    void showItem();

    QString m_selectionMode = QStringLiteral("multiple");
    std::weak_ptr<vo::FileSelectionVO> m_heard;
    std::shared_ptr<tk::BitmapImage> m_preview;
    std::shared_ptr<tk::Label> m_nameDisplay;
    std::shared_ptr<tk::Label> m_detailDisplay;
    std::shared_ptr<tk::CheckBox> m_cbSelected;
    std::shared_ptr<template_::flat::MoreButton> m_moreButton;
    std::shared_ptr<tk::Rect> m_separator;
};

} // namespace os::ui::control::file::view

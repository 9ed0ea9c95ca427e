/*
 * Draws one file record as a row and turns a tap into a change of the record's tick.
 * createChildren builds the controls, and showItem copies the record into them, both when the data
 * is replaced and when the record announces a change. The tick belongs to the record and the check
 * box mirrors it, while m_heard remembers which record the row listens to. A tap writes the record
 * first and raises the event on the owning list last, so listeners there read the new state.
 */
#include "os/ui/control/file/view/FileListItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/file/vo/FileSelectionVO.h"
#include "os/ui/template/flat/MoreButton.h"
#include "os/ui/util/DpiUtil.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/controls/CheckBox.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

namespace os::ui::control::file::view {

RT_DEFINE_CLASS(FileListItemRenderer, "os.ui.control.file.view::FileListItemRenderer", b)
{
    b.base<tk::ItemRenderer>()
        .property("selectionMode", &FileListItemRenderer::selectionMode, &FileListItemRenderer::setSelectionMode)
        .property("cbSelected", &FileListItemRenderer::cbSelected)
        .property("moreButton", &FileListItemRenderer::moreButton);
}

namespace {
constexpr std::uint32_t DETAIL_COLOR = 0x888888;
constexpr double MORE_WIDTH = 32;

// The horizontal form serves the row's line and carries the outer padding; the vertical form, for
// the name over the details, has a gap only, so the nested box adds no second inset.
std::shared_ptr<tk::Group> linear(bool horizontal, double gap)
{
    auto group = rt::make<tk::Group>();
    if (horizontal) {
        auto layout = rt::make<tk::HorizontalLayout>();
        layout->setGap(gap);
        layout->setVerticalAlign(QStringLiteral("middle"));
        layout->setPaddingLeft(10);
        layout->setPaddingRight(4);
        layout->setPaddingTop(4);
        layout->setPaddingBottom(4);
        group->setLayout(layout);
    } else {
        auto layout = rt::make<tk::VerticalLayout>();
        layout->setGap(gap);
        group->setLayout(layout);
    }
    return group;
}
} // namespace

FileListItemRenderer::FileListItemRenderer()
{
    // The tick shows the choice: no selection or press colour behind the row.
    setAutoDrawBackground(false);
    setPercentWidth(100);
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &FileListItemRenderer::clickHandler));
}

FileListItemRenderer::~FileListItemRenderer() = default;

std::shared_ptr<vo::FileSelectionVO> FileListItemRenderer::item() const
{
    return data().as<vo::FileSelectionVO>();
}

void FileListItemRenderer::createChildren()
{
    tk::ItemRenderer::createChildren();
    auto stack = rt::make<tk::VerticalLayout>();
    stack->setGap(0);
    stack->setHorizontalAlign(QStringLiteral("justify"));
    setLayout(stack);
    setMinHeight(util::DpiUtil::getListItemMinHeight());

    auto line = linear(true, 10);
    line->setPercentWidth(100);
    m_preview = rt::make<tk::BitmapImage>();
    m_preview->setId(QStringLiteral("preview"));
    m_preview->setWidth(PREVIEW_SIZE);
    m_preview->setHeight(PREVIEW_SIZE);
    m_preview->setScaleMode(tk::BitmapImage::LETTERBOX);
    m_preview->setSmooth(true);
    line->addElement(m_preview);

    auto details = linear(false, 2);
    details->setPercentWidth(100);
    m_nameDisplay = rt::make<tk::Label>();
    m_nameDisplay->setId(QStringLiteral("nameDisplay"));
    m_nameDisplay->setPercentWidth(100);
    m_nameDisplay->setMaxDisplayedLines(1);
    details->addElement(m_nameDisplay);
    m_detailDisplay = rt::make<tk::Label>();
    m_detailDisplay->setId(QStringLiteral("detailDisplay"));
    m_detailDisplay->setStyle(QStringLiteral("color"), DETAIL_COLOR);
    m_detailDisplay->setStyle(QStringLiteral("fontSize"), 12);
    details->addElement(m_detailDisplay);
    line->addElement(details);

    m_cbSelected = rt::make<tk::CheckBox>();
    m_cbSelected->setId(QStringLiteral("cbSelected"));
    m_cbSelected->setMouseEnabled(false);
    line->addElement(m_cbSelected);
    m_moreButton = rt::make<template_::flat::MoreButton>();
    m_moreButton->setId(MORE_BUTTON);
    m_moreButton->setWidth(MORE_WIDTH);
    line->addElement(m_moreButton);
    addElement(line);

    m_separator = rt::make<tk::Rect>();
    m_separator->setId(QStringLiteral("separator"));
    m_separator->setHeight(1);
    m_separator->setPercentWidth(100);
    m_separator->setFill(rt::make<tk::SolidColor>(SEPARATOR_COLOR));
    addElement(m_separator);
    // Data can arrive before the controls exist, and showItem does nothing then; this call fills
    // the row in that case.
    showItem();
}

void FileListItemRenderer::setData(const rt::Value& data)
{
    // The old record is found through m_heard and let go before the new one is taken on; otherwise
    // a row given another record would keep redrawing for changes of the former. The lock yields
    // null for a record that is already gone.
    if (const auto old = m_heard.lock())
        old->removeEventListener(QStringLiteral("propertyChange"),
                                 rt::Listener(this, &FileListItemRenderer::itemChangeHandler));
    m_heard.reset();
    tk::ItemRenderer::setData(data);
    if (const auto now = item()) {
        // The row follows its record's tick and preview; the record hears it weakly.
        now->addEventListener(QStringLiteral("propertyChange"),
                              rt::Listener(this, &FileListItemRenderer::itemChangeHandler));
        m_heard = now;
    }
}

void FileListItemRenderer::dataChanged()
{
    showItem();
}

void FileListItemRenderer::itemChangeHandler(const rt::EventPtr& /*event*/)
{
    showItem();
}

void FileListItemRenderer::showItem()
{
    // The check box is created after the preview and both labels, so testing it alone proves that
    // all four controls used below exist. Keep that order in createChildren.
    if (!m_cbSelected)
        return;
    const auto record = item();
    m_cbSelected->setSelected(record && record->selected());
    m_preview->setSource(record ? record->source() : rt::Value::null());
    m_nameDisplay->setText(record && record->file() ? record->file()->name() : QString());
    m_detailDisplay->setText(record ? record->date() + QStringLiteral("  ") + record->sizeLabel() : QString());
}

void FileListItemRenderer::clickHandler(const rt::EventPtr& event)
{
    // Climbs from the control that was hit towards the row, so a tap on a child of the more button
    // counts as a tap on that button. If the climb reaches the row or runs out of parents, the tap
    // belongs to the row.
    for (auto* at = dynamic_cast<tk::DisplayObject*>(event->target().get()); at && at != this; at = at->parent())
        if (at->id() == MORE_BUTTON)
            return;
    const auto record = item();
    if (!record)
        return;
    // Worked out before the record is written, because setSelected can reach showItem through
    // itemChangeHandler and turn the box already; reading the box afterwards would undo the tap.
    // From an unticked box, ticked is true, record and box become true, and the event carries
    // true.
    const bool ticked = !m_cbSelected->selected();
    record->setSelected(ticked);
    m_cbSelected->setSelected(ticked);
    // If the owner cannot dispatch events, the new tick stands but is not announced.
    if (auto* list = dynamic_cast<rt::EventDispatcher*>(owner()))
        list->dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(SELECTED, rt::Value(record),
                                                                      rt::Value(m_cbSelected->selected())));
}

} // namespace os::ui::control::file::view

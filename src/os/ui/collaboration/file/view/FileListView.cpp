#include "os/ui/collaboration/file/view/FileListView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/collaboration/chat/ChatController.h"
#include "os/ui/collaboration/file/controller/FileManager.h"
#include "os/ui/collaboration/file/view/FileListItemRenderer.h"
#include "os/ui/collaboration/file/vo/FileSelectionVO.h"
#include "rt/core/Class.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/List.h"
#include "tk/navigators/View.h"
#include "tk/text/Label.h"

namespace os::ui::collaboration::file::view {

RT_DEFINE_CLASS(FileListView, "os.ui.collaboration.file.view::FileListView", b)
{
    b.base<template_::flat::SubView>()
        .property("actionLabel", &FileListView::actionLabel, &FileListView::setActionLabel)
        .property("actionButtonStyle", &FileListView::actionButtonStyle, &FileListView::setActionButtonStyle)
        .property("selectionMode", &FileListView::selectionMode, &FileListView::setSelectionMode)
        .property("fileList", &FileListView::fileList)
        .property("totalSize", &FileListView::totalSize)
        .property("selectAll", &FileListView::selectAll)
        .property("list", &FileListView::list)
        .property("selectionBtn", &FileListView::selectionBtn)
        .property("actionBtn", &FileListView::actionBtn)
        .method("getFiles", &FileListView::getFiles);
}

RT_DEFINE_CLASS(FileListItemRenderer, "os.ui.collaboration.file.view::FileListItemRenderer", b)
{
    b.base<control::file::view::FileListItemRenderer>();
}

FileListItemRenderer::FileListItemRenderer() = default;
FileListItemRenderer::~FileListItemRenderer() = default;

FileListView::FileListView() : m_rows([] { return rt::make<vo::FileSelectionVO>(); })
{
    auto parts = m_rows.placeIn(*this, FileListItemRenderer::staticClass().value(), SELECT_ALL, m_actionButtonStyle);
    m_list = parts.list;
    m_selectionBtn = parts.selectionBtn;
    m_totalSizeDisplay = parts.totalSizeDisplay;
    m_actionBtn = parts.actionBtn;
    m_list->addEventListener(FileListItemRenderer::SELECTED, rt::Listener(this, &FileListView::selectedHandler));
    m_selectionBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &FileListView::selectAllHandler));
    m_actionBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &FileListView::actionHandler));
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &FileListView::activateHandler));
}

FileListView::~FileListView() = default;

void FileListView::setActionLabel(const QString& label)
{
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

void FileListView::getFiles()
{
    m_rows.add(controller::FileManager::getUserFiles(chat::ChatController::CHAT_STORAGE_DIRECTORY));
    m_rows.add(controller::FileManager::getUserFiles(NOTIFY_DIRECTORY));
    m_list->setDataProvider(m_rows.rows());
}

void FileListView::activateHandler(const rt::EventPtr& /*event*/)
{
    m_rows.clear();
    getFiles();
}

void FileListView::selectedHandler(const rt::EventPtr& /*event*/)
{
    computeTotalSize();
}

void FileListView::selectAllHandler(const rt::EventPtr& /*event*/)
{
    if (assign(m_selectAll, m_selectAll == SELECT_ALL ? CANCEL : SELECT_ALL, QStringLiteral("selectAll")))
        m_selectionBtn->setLabel(m_selectAll);
    m_rows.tickAll(m_selectAll == CANCEL);
    computeTotalSize();
}

void FileListView::computeTotalSize()
{
    const QString total = controller::FileManager::formatSize(static_cast<double>(m_rows.tickedPreviewSize()));
    if (assign(m_totalSize, total, QStringLiteral("totalSize")))
        m_totalSizeDisplay->setText(total);
}

void FileListView::actionHandler(const rt::EventPtr& /*event*/)
{
    dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(FILES_SELECTED, rt::Value(m_rows.ticked())));
}

} // namespace os::ui::collaboration::file::view

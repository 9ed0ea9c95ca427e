/*
 * Takes a comment from the send button to the host's callback, by way of an upload queue when
 * pictures are selected. send() calls the callback at once or passes the pictures to startBatch(),
 * and the queue answers through uploadComplete() and uploadFailed(), which finish or drop the
 * batch. All four check m_uploading, which marks a batch under way; m_uploadCount, m_attachments
 * and m_batchFiles hold its progress. A new path reaches the grid directly, but the queue only
 * through configUpload(), which must therefore be called again after setPath().
 */
#include "qiv/vesk/comment/view/CommentUploadBar.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/file/controller/FileUploadController.h"
#include "os/ui/control/file/vo/UploadFileVO.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/comment/view/MediaTileList.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/storage/File.h"
#include "tk/primitives/Line.h"
#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/StyleManager.h"

#include <algorithm>
#include <cmath>

namespace qiv::vesk::comment::view {

using os::kernel::event::ActionEvent;
using os::ui::control::file::controller::FileUploadController;
using os::ui::control::file::vo::UploadFileVO;

RT_DEFINE_CLASS(CommentUploadBar, "qiv.vesk.comment.view::CommentUploadBar", b)
{
    b.base<tk::Group>()
        .property("path", &CommentUploadBar::path, &CommentUploadBar::setPath)
        .property("attachments", &CommentUploadBar::attachments)
        .property("uploading", &CommentUploadBar::uploading, &CommentUploadBar::setUploading)
        .property("uploadCount", &CommentUploadBar::uploadCount)
        .property("inputHeight", &CommentUploadBar::inputHeight, &CommentUploadBar::setInputHeight)
        .property("fileUploadController", &CommentUploadBar::fileUploadController)
        .property("tileList", &CommentUploadBar::tileList)
        .method("configUpload", &CommentUploadBar::configUpload)
        .method("hideUploadList", &CommentUploadBar::hideUploadList)
        .method("send", &CommentUploadBar::send);
}

namespace {

std::uint32_t viewLineColor()
{
    const tk::CSSStyleDeclaration* view = tk::StyleManager::getInstance().getStyleDeclaration(QStringLiteral(".view"));
    const rt::Value color = view ? view->getStyle(QStringLiteral("lineColor")) : rt::Value();
    // The color falls back to 0 when the style is absent or not a number. NaN is tested separately
    // because converting it to an integer is undefined in C++.
    return color.isNumber() && !std::isnan(color.toNumber()) ? static_cast<std::uint32_t>(color.toNumber()) : 0;
}

QString userDirectory()
{
    const auto app = controller::VeskApplicationController::getInstance();
    return app ? app->getUserDirectory() : QString();
}

QString orNull(const QString& text)
{
    // Only a null string becomes "null"; an empty one is written as it is.
    return text.isNull() ? QStringLiteral("null") : text;
}

} // namespace

CommentUploadBar::CommentUploadBar()
    : m_attachments(rt::ArrayCollection::create()),
      m_fileUploadController(rt::make<FileUploadController>()),
      m_topLine(rt::make<tk::Line>())
{
    setPercentWidth(100);
    m_topLine->setId(QStringLiteral("topLine"));
    m_topLineColor = viewLineColor();
    m_fileUploadController->addEventListener(FileUploadController::UPLOAD_COMPLETE,
                                             rt::Listener(this, &CommentUploadBar::uploadComplete));
    m_fileUploadController->addEventListener(FileUploadController::UPLOAD_FAILED,
                                             rt::Listener(this, &CommentUploadBar::uploadFailed));
}

CommentUploadBar::~CommentUploadBar() = default;

void CommentUploadBar::setPath(const QString& path)
{
    if (assign(m_path, path, QStringLiteral("path")))
        pathChanged();
}

void CommentUploadBar::pathChanged()
{
    // Without a grid nothing is lost, since ensureTileList() gives a new one the path held at that
    // time.
    if (m_tileList)
        m_tileList->setFilePath(m_path);
}

void CommentUploadBar::setUploading(bool uploading)
{
    if (m_uploading == uploading)
        return;
    m_uploading = uploading;
    // The hook runs before the event, so listeners find the bar already adjusted. An unchanged
    // value causes neither.
    uploadingChanged();
    dispatchEvent(rt::make<ActionEvent>(UPLOAD_STATE_CHANGED, rt::Value(m_uploading)));
}

void CommentUploadBar::setInputHeight(double height)
{
    if (assign(m_inputHeight, height, QStringLiteral("inputHeight")))
        inputHeightChanged();
}

void CommentUploadBar::configUpload()
{
    // mid(1) applies to the directory alone: "/u/7" and "/c" give "u/7/c". Without an application
    // the directory is empty and the path stays whole.
    m_fileUploadController->setPath(userDirectory().mid(1) + m_path);
}

void CommentUploadBar::ensureTileList()
{
    if (m_tileList)
        return;
    m_tileList = rt::make<MediaTileList>();
    m_tileList->setId(QStringLiteral("tileList"));
    m_tileList->setPercentWidth(100);
    m_tileList->setFilePath(m_path);
    m_tileList->setMediaTypes(MediaTileList::commentEntries());
}

void CommentUploadBar::send()
{
    if (m_uploading)
        return;
    QList<rt::Value> pictures;
    if (m_tileList && m_tileList->selectedMedias())
        for (int i = 0; i < m_tileList->selectedMedias()->length(); ++i)
            pictures.append(m_tileList->selectedMedias()->getItemAt(i));
    // With pictures, neither a blank text nor admitsText() stops the send. The text is read when
    // the last upload ends, so what is typed meanwhile goes along.
    if (!pictures.isEmpty()) {
        startBatch(pictures);
        return;
    }
    const QString typed = text();
    // The blank test comes first, so a blank text never reaches admitsText() and its alert.
    if (typed.trimmed().isEmpty() || !admitsText(typed))
        return;
    hideUploadList();
    setText(QString());
    if (m_sendFunction)
        m_sendFunction(typed, rt::Value::null());
}

void CommentUploadBar::startBatch(const QList<rt::Value>& files)
{
    if (m_uploading || files.isEmpty())
        return;
    m_batchFiles = files;
    // Flag and full count are set before the first file is handed over, because the queue may
    // report while addFiles() is still running. Counting up file by file could reach zero after
    // the first of three and send too early.
    setUploading(true);
    m_uploadCount = static_cast<int>(files.size());
    for (const rt::Value& file : files) {
        try {
            m_fileUploadController->addFiles(file);
        } catch (const rt::Error&) {
            // A file the queue will not take never finishes: the batch cannot end well.
            abandonBatch();
            return;
        }
        // A failure reported during addFiles() has already abandoned the batch, so the remaining
        // files must not be queued.
        if (!m_uploading)
            return;
    }
}

void CommentUploadBar::uploadComplete(const rt::EventPtr& event)
{
    const auto item = std::static_pointer_cast<ActionEvent>(event)->data().as<UploadFileVO>();
    // Answers that arrive when no batch is running are dropped here, before they can change the
    // count or the attachments.
    if (!m_uploading || !item)
        return;
    --m_uploadCount;
    item->setUrl(userDirectory() + m_path + u'/' + item->name());
    m_attachments->addItem(rt::toValue(item));
    // With two files the first completion takes the count from 2 to 1 and stops here; the second
    // takes it to 0 and sends the comment.
    if (m_uploadCount > 0)
        return;
    // The document is built before clearBatch() replaces the attachments it is made from.
    const rt::XmlPtr document = getUploadFileXML(m_attachments);
    const QList<rt::Value> sent = std::exchange(m_batchFiles, {});
    setUploading(false);
    hideUploadList();
    const QString typed = text();
    setText(QString());
    if (m_tileList && m_tileList->selectedMedias()) {
        // Only pictures that were part of the batch leave the selection: if A and B were sent and
        // C was picked during the upload, C stays for the next comment. The new list is set after
        // the loop because `selected` refers to the grid's own pointer.
        const auto kept = rt::ArrayCollection::create();
        const rt::IListPtr& selected = m_tileList->selectedMedias();
        for (int i = 0; i < selected->length(); ++i) {
            const rt::Value picture = selected->getItemAt(i);
            if (std::none_of(sent.begin(), sent.end(), [&](const rt::Value& v) { return v.strictEquals(picture); }))
                kept->addItem(picture);
        }
        m_tileList->setSelectedMedias(kept);
    }
    clearBatch();
    // The callback comes last, when field, selection, queue and attachments are already settled,
    // so it may start another send.
    if (m_sendFunction)
        m_sendFunction(typed, rt::toValue(document));
}

void CommentUploadBar::uploadFailed(const rt::EventPtr&)
{
    // Once a batch has been abandoned, further failures of its files bring no second notice.
    if (m_uploading)
        abandonBatch();
}

void CommentUploadBar::abandonBatch()
{
    // The rest of the batch is cancelled: the next send hands the same files
    // over again, and a late answer of an old transfer must not count for them.
    const rt::IListPtr items = m_fileUploadController->uploadFiles();
    for (int i = 0; items && i < items->length(); ++i)
        if (const auto item = items->getItemAt(i).as<UploadFileVO>())
            if (item->uploadState() == UploadFileVO::NOT_SENT)
                m_fileUploadController->clearUpload(item->data().as<rt::File>());
    m_batchFiles.clear();
    clearBatch();
    os::ui::window::Notice::show(FAILED_TEXT);
    // This comes last, so a batch started by a listener of the event is not wiped by the clearing
    // above.
    setUploading(false);
}

void CommentUploadBar::clearBatch()
{
    // Fresh collections replace the old ones, so a holder of the old attachments keeps its
    // contents. The count is left alone, as it matters only while m_uploading is set.
    m_fileUploadController->setUploadFiles(rt::ArrayCollection::create());
    m_attachments = rt::ArrayCollection::create();
}

rt::XmlPtr CommentUploadBar::getUploadFileXML(const rt::IListPtr& list)
{
    const rt::XmlPtr data = rt::Xml::createElement(QStringLiteral("data"));
    const rt::XmlPtr attachments = rt::Xml::createElement(QStringLiteral("attachments"));
    data->appendChild(attachments);
    for (int i = 0; list && i < list->length(); ++i) {
        // An entry that is no UploadFileVO still yields an attachment, with all four attributes
        // "null". The type is taken from the file behind the record, the other three from the
        // record itself.
        const auto record = list->getItemAt(i).as<UploadFileVO>();
        const rt::XmlPtr attachment = rt::Xml::createElement(QStringLiteral("attachment"));
        const rt::FilePtr file = record ? record->data().as<rt::File>() : nullptr;
        attachment->setAttribute(QStringLiteral("name"), orNull(record ? record->name() : QString()));
        attachment->setAttribute(QStringLiteral("description"), orNull(record ? record->description() : QString()));
        attachment->setAttribute(QStringLiteral("type"), orNull(file ? file->type() : QString()));
        attachment->setAttribute(QStringLiteral("url"), orNull(record ? record->url() : QString()));
        attachments->appendChild(attachment);
    }
    return data;
}

} // namespace qiv::vesk::comment::view

/*
 * Shows a grid of media actions and turns a tapped tile into an event for the bar. Tapping selects
 * an entry, changeHandler passes it to choose(), and that raises CALL, opens the file view or
 * starts a camera or gallery request through wait(). A request's result arrives in mediaComplete,
 * which matches it by token, copies the picked file and raises MEDIA_PUBLISHED or
 * MEDIA_PUBLISHED_FAILED. The m_waiting, m_requesting and m_token fields carry the request between
 * these steps.
 */
#include "os/ui/collaboration/chat/view/MediaTileList.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/collaboration/chat/view/SoundRecordingView.h"
#include "os/ui/collaboration/file/controller/FileManager.h"
#include "os/ui/media/MediaManager.h"
#include "rt/amf/ByteArray.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/storage/File.h"
#include "tk/events/IndexChangeEvent.h"
#include "tk/text/Fonts.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace os::ui::collaboration::chat::view {

using file::controller::FileManager;
using kernel::event::ActionEvent;
using media::MediaManager;

RT_DEFINE_CLASS(MediaTileList, "os.ui.collaboration.chat.view::MediaTileList", b)
{
    b.base<control::TileList>()
        .property("mediaTypes", &MediaTileList::mediaTypes, &MediaTileList::setMediaTypes)
        .property("filePath", &MediaTileList::filePath, &MediaTileList::setFilePath)
        .method("choose", &MediaTileList::choose);
}

namespace {

constexpr char16_t CAMERA_GLYPH = 0xF030;
constexpr char16_t VIDEO_GLYPH = 0xF03D;
constexpr char16_t PICTURE_GLYPH = 0xF03E;
constexpr char16_t FILE_GLYPH = 0xF15B;

// A tile's picture: the glyph over its label, as PNG bytes.
rt::Value tilePicture(char16_t glyph, const QString& label)
{
    constexpr int side = 96;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor(0x66, 0x66, 0x66));
    QFont icon(tk::Fonts::ICON_FAMILY);
    icon.setPixelSize(36);
    painter.setFont(icon);
    // The glyph's box spans y 10 to 62 and the label's box 62 to 86, which leaves 10 free at the
    // top and at the bottom of the 96 pixel tile.
    painter.drawText(QRect(0, 10, side, 52), Qt::AlignCenter, QString(QChar(glyph)));
    QFont text(tk::Fonts::SANS_FAMILY);
    text.setPixelSize(15);
    painter.setFont(text);
    painter.drawText(QRect(0, 62, side, 24), Qt::AlignCenter, label);
    // Painting has to be finished before the image is encoded.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return rt::Value(rt::ByteArray::create(bytes));
}

} // namespace

MediaTileList::MediaTileList()
{
    setRequestedColumnCount(3);
    // Must match the key under which mediaEntry stores the picture.
    setIconField(QStringLiteral("icon"));
    addEventListener(tk::IndexChangeEvent::CHANGE, rt::Listener(this, &MediaTileList::changeHandler));
}

MediaTileList::~MediaTileList()
{
    if (m_waiting)
        stopWaiting();
}

// `type` is the string choose() branches on. The label is both stored as a field and drawn into
// the picture.
rt::Value MediaTileList::mediaEntry(const QString& type, const QString& label, char16_t glyph)
{
    return rt::Value(rt::PlainObject::create({{QStringLiteral("type"), rt::Value(type)},
                                              {QStringLiteral("label"), rt::Value(label)},
                                              {QStringLiteral("icon"), tilePicture(glyph, label)}}));
}

// The types must match the strings in choose() exactly, including the lower-case f of "sendfile".
// At three columns these four entries fill one row and start a second. The pictures are drawn anew
// on each call.
rt::IListPtr MediaTileList::chatEntries()
{
    const auto entries = rt::Array::create();
    entries->push(mediaEntry(QStringLiteral("takeImage"), QStringLiteral("拍照"), CAMERA_GLYPH));
    entries->push(mediaEntry(QStringLiteral("takeVideo"), QStringLiteral("视频"), VIDEO_GLYPH));
    entries->push(mediaEntry(QStringLiteral("sendImage"), QStringLiteral("相册"), PICTURE_GLYPH));
    entries->push(mediaEntry(QStringLiteral("sendfile"), QStringLiteral("文件"), FILE_GLYPH));
    return rt::ArrayList::create(entries);
}

void MediaTileList::setMediaTypes(const rt::IListPtr& entries)
{
    // Compares the list object, not its content: passing the same list again after changing it
    // does nothing here.
    if (m_mediaTypes == entries)
        return;
    m_mediaTypes = entries;
    setDataProvider(entries);
}

void MediaTileList::setFilePath(const QString& path)
{
    assign(m_filePath, path, QStringLiteral("filePath"));
}

// The list's own manager wins over the shared one of Surface. The result can be null, which wait()
// and stopWaiting() allow for.
std::shared_ptr<media::IMediaManager> MediaTileList::manager() const
{
    if (m_mediaManager)
        return m_mediaManager;
    return Surface::mediaManager();
}

void MediaTileList::changeHandler(const rt::EventPtr&)
{
    // Ignores the cleared selection, such as the -1 that choose() sets at its end.
    if (selectedIndex() >= 0)
        choose(selectedItem());
}

void MediaTileList::choose(const rt::Value& chosen)
{
    // An entry that is not an object gives an empty type, which matches no branch, so only the
    // selection is cleared.
    const QString type = chosen.isObject() ? chosen.get(QStringLiteral("type")).toString() : QString();
    if (type == QStringLiteral("phoneCall") || type == QStringLiteral("videoCall")) {
        dispatchEvent(rt::make<ActionEvent>(CALL, chosen));
    } else if (type == QStringLiteral("takeImage")) {
        wait(true, MediaManager::IMAGE);
    } else if (type == QStringLiteral("takeVideo")) {
        wait(true, MediaManager::VIDEO);
    } else if (type == QStringLiteral("sendImage")) {
        wait(false, {});
    } else if (type == QStringLiteral("sendfile")) {
        // The file view may answer after the list is gone, hence the weak reference.
        const rt::WeakRef<MediaTileList> self(this);
        FileManager::openFilesView([self](const std::shared_ptr<rt::ArrayList>& rows) {
            if (const auto alive = self.lock()) {
                // Null rows become an empty list, so listeners get a list in every "file" event
                // from here. The camera and gallery path sends a single file as data instead.
                const rt::Value data = rows ? rt::Value(rows) : rt::Value(rt::ArrayList::create());
                alive->dispatchEvent(rt::make<ActionEvent>(MEDIA_PUBLISHED, data, rt::Value(QStringLiteral("file"))));
            }
        });
    }
    // Clearing the selection lets a second tap on the same tile count as a change again.
    setSelectedIndex(-1);
}

// Listens for both completion events whichever source is asked; the token decides later whether a
// result belongs here. `mediaType` is used for the camera only.
void MediaTileList::wait(bool camera, const QString& mediaType)
{
    const auto media = manager();
    if (!media)
        return;
    const rt::Listener listener(this, &MediaTileList::mediaComplete);
    // Attached before the request starts, because the manager may deliver the result inside the
    // call below.
    media->addEventListener(MediaManager::CAMERA_COMPLETE, listener);
    media->addEventListener(MediaManager::GALLERY_COMPLETE, listener);
    m_waiting = true;
    // While this is set, mediaComplete asks the manager for the current token, as m_token still
    // holds the one from an earlier request.
    m_requesting = true;
    if (camera)
        media->launchCamera(mediaType);
    else
        media->browseGallery();
    m_requesting = false;
    m_token = media->requestToken();
}

void MediaTileList::stopWaiting()
{
    m_waiting = false;
    if (const auto media = manager()) {
        // Removal relies on this listener being equal to the one wait() added, since both are made
        // from the same object and method.
        const rt::Listener listener(this, &MediaTileList::mediaComplete);
        media->removeEventListener(MediaManager::CAMERA_COMPLETE, listener);
        media->removeEventListener(MediaManager::GALLERY_COMPLETE, listener);
    }
}

void MediaTileList::stageChanged(tk::StageRoot* oldStage)
{
    control::TileList::stageChanged(oldStage);
    // Off the stage the list gives up its open request, and a result that comes later is not
    // taken.
    if (!stage() && m_waiting)
        stopWaiting();
}

void MediaTileList::mediaComplete(const rt::EventPtr& event)
{
    const auto action = std::dynamic_pointer_cast<ActionEvent>(event);
    if (!action || !m_waiting)
        return;
    // A result that came inside the request call carries the token just taken.
    const int own = m_requesting ? manager()->requestToken() : m_token;
    // Other requests to the same manager raise the same events. If our token is 7, a result with
    // context 6 or with none is passed over and the wait goes on.
    if (action->context().isNullish() || action->context().toNumber() != own)
        return;
    // Our request is answered, so the wait ends even if no file was picked; in that case no event
    // is raised.
    stopWaiting();
    const rt::FilePtr picked = action->data().as<rt::File>();
    if (!picked)
        return;
    // The m_copyTarget function, if set, chooses where the copy goes; otherwise the path is
    // derived from m_filePath and the picked name.
    const QString target =
        m_copyTarget ? m_copyTarget(picked->name()) : SoundRecordingView::copyTarget(m_filePath, picked->name());
    const rt::WeakRef<MediaTileList> self(this);
    // The bytes come through a callback, so the target path is captured now, and a later change of
    // filePath does not affect this copy.
    FileManager::getFileByteArray(
        picked->url(), rt::Value::null(), [self, target](const rt::Value&, const QByteArray& bytes) {
            const auto alive = self.lock();
            if (!alive)
                return;
            const rt::Value saved = FileManager::saveFile(target, bytes);
            // A null result from saveFile, or one without a `file`, counts as a failed copy and is
            // reported without data.
            const rt::FilePtr copy = saved.isNullish() ? nullptr : saved.get(QStringLiteral("file")).as<rt::File>();
            if (!copy) {
                alive->dispatchEvent(rt::make<ActionEvent>(MEDIA_PUBLISHED_FAILED));
                return;
            }
            // The published file and its type both come from the saved copy, not from the file the
            // user picked.
            const QString type = FileManager::getFileMediaType(copy->name());
            alive->dispatchEvent(rt::make<ActionEvent>(MEDIA_PUBLISHED, rt::Value(copy), rt::Value(type)));
        });
}

} // namespace os::ui::collaboration::chat::view

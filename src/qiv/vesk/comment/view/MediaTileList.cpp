/*
 * Shows a grid of media buttons above thumbnails of the pictures chosen so far. Events of the
 * inner chat grid arrive through two listeners: passOn() sends them on to this object's listeners,
 * while published() adds a copied picture to m_selectedMedias. That collection is both what the
 * thumbnails display and what the comment bar reads when sending; reset() and setSelectedMedias()
 * replace it as a whole.
 */
#include "qiv/vesk/comment/view/MediaTileList.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/collaboration/chat/view/MediaTileList.h"
#include "os/ui/control/TileList.h"
#include "qiv/vesk/comment/view/SelectedImagesItemRenderer.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/storage/File.h"

namespace qiv::vesk::comment::view {

using ChatMediaTileList = os::ui::collaboration::chat::view::MediaTileList;
using os::kernel::event::ActionEvent;

RT_DEFINE_CLASS(MediaTileList, "qiv.vesk.comment.view::MediaTileList", b)
{
    b.base<tk::VGroup>()
        .property("mediaTypes", &MediaTileList::mediaTypes, &MediaTileList::setMediaTypes)
        .property("filePath", &MediaTileList::filePath, &MediaTileList::setFilePath)
        .property("selectedMedias", &MediaTileList::selectedMedias, &MediaTileList::setSelectedMedias)
        .method("reset", &MediaTileList::reset);
}

namespace {
constexpr char16_t CAMERA_GLYPH = 0xF030;
constexpr char16_t PICTURE_GLYPH = 0xF03E;
} // namespace

MediaTileList::MediaTileList()
    : m_mediaList(rt::make<ChatMediaTileList>()), m_selectedMediaList(rt::make<os::ui::control::TileList>())
{
    setStyleName(rt::Value(STYLE_NAME));
    setGap(0);
    setHorizontalAlign(QStringLiteral("justify"));
    m_mediaList->setId(QStringLiteral("mediaList"));
    m_mediaList->setRequestedColumnCount(4);
    // The inner grid holds this callback, so it captures a weak reference that does not keep this
    // object alive. The folder is read at each call, so a later setFilePath() takes effect; once
    // this object is gone the folder counts as empty.
    const rt::WeakRef<MediaTileList> self(this);
    m_mediaList->setCopyTarget([self](const QString& name) {
        const auto alive = self.lock();
        return copyTarget(alive ? alive->m_filePath : QString(), name);
    });
    m_mediaList->addEventListener(ChatMediaTileList::CALL, rt::Listener(this, &MediaTileList::passOn));
    m_mediaList->addEventListener(ChatMediaTileList::MEDIA_PUBLISHED, rt::Listener(this, &MediaTileList::published));
    m_selectedMediaList->setId(QStringLiteral("selectedMediaList"));
    m_selectedMediaList->setRequestedColumnCount(THUMBNAIL_COLUMNS);
    m_selectedMediaList->setHorizontalGap(4);
    m_selectedMediaList->setVerticalGap(4);
    m_selectedMediaList->setItemRenderer(SelectedImagesItemRenderer::staticClass().value());
    addElement(m_mediaList);
    addElement(m_selectedMediaList);
    // This gives m_selectedMedias its first collection, which published() relies on.
    reset();
}

MediaTileList::~MediaTileList() = default;

rt::IListPtr MediaTileList::commentEntries()
{
    const auto entries = rt::Array::create();
    entries->push(ChatMediaTileList::mediaEntry(QStringLiteral("takeImage"), QStringLiteral("拍照"), CAMERA_GLYPH));
    entries->push(ChatMediaTileList::mediaEntry(QStringLiteral("sendImage"), QStringLiteral("相册"), PICTURE_GLYPH));
    return rt::ArrayList::create(entries);
}

QString MediaTileList::copyTarget(const QString& folder, const QString& name)
{
    const auto app = controller::VeskApplicationController::getInstance();
    // Here mid(1) cuts the joined path: "/u/7", "/c" and "a.jpg" give "u/7/c/a.jpg", inside the
    // folder that the bar's configUpload() names for the same path. With directory and folder both
    // empty, just "a.jpg" remains.
    return ((app ? app->getUserDirectory() : QString()) + folder + u'/' + name).mid(1);
}

void MediaTileList::setMediaTypes(const rt::IListPtr& entries)
{
    // Lists are compared by pointer, so changing entries inside the same list does not hand it to
    // the grid again.
    if (m_mediaTypes == entries)
        return;
    m_mediaTypes = entries;
    m_mediaList->setMediaTypes(entries);
}

void MediaTileList::setFilePath(const QString& path)
{
    assign(m_filePath, path, QStringLiteral("filePath"));
}

void MediaTileList::setSelectedMedias(const rt::IListPtr& medias)
{
    // This too compares pointers. The list passed must not be null while pictures can still be
    // published, since published() adds to it without a check.
    if (m_selectedMedias == medias)
        return;
    m_selectedMedias = medias;
    m_selectedMediaList->setDataProvider(medias);
}

void MediaTileList::setMediaManager(const std::shared_ptr<os::ui::media::IMediaManager>& manager)
{
    m_mediaList->setMediaManager(manager);
}

void MediaTileList::reset()
{
    setSelectedMedias(rt::ArrayCollection::create());
}

void MediaTileList::passOn(const rt::EventPtr& event)
{
    dispatchEvent(event);
}

void MediaTileList::published(const rt::EventPtr& event)
{
    // The cast is unchecked, so this listener may be attached only to events sent as ActionEvent.
    const auto action = std::static_pointer_cast<ActionEvent>(event);
    // The file picker's rows go to the host; a copied picture joins the selection.
    if (action->context().toString() == QStringLiteral("file")) {
        dispatchEvent(event);
        return;
    }
    // Data that is no File is ignored. The thumbnails have this same collection as their data
    // provider, so the picture is added in one place for both display and sending.
    if (const rt::FilePtr copy = action->data().as<rt::File>())
        m_selectedMedias->addItem(rt::Value(copy));
}

} // namespace qiv::vesk::comment::view

#pragma once

#include "rt/collections/IList.h"
#include "tk/containers/VGroup.h"

namespace os::ui::control {
class TileList;
}
namespace os::ui::media {
class IMediaManager;
}
namespace os::ui::collaboration::chat::view {
class MediaTileList;
}

namespace qiv::vesk::comment::view {

// The media pane of the comment bars ("mediaTileListStyle"): the action
// tiles `mediaList` (the chat's media grid, entries `mediaTypes`) over the
// thumbnails `selectedMediaList` of the pictures picked so far. A photo or
// a gallery picture is copied to the app's user directory (the signed-in
// person's owner, or "others") + `filePath` + "/" + its name and appended to
// `selectedMedias`; nothing is raised for it, and a copy that fails adds
// nothing. The grid passes on the actions' "call" and the file picker's
// "mediaPublished" (rows, "file"). A tap on a thumbnail does nothing.
//
// The bars read `selectedMedias` when sending and reset() it after a batch
// they sent. The camera and gallery waits are those of the chat's grid: a
// result of this grid's own request only, ending when the grid leaves the
// stage.
class MediaTileList : public tk::VGroup {
    RT_OBJECT
public:
    static inline const QString STYLE_NAME = QStringLiteral("mediaTileListStyle");
    static constexpr int THUMBNAIL_COLUMNS = 5;

    MediaTileList();
    ~MediaTileList() override;

    const rt::IListPtr& mediaTypes() const { return m_mediaTypes; }
    void setMediaTypes(const rt::IListPtr& entries);
    const QString& filePath() const { return m_filePath; }
    void setFilePath(const QString& path);
    const rt::IListPtr& selectedMedias() const { return m_selectedMedias; }
    void setSelectedMedias(const rt::IListPtr& medias);
    void setMediaManager(const std::shared_ptr<os::ui::media::IMediaManager>& manager);

    const std::shared_ptr<os::ui::collaboration::chat::view::MediaTileList>& mediaList() const { return m_mediaList; }
    const std::shared_ptr<os::ui::control::TileList>& selectedMediaList() const { return m_selectedMediaList; }

    // An empty selection.
    void reset();

    // "拍照" (takeImage) and "相册" (sendImage).
    static rt::IListPtr commentEntries();
    // The storage path a picked file of that name is copied to under `folder`.
    static QString copyTarget(const QString& folder, const QString& name);

private:
    void passOn(const rt::EventPtr& event);
    void published(const rt::EventPtr& event);

    rt::IListPtr m_mediaTypes;
    QString m_filePath;
    rt::IListPtr m_selectedMedias;
    std::shared_ptr<os::ui::collaboration::chat::view::MediaTileList> m_mediaList;
    std::shared_ptr<os::ui::control::TileList> m_selectedMediaList;
};

using MediaTileListPtr = std::shared_ptr<MediaTileList>;

} // namespace qiv::vesk::comment::view

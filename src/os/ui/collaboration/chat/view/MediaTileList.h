#pragma once

#include "os/ui/control/TileList.h"
#include "rt/collections/IList.h"

#include <functional>

namespace os::ui::media {
class IMediaManager;
}

namespace os::ui::collaboration::chat::view {

// The chat bar's media grid: one tile per entry of `mediaTypes` (records
// with `type`, `label` and `icon`), acted on by the entry's type when the
// user selects it, after which the selection is cleared so the same tile
// acts again:
// - "phoneCall", "videoCall": "call" with the entry;
// - "takeImage" / "takeVideo": the camera for a photo / a video;
// - "sendImage": the photo gallery;
// - "sendfile": the local file picker; its choice is raised as
//   "mediaPublished" with the chosen rows and the context "file";
// - anything else: nothing.
// A camera or gallery request waits for its own result only (the media
// manager's request token), so another screen's result or one that comes
// after the wait ended is not taken; the wait ends with that result, with a
// newer request, and when the grid leaves the stage (a cancelled camera or
// gallery raises nothing). Its file is read and copied to the chat's user
// directory + `filePath` + "/" + its name: "mediaPublished" with the copy
// and its media type, or "mediaPublishedFailed" when the copy is refused or
// cannot be written. An unreadable file raises nothing.
//
// The media manager is `mediaManager`, else Surface::mediaManager(). Reads
// under way hold the grid weakly.
class MediaTileList : public control::TileList {
    RT_OBJECT
public:
    static inline const QString MEDIA_PUBLISHED = QStringLiteral("mediaPublished");
    static inline const QString MEDIA_PUBLISHED_FAILED = QStringLiteral("mediaPublishedFailed");
    static inline const QString CALL = QStringLiteral("call");

    MediaTileList();
    ~MediaTileList() override;

    const rt::IListPtr& mediaTypes() const { return m_mediaTypes; }
    void setMediaTypes(const rt::IListPtr& entries);
    const QString& filePath() const { return m_filePath; }
    void setFilePath(const QString& path);
    const std::shared_ptr<media::IMediaManager>& mediaManager() const { return m_mediaManager; }
    void setMediaManager(const std::shared_ptr<media::IMediaManager>& manager) { m_mediaManager = manager; }
    bool waiting() const { return m_waiting; }
    // Where a picked file of that name is copied (a storage path); unset,
    // below the chat's user directory + `filePath`.
    using CopyTarget = std::function<QString(const QString& name)>;
    void setCopyTarget(CopyTarget target) { m_copyTarget = std::move(target); }

    // Acts on a chosen entry, then clears the selection.
    void choose(const rt::Value& entry);
    // Stops waiting for a camera or gallery result.
    void stopWaiting();

    // The chat's entries: "拍照" (takeImage), "视频" (takeVideo), "相册"
    // (sendImage) and "文件" (sendfile), each with its tile picture.
    static rt::IListPtr chatEntries();
    // One entry: `type`, `label` and `icon` (the glyph over the label).
    static rt::Value mediaEntry(const QString& type, const QString& label, char16_t glyph);

protected:
    void stageChanged(tk::StageRoot* oldStage) override;

private:
    std::shared_ptr<media::IMediaManager> manager() const;
    void changeHandler(const rt::EventPtr& event);
    void mediaComplete(const rt::EventPtr& event);
    void wait(bool camera, const QString& mediaType);

    rt::IListPtr m_mediaTypes;
    CopyTarget m_copyTarget;
    QString m_filePath = QStringLiteral("/chat");
    std::shared_ptr<media::IMediaManager> m_mediaManager;
    bool m_waiting = false;
    bool m_requesting = false;
    int m_token = 0;
};

using MediaTileListPtr = std::shared_ptr<MediaTileList>;

} // namespace os::ui::collaboration::chat::view

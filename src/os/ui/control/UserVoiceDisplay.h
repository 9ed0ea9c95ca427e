#pragma once

#include "tk/containers/Group.h"

#include <QByteArray>

namespace tk {
class BusyIndicator;
class Label;
} // namespace tk

namespace os::ui::media {
class SoundPlayManager;
}

namespace os::ui::control {

// One voice clip kept on the file server, as a small tappable item: a row
// (`hGroup`) with the voice icon (`iconDisplay`) and the duration text
// (`during`, showing `duringTime`). playVoice() plays it through the shared
// SoundPlayManager, reading the local copy when there is a good one and
// otherwise downloading it (one retry) and keeping the copy.
//
// Where things are: the remote address is `fileServerURL` (else the
// application model's upload server) + "/" + `remoteURI`; the local copy is
// (`userDirectory`, else the user directory) + `localURI` + "/" + the last
// segment of `remoteURI`, without its leading "/", in application storage.
// A copy is used only when the file store records it as saved from this
// very address (two clips of one name would otherwise play each other); a
// path the storage refuses keeps no copy and the clip plays from the
// network. Only a clip of at least 100 bytes that the clip player took is
// saved. An unreadable copy falls back to one download, which rewrites it.
//
// States "normal", "loading" (the row and a busy indicator) and "playing";
// any "playComplete" of the shared player (a clip ended or was stopped)
// brings every item back to "normal". A failure, a clip under 100 bytes or
// bytes the player refuses show the toast "语音文件播放失败" and "normal".
// Leaving the stage stops whatever clip plays. A press shows as opacity
// 0.5 until the pointer is released or leaves. `showName` shows nothing.
//
// The item keeps the shared player; the player hears the item weakly, and
// loads under way see it weakly, so a dropped row simply dies.
class UserVoiceDisplay : public tk::Group {
    RT_OBJECT
public:
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString LOADING = QStringLiteral("loading");
    static inline const QString PLAYING = QStringLiteral("playing");
    static inline const QString PLAY_FAILED = QStringLiteral("语音文件播放失败");
    // Clips shorter than this are no recording.
    static constexpr int MIN_CLIP_BYTES = 100;

    UserVoiceDisplay();
    ~UserVoiceDisplay() override;

    const QString& fileServerURL() const { return m_fileServerURL; }
    void setFileServerURL(const QString& url);
    const QString& remoteURI() const { return m_remoteURI; }
    void setRemoteURI(const QString& uri);
    const QString& localURI() const { return m_localURI; }
    void setLocalURI(const QString& uri);
    const QString& duringTime() const { return m_duringTime; }
    void setDuringTime(const QString& text);
    const QString& userDirectory() const { return m_userDirectory; }
    void setUserDirectory(const QString& directory);
    bool showName() const { return m_showName; }
    void setShowName(bool show);

    const std::shared_ptr<tk::Group>& hGroup() const { return m_hGroup; }
    const std::shared_ptr<tk::Label>& iconDisplay() const { return m_iconDisplay; }
    const std::shared_ptr<tk::Label>& during() const { return m_during; }
    const std::shared_ptr<tk::BusyIndicator>& busyIndicator() const { return m_busyIndicator; }

    // The storage path of the local copy, and the clip's remote address.
    QString localPath() const;
    QString remoteURL() const;

    virtual void playVoice();

protected:
    // What an item of another kind does differently: the folder its copies
    // lie below (a storage path with its leading "/") and whether a copy's
    // storage path may be used at all.
    virtual QString copyDirectory() const;
    virtual bool acceptsCopyPath(const QString& /*path*/) const { return true; }
    // "normal" and the toast "语音文件播放失败".
    void fail();

    void createChildren() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
    void stageChanged(tk::StageRoot* oldStage) override;

private:
    struct Load {
        QString url;
        QString copyPath; // where to keep a copy; empty: keep none
        QString remote;
        bool retry = false;
    };
    void load(const Load& load);
    void loaded(const Load& load, const QByteArray& bytes);
    void failed(const Load& load);
    void playComplete(const rt::EventPtr& event);
    void pressed(const rt::EventPtr& event);
    void released(const rt::EventPtr& event);

    QString m_fileServerURL;
    QString m_remoteURI;
    QString m_localURI;
    QString m_duringTime;
    QString m_userDirectory;
    bool m_showName = true;

    std::shared_ptr<media::SoundPlayManager> m_player;
    std::shared_ptr<tk::Group> m_hGroup;
    std::shared_ptr<tk::Label> m_iconDisplay;
    std::shared_ptr<tk::Label> m_during;
    std::shared_ptr<tk::BusyIndicator> m_busyIndicator;
};

using UserVoiceDisplayPtr = std::shared_ptr<UserVoiceDisplay>;

} // namespace os::ui::control

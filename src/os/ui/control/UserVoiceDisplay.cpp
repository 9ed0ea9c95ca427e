/*
 * Plays a clip by loading its bytes from the stored copy or the server and handing them to the
 * shared player. playVoice() picks the source and describes the attempt in a Load record, which
 * travels through load() to loaded() or failed(). That record, not the item's fields, decides
 * whether a copy is saved and whether another attempt follows. The current state drives the busy
 * indicator, and the player's completion event resets it.
 */
#include "os/ui/control/UserVoiceDisplay.h"

#include "os/ui/control/file/controller/FileManager.h"
#include "os/ui/control/file/controller/FileUploadController.h"
#include "os/ui/media/SoundPlayManager.h"
#include "os/ui/window/Notice.h"
#include "rt/core/Class.h"
#include "rt/log/Logger.h"
#include "rt/storage/File.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/HorizontalLayout.h"
#include "tk/states/State.h"
#include "tk/text/Fonts.h"
#include "tk/text/Label.h"

namespace os::ui::control {

RT_DEFINE_CLASS(UserVoiceDisplay, "os.ui.control::UserVoiceDisplay", b)
{
    b.base<tk::Group>()
        .property("fileServerURL", &UserVoiceDisplay::fileServerURL, &UserVoiceDisplay::setFileServerURL)
        .property("remoteURI", &UserVoiceDisplay::remoteURI, &UserVoiceDisplay::setRemoteURI)
        .property("localURI", &UserVoiceDisplay::localURI, &UserVoiceDisplay::setLocalURI)
        .property("duringTime", &UserVoiceDisplay::duringTime, &UserVoiceDisplay::setDuringTime)
        .property("userDirectory", &UserVoiceDisplay::userDirectory, &UserVoiceDisplay::setUserDirectory)
        .property("showName", &UserVoiceDisplay::showName, &UserVoiceDisplay::setShowName)
        .property("hGroup", &UserVoiceDisplay::hGroup)
        .property("iconDisplay", &UserVoiceDisplay::iconDisplay)
        .property("during", &UserVoiceDisplay::during)
        .method("playVoice", &UserVoiceDisplay::playVoice);
}

namespace {
using file::controller::FileManager;

constexpr char16_t VOICE_GLYPH = 0xF028;
constexpr std::uint32_t VOICE_COLOR = 0x3399FF;

const rt::Logger& log()
{
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("UserVoiceDisplay"));
    return logger;
}
} // namespace

UserVoiceDisplay::UserVoiceDisplay() : m_player(media::SoundPlayManager::getInstance())
{
    setStates({rt::make<tk::State>(NORMAL), rt::make<tk::State>(LOADING), rt::make<tk::State>(PLAYING)});
    addEventListener(tk::MouseEvent::MOUSE_DOWN, rt::Listener(this, &UserVoiceDisplay::pressed));
    addEventListener(tk::MouseEvent::MOUSE_UP, rt::Listener(this, &UserVoiceDisplay::released));
    // A pointer that leaves while pressed may be released elsewhere, so leaving restores the
    // opacity too.
    addEventListener(tk::MouseEvent::MOUSE_OUT, rt::Listener(this, &UserVoiceDisplay::released));
    // Weakly held: the shared player never keeps a row alive.
    m_player->addEventListener(media::SoundPlayManager::PLAY_COMPLETE,
                               rt::Listener(this, &UserVoiceDisplay::playComplete));
}

UserVoiceDisplay::~UserVoiceDisplay() = default;

// Like the other address setters, this only stores the value. Addresses are built when playVoice()
// runs, so a load under way keeps the ones it started with.
void UserVoiceDisplay::setFileServerURL(const QString& url)
{
    assign(m_fileServerURL, url, QStringLiteral("fileServerURL"));
}

void UserVoiceDisplay::setRemoteURI(const QString& uri)
{
    assign(m_remoteURI, uri, QStringLiteral("remoteURI"));
}

void UserVoiceDisplay::setLocalURI(const QString& uri)
{
    assign(m_localURI, uri, QStringLiteral("localURI"));
}

void UserVoiceDisplay::setDuringTime(const QString& text)
{
    // Before createChildren() there is no label yet; the stored text is put into it there.
    if (assign(m_duringTime, text, QStringLiteral("duringTime")) && m_during)
        m_during->setText(text);
}

void UserVoiceDisplay::setUserDirectory(const QString& directory)
{
    assign(m_userDirectory, directory, QStringLiteral("userDirectory"));
}

void UserVoiceDisplay::setShowName(bool show)
{
    assign(m_showName, show, QStringLiteral("showName"));
}

void UserVoiceDisplay::createChildren()
{
    tk::Group::createChildren();
    auto row = rt::make<tk::HorizontalLayout>();
    row->setVerticalAlign(QStringLiteral("middle"));
    row->setGap(6);
    setLayout(row);
    m_hGroup = rt::make<tk::Group>();
    m_hGroup->setId(QStringLiteral("hGroup"));
    auto inner = rt::make<tk::HorizontalLayout>();
    inner->setVerticalAlign(QStringLiteral("middle"));
    inner->setGap(6);
    inner->setPaddingLeft(8);
    inner->setPaddingRight(8);
    inner->setPaddingTop(4);
    inner->setPaddingBottom(4);
    m_hGroup->setLayout(inner);
    m_iconDisplay = rt::make<tk::Label>();
    m_iconDisplay->setId(QStringLiteral("iconDisplay"));
    m_iconDisplay->setText(QString(QChar(VOICE_GLYPH)));
    m_iconDisplay->setStyle(QStringLiteral("fontFamily"), tk::Fonts::ICON_FAMILY);
    m_iconDisplay->setStyle(QStringLiteral("fontSize"), 20);
    m_iconDisplay->setStyle(QStringLiteral("color"), VOICE_COLOR);
    m_hGroup->addElement(m_iconDisplay);
    m_during = rt::make<tk::Label>();
    m_during->setId(QStringLiteral("during"));
    m_during->setText(m_duringTime);
    m_hGroup->addElement(m_during);
    addElement(m_hGroup);
    m_busyIndicator = rt::make<tk::BusyIndicator>();
    m_busyIndicator->setWidth(20);
    m_busyIndicator->setHeight(20);
    addElement(m_busyIndicator);
    // The state may have been set before the indicator existed, when stateChanged() had nothing to
    // update, so the current state is applied once by hand.
    stateChanged({}, currentState(), false);
}

void UserVoiceDisplay::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Group::stateChanged(oldState, newState, recursive);
    if (!m_busyIndicator)
        return;
    const bool loading = newState == LOADING;
    m_busyIndicator->setVisible(loading);
    // Hiding alone would leave a gap in the row; the indicator must also drop out of the layout.
    m_busyIndicator->setIncludeInLayout(loading);
}

void UserVoiceDisplay::stageChanged(tk::StageRoot* oldStage)
{
    tk::Group::stageChanged(oldStage);
    // True only when the item has left a stage, not when it is first added or moves from one stage
    // to another.
    if (oldStage && !stage())
        m_player->stop();
}

QString UserVoiceDisplay::copyDirectory() const
{
    return m_userDirectory.isEmpty() ? FileManager::getUserDirectory() : m_userDirectory;
}

QString UserVoiceDisplay::localPath() const
{
    // No separator is put between the directory and `localURI`, so the latter brings its own
    // leading "/". Directory "/u", `localURI` "/voice" and `remoteURI` "a/b/c.mp3" give
    // "u/voice/c.mp3" once the first character is cut off.
    return (copyDirectory() + m_localURI + u'/' + FileManager::getFileName(m_remoteURI)).mid(1);
}

// The result does more than locate the clip: a saved copy is recorded under this exact string, and
// comparing it with a load's url tells a download from the reading of a copy.
QString UserVoiceDisplay::remoteURL() const
{
    const QString server =
        m_fileServerURL.isEmpty() ? file::controller::FileUploadController::getFileServerURL() : m_fileServerURL;
    return server + u'/' + m_remoteURI;
}

void UserVoiceDisplay::playVoice()
{
    setCurrentState(LOADING);
    const QString path = localPath();
    const QString remote = remoteURL();
    // A null file stands for both refusals, the one by the overridable check and the one by the
    // storage, and leads to playing without a copy.
    const rt::FilePtr copy = acceptsCopyPath(path) ? rt::File::inStorage(path) : nullptr;
    if (!copy) {
        log().warn(QStringLiteral("no local copy of {0}: the storage refuses {1}"), remote, path);
        load({remote, {}, remote, true});
    } else if (FileManager::isCopyOf(path, remote)) {
        // No retry flag is needed here, since failed() recognises a copy by its url and turns to
        // the server anyway.
        load({copy->url(), path, remote, false});
    } else {
        load({remote, path, remote, true});
    }
}

void UserVoiceDisplay::load(const Load& load)
{
    const std::weak_ptr<rt::Object> weak = weak_from_this();
    // The callbacks carry their own copy of the record and only a weak reference to the item. If
    // the item is gone when the load ends, the result is dropped.
    FileManager::getFileByteArray(
        load.url, rt::Value::null(),
        [weak, load](const rt::Value&, const QByteArray& bytes) {
            if (const auto self = std::static_pointer_cast<UserVoiceDisplay>(weak.lock()))
                self->loaded(load, bytes);
        },
        [weak, load](const rt::Value&) {
            if (const auto self = std::static_pointer_cast<UserVoiceDisplay>(weak.lock()))
                self->failed(load);
        });
}

void UserVoiceDisplay::loaded(const Load& load, const QByteArray& bytes)
{
    // Bytes that arrived but are too short or refused end the attempt at once; only a load that
    // failed leads to another.
    if (bytes.size() < MIN_CLIP_BYTES || !m_player->play(bytes)) {
        fail();
        return;
    }
    // Kept only once the player took it, and only when it came from the server.
    if (!load.copyPath.isEmpty() && load.url == load.remote) {
        // The source is recorded only after the write is confirmed, because playVoice() relies on
        // that record before it uses a copy.
        if (FileManager::savedFile(FileManager::saveFile(load.copyPath, bytes)))
            FileManager::setCopySource(load.copyPath, load.remote);
    }
    // Set after play(), because a completion event raised during that call would put the item back
    // to "normal".
    setCurrentState(PLAYING);
}

// Each follow-up load has `retry` false and the remote url, so the chain ends after two loads at
// most: copy then server, or server then server.
void UserVoiceDisplay::failed(const Load& load)
{
    if (load.url != load.remote) {
        // The copy cannot be read: one download, which rewrites it.
        this->load({load.remote, load.copyPath, load.remote, false});
    } else if (load.retry) {
        // The second attempt keeps no copy.
        this->load({load.remote, {}, load.remote, false});
    } else {
        fail();
    }
}

// Also the common end for subclasses: leaving "loading" is what hides the busy indicator.
void UserVoiceDisplay::fail()
{
    setCurrentState(NORMAL);
    window::Notice::show(PLAY_FAILED);
}

void UserVoiceDisplay::playComplete(const rt::EventPtr& /*event*/)
{
    setCurrentState(NORMAL);
}

void UserVoiceDisplay::pressed(const rt::EventPtr& /*event*/)
{
    setAlpha(0.5);
}

void UserVoiceDisplay::released(const rt::EventPtr& /*event*/)
{
    setAlpha(1);
}

} // namespace os::ui::control

/*
 * Runs the radio screen, from fetching the channels to playing the selected one. The service's
 * answer fills the labels and is handed to the carousel; the carousel's current channel event then
 * refreshes the labels and calls playLive(). The player bar reports its states back, and these are
 * copied into the shared application controller. The listener for the application's deactivation
 * is held from construction until the screen is closed or destroyed.
 */
#include "qiv/vesk/radio/view/RadioView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/util/CollectionUtils.h"
#include "os/ui/Surface.h"
#include "os/ui/control/audio/AudioManager.h"
#include "os/ui/control/audio/view/AudioPlayerDisplay.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/media/MediaManager.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/radio/view/RadioChannelControl.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "rt/system/Lifecycle.h"
#include "tk/containers/Group.h"
#include "tk/containers/VGroup.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/text/Label.h"

#include <algorithm>

namespace qiv::vesk::radio::view {

using os::ui::control::audio::AudioManager;
using os::ui::control::audio::view::AudioPlayerDisplay;
using qiv::vesk::controller::VeskApplicationController;

namespace {
QString field(const rt::Value& record, const char* name)
{
    if (!record.isObject())
        return {};
    const rt::Value value = record.get(QString::fromLatin1(name));
    return value.isNullish() ? QString() : value.toString();
}

// One line at most, so a long programme name cannot push the parts below it down.
std::shared_ptr<tk::Label> programmeLabel(const char* id, double fontSize)
{
    auto label = rt::make<tk::Label>();
    label->setId(QString::fromLatin1(id));
    label->setStyle(QStringLiteral("fontSize"), fontSize);
    label->setStyle(QStringLiteral("color"), 0xFFFFFF);
    label->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    label->setPercentWidth(100);
    label->setMaxDisplayedLines(1);
    return label;
}

// An empty filler. One stands above the carousel and one below the programme, so they take up the
// spare height between them and the player bar ends up at the bottom.
std::shared_ptr<tk::Group> spacer()
{
    auto space = rt::make<tk::Group>();
    space->setPercentHeight(100);
    return space;
}
} // namespace

RadioView::RadioView()
    : m_service(rt::make<os::ui::rpc::Service>(SERVICE_DESTINATION)),
      m_radioChannelControl(rt::make<RadioChannelControl>()),
      m_programPlayTimeDisplay(programmeLabel("programPlayTimeDisplay", 15)),
      m_programLabelDisplay(programmeLabel("programLabelDisplay", 20)),
      m_programNoDisplay(programmeLabel("programNoDisplay", 15)),
      m_audioPlayerDisplay(rt::make<AudioPlayerDisplay>())
{
    setTitle(TITLE);
    setLabel(TITLE);
    setPercentWidth(100);
    setPercentHeight(100);

    // Added before the page, so it is drawn behind it.
    auto background = rt::make<tk::BitmapImage>();
    background->setId(QStringLiteral("background"));
    background->setSource(rt::Value(BACKGROUND));
    background->setPercentWidth(100);
    background->setPercentHeight(100);
    addElement(background);

    m_radioChannelControl->setId(QStringLiteral("radioChannelControl"));
    m_audioPlayerDisplay->setId(QStringLiteral("audioPlayerDisplay"));
    m_audioPlayerDisplay->setPercentWidth(100);
    m_audioPlayerDisplay->setStyle(QStringLiteral("color"), 0xFFFFFF);

    auto programme = rt::make<tk::VGroup>();
    programme->setPercentWidth(100);
    programme->setGap(8);
    programme->setHorizontalAlign(QStringLiteral("center"));
    programme->addElement(m_programLabelDisplay);
    programme->addElement(m_programPlayTimeDisplay);
    programme->addElement(m_programNoDisplay);

    auto page = rt::make<tk::VGroup>();
    page->setPercentWidth(100);
    page->setPercentHeight(100);
    page->setGap(16);
    page->setPaddings(12, 0, 12, 12);
    page->addElement(spacer());
    page->addElement(m_radioChannelControl);
    page->addElement(programme);
    page->addElement(spacer());
    page->addElement(m_audioPlayerDisplay);
    addElement(page);

    // Connected here, before the service is asked for channels, so that the carousel's first
    // selection cannot be missed.
    m_radioChannelControl->addEventListener(RadioChannelControl::CURRENT_CHANNEL_CHANGE,
                                            rt::Listener(this, &RadioView::currentChannelChangeHandler));
    m_audioPlayerDisplay->addEventListener(AudioPlayerDisplay::MEDIA_PLAYER_STATE_CHANGE,
                                           rt::Listener(this, &RadioView::playerStateHandler));
    listenForDeactivation(true);
}

RadioView::~RadioView()
{
    // Covers a screen destroyed without closeView(); after closeView() the listener has already
    // been removed.
    listenForDeactivation(false);
}

// Adding and removing share this method so that both name the same object and handler.
void RadioView::listenForDeactivation(bool listen)
{
    const auto notifier = rt::Lifecycle::notifier();
    const rt::Listener listener(this, &RadioView::deactivateHandler);
    if (listen)
        notifier->addEventListener(rt::Lifecycle::DEACTIVATE, listener);
    else
        notifier->removeEventListener(rt::Lifecycle::DEACTIVATE, listener);
}

void RadioView::view1_creationCompleteHandler(const rt::EventPtr& event)
{
    SubView::view1_creationCompleteHandler(event);
    // The operation may be null, in which case there is nothing to listen to.
    if (const auto operation = m_service->invoke(GET_CHANNELS))
        operation->addOperationListener(rt::Listener(this, &RadioView::channelsHandler),
                                        rt::Listener(this, &RadioView::channelsFaultHandler));
}

// An event of another type, a null result and a result that yields no array all end as an empty
// list, so the carousel is given a list in every case.
void RadioView::channelsHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<os::ui::event::ServiceEvent>(event);
    const rt::Value result = answer ? answer->result() : rt::Value();
    const rt::ArrayPtr channels = result.isNullish() ? nullptr : os::kernel::util::CollectionUtils::toArray(result);
    const auto list = channels ? rt::ArrayList::create(channels) : rt::make<rt::ArrayList>();
    // The record the carousel selects first (the second; the only one of one).
    const int count = list->length();
    // An empty list shows the placeholder texts at once, since no channel event will follow to set
    // them. Otherwise the record is shown as it is, and its empty fields get their placeholders
    // when the carousel's selection calls showProgramme() again.
    if (count == 0)
        showProgramme(rt::Value::null(), true);
    else
        showProgramme(list->getItemAt(std::min(RadioChannelControl::FIRST_INDEX, count - 1)), false);
    // The carousel selects in a later callback, so the labels set above bridge the time until
    // then. Both places use the same min(FIRST_INDEX, count - 1), and must keep doing so, or the
    // labels would change from one programme to another.
    m_radioChannelControl->setDataProvider(list);
}

void RadioView::channelsFaultHandler(const rt::EventPtr& /*event*/)
{
    os::ui::window::Notice::show(CHANNELS_FAILED);
}

// With fallbacks, a record that has a name but no `dateMarking` shows NO_TIME above an unchanged
// name. `dateNo` has no placeholder and is simply left blank when missing.
void RadioView::showProgramme(const rt::Value& channel, bool withFallbacks)
{
    const QString time = field(channel, "dateMarking");
    const QString name = field(channel, "programName");
    m_programPlayTimeDisplay->setText(withFallbacks && time.isEmpty() ? NO_TIME : time);
    m_programLabelDisplay->setText(withFallbacks && name.isEmpty() ? NO_PROGRAMME : name);
    m_programNoDisplay->setText(field(channel, "dateNo"));
}

void RadioView::currentChannelChangeHandler(const rt::EventPtr& event)
{
    const auto action = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(event);
    const rt::Value channel = action ? action->data() : rt::Value::null();
    // A null channel leaves the labels and whatever is playing untouched.
    if (channel.isNullish())
        return;
    showProgramme(channel, true);
    playLive(channel);
}

void RadioView::playLive(const rt::Value& channel)
{
    const QString url = field(channel, os::ui::Surface::isIos() ? "playUrl" : "moveUrl");
    // Fetched again for each channel, so playback uses the player the media manager holds at this
    // moment.
    AudioManager::getInstance()->setMediaPlayer(rt::toValue(os::ui::Surface::mediaManager()->mediaPlayer()));
    m_audioPlayerDisplay->init();
    m_audioPlayerDisplay->play(rt::Value(url), channel);
    // Written after play(). Should the bar raise a state during that call, playerStateHandler()
    // stores its label-only meta first, and the whole channel record replaces it here. Later
    // states put the short form back.
    const auto app = VeskApplicationController::getInstance();
    app->setCurrentPlayerMeta(channel);
    app->setPlaying(true);
    app->setPlayURL(url);
}

void RadioView::playerStateHandler(const rt::EventPtr& event)
{
    const auto action = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(event);
    const QString state = action ? action->data().toString() : QString();
    const auto app = VeskApplicationController::getInstance();
    // Every state other than PLAYING, such as a pause or a stop, counts as not playing.
    app->setPlaying(state == AudioPlayerDisplay::PLAYING);
    auto meta = rt::PlainObject::create();
    const rt::Value current = m_radioChannelControl->currentChannel();
    // Without a current channel the meta is an object with no label, not null.
    if (current.isObject())
        meta->set(QStringLiteral("label"), current.get(QStringLiteral("programName")));
    app->setCurrentPlayerMeta(rt::Value(meta));
}

void RadioView::deactivateHandler(const rt::EventPtr& /*event*/)
{
    if (!os::ui::Surface::isIos())
        m_audioPlayerDisplay->stop();
}

void RadioView::closeView()
{
    // The bar's state listener stays connected, so a state raised by stop() still reaches
    // playerStateHandler() and updates the application's playing flag.
    m_audioPlayerDisplay->stop();
    listenForDeactivation(false);
    SubView::closeView();
}

} // namespace qiv::vesk::radio::view

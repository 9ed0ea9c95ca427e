/*
 * Runs the room of one programme: it plays the live stream or a recording, shows reports and
 * comments in two tabs and shares the programme. Activation fills the header from the view's data,
 * starts the audio, requests the reports and starts the topic monitor. The report monitor follows
 * once that first list has come, and its results are merged into it. Comments are requested when
 * their tab is tapped, under a busy cover. Deactivation stops both monitors and leaves the audio
 * alone; closing, the back key and sharing stop it. The playing state is mirrored in the
 * application controller.
 */
#include "qiv/vesk/live/LiveRoomView.h"

#include "os/kernel/Kernel.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/persistence/IPersistenceManager.h"
#include "os/sns/share/controller/ShareViewController.h"
#include "os/sns/share/model/ShareContentVO.h"
#include "os/ui/Surface.h"
#include "os/ui/control/Icon.h"
#include "os/ui/control/LinkButton.h"
#include "os/ui/control/audio/AudioManager.h"
#include "os/ui/control/audio/view/AudioPlayerDisplay.h"
#include "os/ui/media/MediaManager.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/security/ISecurityManager.h"
#include "os/ui/window/Notice.h"
#include "os/zarn/comment/CommentVO.h"
#include "qiv/vesk/comment/view/CommentInput.h"
#include "qiv/vesk/comment/view/CommentList.h"
#include "qiv/vesk/components/CommentBar.h"
#include "qiv/vesk/components/InformationIcon.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/core/view/ReportList.h"
#include "qiv/vesk/core/view/ScreenAudit.h"
#include "qiv/vesk/live/LiveCommentController.h"
#include "qiv/vesk/live/ReportMerge.h"
#include "qiv/vesk/live/controller/LiveController.h"
#include "qiv/vesk/live/getReportListAction.h"
#include "qiv/vesk/live/getTopicsByProgramIdAction.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/DataEvent.h"
#include "tk/containers/Group.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/controls/BusyIndicator.h"
#include "tk/core/Application.h"
#include "tk/display/StageRoot.h"
#include "tk/events/KeyboardEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/BitmapData.h"
#include "tk/graphics/SolidColor.h"
#include "tk/input/Keyboard.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/navigators/View.h"
#include "tk/primitives/Rect.h"
#include "tk/states/SetProperty.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace qiv::vesk::live {

// The properties are given with getters only, so the parts can be reached by name but not replaced
// through these entries. "getReportListAction" is served by the accessor reportListAction.
RT_DEFINE_CLASS(LiveRoomView, "qiv.vesk.live::LiveRoomView", b)
{
    using C = LiveRoomView;
    b.base<core::view::SubView>()
        .property("path", &C::path)
        .property("currentTopic", &C::currentTopic)
        .property("reportList", &C::reportList)
        .property("playService", &C::playService)
        .property("audioPlayerDisplay", &C::audioPlayerDisplay)
        .property("biProgram", &C::biProgram)
        .property("txtProgramName", &C::txtProgramName)
        .property("txtDuration", &C::txtDuration)
        .property("topicContainer", &C::topicContainer)
        .property("lblTopic", &C::lblTopic)
        .property("commentBar", &C::commentBar)
        .property("reportsList", &C::reportsList)
        .property("commentsList", &C::commentsList)
        .property("commentInput", &C::commentInput)
        .property("commentInputContainer", &C::commentInputContainer)
        .property("loginBtn", &C::loginBtn)
        .property("busyIndicatorContainer", &C::busyIndicatorContainer)
        .property("shareBtn", &C::shareBtn)
        .property("emptyCommentPrompt", &C::emptyCommentPrompt)
        .property("topicMonitor", &C::topicMonitor)
        .property("reportMonitor", &C::reportMonitor)
        .property("getReportListAction", &C::reportListAction)
        .property("commentListController", &C::commentListController)
        .property("coverGroup", &C::coverGroup)
        .method("share", &C::share)
        .method("showBusy", &C::showBusy)
        .method("removeBusy", &C::removeBusy);
}

namespace {

using os::ui::control::audio::view::AudioPlayerDisplay;

std::shared_ptr<tk::Label> makeLabel(double size, int color)
{
    auto made = rt::make<tk::Label>();
    made->setStyle(QStringLiteral("fontSize"), size);
    made->setStyle(QStringLiteral("color"), color);
    return made;
}

// Reads a setting as trimmed text. A missing persistence manager and a missing key both give an
// empty string, so callers need one check only.
QString setting(const QString& key)
{
    const auto settings = os::kernel::Kernel::persistenceManager();
    const rt::Value value = settings ? settings->getProperty(key) : rt::Value();
    return value.isNullish() ? QString() : value.toString().trimmed();
}

QString text(const rt::Value& value)
{
    return value.isNullish() ? QString() : value.toString();
}

// Flattens an answer that may be a list or a plain array. Anything else, null included, gives no
// items, so handlers can treat an unusable answer as an empty one.
rt::ValueList itemsOf(const rt::Value& answer)
{
    rt::ValueList items;
    if (const auto list = answer.as<rt::IList>())
        for (int i = 0; i < list->length(); ++i)
            items.push_back(list->getItemAt(i));
    else if (const auto array = answer.as<rt::Array>())
        items = array->items();
    return items;
}

// Null stands for an event that carries no data, which itemsOf then turns into an empty list.
rt::Value resultOf(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<rt::DataEvent>(event);
    return answer ? answer->data() : rt::Value::null();
}

} // namespace

// The comment controller is given the comment list as its view, so the list has to be made before
// it. Members are built in the order the class declares them, not in the order written here.
LiveRoomView::LiveRoomView()
    : m_reportList(rt::ArrayCollection::create()),
      m_playService(rt::make<os::ui::rpc::Service>(PROGRAM_DESTINATION)),
      m_audioPlayerDisplay(rt::make<AudioPlayerDisplay>()),
      m_biProgram(rt::make<components::InformationIcon>()),
      m_txtProgramName(makeLabel(17, 0x222222)),
      m_txtDuration(makeLabel(12, 0x8A8A8A)),
      m_topicContainer(rt::make<tk::VGroup>()),
      m_lblTopic(makeLabel(14, 0x333333)),
      m_commentBar(rt::make<components::CommentBar>()),
      m_reportsList(rt::make<core::view::ReportList>()),
      m_commentsList(rt::make<comment::view::CommentList>()),
      m_commentInput(rt::make<comment::view::CommentInput>()),
      m_commentInputContainer(rt::make<tk::Group>()),
      m_loginBtn(rt::make<tk::Group>()),
      m_busyIndicatorContainer(rt::make<tk::Group>()),
      m_busyIndicator(rt::make<tk::BusyIndicator>()),
      m_shareBtn(rt::make<os::ui::control::LinkButton>()),
      m_emptyCommentPrompt(makeLabel(13, 0x8A8A8A)),
      m_topicMonitor(rt::make<controller::LiveController>()),
      m_reportMonitor(rt::make<controller::LiveController>()),
      m_getReportListAction(rt::make<getReportListAction>()),
      m_commentListController(rt::make<LiveCommentController>(rt::toValue(m_commentsList)))
{
    setLabel(LABEL);
    setTitle(LABEL);
    setPercentWidth(100);
    setPercentHeight(100);
    setDestructionPolicy(QStringLiteral("never"));
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    setLayout(column);

    m_audioPlayerDisplay->setId(QStringLiteral("audioPlayerDisplay"));
    m_audioPlayerDisplay->setPercentWidth(100);
    // Follows state changes raised by the player itself, so the application's playing flag is not
    // tied to this room's own calls alone.
    m_audioPlayerDisplay->addEventListener(AudioPlayerDisplay::MEDIA_PLAYER_STATE_CHANGE,
                                           rt::Listener(this, &LiveRoomView::playerStateHandler));
    addElement(m_audioPlayerDisplay);

    const auto programme = rt::make<tk::HGroup>();
    programme->setPercentWidth(100);
    programme->setGap(12);
    programme->setPaddings(12, 10, 12, 10);
    programme->setVerticalAlign(QStringLiteral("middle"));
    m_biProgram->setWidth(72);
    m_biProgram->setHeight(72);
    programme->addElement(m_biProgram);
    const auto names = rt::make<tk::VGroup>();
    names->setPercentWidth(100);
    names->setGap(6);
    m_txtProgramName->setPercentWidth(100);
    m_txtProgramName->setMaxDisplayedLines(1);
    names->addElement(m_txtProgramName);
    m_txtDuration->setPercentWidth(100);
    m_txtDuration->setMaxDisplayedLines(1);
    names->addElement(m_txtDuration);
    programme->addElement(names);
    addElement(programme);

    m_topicContainer->setPercentWidth(100);
    m_topicContainer->setGap(4);
    m_topicContainer->setPaddings(12, 6, 12, 8);
    const auto topicCaption = makeLabel(11, 0xD23A3A);
    topicCaption->setText(QStringLiteral("正在聊"));
    m_topicContainer->addElement(topicCaption);
    m_lblTopic->setPercentWidth(100);
    m_lblTopic->setMaxDisplayedLines(2);
    m_topicContainer->addElement(m_lblTopic);
    // Hidden and out of the layout until topicMonitorHandler receives a topic.
    m_topicContainer->setVisible(false);
    m_topicContainer->setIncludeInLayout(false);
    addElement(m_topicContainer);

    m_commentBar->setPercentWidth(100);
    m_commentBar->setHeight(44);
    // The order of the two entries fixes the tab numbers used throughout: 0 is the reports and 1
    // the comments.
    m_commentBar->setList(rt::ArrayList::create(
        rt::Array::of({rt::Value(rt::PlainObject::create({{"title", rt::Value(QStringLiteral("报料"))}})),
                       rt::Value(rt::PlainObject::create({{"title", rt::Value(QStringLiteral("评论"))}}))})));
    m_commentBar->addEventListener(components::CommentBar::ITEM_CLICK,
                                   rt::Listener(this, &LiveRoomView::commentBarClickHandler));
    addElement(m_commentBar);

    // The sign-in prompt, shown in "unloginState" only.
    m_loginBtn->setId(QStringLiteral("loginBtn"));
    m_loginBtn->setPercentWidth(100);
    m_loginBtn->setHeight(40);
    const auto loginBand = rt::make<tk::Rect>();
    loginBand->setPercentWidth(100);
    loginBand->setPercentHeight(100);
    loginBand->setFill(rt::make<tk::SolidColor>(0xF3F3F3));
    m_loginBtn->addElement(loginBand);
    const auto invitation = makeLabel(13, 0x2A6FB8);
    invitation->setText(QStringLiteral("登录后参与互动"));
    invitation->setHorizontalCenter(rt::Value(0));
    invitation->setVerticalCenter(rt::Value(0));
    m_loginBtn->addElement(invitation);
    m_loginBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &LiveRoomView::loginClickHandler));
    addElement(m_loginBtn);

    // Both lists get the full size and the same click handler; showTab keeps just one of them in
    // the layout at a time.
    for (const std::shared_ptr<tk::List>& list : {std::static_pointer_cast<tk::List>(m_reportsList),
                                                  std::static_pointer_cast<tk::List>(m_commentsList)}) {
        list->setPercentWidth(100);
        list->setPercentHeight(100);
        list->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &LiveRoomView::contentClickHandler));
        addElement(list);
    }
    m_reportsList->setId(QStringLiteral("reportsList"));
    m_commentsList->setId(QStringLiteral("commentsList"));
    m_reportsList->setDataProvider(m_reportList);
    m_emptyCommentPrompt->setId(QStringLiteral("emptyCommentPrompt"));
    m_emptyCommentPrompt->setText(QStringLiteral("暂无内容"));
    m_emptyCommentPrompt->setHorizontalCenter(rt::Value(0));
    addElement(m_emptyCommentPrompt);
    // Runs after the report list has its provider and the prompt exists, because showTab reads the
    // first and switches the second. The room opens on the reports with the empty prompt showing.
    showTab(0);

    m_commentInput->setPath(m_path);
    // The room owns its comment bar, so the bar never calls a room that is gone.
    m_commentInput->setSendFunction(
        [this](const QString& text, const rt::Value& attachments) { saveComment(text, attachments); });
    // The upload state drives the same busy cover as the comment request.
    m_commentInput->addEventListener(comment::view::CommentInput::UPLOAD_STATE_CHANGED,
                                     rt::Listener(this, &LiveRoomView::uploadStateHandler));
    m_commentInputContainer->setPercentWidth(100);
    m_commentInputContainer->addElement(m_commentInput);
    setFootContent({m_commentInputContainer});

    m_busyIndicatorContainer->setPercentWidth(100);
    m_busyIndicatorContainer->setPercentHeight(100);
    const auto dim = rt::make<tk::Rect>();
    dim->setPercentWidth(100);
    dim->setPercentHeight(100);
    dim->setFill(rt::make<tk::SolidColor>(0x000000, 0.3));
    m_busyIndicatorContainer->addElement(dim);
    m_busyIndicator->setHorizontalCenter(0);
    m_busyIndicator->setVerticalCenter(0);
    m_busyIndicatorContainer->addElement(m_busyIndicator);
    m_busyIndicatorContainer->addEventListener(tk::MouseEvent::CLICK,
                                               rt::Listener(this, &LiveRoomView::busyClickHandler));
    // The cover starts hidden, since it would otherwise lie over the page before anything has been
    // requested.
    removeBusy();
    setCoverContent({m_busyIndicatorContainer});

    m_shareBtn->setId(QStringLiteral("shareBtn"));
    m_shareBtn->setLabel(QStringLiteral("分享"));
    m_shareBtn->setStyle(QStringLiteral("color"), 0x7A5230);
    m_shareBtn->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &LiveRoomView::shareClickHandler));
    setActionContent({m_shareBtn});

    // Each monitor has an action of its own. The report monitor's action is separate from
    // m_getReportListAction, so the first load and the later results arrive at different handlers:
    // one replaces the list, the other merges into it.
    m_topicMonitor->setAction(rt::make<getTopicsByProgramIdAction>());
    m_topicMonitor->addEventListener(controller::LiveController::RESULT,
                                     rt::Listener(this, &LiveRoomView::topicMonitorHandler));
    m_reportMonitor->setAction(rt::make<getReportListAction>());
    m_reportMonitor->addEventListener(controller::LiveController::RESULT,
                                      rt::Listener(this, &LiveRoomView::reportMonitorHandler));
    m_getReportListAction->addEventListener(QStringLiteral("result"),
                                            rt::Listener(this, &LiveRoomView::reportsResultHandler));

    m_commentListController->setService(rt::make<os::ui::rpc::Service>(COMMENT_DESTINATION));
    // Comment results, comment faults and save faults end in one handler, for each of them has to
    // lift the busy cover. Only a successful save has a handler of its own, which also switches
    // the tab.
    const rt::Listener answered(this, &LiveRoomView::commentsAnsweredHandler);
    m_commentListController->addEventListener(LiveCommentController::GET_COMMENTS_RESULT, answered);
    m_commentListController->addEventListener(LiveCommentController::GET_COMMENTS_FAULT, answered);
    m_commentListController->addEventListener(LiveCommentController::SAVE_COMMENT_RESULT,
                                              rt::Listener(this, &LiveRoomView::commentSavedHandler));
    m_commentListController->addEventListener(LiveCommentController::SAVE_COMMENT_FAULT, answered);

    // Takes a part out of sight and out of the layout together, so a signed-in reader gets the
    // band's space back. The signed-out state needs no overrides because the band is visible as
    // built.
    const auto hidden = [](const std::shared_ptr<tk::Group>& target) {
        return std::vector<tk::IOverridePtr>{
            rt::make<tk::SetProperty>(tk::OverrideTarget(target), QStringLiteral("visible"), rt::Value(false)),
            rt::make<tk::SetProperty>(tk::OverrideTarget(target), QStringLiteral("includeInLayout"), rt::Value(false))};
    };
    setStates({rt::make<tk::State>(UNLOGIN_STATE), rt::make<tk::State>(LOGIN_STATE, hidden(m_loginBtn))});
    // Signed out is the state to begin with; activateHandler sets the real one as soon as the user
    // is known.
    setCurrentState(UNLOGIN_STATE, false);

    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &LiveRoomView::activateHandler));
    addEventListener(tk::View::VIEW_DEACTIVATE, rt::Listener(this, &LiveRoomView::deactivateHandler));
}

LiveRoomView::~LiveRoomView()
{
    // Stops both monitors when the room is destroyed, even if no deactivation came before.
    m_topicMonitor->stop();
    m_reportMonitor->stop();
}

std::shared_ptr<tk::Group> LiveRoomView::coverGroup() const
{
    return partAs<tk::Group>(QStringLiteral("coverGroup"));
}

// Reads one key of the programme as text. No programme and no such key both give an empty string,
// so a comparison such as live with "1" simply fails in those cases.
QString LiveRoomView::field(const QString& key) const
{
    const rt::Value programme = data();
    return programme.isObject() ? text(programme.get(key)) : QString();
}

// --- Activation

void LiveRoomView::activateHandler(const rt::EventPtr& /*event*/)
{
    // Runs on every activation, so the sign-in state and the programme's header are read afresh
    // each time the room comes back.
    const auto app = vesk::controller::VeskApplicationController::getInstance();
    const bool signedIn = !app->userPerson().isNullish();
    setCurrentState(signedIn ? LOGIN_STATE : UNLOGIN_STATE, false);
    // Uploads are configured for a signed-in user only.
    if (signedIn)
        m_commentInput->configUpload();
    m_txtProgramName->setText(field(QStringLiteral("label")));
    m_txtDuration->setText(field(QStringLiteral("dateMarking")));
    m_biProgram->setFilePath(data().isObject() ? data().get(QStringLiteral("icon")) : rt::Value());
    // The key listener sits on the stage, which outlives a single activation. The flag prevents
    // adding it twice, and without a stage it stays false so that a later activation tries again.
    if (!m_listensToKeys && stage()) {
        m_listensToKeys = true;
        stage()->addEventListener(tk::KeyboardEvent::KEY_UP, rt::Listener(this, &LiveRoomView::keyUpHandler));
    }

    // Safe to repeat on a return to the room, since audioStart leaves a playing or paused player
    // as it is.
    audioStart();

    const rt::Value id(field(QStringLiteral("id")));
    const rt::Value date(field(QStringLiteral("description")));
    // Contexts are set before the action is executed and the monitor started, so that the requests
    // go out for this programme.
    m_getReportListAction->setContext(rt::Value(rt::Array::of({id, date, rt::Value(0), rt::Value(0)})));
    m_getReportListAction->execute();
    m_topicMonitor->setActionContext(rt::Value(rt::Array::of({id})));
    // The monitor asks with the same four values as the first load, so its results belong to the
    // same list. It is only prepared here; reportsResultHandler starts it.
    m_reportMonitor->setActionContext(rt::Value(rt::Array::of({id, date, rt::Value(0), rt::Value(0)})));
    m_topicMonitor->start();

    const auto name = rt::PlainObject::create({{"name", rt::Value(field(QStringLiteral("label")))}});
    // Each activation is recorded, so coming back to the room counts as another opening.
    core::view::recordViewOpen(rt::Value(name), rt::Value(AUDIT_TYPE), id);
}

void LiveRoomView::deactivateHandler(const rt::EventPtr& /*event*/)
{
    // Undoes what activation set up: the monitors stop and the stage lets go of the key handler.
    // The flag is cleared even without a stage, so the next activation can register again.
    m_topicMonitor->stop();
    m_reportMonitor->stop();
    if (m_listensToKeys && stage())
        stage()->removeEventListener(tk::KeyboardEvent::KEY_UP, rt::Listener(this, &LiveRoomView::keyUpHandler));
    m_listensToKeys = false;
}

// --- Audio

void LiveRoomView::audioStart()
{
    // Chooses the source in steps. A player already playing or paused is left alone; a programme
    // from another day goes to its recording; today's programme plays live when `live` is "1",
    // plays its recording when `isBackPlay` is "1", and otherwise only shows a notice.
    const QString status = m_audioPlayerDisplay->playStatus();
    if (status == AudioPlayerDisplay::PLAYING || status == AudioPlayerDisplay::PAUSED)
        return;
    // The day comes from the context the room was opened with, not from the programme. A missing
    // context is treated like another day.
    const rt::Value context = this->context();
    if (!context.isObject() || text(context.get(QStringLiteral("type"))) != TODAY) {
        backPlay();
        return;
    }
    const auto audio = os::ui::control::audio::AudioManager::getInstance();
    if (field(QStringLiteral("live")) == u"1") {
        const auto media = os::ui::Surface::mediaManager();
        // The media player has to be in place before the display is initialised and told to play.
        // Android takes the streaming player, the other platforms the ordinary one.
        audio->setMediaPlayer(
            rt::toValue(os::ui::Surface::isAndroid() ? media->streamingMediaPlayer() : media->mediaPlayer()));
        m_audioPlayerDisplay->init();
        livePlay();
        return;
    }
    const auto application = std::dynamic_pointer_cast<rt::Object>(os::ui::Surface::application());
    // The property is checked before it is read, as the application may not have one; the player
    // is then set to null.
    const rt::Value videoPlayer = application && application->containsProperty(QStringLiteral("videoPlayer"))
                                      ? application->readProperty(QStringLiteral("videoPlayer"))
                                      : rt::Value::null();
    audio->setMediaPlayer(videoPlayer);
    if (field(QStringLiteral("isBackPlay")) != u"1") {
        os::ui::window::Notice::show(NOT_STARTED);
        // Clearing the source keeps the display from holding on to the programme played before.
        m_audioPlayerDisplay->setSource(rt::Value::null());
        return;
    }
    m_audioPlayerDisplay->init();
    backPlay();
}

void LiveRoomView::livePlay()
{
    // The programme carries two stream addresses and iOS uses its own. "palyUrl" is the key as the
    // data spells it, so it must not be corrected here alone.
    playing(field(os::ui::Surface::isIos() ? QStringLiteral("palyUrl") : QStringLiteral("moveUrl")));
}

// Turns "2015-09-05 08:00" into "20150905". The pattern is tied to the start and wants two digits
// for month and day, so "2015-9-5" gives an empty string. Digits are not checked against the
// calendar.
QString LiveRoomView::compactDate(const QString& description)
{
    static const QRegularExpression day(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})"));
    const auto match = day.match(description);
    return match.hasMatch() ? match.captured(1) + match.captured(2) + match.captured(3) : QString();
}

void LiveRoomView::backPlay()
{
    // A date the server cannot have a recording for is not asked about.
    const QString date = compactDate(field(QStringLiteral("description")));
    if (date.isEmpty()) {
        os::ui::window::Notice::show(PLAY_FAILED);
        return;
    }
    // The hour is the first two characters of the time slot: "08:00-10:00" asks for "08". The slot
    // therefore needs a leading zero for early hours.
    const auto query = rt::PlainObject::create({{"fm", rt::Value(setting(STATION_CODE))},
                                                {"date", rt::Value(date)},
                                                {"hours", rt::Value(field(QStringLiteral("dateMarking")).left(2))}});
    const auto operation = m_playService->invoke(GET_NEW_MOVE_URL, {rt::Value(query)});
    // No operation means no answer will ever come, so the failure is told at once.
    if (!operation) {
        os::ui::window::Notice::show(PLAY_FAILED);
        return;
    }
    const rt::Listener answered(this, &LiveRoomView::moveUrlHandler);
    // One handler serves both outcomes and tells them apart by the event type.
    operation->addOperationListener(answered, answered);
}

void LiveRoomView::moveUrlHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<os::kernel::event::CommandEvent>(event);
    const rt::Value address = answer ? answer->result() : rt::Value::null();
    // A fault, a missing address and an empty address all end in the same notice, and the player
    // is not touched.
    if (event->type() == os::kernel::event::CommandEvent::FAULT || address.isNullish() ||
        address.toString().isEmpty()) {
        os::ui::window::Notice::show(PLAY_FAILED);
        return;
    }
    playing(address.toString());
}

// The common end of live and recorded playback. The address and the programme are also stored in
// the application controller, so other pages can tell what is on; code that starts playback
// elsewhere in this class should go through here.
void LiveRoomView::playing(const QString& address)
{
    m_audioPlayerDisplay->play(rt::Value(address), data());
    const auto app = vesk::controller::VeskApplicationController::getInstance();
    app->setPlayURL(address);
    app->setCurrentPlayerMeta(data());
    app->setPlaying(true);
}

void LiveRoomView::playerStateHandler(const rt::EventPtr& event)
{
    // Any state other than PLAYING, paused included, clears the flag.
    vesk::controller::VeskApplicationController::getInstance()->setPlaying(text(resultOf(event)) ==
                                                                           AudioPlayerDisplay::PLAYING);
}

void LiveRoomView::closeView()
{
    // The audio is stopped before the base class closes the view, while the player display is
    // still part of it.
    m_audioPlayerDisplay->stop();
    SubView::closeView();
}

void LiveRoomView::keyUpHandler(const rt::EventPtr& event)
{
    const auto key = std::dynamic_pointer_cast<tk::KeyboardEvent>(event);
    // This only silences the player; closing the page is not done here.
    if (key && key->keyCode == tk::Keyboard::BACK)
        m_audioPlayerDisplay->stop();
}

// --- Reports and the current topic

void LiveRoomView::reportsResultHandler(const rt::EventPtr& event)
{
    // A new collection is made from the answer, and the member and the list's provider are both
    // pointed at it. They must stay the same object, because later merges write into the member
    // and have to appear in the list.
    m_reportList = rt::ArrayCollection::create(rt::Array::create(itemsOf(resultOf(event))));
    m_reportsList->setDataProvider(m_reportList);
    showTab(m_commentBar->selectedIndex() == 1 ? 1 : 0);
    // Started only now, so the first monitored result finds the loaded list to merge into.
    m_reportMonitor->start();
}

void LiveRoomView::reportMonitorHandler(const rt::EventPtr& event)
{
    // With nothing added the tab is left alone. After an addition showTab runs again, mainly to
    // take away the empty prompt.
    if (mergeReports(*m_reportList, itemsOf(resultOf(event))) > 0)
        showTab(m_commentBar->selectedIndex() == 1 ? 1 : 0);
}

void LiveRoomView::topicMonitorHandler(const rt::EventPtr& event)
{
    // Only the first topic counts as the current one. An empty answer clears the stored topic too,
    // so the same topic is shown again if it comes back later.
    const rt::ValueList topics = itemsOf(resultOf(event));
    if (topics.empty() || !topics.front().isObject()) {
        m_currentTopic = rt::Value::null();
        m_lblTopic->setText(QString());
        m_topicContainer->setVisible(false);
        m_topicContainer->setIncludeInLayout(false);
        return;
    }
    const rt::Value topic = topics.front();
    // The same id as before leaves the label and the stored topic untouched, which avoids setting
    // them again on each result.
    if (m_currentTopic.isObject() &&
        text(m_currentTopic.get(QStringLiteral("id"))) == text(topic.get(QStringLiteral("id"))))
        return;
    m_topicContainer->setVisible(true);
    m_topicContainer->setIncludeInLayout(true);
    m_currentTopic = topic;
    m_lblTopic->setText(text(topic.get(QStringLiteral("title"))));
}

// --- Comments

void LiveRoomView::showTab(int index)
{
    // Index 1 shows the comments and every other value the reports, so a bar without a selection
    // falls back to the reports.
    const bool comments = index == 1;
    m_reportsList->setVisible(!comments);
    m_reportsList->setIncludeInLayout(!comments);
    m_commentsList->setVisible(comments);
    m_commentsList->setIncludeInLayout(comments);
    // The prompt is worked out from the list now in front, so this has to be called again after
    // that list's content changes. A list without a provider counts as empty.
    const auto shown = comments ? m_commentsList->dataProvider() : m_reportsList->dataProvider();
    const bool empty = !shown || shown->length() == 0;
    m_emptyCommentPrompt->setVisible(empty);
    m_emptyCommentPrompt->setIncludeInLayout(empty);
}

void LiveRoomView::commentBarClickHandler(const rt::EventPtr& /*event*/)
{
    const int tab = m_commentBar->selectedIndex();
    showTab(tab);
    // The reports are kept current by their monitor; the comments are requested anew on each tap
    // of their tab.
    if (tab != 1)
        return;
    // The cover goes up before the request, so that even an immediate answer finds it there to
    // remove.
    showBusy();
    const auto filter = rt::PlainObject::create({{"programId", rt::Value(field(QStringLiteral("id")))},
                                                 {"date", rt::Value(field(QStringLiteral("description")))}});
    m_commentListController->getProgramComments(rt::Value(filter), rt::Value(rt::PlainObject::create()), 0, 0);
}

void LiveRoomView::commentsAnsweredHandler(const rt::EventPtr& /*event*/)
{
    removeBusy();
    // The user may have changed tabs while waiting, so the current selection decides what is
    // shown, not the tab that sent the request.
    showTab(m_commentBar->selectedIndex() == 1 ? 1 : 0);
}

void LiveRoomView::saveComment(const QString& text, const rt::Value& attachments)
{
    // Builds the comment from the text, the attachments, the programme and the signed-in person.
    // Without a person the submitter fields are left unset and the comment is still handed on.
    const rt::Value person = vesk::controller::VeskApplicationController::getInstance()->userPerson();
    const auto comment = rt::make<os::zarn::comment::CommentVO>();
    if (!attachments.isNullish())
        comment->setData(attachments.toString());
    comment->setContent(text);
    comment->setContentId(field(QStringLiteral("id")));
    if (!person.isNullish()) {
        // The parameter named text hides the helper of the same name, hence the qualified call.
        comment->setSubmitterName(live::text(person.get(QStringLiteral("alias"))));
        comment->setSubmitter(live::text(person.get(QStringLiteral("id"))));
        comment->setSubmitterIcon(live::text(person.get(QStringLiteral("icon"))));
    }
    // The scope holds the programme's description, the same value that the comment request sends
    // as its date.
    comment->setScope(field(QStringLiteral("description")));
    m_commentListController->saveComment(comment, COMMENT_TYPE);
}

void LiveRoomView::commentSavedHandler(const rt::EventPtr& /*event*/)
{
    removeBusy();
    // Moves the writer to the comments. showTab is called directly, so the switch does not rely on
    // the bar reporting a click.
    m_commentBar->setSelectedIndex(1);
    showTab(1);
}

void LiveRoomView::uploadStateHandler(const rt::EventPtr& event)
{
    // An event without data reads as no upload running and lifts the cover.
    if (resultOf(event).toBoolean())
        showBusy();
    else
        removeBusy();
}

void LiveRoomView::contentClickHandler(const rt::EventPtr& /*event*/)
{
    // Tapping a list folds away the upload list, which matters only to a signed-in user.
    if (!vesk::controller::VeskApplicationController::getInstance()->userPerson().isNullish())
        m_commentInput->hideUploadList();
}

void LiveRoomView::busyClickHandler(const rt::EventPtr& /*event*/)
{
    // A tap lifts the cover by hand. The request goes on, and its answer is still handled when it
    // arrives.
    removeBusy();
}

void LiveRoomView::loginClickHandler(const rt::EventPtr& /*event*/)
{
    // The room passes itself along with the login request, as share does.
    vesk::controller::VeskApplicationController::getInstance()->login(toValue());
}

void LiveRoomView::showBusy()
{
    // There is no counter behind the cover: several calls to showBusy are undone by a single
    // removeBusy.
    m_busyIndicatorContainer->setVisible(true);
    m_busyIndicatorContainer->setIncludeInLayout(true);
}

void LiveRoomView::removeBusy()
{
    m_busyIndicatorContainer->setVisible(false);
    m_busyIndicatorContainer->setIncludeInLayout(false);
}

// --- Sharing

QString LiveRoomView::sharePage(const QString& hostName, const QString& id, const QString& date)
{
    // Values are percent-encoded before they are added, so an id such as "a&b" becomes "a%26b" and
    // cannot split the query. Id "12" with date "2015-09-05" ends in
    // "?contentId=12&date=2015-09-05".
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("contentId"), QString::fromLatin1(QUrl::toPercentEncoding(id)));
    query.addQueryItem(QStringLiteral("date"), QString::fromLatin1(QUrl::toPercentEncoding(date)));
    return hostName + SHARE_PAGE + u'?' + query.query(QUrl::FullyEncoded);
}

void LiveRoomView::shareClickHandler(const rt::EventPtr& /*event*/)
{
    share();
}

void LiveRoomView::share()
{
    // The audio stops first, even when the user is then sent to sign in.
    m_audioPlayerDisplay->stop();
    const auto app = vesk::controller::VeskApplicationController::getInstance();
    const auto security = os::ui::Surface::securityManager();
    // Sharing needs an authenticated user. After signing in the user has to tap again, for nothing
    // here resumes the share.
    if (!security || !security->authenticated()) {
        app->login(toValue());
        return;
    }
    const QString caption = setting(STATION_CAPTION);
    const QString description = field(QStringLiteral("description"));
    // Keeps the date part alone: "2015-09-05 08:00" becomes "2015-09-05". The shared text below
    // still uses the whole description.
    const QString date = description.left(10);
    const auto record = rt::make<os::sns::share::model::ShareContentVO>();
    record->setShareType(os::sns::share::model::ShareContentVO::WEB_PAGE);
    record->setTitle(field(QStringLiteral("label")));
    // The station's caption comes first, with a default when the setting is empty, then four
    // spaces, the description and the programme's name.
    record->setContent((caption.isEmpty() ? DEFAULT_STATION_CAPTION : caption) + QStringLiteral("    ") + description +
                       u' ' + field(QStringLiteral("label")));
    record->setPageURL(sharePage(app->hostName(), field(QStringLiteral("id")), date));
    record->setImageURL(app->fileServer() + u'/' + field(QStringLiteral("icon")));
    // The picture may not be loaded yet. Null is passed in that case instead of an empty bitmap,
    // and the image address is set either way.
    const QImage picture = m_biProgram->icon() ? m_biProgram->icon()->bitmapData() : QImage();
    record->setBitmapData(picture.isNull() ? rt::Value::null() : rt::toValue(rt::make<tk::BitmapData>(picture)));
    os::sns::share::controller::ShareViewController::getInstance()->share(rt::toValue(record), toValue());
}

} // namespace qiv::vesk::live

/*
 * Shows a column with a list of programmes under a one-line scrolling ticker, and opens pages from
 * both. Each activation asks for both lists again: the programme answer passes through the shared
 * LiveModel before it reaches the list, which is then scrolled to the programme on air. The ticker
 * answer is joined into one line, and a timer drops it a character at a time until it starts over.
 * A click on a row can open a live room and is announced to the view's own listeners. A click on
 * the ticker first fetches the full record by id, and the page opens when that answer arrives.
 */
#include "qiv/vesk/live/LiveView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/rpc/Service.h"
#include "os/zarn/audit/AuditController.h"
#include "os/zarn/content/ContentList.h"
#include "os/zarn/controller/ApplicationController.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/live/GetImgTextLiveAction.h"
#include "qiv/vesk/live/GetProgramsAction.h"
#include "qiv/vesk/live/LiveItemRenderer.h"
#include "qiv/vesk/live/LiveModel.h"
#include "qiv/vesk/live/LiveRoomView.h"
#include "qiv/vesk/model/VeskApplicationModel.h"
#include "qiv/vesk/scene/SceneMediaDetailView.h"
#include "qiv/vesk/selfmedia/aciton/GetChatInfoAction.h"
#include "qiv/vesk/selfmedia/view/SelfMediaHtmlView.h"
#include "rt/collections/IList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"
#include "rt/events/DataEvent.h"
#include "rt/events/TimerEvent.h"
#include "rt/log/Log.h"
#include "rt/loop/Loop.h"
#include "rt/loop/Timer.h"
#include "tk/containers/Group.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/navigators/View.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

namespace qiv::vesk::live {

RT_DEFINE_CLASS(LiveView, "qiv.vesk.live::LiveView", b)
{
    using C = LiveView;
    // Names given here are what lookups by name must use, including the spelling "fecthContext".
    // Entries with a second accessor can also be set from outside; the rest register a getter
    // alone.
    b.base<os::ui::mvc::view::View>()
        .property("lstLive", &C::lstLive)
        .property("getProgramsAction", &C::getProgramsAction)
        .property("getImgTextLiveAction", &C::getImgTextLiveAction)
        .property("getChatInfoAction", &C::getChatInfoAction)
        .property("group", &C::group)
        .property("lbl", &C::lbl)
        .property("lblText", &C::lblText)
        .property("open_liveRoom", &C::open_liveRoom, &C::setOpen_liveRoom)
        .property("object", &C::object)
        .property("service", &C::service, &C::setService)
        .property("liveList", &C::liveList)
        .property("liveModel", &C::liveModel, &C::setLiveModel)
        .property("fecthContext", &C::fecthContext, &C::setFecthContext);
}

namespace {

const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("LiveView"));
    return log;
}

constexpr double TICKER_HEIGHT = 32;

// Gives the data of a DataEvent and null for an event of another type, so callers test the value
// and not the event.
rt::Value resultOf(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<rt::DataEvent>(event);
    return answer ? answer->data() : rt::Value::null();
}

// Turns null or undefined into an empty string, so a missing field compares as empty and not as
// some printed form of null.
QString text(const rt::Value& value)
{
    return value.isNullish() ? QString() : value.toString();
}

} // namespace

LiveView::LiveView()
    : m_lstLive(rt::make<os::zarn::content::ContentList>()),
      m_getProgramsAction(rt::make<GetProgramsAction>()),
      m_getImgTextLiveAction(rt::make<GetImgTextLiveAction>()),
      m_getChatInfoAction(rt::make<selfmedia::aciton::GetChatInfoAction>()),
      m_group(rt::make<tk::Group>()),
      m_lbl(rt::make<tk::Label>()),
      m_object(rt::Value(rt::PlainObject::create())),
      m_service(rt::make<os::ui::rpc::Service>(TOPIC_DESTINATION)),
      m_fecthContext(
          rt::Value(rt::Array::of({rt::Value(rt::PlainObject::create()), rt::Value(rt::PlainObject::create())})))
{
    setPercentWidth(100);
    setPercentHeight(100);
    setDestructionPolicy(QStringLiteral("never"));
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    setLayout(column);
    setActionBarVisible(false);
    // Stays null when the application model holds no LiveModel; programsResultHandler then ignores
    // its answers.
    m_liveModel = model::VeskApplicationModel::getInstance()->liveModel().as<LiveModel>();

    m_group->setId(QStringLiteral("group"));
    m_group->setPercentWidth(100);
    m_group->setHeight(TICKER_HEIGHT);
    m_group->setClipAndEnableScrolling(true);
    const auto band = rt::make<tk::Rect>();
    band->setPercentWidth(100);
    band->setPercentHeight(100);
    band->setFill(rt::make<tk::SolidColor>(0xFFF4E0));
    // The band goes in before the label so that it lies beneath the text.
    m_group->addElement(band);
    m_lbl->setId(QStringLiteral("lbl"));
    m_lbl->setLeft(rt::Value(12));
    m_lbl->setRight(rt::Value(12));
    m_lbl->setVerticalCenter(rt::Value(0));
    m_lbl->setMaxDisplayedLines(1);
    m_lbl->setStyle(QStringLiteral("fontSize"), 13);
    m_lbl->setStyle(QStringLiteral("color"), 0xB0561A);
    m_group->addElement(m_lbl);
    m_group->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &LiveView::tickerClickHandler));
    m_group->addEventListener(tk::MouseEvent::ROLL_OVER, rt::Listener(this, &LiveView::tickerOverHandler));
    m_group->addEventListener(tk::MouseEvent::ROLL_OUT, rt::Listener(this, &LiveView::tickerOutHandler));
    // The strip starts hidden and stays so until an answer brings an item with both a title and an
    // id.
    setTickerShown(false);
    addElement(m_group);

    m_lstLive->setId(QStringLiteral("lstLive"));
    m_lstLive->setPercentWidth(100);
    m_lstLive->setPercentHeight(100);
    m_lstLive->setItemRenderer(rt::toValue(rt::make<rt::ClassFactory>(&LiveItemRenderer::staticClass())));
    // The list runs this action itself on refresh, while the view listens to the same action's
    // result below to fill the list.
    m_lstLive->setFetchAction(m_getProgramsAction);
    m_lstLive->addEventListener(ITEM_CLICK, rt::Listener(this, &LiveView::programmeClickHandler), false, 99);
    addElement(m_lstLive);

    m_getProgramsAction->addEventListener(QStringLiteral("result"),
                                          rt::Listener(this, &LiveView::programsResultHandler));
    m_getImgTextLiveAction->addEventListener(QStringLiteral("result"),
                                             rt::Listener(this, &LiveView::tickerResultHandler));
    m_getChatInfoAction->addEventListener(QStringLiteral("result"),
                                          rt::Listener(this, &LiveView::chatInfoResultHandler));
    // topicResultHandler opens the page through this function and does nothing while it is empty.
    m_sceneOpener = [this](const rt::Value& topic) { openScenePage(topic); };
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &LiveView::activateHandler));
}

LiveView::~LiveView()
{
    // Stops the timer and takes its listeners off, so no tick reaches a view that is gone.
    dropCycle();
}

void LiveView::activateHandler(const rt::EventPtr& /*event*/)
{
    // A navigator activates the column as it pushes it, before the list has
    // completed its creation and heard its fetch action: the list loads then.
    if (m_lstLive->initialized())
        refreshList();
    else if (!m_refreshBooked) {
        // Set so that a second activation before the list is complete does not book the refresh
        // again; listCreationCompleteHandler clears it.
        m_refreshBooked = true;
        m_lstLive->addEventListener(QStringLiteral("creationComplete"),
                                    rt::Listener(this, &LiveView::listCreationCompleteHandler));
    }
    m_getImgTextLiveAction->setContext(
        rt::Value(rt::Array::of({rt::Value::null(), rt::Value::null(), rt::Value(0), rt::Value(0)})));
    m_getImgTextLiveAction->execute();
    // The audit comes last and its errors are only logged, so a failure here leaves both requests
    // running. Without a user person the event goes out with a null owner.
    try {
        if (const auto audit = os::zarn::controller::ApplicationController::getInstance()->auditManager()) {
            const rt::Value person = vesk::controller::VeskApplicationController::getInstance()->userPerson();
            audit->dispatchViewOpenEvent(person.isNullish() ? rt::Value::null() : person.get(QStringLiteral("owner")),
                                         rt::Value(rt::PlainObject::create({{"name", rt::Value(AUDIT_NAME)}})),
                                         rt::Value::null(), rt::Value::null(), rt::Value::null(),
                                         rt::Value(QStringLiteral("column")));
        }
    } catch (const rt::Error& error) {
        logger().debug(QStringLiteral("no view-open audit: {0}"), error.message());
    }
}

void LiveView::listCreationCompleteHandler(const rt::EventPtr& /*event*/)
{
    // One booking serves one refresh: later activations find the list initialized and call
    // refreshList directly.
    m_lstLive->removeEventListener(QStringLiteral("creationComplete"),
                                   rt::Listener(this, &LiveView::listCreationCompleteHandler));
    m_refreshBooked = false;
    refreshList();
}

void LiveView::refreshList()
{
    m_lstLive->setFetchContext(m_fecthContext);
    m_lstLive->refresh(m_fecthContext);
}

void LiveView::programsResultHandler(const rt::EventPtr& event)
{
    if (!m_liveModel)
        return;
    // The order matters: the model gets the answer, then the choice of today's list, and only then
    // is contentList read for the rows.
    m_liveModel->setProgramObject(resultOf(event));
    m_liveModel->setCurrentProgramlist(LiveModel::TODAY);
    m_lstLive->setDataProvider(m_liveModel->contentList());
    // After the rows have laid out.
    rt::Loop::callLater(this, [this] { showLiveProgramme(); });
}

// Picks the row to scroll to, not the live row itself: a little beyond the first programme whose
// "live" is "1", so that what follows it shows too. Returns -1 for a null or empty list or when
// nothing is live.
int LiveView::indexToShow(const rt::IListPtr& programmes)
{
    const int n = programmes ? programmes->length() : 0;
    int live = -1;
    for (int i = 0; i < n && live < 0; ++i)
        if (text(programmes->getItemAt(i).get(QStringLiteral("live"))) == u"1")
            live = i;
    if (live < 0)
        return -1;
    // With 10 rows, live 0 or 1 gives 1, live 4 gives 6, and live 8 gives 9. Live 9 gives 10,
    // which the cap below brings back to 9; a single live row likewise ends at 0.
    const int shown = live <= 1 ? 1 : live < n - 2 ? live + 2 : live + 1;
    return std::min(shown, n - 1);
}

void LiveView::showLiveProgramme()
{
    // With nothing live the index is -1 and the list keeps its scroll position.
    const int index = indexToShow(m_lstLive->dataProvider());
    if (index >= 0)
        m_lstLive->ensureIndexIsVisible(index);
}

void LiveView::programmeClickHandler(const rt::EventPtr& event)
{
    // The event's data wins; the list's selected item stands in when the event carries none.
    rt::Value programme = resultOf(event);
    if (programme.isNullish())
        programme = m_lstLive->selectedItem();
    // The room opens only when m_openLiveRoom is set and the programme is an object, but the
    // ITEM_CLICK event below goes out in either case.
    if (m_openLiveRoom && programme.isObject()) {
        const auto room = rt::make<LiveRoomView>();
        room->setContext(rt::Value(rt::PlainObject::create({{"type", rt::Value(LiveModel::TODAY)}})));
        os::ui::Surface::viewManager()->open(rt::toValue(room), os::ui::Surface::applicationTarget(), programme);
    }
    dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(ITEM_CLICK, programme));
}

// --- The ticker

void LiveView::setTickerShown(bool shown)
{
    // Both flags change together: a strip that is invisible but still laid out would keep its
    // height above the list.
    m_group->setVisible(shown);
    m_group->setIncludeInLayout(shown);
}

void LiveView::tickerResultHandler(const rt::EventPtr& event)
{
    const rt::Value answer = resultOf(event);
    // The answer may be an IList or a plain Array; anything else leaves this empty and hides the
    // strip.
    rt::ValueList items;
    if (const auto list = answer.as<rt::IList>())
        for (int i = 0; i < list->length(); ++i)
            items.push_back(list->getItemAt(i));
    else if (const auto array = answer.as<rt::Array>())
        items = array->items();
    if (items.empty()) {
        setTickerShown(false);
        return;
    }
    m_liveList = answer;
    m_lblText = TICKER_PREFIX;
    for (const rt::Value& item : items) {
        const QString title = text(item.get(QStringLiteral("title")));
        // One item with both fields is enough to show the strip; later items lacking them do not
        // hide it again.
        if (!title.isEmpty() && !text(item.get(QStringLiteral("id"))).isEmpty())
            setTickerShown(true);
        // Overwritten on each pass, so after the loop it holds the last item, the one
        // openTickerItem opens.
        m_object = item;
        // An item without a title adds nothing to the line.
        if (!title.isEmpty())
            m_lblText += title + QStringLiteral("   ");
    }
    m_lbl->setText(m_lblText);
    startCycle();
}

void LiveView::startCycle()
{
    // Any earlier timer goes first, so two never shorten the same line at once.
    dropCycle();
    // One tick for each character now showing, so the last tick of the run brings the whole line
    // back. After a pause in mid-line this counts only what is left. Both size and mid work in
    // UTF-16 units, so the counts agree.
    const int length = static_cast<int>(m_lbl->text().size());
    if (length == 0)
        return;
    m_tickerTimer = rt::make<rt::Timer>(TICK, length);
    m_tickerTimer->addEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &LiveView::tick));
    m_tickerTimer->addEventListener(rt::TimerEvent::TIMER_COMPLETE, rt::Listener(this, &LiveView::cycleEnded));
    m_tickerTimer->start();
}

void LiveView::dropCycle()
{
    if (!m_tickerTimer)
        return;
    m_tickerTimer->stop();
    // The listeners built here must equal those added in startCycle, or they would stay on the old
    // timer.
    m_tickerTimer->removeEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &LiveView::tick));
    m_tickerTimer->removeEventListener(rt::TimerEvent::TIMER_COMPLETE, rt::Listener(this, &LiveView::cycleEnded));
    m_tickerTimer.reset();
}

void LiveView::tick(const rt::EventPtr& /*event*/)
{
    // For a line "abc" the three ticks show "bc", "c" and then "abc" again, because the empty rest
    // is replaced by the full m_lblText.
    const QString rest = m_lbl->text().mid(1);
    m_lbl->setText(rest.isEmpty() ? m_lblText : rest);
}

void LiveView::cycleEnded(const rt::EventPtr& /*event*/)
{
    // The label holds the full line again here, so the new run gets its full count.
    startCycle();
}

void LiveView::tickerOverHandler(const rt::EventPtr& /*event*/)
{
    // The timer is stopped but kept, which tells tickerOutHandler that there is a cycle to take up
    // again.
    if (m_tickerTimer)
        m_tickerTimer->stop();
}

void LiveView::tickerOutHandler(const rt::EventPtr& /*event*/)
{
    // Starts a fresh timer for the characters still showing, so the line goes on from where it
    // stopped.
    if (m_tickerTimer)
        startCycle();
}

void LiveView::tickerClickHandler(const rt::EventPtr& /*event*/)
{
    openTickerItem();
}

void LiveView::openTickerItem()
{
    const QString id = text(m_object.get(QStringLiteral("id")));
    // Topics are fetched through the service and come back to topicResultHandler; items of other
    // types go through m_getChatInfoAction to chatInfoResultHandler.
    if (text(m_object.get(QStringLiteral("type"))) == TOPIC) {
        if (!m_service)
            return;
        const auto operation = m_service->invoke(GET_TOPIC, {rt::Value(id)});
        if (operation)
            operation->addOperationListener(rt::Listener(this, &LiveView::topicResultHandler));
        return;
    }
    m_getChatInfoAction->setContext(rt::Value(rt::Array::of({rt::Value(id)})));
    m_getChatInfoAction->execute();
}

void LiveView::topicResultHandler(const rt::EventPtr& event)
{
    // A service operation answers with a CommandEvent, so its result is read here and not through
    // resultOf. An answer that is not an object opens no page.
    const auto answer = std::dynamic_pointer_cast<os::kernel::event::CommandEvent>(event);
    const rt::Value topic = answer ? answer->result() : rt::Value::null();
    if (topic.isObject() && m_sceneOpener)
        m_sceneOpener(topic);
}

void LiveView::openScenePage(const rt::Value& topic)
{
    const auto page = rt::make<scene::SceneMediaDetailView>();
    os::ui::Surface::viewManager()->open(rt::toValue(page), os::ui::Surface::applicationTarget(), topic, topic);
}

void LiveView::chatInfoResultHandler(const rt::EventPtr& event)
{
    const rt::Value post = resultOf(event);
    const auto page = rt::make<selfmedia::view::SelfMediaHtmlView>();
    // The post is set as the page's context before opening and is also handed to the view manager.
    page->setContext(post);
    os::ui::Surface::viewManager()->open(rt::toValue(page), os::ui::Surface::applicationTarget(), post);
}

} // namespace qiv::vesk::live

/*
 * Implements two screens that list single tickets and share the helpers for the list, the request
 * arguments and the data provider. In both, creation complete sets the action's context and
 * executes it, and the action's "result" event replaces the whole list. The plain screen stops
 * there, with a fixed row class. The other takes its row class from outside and reacts to two row
 * events: one opens a dialog whose result loads the list again, the other sends a reminder switch
 * and undoes it on a fault.
 */
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/control/TileList.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/ticket/action/GetUserTicketsAction.h"
#include "qiv/vesk/ticket/view/GroupView.h"
#include "qiv/vesk/ticket/view/TicketRowRenderer.h"
#include "qiv/vesk/ticket/view/UserTicketList.h"
#include "qiv/vesk/ticket/view/UserTicketListItemRenderer.h"
#include "qiv/vesk/ticket/view/UserTicketListView.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/IList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/events/DataEvent.h"
#include "tk/containers/Group.h"
#include "tk/events/ComponentEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/text/Label.h"

namespace qiv::vesk::ticket::view {

RT_DEFINE_CLASS(UserTicketList, "qiv.vesk.ticket.view::UserTicketList", b)
{
    b.base<core::view::SubView>()
        .property("getUserTicketsAction", &UserTicketList::getUserTicketsAction)
        .property("list", &UserTicketList::list);
}

RT_DEFINE_CLASS(UserTicketListView, "qiv.vesk.ticket.view::UserTicketListView", b)
{
    using C = UserTicketListView;
    b.base<core::view::SubView>()
        .property("listItemRenderer", &C::listItemRenderer, &C::setListItemRenderer)
        .property("getUserTicketsAction", &C::getUserTicketsAction)
        .property("service", &C::service)
        .property("list", &C::list)
        .property("coverGroup", &C::coverGroup);
}

namespace {

// Reads the payload of action results, row events and dialog results alike; an event that is not a
// DataEvent yields null, which recordsOf turns into an empty list.
rt::Value resultOf(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<rt::DataEvent>(event);
    return answer ? answer->data() : rt::Value::null();
}

// Copies either an IList or an Array into a new collection. Any other answer gives an empty one,
// so the screen shows no rows instead of keeping old ones.
rt::IListPtr recordsOf(const rt::Value& answer)
{
    rt::ValueList items;
    if (const auto list = answer.as<rt::IList>())
        for (int i = 0; i < list->length(); ++i)
            items.push_back(list->getItemAt(i));
    else if (const auto array = answer.as<rt::Array>())
        items = array->items();
    return rt::ArrayCollection::create(rt::Array::create(items));
}

// [`MOVIE_ID`, `OWNER`] of a ticket record.
rt::Value ticketsContext(const rt::Value& record)
{
    // Missing fields become empty strings, so the context is always two strings in this order:
    // MOVIE_ID 7 and OWNER 12 give ["7", "12"].
    return rt::Value(rt::Array::of({rt::Value(TicketRowRenderer::field(record, QStringLiteral("MOVIE_ID"))),
                                    rt::Value(TicketRowRenderer::field(record, QStringLiteral("OWNER")))}));
}

std::shared_ptr<os::ui::control::TileList> makeList()
{
    auto list = rt::make<os::ui::control::TileList>();
    list->setId(QStringLiteral("list"));
    list->setPercentWidth(100);
    list->setPercentHeight(100);
    // One column without gaps turns the tile list into plain rows, parted only by the divider each
    // row draws.
    list->setRequestedColumnCount(1);
    list->setHorizontalGap(0);
    list->setVerticalGap(0);
    return list;
}

std::shared_ptr<tk::Label> makeActionLabel(const QString& text)
{
    auto label = rt::make<tk::Label>();
    label->setText(text);
    label->setStyle(QStringLiteral("fontSize"), 13);
    label->setStyle(QStringLiteral("color"), 0x7A5230);
    return label;
}

} // namespace

// --- The plain list

UserTicketList::UserTicketList()
    : m_getUserTicketsAction(rt::make<action::GetUserTicketsAction>()),
      m_list(makeList()),
      m_actionLabel(makeActionLabel(QStringLiteral("电子票")))
{
    setLabel(LABEL);
    setTitle(LABEL);
    setPercentWidth(100);
    setPercentHeight(100);
    m_list->setItemRenderer(UserTicketListItemRenderer::staticClass().value());
    addElement(m_list);
    setActionContent({m_actionLabel});
    m_getUserTicketsAction->addEventListener(QStringLiteral("result"),
                                             rt::Listener(this, &UserTicketList::ticketsHandler));
}

UserTicketList::~UserTicketList() = default;

void UserTicketList::view1_creationCompleteHandler(const rt::EventPtr& event)
{
    SubView::view1_creationCompleteHandler(event);
    // Done here because data() is the opener's record, which the constructor does not have; the
    // context must be set before execute.
    m_getUserTicketsAction->setContext(ticketsContext(data()));
    m_getUserTicketsAction->execute();
}

void UserTicketList::ticketsHandler(const rt::EventPtr& event)
{
    m_list->setDataProvider(recordsOf(resultOf(event)));
}

void UserTicketList::closeView()
{
    dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(CLOSE_VIEW_EVENT, data()));
    SubView::closeView();
}

// --- The give-away and reminder list

UserTicketListView::UserTicketListView()
    : m_getUserTicketsAction(rt::make<action::GetUserTicketsAction>()),
      m_service(rt::make<os::ui::rpc::Service>(DESTINATION)),
      m_list(makeList()),
      m_actionLabel(makeActionLabel(QStringLiteral("电子票")))
{
    setPercentWidth(100);
    setPercentHeight(100);
    // Bound to the list's own creation complete, not the screen's; the row events are hooked in
    // that handler.
    m_list->addEventListener(tk::ComponentEvent::CREATION_COMPLETE,
                             rt::Listener(this, &UserTicketListView::listCreatedHandler));
    addElement(m_list);
    setActionContent({m_actionLabel});
    m_getUserTicketsAction->addEventListener(QStringLiteral("result"),
                                             rt::Listener(this, &UserTicketListView::ticketsHandler));
}

UserTicketListView::~UserTicketListView() = default;

void UserTicketListView::setListItemRenderer(const rt::Value& factory)
{
    m_listItemRenderer = factory;
    m_list->setItemRenderer(factory);
}

std::shared_ptr<tk::Group> UserTicketListView::coverGroup() const
{
    return partAs<tk::Group>(QStringLiteral("coverGroup"));
}

void UserTicketListView::view1_creationCompleteHandler(const rt::EventPtr& event)
{
    SubView::view1_creationCompleteHandler(event);
    load(data());
}

// Serves both the first load, with the screen's record, and the reload after a give-away, with the
// record the dialog reports.
void UserTicketListView::load(const rt::Value& record)
{
    m_getUserTicketsAction->setContext(ticketsContext(record));
    m_getUserTicketsAction->execute();
}

void UserTicketListView::listCreatedHandler(const rt::EventPtr& /*event*/)
{
    m_list->addEventListener(QStringLiteral("btnGiveAwayClick"),
                             rt::Listener(this, &UserTicketListView::giveAwayClickHandler));
    m_list->addEventListener(QStringLiteral("btnRemindClick"),
                             rt::Listener(this, &UserTicketListView::remindClickHandler));
}

void UserTicketListView::ticketsHandler(const rt::EventPtr& event)
{
    m_list->setDataProvider(recordsOf(resultOf(event)));
}

void UserTicketListView::giveAwayClickHandler(const rt::EventPtr& event)
{
    // A new dialog for each click; its listener is attached before opening so that no result is
    // missed, and the clicked row's record goes along as its data.
    const auto dialog = rt::make<GroupView>();
    dialog->addEventListener(GroupView::GIVE_AWAY_RESULT,
                             rt::Listener(this, &UserTicketListView::giveAwayResultHandler));
    os::ui::Surface::viewManager()->open(rt::toValue(dialog), rt::toValue(coverGroup()), resultOf(event));
}

void UserTicketListView::giveAwayResultHandler(const rt::EventPtr& event)
{
    load(resultOf(event));
}

void UserTicketListView::remindClickHandler(const rt::EventPtr& event)
{
    const rt::Value record = resultOf(event);
    // The row flips NOTIFY before raising the event, so this is already the new value, the one to
    // send.
    const QString notify = TicketRowRenderer::field(record, QStringLiteral("NOTIFY"));
    const auto operation = m_service->invoke(
        SET_USER_TICKET_NOTIFY, {rt::Value(TicketRowRenderer::field(record, QStringLiteral("ID"))), rt::Value(notify)});
    if (!operation)
        return;
    // A refused switch goes back, on the record and on its row, and is told.
    const std::weak_ptr<os::ui::control::TileList> list = m_list;
    // The switch has two values, so the old one is the opposite of the one sent: after sending "1"
    // a fault restores "0".
    const rt::Value previous(notify == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1"));
    // Holds the list weakly, so a pending request does not keep it alive; if it is gone, the
    // record is still restored and the notice still shown.
    const auto fault = rt::Listener::function([list, record, previous](const rt::EventPtr&) {
        // Reset first, because setData below redraws the row from the record. The row is found by
        // strict equality with the record, not by an index remembered from the tap.
        record.set(QStringLiteral("NOTIFY"), previous);
        if (const auto shown = list.lock())
            if (const auto rows = shown->dataGroup())
                for (int i = 0; i < rows->numElements(); ++i)
                    if (const auto row = std::dynamic_pointer_cast<tk::ItemRenderer>(rows->getElementAt(i));
                        row && row->data().strictEquals(record))
                        row->setData(record);
        os::ui::window::Notice::show(UNAVAILABLE);
    });
    // Success needs no work, as row and record already hold the new value.
    operation->addOperationListener(rt::Listener::function([](const rt::EventPtr&) {}), fault);
}

void UserTicketListView::closeView()
{
    // Uses the plain screen's event name, so openers can listen for one name on either screen.
    dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(UserTicketList::CLOSE_VIEW_EVENT, data()));
    SubView::closeView();
}

} // namespace qiv::vesk::ticket::view

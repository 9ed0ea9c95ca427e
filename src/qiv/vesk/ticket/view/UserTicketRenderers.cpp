/*
 * Defines three kinds of ticket row on top of TicketRowRenderer, two of which put their own
 * controls into the row's tools() container. A click on the give-away button, or anywhere on a
 * notify row, ends in raiseOnOwner, which passes the row's data to the owning list as an
 * ActionEvent. The notify row takes its look from the NOTIFY field of its record: setData and
 * tapHandler both turn that field into a view state and hand it to showState.
 */
#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/Button.h"
#include "qiv/vesk/ticket/view/TicketNotifyRenderer.h"
#include "qiv/vesk/ticket/view/UserTicketItemRenderer.h"
#include "qiv/vesk/ticket/view/UserTicketListItemRenderer.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/containers/HGroup.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"
#include "tk/text/Label.h"

namespace qiv::vesk::ticket::view {

RT_DEFINE_CLASS(UserTicketListItemRenderer, "qiv.vesk.ticket.view::UserTicketListItemRenderer", b)
{
    b.base<TicketRowRenderer>();
}

RT_DEFINE_CLASS(UserTicketItemRenderer, "qiv.vesk.ticket.view::UserTicketItemRenderer", b)
{
    b.base<TicketRowRenderer>();
}

RT_DEFINE_CLASS(TicketNotifyRenderer, "qiv.vesk.ticket.view::TicketNotifyRenderer", b)
{
    // Registered with a getter alone, because the colour is worked out from the current state and
    // not stored.
    b.base<TicketRowRenderer>().property("remindColor", &TicketNotifyRenderer::remindColor);
}

namespace {

// The id is decoded as Latin-1 but the label as UTF-8, since the labels hold Chinese text that
// Latin-1 would garble.
std::shared_ptr<os::ui::control::Button> makeButton(const char* id, const char* label)
{
    auto made = rt::make<os::ui::control::Button>();
    made->setId(QString::fromLatin1(id));
    made->setLabel(QString::fromUtf8(label));
    return made;
}

// The cast gives null when the row has no owner or the owner is not an event dispatcher, and the
// event is then dropped silently.
void raiseOnOwner(tk::ItemRenderer& row, const QString& type)
{
    if (auto* list = dynamic_cast<rt::EventDispatcher*>(row.owner()))
        list->dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(type, row.data()));
}

} // namespace

UserTicketListItemRenderer::UserTicketListItemRenderer() = default;
UserTicketListItemRenderer::~UserTicketListItemRenderer() = default;

UserTicketItemRenderer::UserTicketItemRenderer()
    : m_btnQuit(makeButton("btnQuit", "退票")),
      m_btnRevise(makeButton("btnRevise", "改签")),
      m_btnGiveAway(makeButton("btnGiveAway", "赠送"))
{
    for (const auto& button : {m_btnQuit, m_btnRevise, m_btnGiveAway})
        tools()->addElement(button);
    m_btnGiveAway->addEventListener(tk::MouseEvent::CLICK,
                                    rt::Listener(this, &UserTicketItemRenderer::giveAwayHandler));
    setStates({rt::make<tk::State>(QStringLiteral("syBackGroundImg")),
               rt::make<tk::State>(QStringLiteral("sjBackGroundImg"))});
    setCurrentState(QStringLiteral("syBackGroundImg"), false);
}

UserTicketItemRenderer::~UserTicketItemRenderer() = default;

void UserTicketItemRenderer::giveAwayHandler(const rt::EventPtr& /*event*/)
{
    raiseOnOwner(*this, BTN_GIVE_AWAY_CLICK);
}

TicketNotifyRenderer::TicketNotifyRenderer()
    : m_btnRemind(rt::make<tk::Group>()), m_remindBackground(rt::make<tk::Rect>())
{
    setAutoDrawBackground(false);
    m_btnRemind->setId(QStringLiteral("btnRemind"));
    m_btnRemind->setWidth(64);
    m_btnRemind->setHeight(32);
    m_remindBackground->setPercentWidth(100);
    m_remindBackground->setPercentHeight(100);
    m_remindBackground->setRadiusX(4);
    m_remindBackground->setStroke(rt::make<tk::SolidColorStroke>(0x5BB55B));
    m_btnRemind->addElement(m_remindBackground);
    const auto caption = rt::make<tk::Label>();
    caption->setText(QStringLiteral("提醒"));
    caption->setStyle(QStringLiteral("fontSize"), 13);
    caption->setStyle(QStringLiteral("color"), 0x333333);
    caption->setHorizontalCenter(rt::Value(0));
    caption->setVerticalCenter(rt::Value(0));
    m_btnRemind->addElement(caption);
    tools()->addElement(m_btnRemind);
    // The whole row is the switch.
    setMouseChildren(false);
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &TicketNotifyRenderer::tapHandler));
    setStates({rt::make<tk::State>(NOTIFIED), rt::make<tk::State>(UNNOTIFY)});
    // Shows the row as notified until setData brings a record, and gives the background its first
    // fill, so m_remindBackground must exist by now.
    showState(NOTIFIED);
}

TicketNotifyRenderer::~TicketNotifyRenderer() = default;

// Any state other than NOTIFIED gets UNNOTIFY_COLOR.
int TicketNotifyRenderer::remindColor() const
{
    return currentState() == NOTIFIED ? NOTIFIED_COLOR : UNNOTIFY_COLOR;
}

void TicketNotifyRenderer::showState(const QString& state)
{
    // The state has to change before the fill is made, because remindColor() reads currentState();
    // the other way round the row would keep the colour of the state it just left.
    setCurrentState(state, false);
    m_remindBackground->setFill(rt::make<tk::SolidColor>(remindColor()));
}

void TicketNotifyRenderer::setData(const rt::Value& record)
{
    TicketRowRenderer::setData(record);
    // Exactly "1" counts as notified; "0" or any other value shows UNNOTIFY.
    showState(field(record, QStringLiteral("NOTIFY")) == QStringLiteral("1") ? NOTIFIED : UNNOTIFY);
}

void TicketNotifyRenderer::tapHandler(const rt::EventPtr& /*event*/)
{
    const rt::Value record = data();
    // Without a record there is no flag to flip, so the tap raises no event.
    if (!record.isObject())
        return;
    // "1" turns into "0", and "0" or any other value turns into "1", matching how setData reads
    // the field. The new flag is written and shown before the owner hears of the tap.
    const QString notify =
        field(record, QStringLiteral("NOTIFY")) == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1");
    record.set(QStringLiteral("NOTIFY"), rt::Value(notify));
    showState(notify == QStringLiteral("0") ? UNNOTIFY : NOTIFIED);
    raiseOnOwner(*this, BTN_REMIND_CLICK);
}

} // namespace qiv::vesk::ticket::view

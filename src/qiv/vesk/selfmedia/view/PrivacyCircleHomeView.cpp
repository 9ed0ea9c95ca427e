/*
 * Loads the circles on activation, shows them in a pageable list and acts on two events the rows
 * raise. A row tap runs through a membership check to the chat view; a join tap sends the person's
 * and the circle's ids to the invite action. Both actions report by result and fault events, and
 * the outcome reaches the user as a toast or as new rows. The signed-in person is looked up afresh
 * for each request, so a login between two activations takes effect without rebuilding the view.
 */
#include "qiv/vesk/selfmedia/view/PrivacyCircleHomeView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/CommandEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/control/PageableList.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/selfmedia/aciton/AddSocialInviteInfo.h"
#include "qiv/vesk/selfmedia/aciton/GetAllSocialGroup.h"
#include "qiv/vesk/selfmedia/view/SocialGroupListItemRenderer.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/IList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/remoting/Fault.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/navigators/View.h"

namespace qiv::vesk::selfmedia::view {

RT_DEFINE_CLASS(PrivacyCircleHomeView, "qiv.vesk.selfmedia.view::PrivacyCircleHomeView", b)
{
    using C = PrivacyCircleHomeView;
    b.base<core::view::SubView>()
        .property("list", &C::list)
        .property("getAllSocialGroup", &C::getAllSocialGroup)
        .property("addSocialInviteInfoAction", &C::addSocialInviteInfoAction)
        .property("fetchContext", &C::fetchContext);
}

namespace {

// Accepts either list form an answer can have, an IList or a plain Array; anything else, null
// included, comes out as an empty list, which circlesHandler treats as no circles.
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

// Null stands for no signed-in user; the callers test for it before building a request.
rt::Value personId()
{
    const rt::Value person = controller::VeskApplicationController::getInstance()->userPerson();
    return person.isObject() ? person.get(QStringLiteral("id")) : rt::Value::null();
}

// A fault of the channel itself (nothing reached the server), as opposed
// to one the server answered.
bool channelFault(const rt::EventPtr& event)
{
    // An event of another type, or a fault without a code, leaves the code empty and counts as
    // answered by the server. For example, "Client.Error.MessageSend" gives true and
    // "Server.Processing" gives false.
    const auto command = std::dynamic_pointer_cast<os::kernel::event::CommandEvent>(event);
    const rt::Value fault = command ? command->fault() : rt::Value::null();
    QString code;
    // A typed Fault is asked directly; an untyped object is read by its faultCode field.
    if (const auto known = fault.as<rt::remoting::Fault>())
        code = known->faultCode();
    else if (fault.isObject() && !fault.get(QStringLiteral("faultCode")).isNullish())
        code = fault.get(QStringLiteral("faultCode")).toString();
    return code.startsWith(QStringLiteral("Client.Error."));
}

} // namespace

PrivacyCircleHomeView::PrivacyCircleHomeView()
    : m_list(rt::make<os::ui::control::PageableList>()),
      m_getAllSocialGroup(rt::make<aciton::GetAllSocialGroup>()),
      m_addSocialInviteInfoAction(rt::make<aciton::AddSocialInviteInfo>()),
      m_fetchContext(
          rt::Value(rt::Array::create({rt::Value(rt::PlainObject::create()), rt::Value(rt::PlainObject::create())})))
{
    setLabel(LABEL);
    setTitle(LABEL);
    setPercentWidth(100);
    setPercentHeight(100);
    setDestructionPolicy(QStringLiteral("never"));
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    setLayout(column);

    m_list->setPercentWidth(100);
    m_list->setPercentHeight(100);
    m_list->setFetchContext(m_fetchContext);
    m_list->setItemRenderer(SocialGroupListItemRenderer::staticClass().value());
    // The rows' events are listened for on the list, not on each row, so rows made later need no
    // wiring of their own.
    m_list->addEventListener(SocialGroupListItemRenderer::ITEM_CLICK,
                             rt::Listener(this, &PrivacyCircleHomeView::itemClickHandler));
    m_list->addEventListener(SocialGroupListItemRenderer::ADD_GROUP,
                             rt::Listener(this, &PrivacyCircleHomeView::addGroupHandler));
    addElement(m_list);

    m_getAllSocialGroup->addEventListener(QStringLiteral("result"),
                                          rt::Listener(this, &PrivacyCircleHomeView::circlesHandler));
    m_getAllSocialGroup->addEventListener(QStringLiteral("fault"),
                                          rt::Listener(this, &PrivacyCircleHomeView::circlesFaultHandler));
    m_addSocialInviteInfoAction->addEventListener(QStringLiteral("result"),
                                                  rt::Listener(this, &PrivacyCircleHomeView::appliedHandler));
    m_addSocialInviteInfoAction->addEventListener(QStringLiteral("fault"),
                                                  rt::Listener(this, &PrivacyCircleHomeView::applyFaultHandler));
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &PrivacyCircleHomeView::activateHandler));
}

PrivacyCircleHomeView::~PrivacyCircleHomeView() = default;

void PrivacyCircleHomeView::activateHandler(const rt::EventPtr& event)
{
    // Only this view's own activation loads; the event of a nested object is passed over.
    if (event->target().get() != this)
        return;
    const rt::Value person = personId();
    // Without a user the whole filter is null, not an object holding a null person.
    const rt::Value filter = person.isNullish()
                                 ? rt::Value::null()
                                 : rt::Value(rt::PlainObject::create({{QStringLiteral("person"), person}}));
    m_getAllSocialGroup->setContext(
        rt::Value(rt::Array::create({filter, rt::Value::null(), rt::Value(0), rt::Value(0)})));
    m_getAllSocialGroup->execute();
}

void PrivacyCircleHomeView::circlesHandler(const rt::EventPtr& /*event*/)
{
    // The action's data is this answer; its result event would still carry
    // the previous answer after a null one.
    const rt::ValueList circles = itemsOf(m_getAllSocialGroup->data());
    if (circles.empty()) {
        os::ui::window::Notice::show(NO_CIRCLES);
        return;
    }
    m_list->setDataProvider(rt::ArrayCollection::create(rt::Array::create(circles)));
}

void PrivacyCircleHomeView::circlesFaultHandler(const rt::EventPtr& event)
{
    // A fault outside the "Client.Error." group gets the same text as an empty answer.
    os::ui::window::Notice::show(channelFault(event) ? CHANNEL_FAILED : NO_CIRCLES);
}

void PrivacyCircleHomeView::itemClickHandler(const rt::EventPtr& event)
{
    const auto click = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(event);
    const rt::Value circle = click ? click->data() : rt::Value::null();
    if (!circle.isObject())
        return;
    // Compared as text, so the flag may arrive as a number or a string; a null flag counts as not
    // being a member.
    const rt::Value member = circle.get(QStringLiteral("is_exist"));
    if (member.isNullish() || member.toString() != QStringLiteral("1")) {
        os::ui::window::Notice::show(NOT_MEMBER);
        return;
    }
    os::ui::Surface::viewManager()->open(rt::Value(CHAT_VIEW), os::ui::Surface::applicationTarget(), circle);
}

void PrivacyCircleHomeView::addGroupHandler(const rt::EventPtr& event)
{
    const auto click = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(event);
    const rt::Value circle = click ? click->data() : rt::Value::null();
    const rt::Value person = personId();
    // A join request needs both ids; with no user signed in the tap ends here without a toast.
    if (!circle.isObject() || person.isNullish())
        return;
    // The arguments go by position: the person's id first, then the circle's.
    m_addSocialInviteInfoAction->setContext(rt::Value(rt::Array::create({person, circle.get(QStringLiteral("id"))})));
    m_addSocialInviteInfoAction->execute();
}

void PrivacyCircleHomeView::appliedHandler(const rt::EventPtr& /*event*/)
{
    os::ui::window::Notice::show(APPLIED);
}

void PrivacyCircleHomeView::applyFaultHandler(const rt::EventPtr& event)
{
    // A fault the server answered is taken to mean that a request is already waiting, so the text
    // differs from that for a broken connection.
    os::ui::window::Notice::show(channelFault(event) ? CHANNEL_FAILED : PENDING);
}

} // namespace qiv::vesk::selfmedia::view

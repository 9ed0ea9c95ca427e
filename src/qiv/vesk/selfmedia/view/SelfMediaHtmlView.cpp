/*
 * Shows a channel post as a web page with a foot of three buttons: comments, the business callout
 * and the circles callout. An activation records the read and asks for the user's groups and the
 * post's ticket offers; the answers refill the two callout lists independently, in whichever order
 * they come. A row tap goes from the list handler to a tapped method, which opens a link, claims
 * an offer or opens a circle view. The base class supplies the rest, steered by the settings
 * passed to its constructor.
 */
#include "qiv/vesk/selfmedia/view/SelfMediaHtmlView.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/mobile/media/WebView.h"
#include "os/ui/Surface.h"
#include "os/ui/control/Button.h"
#include "os/ui/control/CalloutButton.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/rpc/IOperation.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/components/OutsideLink.h"
#include "qiv/vesk/controller/VeskApplicationController.h"
#include "qiv/vesk/selfmedia/aciton/GetRodTicketListAction.h"
#include "qiv/vesk/selfmedia/aciton/SaveRodTicketUserAction.h"
#include "qiv/vesk/selfmedia/model/SelfmediaModel.h"
#include "qiv/vesk/usercenter/action/SaveReadOperationsAction.h"
#include "qiv/vesk/usercenter/vo/UserOperation.h"
#include "rt/collections/ArrayList.h"
#include "rt/collections/IList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/containers/HGroup.h"
#include "tk/containers/VGroup.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/lists/List.h"
#include "tk/navigators/View.h"
#include "tk/primitives/Rect.h"

#include <algorithm>

namespace qiv::vesk::selfmedia::view {

RT_DEFINE_CLASS(SelfMediaHtmlView, "qiv.vesk.selfmedia.view::SelfMediaHtmlView", b)
{
    using C = SelfMediaHtmlView;
    b.base<core::view::DetailHtmlView>()
        .property("userCollection", &C::userCollection, &C::setUserCollection)
        .property("btnComment", &C::btnComment)
        .property("business", &C::business)
        .property("businessList", &C::businessList)
        .property("calloutBtn", &C::calloutBtn)
        .property("socialGroupList", &C::socialGroupList)
        .property("array", &C::array)
        .property("rodTickets", &C::rodTickets);
}

namespace {

const QString SPECIAL_CATEGORY = QStringLiteral("专题zuv");
// Marks a row made from a ticket offer: showBusinessEntries stores the whole offer under this key
// and businessEntryTapped looks for it first.
const QString OFFER = QStringLiteral("offer");
constexpr double ROW_HEIGHT = 44;

QString text(const rt::Value& item, const QString& name)
{
    // A value that is no object and a field that is null both read as an empty string, so callers
    // can compare or test isEmpty without a null check.
    const rt::Value value = item.isObject() ? item.get(name) : rt::Value::null();
    return value.isNullish() ? QString() : value.toString();
}

std::shared_ptr<tk::List> calloutList()
{
    const auto list = rt::make<tk::List>();
    list->setWidth(220);
    list->setHeight(ROW_HEIGHT);
    list->setLayout(rt::make<tk::VerticalLayout>());
    list->setUseVirtualLayout(false);
    return list;
}

// A callout list is as high as its rows, up to five of them.
void showEntries(tk::List& list, const rt::ArrayPtr& entries)
{
    list.setDataProvider(rt::ArrayList::create(entries));
    // Clamped to 1..5: no entries still give a height of 44, three give 132 and eight give 220,
    // with the rest reached by scrolling.
    const auto rows = std::clamp<qsizetype>(entries ? entries->length() : 0, 1, 5);
    list.setHeight(ROW_HEIGHT * static_cast<double>(rows));
}

std::shared_ptr<os::ui::control::CalloutButton> calloutButton(const QString& label,
                                                              const std::shared_ptr<tk::List>& list)
{
    const auto button = rt::make<os::ui::control::CalloutButton>();
    button->setLabel(label);
    button->setPercentWidth(100);
    // Opens the callout above the button, since the buttons sit in the foot of the screen.
    button->setVerticalPosition(QStringLiteral("before"));
    button->setCalloutContent({list});
    return button;
}

} // namespace

SelfMediaHtmlView::SelfMediaHtmlView()
    : DetailHtmlView({.readType = QStringLiteral("4"),
                      .readName = QStringLiteral("zuv"),
                      .collectIconField = QStringLiteral("resIcon"),
                      .shareImageField = QStringLiteral("resTheme"),
                      .sharePage = QStringLiteral("/jsp/selfMedia.html?id="),
                      .commentPath = QString(),
                      .commentContentType = QString(),
                      .collectTime = true,
                      .raisesCommentNum = false}),
      m_btnComment(rt::make<os::ui::control::Button>()),
      m_businessList(calloutList()),
      m_socialGroupList(calloutList()),
      m_getRodTicketListAction(rt::make<aciton::GetRodTicketListAction>()),
      m_saveRodTicketUserAction(rt::make<aciton::SaveRodTicketUserAction>()),
      m_readAction(rt::make<usercenter::action::SaveReadOperationsAction>()),
      m_groupService(rt::make<os::ui::rpc::Service>(GROUP_DESTINATION))
{
    m_business = calloutButton(QStringLiteral("福利"), m_businessList);
    m_calloutBtn = calloutButton(QStringLiteral("圈子"), m_socialGroupList);
    m_business->setId(QStringLiteral("business"));
    m_calloutBtn->setId(QStringLiteral("calloutBtn"));
    m_btnComment->setId(QStringLiteral("btnComment"));
    m_btnComment->setLabel(QStringLiteral("评论"));
    m_btnComment->setPercentWidth(100);
    m_btnComment->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &SelfMediaHtmlView::commentClickHandler));
    m_business->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &SelfMediaHtmlView::businessClickHandler));
    // Rows raise "itemClick"; a plain row's tap is read from the selection.
    for (const auto& [list, handler] : {std::pair{m_businessList, &SelfMediaHtmlView::businessListHandler},
                                        std::pair{m_socialGroupList, &SelfMediaHtmlView::circleListHandler}}) {
        list->addEventListener(QStringLiteral("itemClick"), rt::Listener(this, handler));
        list->addEventListener(QStringLiteral("change"), rt::Listener(this, handler));
    }

    const auto foot = rt::make<tk::VGroup>();
    foot->setPercentWidth(100);
    foot->setGap(0);
    const auto separator = rt::make<tk::Rect>();
    separator->setPercentWidth(100);
    separator->setHeight(1);
    separator->setFill(rt::make<tk::SolidColor>(0xD8D8D8));
    foot->addElement(separator);
    const auto row = rt::make<tk::HGroup>();
    row->setPercentWidth(100);
    row->setGap(6);
    row->setPaddings(6, 4, 6, 4);
    row->addElement(m_btnComment);
    row->addElement(m_business);
    row->addElement(m_calloutBtn);
    foot->addElement(row);
    setFootContent({foot});

    m_getRodTicketListAction->addEventListener(QStringLiteral("result"),
                                               rt::Listener(this, &SelfMediaHtmlView::rodTicketsHandler));
    m_saveRodTicketUserAction->addEventListener(QStringLiteral("result"),
                                                rt::Listener(this, &SelfMediaHtmlView::claimResultHandler));
    m_saveRodTicketUserAction->addFaultListener(rt::Listener(this, &SelfMediaHtmlView::claimFaultHandler));
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &SelfMediaHtmlView::activateHandler));
    // Fills the business callout from the menu alone, so it does not depend on a ticket answer
    // arriving or on the post having offers.
    showBusinessEntries();
}

SelfMediaHtmlView::~SelfMediaHtmlView() = default;

void SelfMediaHtmlView::openPost(const rt::Value& post, const os::ui::rpc::IServicePtr& service)
{
    const auto page = rt::make<SelfMediaHtmlView>();
    // Context and service are set before opening, so they are in place when the activation starts
    // its requests; a null service leaves the page's own in place.
    page->setContext(post);
    if (service)
        page->setService(service);
    os::ui::Surface::viewManager()->open(rt::toValue(page), os::ui::Surface::applicationTarget(), post, post);
}

void SelfMediaHtmlView::setAudit(const rt::Value& /*type*/)
{
    // The type handed in is ignored; the category of the post alone decides the label, and a post
    // without one takes the second.
    auditItem(text(data(), QStringLiteral("categoryName")) == SPECIAL_CATEGORY ? QStringLiteral("专题")
                                                                               : QStringLiteral("zuv"));
}

void SelfMediaHtmlView::activateHandler(const rt::EventPtr& /*event*/)
{
    const rt::Value post = data();
    const auto app = controller::VeskApplicationController::getInstance();
    const rt::Value person = app->userPerson();

    const auto record = usercenter::vo::UserOperation::of(
        post, usercenter::vo::UserOperation::READ, {kind().readType, kind().readName, kind().collectIconField, true},
        person.isNullish() ? usercenter::vo::UserOperation::GUEST : text(person, QStringLiteral("id")));
    // An activation that comes while the last record is still being sent adds no second one.
    if (!m_readAction->executing()) {
        m_readAction->setContext(rt::Value(rt::Array::of({rt::toValue(record)})));
        m_readAction->execute();
    }

    if (!person.isNullish()) {
        if (const auto operation = m_groupService->invoke(GET_PERSON_GROUP, {person.get(QStringLiteral("id"))}))
            operation->addOperationListener(rt::Listener(this, &SelfMediaHtmlView::personGroupHandler));
    }

    m_getRodTicketListAction->setContext(
        rt::Value(rt::Array::of({post.isObject() ? post.get(QStringLiteral("id")) : rt::Value::null()})));
    m_getRodTicketListAction->execute();

    // Lets a script in the page open the comments by the name in TO_COMMENT_PAGE. Each call is put
    // to pageMayCall first; a refused one opens nothing and gets the same return value.
    if (webView())
        webView()->addCallback(TO_COMMENT_PAGE, [this](const rt::ValueList&) {
            if (pageMayCall(TO_COMMENT_PAGE))
                openComments();
            return rt::Value();
        });
}

void SelfMediaHtmlView::personGroupHandler(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<os::kernel::event::CommandEvent>(event);
    const rt::Value groups = answer ? answer->result() : rt::Value::null();
    // An event without an array as its result leaves the circle list as it was.
    const auto list = groups.as<rt::Array>();
    if (!list)
        return;
    rt::ValueList entries = list->items();
    // The closing entry leads to the circle home view in circleTapped, so it is added even when
    // the person's group array is empty. Two groups make three rows and a height of 132.
    entries.push_back(
        rt::Value(rt::PlainObject::create({{"id", rt::Value(OTHER)}, {"label", rt::Value(OTHER_LABEL)}})));
    m_array = rt::Value(rt::Array::create(entries));
    showEntries(*m_socialGroupList, m_array.as<rt::Array>());
}

void SelfMediaHtmlView::rodTicketsHandler(const rt::EventPtr& /*event*/)
{
    const auto offers = m_getRodTicketListAction->result().as<rt::Array>();
    // Nothing is rebuilt for an empty or null answer; the entries shown so far remain.
    if (!offers || offers->length() == 0)
        return;
    m_rodTickets = m_getRodTicketListAction->result();
    showBusinessEntries();
}

void SelfMediaHtmlView::showBusinessEntries()
{
    // The list is built anew each time, menu first and offers after, so a repeated answer does not
    // double the rows. Of the menu just the entries whose id is BUSINESS are taken; one such entry
    // and two offers give three rows.
    rt::ValueList entries;
    if (const auto menu = model::SelfmediaModel::footContentList().as<rt::IList>())
        for (int i = 0; i < menu->length(); ++i)
            if (text(menu->getItemAt(i), QStringLiteral("id")) == BUSINESS)
                entries.push_back(menu->getItemAt(i));
    if (const auto offers = m_rodTickets.as<rt::Array>())
        for (const rt::Value& offer : offers->items())
            entries.push_back(rt::Value(rt::PlainObject::create(
                {{"id", offer.get(QStringLiteral("id"))},
                 {"label", rt::Value(text(offer, QStringLiteral("title")) + QStringLiteral("  领取"))},
                 {OFFER, offer}})));
    showEntries(*m_businessList, rt::Array::create(entries));
}

void SelfMediaHtmlView::collect()
{
    const auto app = controller::VeskApplicationController::getInstance();
    // A signed-in user with the collection flag set stops here; a guest goes on to the base class
    // whatever the flag says.
    if (!app->userPerson().isNullish() && m_userCollection)
        return;
    DetailHtmlView::collect();
}

void SelfMediaHtmlView::collectAnswered(const rt::Value& /*reply*/) {}

void SelfMediaHtmlView::openComments()
{
    // Reached from the comment button and from the page's own script, so both open the same view
    // with the post.
    const rt::Value post = data();
    openView(rt::Value(CHAT_ROOM_VIEW), os::ui::Surface::applicationTarget(), post, post);
}

void SelfMediaHtmlView::commentClickHandler(const rt::EventPtr& /*event*/)
{
    openComments();
}

void SelfMediaHtmlView::businessClickHandler(const rt::EventPtr& /*event*/)
{
    if (data().isObject() && data().get(QStringLiteral("linkUrl")).isNullish())
        os::ui::window::Notice::show(NO_WELFARE);
}

void SelfMediaHtmlView::businessListHandler(const rt::EventPtr& event)
{
    const auto click = std::dynamic_pointer_cast<os::kernel::event::CommandEvent>(event);
    // A CommandEvent brings the entry of the tapped row; a change event brings none, so the
    // selected item is read instead.
    const rt::Value entry = click ? click->data() : m_businessList->selectedItem();
    // Cleared after the read, as the entry would be lost otherwise. With no selection left, a
    // second tap on the same row counts as a change again, and a change raised by the clearing
    // itself finds no entry and is ignored.
    m_businessList->setSelectedIndex(-1);
    if (entry.isObject())
        businessEntryTapped(entry);
}

void SelfMediaHtmlView::businessEntryTapped(const rt::Value& entry)
{
    // An offer wins over a link. Otherwise a BUSINESS entry opens the post's link if it has one,
    // and the remaining cases fall back to the entry's description, or do nothing when that is
    // null.
    const rt::Value offer = entry.get(OFFER);
    if (offer.isObject()) {
        claimOffer(offer);
        return;
    }
    const QString link = text(data(), QStringLiteral("linkUrl"));
    if (!link.isEmpty() && text(entry, QStringLiteral("id")) == BUSINESS)
        components::OutsideLink::open(rt::Value(link));
    else if (!entry.get(QStringLiteral("description")).isNullish())
        components::OutsideLink::open(entry.get(QStringLiteral("description")));
}

void SelfMediaHtmlView::claimOffer(const rt::Value& offer)
{
    // By position: the post's id, then the offer's. The post is read from data() at the time of
    // the tap, not stored with the offer.
    m_saveRodTicketUserAction->setContext(
        rt::Value(rt::Array::of({data().get(QStringLiteral("id")), offer.get(QStringLiteral("id"))})));
    m_saveRodTicketUserAction->execute();
}

void SelfMediaHtmlView::claimResultHandler(const rt::EventPtr& /*event*/)
{
    // The server's own wording is shown whatever resCode says, so a refusal that arrives as a
    // result is reported here and not in claimFaultHandler.
    os::ui::window::Notice::show(text(m_saveRodTicketUserAction->result(), QStringLiteral("resMessage")));
}

void SelfMediaHtmlView::claimFaultHandler(const rt::EventPtr& /*event*/)
{
    os::ui::window::Notice::show(NETWORK_FAILED);
}

void SelfMediaHtmlView::circleListHandler(const rt::EventPtr& event)
{
    const auto click = std::dynamic_pointer_cast<os::kernel::event::CommandEvent>(event);
    const rt::Value entry = click ? click->data() : m_socialGroupList->selectedItem();
    m_socialGroupList->setSelectedIndex(-1);
    if (entry.isObject())
        circleTapped(entry);
}

void SelfMediaHtmlView::circleTapped(const rt::Value& entry)
{
    // The OTHER entry, added by personGroupHandler, leads to the circle home view, a group's entry
    // to the chat; the entry goes along to the opened view.
    openView(
        rt::Value(text(entry, QStringLiteral("id")) == OTHER ? PRIVACY_CIRCLE_HOME_VIEW : SOCIAL_CHAT_MESSAGE_VIEW),
        os::ui::Surface::applicationTarget(), entry);
}

void SelfMediaHtmlView::fontPanelClosed()
{
    callPage(CLOSE_VIEW);
    showWebView(true);
}

void SelfMediaHtmlView::deactivated()
{
    // Makes the same page call as fontPanelClosed, but does not show the web view again, since the
    // screen is going out of use.
    callPage(CLOSE_VIEW);
}

} // namespace qiv::vesk::selfmedia::view

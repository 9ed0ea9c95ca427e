/*
 * Loads one person's records into a list and turns a tap on a row into a page for the recorded
 * item. Activation runs load(); its action answers in loadedHandler(), which replaces the rows and
 * sets the prompt. A tap goes through listClickHandler() to reopen(), which asks a service and
 * builds the page once the answer arrives. The derived views hand their operation and label to the
 * shared constructor, and the collection view adds a removal that ends in another load().
 */
#include "qiv/vesk/usercenter/view/UserOperationsView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/util/CollectionUtils.h"
#include "os/ui/Surface.h"
#include "os/ui/event/ServiceEvent.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/rpc/Operation.h"
#include "os/ui/rpc/Service.h"
#include "os/ui/window/Notice.h"
#include "qiv/vesk/rivudezo/RivudezoInformationDetailView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaHtmlView.h"
#include "qiv/vesk/topic/TopicDetailView.h"
#include "qiv/vesk/usercenter/action/GetUserOperationsAction.h"
#include "qiv/vesk/usercenter/action/RemoveReadOperationAction.h"
#include "qiv/vesk/usercenter/view/UserCollectionItemRenderer.h"
#include "qiv/vesk/usercenter/view/UserCollectionView.h"
#include "qiv/vesk/usercenter/view/UserHistoricalRecordView.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "tk/containers/Group.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/List.h"
#include "tk/navigators/View.h"
#include "tk/text/Label.h"

namespace qiv::vesk::usercenter::view {

RT_DEFINE_CLASS(UserOperationsView, "qiv.vesk.usercenter.view::UserOperationsView", b)
{
    b.base<core::view::SubView>().property("list", &UserOperationsView::list).method("load", &UserOperationsView::load);
}

RT_DEFINE_CLASS(UserHistoricalRecordView, "qiv.vesk.usercenter.view::UserHistoricalRecordView", b)
{
    b.base<UserOperationsView>();
}

RT_DEFINE_CLASS(UserCollectionView, "qiv.vesk.usercenter.view::UserCollectionView", b)
{
    b.base<UserOperationsView>();
}

UserOperationsView::UserOperationsView(QString operation, const QString& label)
    : m_operation(std::move(operation)),
      m_list(rt::make<tk::List>()),
      m_empty(rt::make<tk::Label>()),
      m_listAction(rt::make<action::GetUserOperationsAction>())
{
    setLabel(label);
    setTitle(label);
    setDestructionPolicy(QStringLiteral("never"));
    m_list->setId(QStringLiteral("list"));
    m_list->setPercentWidth(100);
    m_list->setPercentHeight(100);
    // Both derived views show their rows with this renderer, but UserCollectionView alone listens
    // for its REMOVE_COLLECTION event.
    m_list->setItemRenderer(UserCollectionItemRenderer::staticClass().value());
    m_list->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &UserOperationsView::listClickHandler));
    // The list and, over it while it has no rows, the empty prompt.
    const auto page = rt::make<tk::Group>();
    page->setPercentWidth(100);
    page->setPercentHeight(100);
    page->addElement(m_list);
    m_empty->setText(EMPTY);
    m_empty->setLeft(16);
    m_empty->setRight(16);
    m_empty->setTop(40);
    m_empty->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    m_empty->setStyle(QStringLiteral("fontSize"), 15.0);
    m_empty->setStyle(QStringLiteral("color"), 0x888888);
    // Hidden until the first reply, so that the prompt doesn't announce an empty list while the
    // first load is still out.
    m_empty->setVisible(false);
    page->addElement(m_empty);
    addElement(page);
    // One action object serves all loads, so its listener is added once here and not in load().
    m_listAction->addActionListener(rt::Listener(this, &UserOperationsView::loadedHandler));
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &UserOperationsView::activated));
}

UserOperationsView::~UserOperationsView() = default;

void UserOperationsView::activated(const rt::EventPtr&)
{
    load();
}

void UserOperationsView::load()
{
    if (m_listAction->executing())
        return;
    // Read anew at each load, so a person set later counts from the next activation on. Without a
    // person object the request still goes out, with a null `personId`.
    const rt::Value person = data();
    const auto filter =
        rt::PlainObject::create({{"personId", person.isObject() ? person.get(QStringLiteral("id")) : rt::Value::null()},
                                 {"operation", rt::Value(m_operation)}});
    // The context is positional: the filter must stay first, followed by the null and the two
    // zeros.
    m_listAction->setContext(
        rt::Value(rt::Array::of({rt::Value(filter), rt::Value::null(), rt::Value(0), rt::Value(0)})));
    m_listAction->execute();
}

void UserOperationsView::loadedHandler(const rt::EventPtr&)
{
    // The reply is taken from the action, not from the event. A null reply leaves `rows` null; the
    // list then gets a fresh empty array and the prompt shows, just as for an array of length 0.
    const rt::Value reply = m_listAction->data();
    const rt::ArrayPtr rows = reply.isNullish() ? nullptr : os::kernel::util::CollectionUtils::toArray(reply);
    m_list->setDataProvider(rt::ArrayList::create(rows ? rows : rt::Array::create()));
    m_empty->setVisible(!rows || rows->length() == 0);
}

void UserOperationsView::listClickHandler(const rt::EventPtr&)
{
    // The click itself is not examined: the record comes from the list's selection, so a click
    // with nothing selected opens nothing.
    const rt::Value record = m_list->selectedItem();
    if (record.isObject())
        reopen(record);
}

void UserOperationsView::reopen(const rt::Value& record)
{
    // The type is tested twice, here for the service and again in the answer for the page. A "3",
    // for example, asks GET_INFORMATION of INFORMATION_DESTINATION and later builds the article
    // view. A type added here needs its own branch below too, or it ends in the last one, the
    // chat-channel post.
    const QString type = record.get(QStringLiteral("readType")).toString();
    QString destination;
    QString operation;
    if (type == u"4" || type == u"5") {
        destination = CHAT_DESTINATION;
        operation = GET_CHAT_INFO;
    } else if (type == u"2") {
        destination = TOPIC_DESTINATION;
        operation = GET_TOPIC;
    } else if (type == u"3") {
        destination = INFORMATION_DESTINATION;
        operation = GET_INFORMATION;
    } else {
        // Leaves before a service is made, so an unknown type costs no request.
        return;
    }
    const bool titled = titlesPages();
    // A service of its own per tap: two taps before an answer open the item twice.
    const auto service = rt::make<os::ui::rpc::Service>(destination);
    // Everything is captured by value and `this` is not, so a late answer needs nothing from the
    // view; `titled` is asked beforehand for that reason. The captured `service` stays alive as
    // long as the listener does.
    const auto opened = [service, type, titled](const rt::EventPtr& event) {
        const auto answer = std::dynamic_pointer_cast<os::ui::event::ServiceEvent>(event);
        // An event that is no ServiceEvent counts as a null result, and either way no page is
        // opened.
        const rt::Value item = answer ? answer->result() : rt::Value::null();
        if (item.isNullish())
            return;
        rt::Value page;
        if (type == u"2") {
            const auto topic = rt::make<topic::TopicDetailView>();
            if (titled) {
                // A topic without a title gets an empty label, and the title is copied from the
                // label so that the two agree.
                const rt::Value title = item.isObject() ? item.get(QStringLiteral("title")) : rt::Value::null();
                topic->setLabel(title.isNullish() ? QString() : title.toString());
                topic->setTitle(topic->label());
            }
            page = rt::toValue(topic);
        } else if (type == u"3") {
            const auto article = rt::make<rivudezo::RivudezoInformationDetailView>();
            if (titled) {
                article->setLabel(QStringLiteral("Brevant"));
                article->setTitle(QStringLiteral("Brevant"));
            }
            page = rt::toValue(article);
        } else {
            // Reached by "4" and "5" alike. `titled` has no effect here, and the page is marked as
            // a user collection from both derived views.
            const auto post = rt::make<selfmedia::view::SelfMediaHtmlView>();
            post->setUserCollection(true);
            page = rt::toValue(post);
        }
        // Set by property name, because `page` may hold any of three view types by now, and before
        // open(), so that the page is opened with its context in place.
        page.set(QStringLiteral("context"), item);
        os::ui::Surface::viewManager()->open(page, os::ui::Surface::applicationTarget(), item);
    };
    // The record's `contentId` is the sole argument. Without a call object there is nothing to
    // listen to, and the tap ends here.
    if (const auto call = service->invoke(operation, {record.get(QStringLiteral("contentId"))}))
        call->addOperationListener(rt::Listener::function(opened));
}

UserHistoricalRecordView::UserHistoricalRecordView() : UserOperationsView(OPERATION, LABEL) {}

UserHistoricalRecordView::~UserHistoricalRecordView() = default;

UserCollectionView::UserCollectionView()
    : UserOperationsView(OPERATION, LABEL), m_removeAction(rt::make<action::RemoveReadOperationAction>())
{
    // The base constructor has already made the list, so the listener can be added to it here.
    list()->addEventListener(UserCollectionItemRenderer::REMOVE_COLLECTION,
                             rt::Listener(this, &UserCollectionView::removeHandler));
    m_removeAction->addActionListener(rt::Listener(this, &UserCollectionView::removedHandler));
}

UserCollectionView::~UserCollectionView() = default;

void UserCollectionView::removeHandler(const rt::EventPtr& event)
{
    // The record to remove travels as the event's data; an event of another type or without an
    // object is ignored.
    const auto removal = std::dynamic_pointer_cast<os::kernel::event::ActionEvent>(event);
    if (!removal || !removal->data().isObject())
        return;
    m_removeAction->setContext(rt::Value(rt::Array::of({removal->data()})));
    m_removeAction->execute();
}

void UserCollectionView::removedHandler(const rt::EventPtr&)
{
    // The row is not taken out locally: the notice appears first, and the rows change when the
    // reply to the new load comes in.
    os::ui::window::Notice::show(REMOVED);
    load();
}

} // namespace qiv::vesk::usercenter::view

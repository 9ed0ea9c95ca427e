/*
 * Loads a screening's posts into a list and opens the page of the one tapped. The constructor
 * builds the list and subscribes to the action's result; creation complete then sets the action's
 * context and executes it, and postsHandler turns the answer into the list's data provider. A tap
 * travels through itemClickHandler to openPost, which picks the page by the post's category and
 * prepares the shared comments model for an ordinary post.
 */
#include "qiv/vesk/ticket/view/CommunityInformationView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/rpc/Service.h"
#include "qiv/vesk/model/InformationCommentsModel.h"
#include "qiv/vesk/selfmedia/view/SelfMediaHtmlView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaSpecialView.h"
#include "qiv/vesk/ticket/action/GetChatListAction.h"
#include "qiv/vesk/ticket/view/MultimediaItemRenderer.h"
#include "qiv/vesk/ticket/view/TicketRowRenderer.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/IList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/DataEvent.h"
#include "tk/events/ComponentEvent.h"
#include "tk/lists/List.h"
#include "tk/text/Label.h"

namespace qiv::vesk::ticket::view {

RT_DEFINE_CLASS(CommunityInformationView, "qiv.vesk.ticket.view::CommunityInformationView", b)
{
    using C = CommunityInformationView;
    b.base<core::view::SubView>()
        .property("getChatListAction", &C::getChatListAction)
        .property("list", &C::list)
        .method("openPost", &C::openPost);
}

namespace {

// Serves both the action's "result" and the list's "itemClick", reading the payload of either from
// a DataEvent; an event of another type gives null.
rt::Value resultOf(const rt::EventPtr& event)
{
    const auto answer = std::dynamic_pointer_cast<rt::DataEvent>(event);
    return answer ? answer->data() : rt::Value::null();
}

} // namespace

CommunityInformationView::CommunityInformationView()
    : m_getChatListAction(rt::make<action::GetChatListAction>()),
      m_list(rt::make<tk::List>()),
      m_actionLabel(rt::make<tk::Label>())
{
    setLabel(LABEL);
    setTitle(LABEL);
    setPercentWidth(100);
    setPercentHeight(100);
    m_list->setId(QStringLiteral("list"));
    m_list->setPercentWidth(100);
    m_list->setPercentHeight(100);
    m_list->setItemRenderer(MultimediaItemRenderer::staticClass().value());
    m_list->addEventListener(tk::ComponentEvent::CREATION_COMPLETE,
                             rt::Listener(this, &CommunityInformationView::listCreatedHandler));
    addElement(m_list);
    m_actionLabel->setText(QStringLiteral("影友圈"));
    m_actionLabel->setStyle(QStringLiteral("fontSize"), 13);
    m_actionLabel->setStyle(QStringLiteral("color"), 0x7A5230);
    setActionContent({m_actionLabel});
    // Subscribed in the constructor, so the handler is in place before creation complete executes
    // the action.
    m_getChatListAction->addEventListener(QStringLiteral("result"),
                                          rt::Listener(this, &CommunityInformationView::postsHandler));
}

CommunityInformationView::~CommunityInformationView() = default;

void CommunityInformationView::view1_creationCompleteHandler(const rt::EventPtr& event)
{
    SubView::view1_creationCompleteHandler(event);
    // The action takes its arguments from its context, so this has to come before execute(). A
    // single argument is still wrapped in an array, since the context is the whole argument list.
    m_getChatListAction->setContext(
        rt::Value(rt::Array::of({rt::Value(TicketRowRenderer::field(data(), QStringLiteral("MOVIE_ID")))})));
    m_getChatListAction->execute();
}

void CommunityInformationView::listCreatedHandler(const rt::EventPtr& /*event*/)
{
    // Attached once the list has been created, so no item click reaches the page before then.
    m_list->addEventListener(QStringLiteral("itemClick"),
                             rt::Listener(this, &CommunityInformationView::itemClickHandler));
}

void CommunityInformationView::postsHandler(const rt::EventPtr& event)
{
    const rt::Value answer = resultOf(event);
    rt::ValueList posts;
    // The answer may be a list or a plain array, and both end up in one ValueList. Anything else,
    // null included, leaves it empty, and the list then shows no posts.
    if (const auto list = answer.as<rt::IList>())
        for (int i = 0; i < list->length(); ++i)
            posts.push_back(list->getItemAt(i));
    else if (const auto array = answer.as<rt::Array>())
        posts = array->items();
    // Each answer gets a new collection, so earlier posts are replaced rather than added to.
    m_list->setDataProvider(rt::ArrayCollection::create(rt::Array::create(posts)));
}

void CommunityInformationView::itemClickHandler(const rt::EventPtr& event)
{
    openPost(resultOf(event));
}

rt::Value CommunityInformationView::openPost(const rt::Value& post)
{
    const auto manager = os::ui::Surface::viewManager();
    // A special topic returns here, so neither the chat service nor the comments model below is
    // touched for it.
    if (TicketRowRenderer::field(post, QStringLiteral("categoryName")) == SPECIAL_CATEGORY)
        return manager->open(rt::toValue(rt::make<selfmedia::view::SelfMediaSpecialView>()),
                             os::ui::Surface::applicationTarget(), post);
    const auto page = rt::make<selfmedia::view::SelfMediaHtmlView>();
    const rt::Value shown = rt::toValue(page);
    // The post page's own fields, where its class has them.
    if (shown.has(QStringLiteral("service")))
        shown.set(QStringLiteral("service"), rt::toValue(rt::make<os::ui::rpc::Service>(CHAT_DESTINATION)));
    page->setContext(post);
    const auto comments = model::InformationCommentsModel::getInstance();
    // The model is shared, so it may still hold the post opened last. Setting an empty record
    // first means the post follows a different value even when the same one is opened twice in a
    // row.
    comments->setInformationComments(rt::Value(rt::PlainObject::create()));
    comments->setInformationComments(post);
    return manager->open(shown, os::ui::Surface::applicationTarget(), post, post);
}

void CommunityInformationView::closeView()
{
    // Dispatched ahead of the base call, so listeners hear of the closing before it starts.
    dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(CLOSE_EVENT));
    SubView::closeView();
}

} // namespace qiv::vesk::ticket::view

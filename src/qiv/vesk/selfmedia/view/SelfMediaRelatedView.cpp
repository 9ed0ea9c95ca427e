/*
 * Puts a list of posts on screen and fills it from one of two queries. The static openers make a
 * screen, set its mode and label, and give it with the record to the view manager. Activation
 * reads the mode flag to choose an action, and the shared result handler reads the same flag to
 * choose whose answer goes into the list. The flag therefore has to be set before the screen opens
 * and stay unchanged while a request is pending.
 */
#include "qiv/vesk/selfmedia/view/SelfMediaRelatedView.h"

#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "qiv/vesk/selfmedia/aciton/GetChatsByCreateAction.h"
#include "qiv/vesk/selfmedia/aciton/GetChatsByTagAction.h"
#include "qiv/vesk/selfmedia/view/SelfMediaHtmlView.h"
#include "qiv/vesk/selfmedia/view/SelfMediaRelatedRenderer.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/lists/List.h"
#include "tk/navigators/View.h"

namespace qiv::vesk::selfmedia::view {

RT_DEFINE_CLASS(SelfMediaRelatedView, "qiv.vesk.selfmedia.view::SelfMediaRelatedView", b)
{
    using C = SelfMediaRelatedView;
    b.base<core::view::SubView>().property("tag", &C::tag, &C::setTag).property("lstLive", &C::lstLive);
}

namespace {

QString text(const rt::Value& item, const QString& name)
{
    // A record that is not an object and a field that is missing or null both end as an empty
    // string, so callers need no check of their own.
    const rt::Value value = item.isObject() ? item.get(name) : rt::Value::null();
    return value.isNullish() ? QString() : value.toString();
}

} // namespace

SelfMediaRelatedView::SelfMediaRelatedView()
    : m_lstLive(rt::make<tk::List>()),
      m_getChatsByTagAction(rt::make<aciton::GetChatsByTagAction>()),
      m_getChatsByCreateAction(rt::make<aciton::GetChatsByCreateAction>())
{
    setLayout(rt::make<tk::VerticalLayout>());
    m_lstLive->setId(QStringLiteral("lstLive"));
    m_lstLive->setPercentWidth(100);
    m_lstLive->setPercentHeight(100);
    m_lstLive->setItemRenderer(rt::toValue(rt::make<rt::ClassFactory>(&SelfMediaRelatedRenderer::staticClass())));
    m_lstLive->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &SelfMediaRelatedView::listClickHandler));
    addElement(m_lstLive);
    // Both actions share one listener, which is why `resultHandler` goes by `m_tag` and not by the
    // event.
    const rt::Listener answered(this, &SelfMediaRelatedView::resultHandler);
    m_getChatsByTagAction->addEventListener(QStringLiteral("result"), answered);
    m_getChatsByCreateAction->addEventListener(QStringLiteral("result"), answered);
    addEventListener(tk::View::VIEW_ACTIVATE, rt::Listener(this, &SelfMediaRelatedView::activateHandler));
}

SelfMediaRelatedView::~SelfMediaRelatedView() = default;

void SelfMediaRelatedView::openByTag(const rt::Value& tag)
{
    const auto screen = rt::make<SelfMediaRelatedView>();
    // The flag defaults to false, so without this line the activation would query by `creator` on
    // a tag record.
    screen->setTag(true);
    screen->setLabel(text(tag, QStringLiteral("CONTENT")));
    os::ui::Surface::viewManager()->open(rt::toValue(screen), os::ui::Surface::applicationTarget(), tag, tag);
}

void SelfMediaRelatedView::openByAuthor(const rt::Value& post)
{
    const auto screen = rt::make<SelfMediaRelatedView>();
    screen->setLabel(text(post, QStringLiteral("alias")));
    os::ui::Surface::viewManager()->open(rt::toValue(screen), os::ui::Surface::applicationTarget(), post);
}

void SelfMediaRelatedView::activateHandler(const rt::EventPtr& /*event*/)
{
    if (m_tag) {
        // The argument is sent as text. A record without an `ID` still sends a request, with an
        // empty string.
        m_getChatsByTagAction->setContext(rt::Value(rt::Array::of({rt::Value(text(data(), QStringLiteral("ID")))})));
        m_getChatsByTagAction->execute();
    } else {
        m_getChatsByCreateAction->setContext(
            rt::Value(rt::Array::of({rt::Value(text(data(), QStringLiteral("creator")))})));
        m_getChatsByCreateAction->execute();
    }
}

void SelfMediaRelatedView::resultHandler(const rt::EventPtr& /*event*/)
{
    // The action keeps its previous answer when the server answers null.
    const rt::Value posts = m_tag ? m_getChatsByTagAction->result() : m_getChatsByCreateAction->result();
    // Only an array replaces the rows: an empty array clears the list, while null or another type
    // leaves the rows as they are.
    if (const auto array = posts.as<rt::Array>())
        m_lstLive->setDataProvider(rt::ArrayList::create(array));
}

void SelfMediaRelatedView::listClickHandler(const rt::EventPtr& /*event*/)
{
    // The listener sits on the whole list, so a click can come while no row is selected; the
    // object check drops it.
    const rt::Value post = m_lstLive->selectedItem();
    if (post.isObject())
        SelfMediaHtmlView::openPost(post);
}

} // namespace qiv::vesk::selfmedia::view

/*
 * Requests one content item through an exchangeable action and passes the answer on to the model,
 * the view and listeners, in that order. Wiring is done by configAction, which runs when the view
 * is created and again before each request, so a service or action set in between takes effect
 * with the next request. Praise takes a separate path: it invokes the service directly, and
 * praiseAnswered changes the counts only once the reply has arrived.
 */
#include "os/zarn/content/ContentDetailController.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/ui/window/Notice.h"
#include "os/zarn/content/ContentDescription.h"
#include "os/zarn/content/ContentListController.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/WeakRef.h"
#include "rt/events/DataEvent.h"
#include "rt/events/PropertyNotifier.h"

namespace os::zarn::content {

RT_DEFINE_CLASS(ContentDetailController, "os.zarn.content::ContentDetailController", b)
{
    using C = ContentDetailController;
    b.base<BaseContentController>()
        .property("contentDetailModel", &C::contentDetailModel, &C::setContentDetailModel)
        .property("getContentDetailAction", &C::getContentDetailAction, &C::setGetContentDetailAction)
        .method("getContentDetail",
                [](C& c, const rt::ValueList& a) {
                    // Called by name without an argument, this requests the empty id.
                    c.getContentDetail(a.empty() ? QString() : a.front().toString());
                    return rt::Value();
                })
        .method("praise", [](C& c, const rt::ValueList& a) {
            // A missing description becomes null, the same as the default of the C++ method.
            c.praise(a.empty() ? rt::Value() : a.at(0), a.size() < 2 ? rt::Value::null() : a.at(1));
            return rt::Value();
        });
}

ContentDetailController::ContentDetailController(const rt::Value& view) : BaseContentController(view) {}

void ContentDetailController::setContentDetailModel(const IContentDetailModelPtr& model)
{
    rt::PropertyNotifier::propertyChange(*this, m_contentDetailModel, model, QStringLiteral("contentDetailModel"));
}

void ContentDetailController::setGetContentDetailAction(const ui::action::ServiceActionPtr& action)
{
    rt::PropertyNotifier::propertyChange(*this, m_getContentDetailAction, action,
                                         QStringLiteral("getContentDetailAction"));
}

void ContentDetailController::creationCompleteHandler(const rt::EventPtr& event)
{
    // The base handler runs first, so its own creation work is done before the action is wired.
    BaseContentController::creationCompleteHandler(event);
    configAction();
}

void ContentDetailController::configAction()
{
    // An action replays its last answer to a listener added after it, so the
    // listeners move only when the action was exchanged: taking them off and
    // on again would report the previous item once more.
    const rt::Listener result(this, &ContentDetailController::detailResultHandler);
    // The listeners are built anew on each call, so removal relies on a listener of the same
    // object and method matching the one added earlier.
    const rt::Listener fault(this, &ContentDetailController::detailFaultHandler);
    // With action A set, the first call adds the listeners to A and a second call changes nothing.
    // After an exchange for B, the next call takes them off A and puts them on B. After an
    // exchange for null they only leave A.
    if (m_wiredAction != m_getContentDetailAction) {
        if (m_wiredAction)
            m_wiredAction->removeActionListener(result, fault);
        if (m_getContentDetailAction)
            m_getContentDetailAction->addActionListener(result, fault);
        m_wiredAction = m_getContentDetailAction;
    }
    // The action's own service, if it has one, gives way to the injected one.
    if (m_getContentDetailAction)
        m_getContentDetailAction->setService(rt::toValue(service()));
}

void ContentDetailController::getContentDetail(const QString& id)
{
    // Without a service or an action nothing is sent and no event is raised, so a caller must not
    // wait for one of the three events in that case.
    if (!serviceFor(QStringLiteral("getContentDetail")) || !m_getContentDetailAction)
        return;
    // Must come before execute, because the answer can arrive within that call and would miss
    // listeners added later.
    configAction();
    // The context is the argument list of the call: id "42" is sent as ["42"].
    m_getContentDetailAction->setContext(rt::Value(rt::Array::of({rt::Value(id)})));
    m_getContentDetailAction->execute();
    dispatchEvent(rt::make<rt::Event>(READY_TO_GET_CONTENT_DETAIL));
}

void ContentDetailController::detailResultHandler(const rt::EventPtr& event)
{
    // An event that carries no data gives a null item, which replaces the one in the model and in
    // the view.
    const auto answer = std::dynamic_pointer_cast<rt::DataEvent>(event);
    const rt::Value item = answer ? answer->data() : rt::Value::null();
    if (m_contentDetailModel)
        m_contentDetailModel->setContent(item);
    // The view is filled even when no model is set. Both are updated before the result event, so
    // its listeners can read the new item from either.
    if (const rt::Value shown = view(); !shown.isNullish())
        shown.set(QStringLiteral("data"), item);
    dispatchEvent(rt::make<rt::Event>(GET_CONTENT_DETAIL_RESULT));
}

void ContentDetailController::detailFaultHandler(const rt::EventPtr& /*event*/)
{
    dispatchEvent(rt::make<rt::Event>(GET_CONTENT_DETAIL_FAULT));
    ui::window::Notice::show(DETAIL_FAILED);
}

void ContentDetailController::praise(const rt::Value& content, const rt::Value& description)
{
    // The call name is shared with the list controller, so both kinds of praise reach the same
    // service method.
    const auto target = serviceFor(ContentListController::UPDATE_AGREE_COUNT);
    if (!target || content.isNullish())
        return;
    const auto operation =
        target->invoke(ContentListController::UPDATE_AGREE_COUNT, {content.get(QStringLiteral("id")), userName()});
    // Without an operation there is nothing to listen to, and the counts stay as they are.
    if (!operation)
        return;
    // The operation holds the answer's listener, and with it the praised
    // item, until it answers; the controller itself is seen weakly.
    const rt::WeakRef<ContentDetailController> self(this);
    operation->addOperationListener(
        rt::Listener::function([self, content, description](const rt::EventPtr& event) {
            // An event of another type counts as a null reply, which is handled like any answer
            // other than "1". If the controller is gone by then, the reply is dropped and neither
            // count changes.
            const auto answer = std::dynamic_pointer_cast<kernel::event::CommandEvent>(event);
            if (const auto alive = self.lock())
                alive->praiseAnswered(answer ? answer->result() : rt::Value::null(), content, description);
        }),
        // A failed praise is silent.
        rt::Listener::function([](const rt::EventPtr&) {}));
}

void ContentDetailController::praiseAnswered(const rt::Value& reply, const rt::Value& content,
                                             const rt::Value& description)
{
    // Comparing as text lets the number 1 and the string "1" both pass.
    if (reply.toString() != QStringLiteral("1")) {
        ui::window::Notice::show(PRAISED_ALREADY);
        return;
    }
    const QString praiseNum = QStringLiteral("praiseNum");
    // The count is raised locally instead of being fetched again: 7 becomes 8. The item and the
    // description are raised separately, so they must be two different objects.
    content.set(praiseNum, rt::Value(content.get(praiseNum).toInt() + 1));
    if (const auto counted = description.as<ContentDescription>())
        counted->setPraiseNum(counted->praiseNum() + 1);
    // Raised after both counts have changed, so listeners read the new numbers.
    dispatchEvent(rt::make<rt::Event>(PRAISE_SUCCESS));
}

} // namespace os::zarn::content

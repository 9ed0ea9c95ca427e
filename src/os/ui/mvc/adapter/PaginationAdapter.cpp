/*
 * Loads a collection controller's items page by page and works out how many there are. A request
 * goes out as an event on the adapter, whose own listener calls the controller's data-provider
 * action, if there is one, and then dispatches the event again from the controller. Answers return
 * through the action's listeners or through the action carried by the event. Both ways meet in
 * answer(), which lets through the reply to the latest awaited request of its kind. The handlers
 * behind it place the items or set the size, then report the outcome as an event.
 */
#include "os/ui/mvc/adapter/PaginationAdapter.h"

#include "os/kernel/action/Action.h"
#include "os/kernel/data/DataList.h"
#include "os/kernel/event/ActionEvent.h"
#include "os/kernel/event/ChangeEvent.h"
#include "os/kernel/lang/ObjectType.h"
#include "os/ui/action/IServiceAction.h"
#include "os/ui/mvc/adapter/ActionAdapter.h"
#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/mvc/controller/ICollectionController.h"
#include "os/ui/util/Changes.h"
#include "rt/collections/ArrayCollection.h"
#include "rt/collections/ArrayList.h"
#include "rt/collections/CollectionEvent.h"
#include "rt/collections/ListCollectionView.h"
#include "rt/core/CachedCast.h"
#include "rt/core/Class.h"
#include "rt/core/Function.h"
#include "rt/core/PlainObject.h"
#include "rt/core/WeakRef.h"
#include "rt/log/Log.h"
#include "rt/xml/Xml.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <typeinfo>

namespace os::ui::mvc::adapter {

using controller::Controller;
using controller::ICollectionController;
using kernel::action::IAction;
using kernel::event::ActionEvent;
using kernel::event::CommandEvent;
using util::Changes;

RT_DEFINE_CLASS(PaginationAdapter, "os.ui.mvc.adapter::PaginationAdapter", b)
{
    // The method is registered under the name "goto", which C++ reserves as a keyword, hence
    // gotoPage here. pageCount and state have no setter because they are computed from the other
    // values.
    b.base<ControllerAdapter>()
        .implements<IPaginationAdapter>()
        .property("pageable", &PaginationAdapter::pageable, &PaginationAdapter::setPageable)
        .property("append", &PaginationAdapter::append, &PaginationAdapter::setAppend)
        .property("countable", &PaginationAdapter::countable, &PaginationAdapter::setCountable)
        .property("autoFetch", &PaginationAdapter::autoFetch, &PaginationAdapter::setAutoFetch)
        .property("offset", &PaginationAdapter::offset, &PaginationAdapter::setOffset)
        .property("size", &PaginationAdapter::size, &PaginationAdapter::setSize)
        .property("pageOffset", &PaginationAdapter::pageOffset, &PaginationAdapter::setPageOffset)
        .property("pageSize", &PaginationAdapter::pageSize, &PaginationAdapter::setPageSize)
        .property("pageCount", &PaginationAdapter::pageCount)
        .property("state", &PaginationAdapter::state)
        .property("collectionController", &PaginationAdapter::collectionController,
                  &PaginationAdapter::setCollectionController)
        .method("count", &PaginationAdapter::count)
        .method("fetch", &PaginationAdapter::fetch)
        .method("goto", &PaginationAdapter::gotoPage)
        .method("first", &PaginationAdapter::first)
        .method("last", &PaginationAdapter::last)
        .method("next", &PaginationAdapter::next)
        .method("previous", &PaginationAdapter::previous)
        .method("handleFetchEvent", &PaginationAdapter::handleFetchEvent)
        .method("handleCountEvent", &PaginationAdapter::handleCountEvent)
        .method("handleFetchResult", &PaginationAdapter::handleFetchResult)
        .method("handleFetchFault", &PaginationAdapter::handleFetchFault)
        .method("handleCountResult", &PaginationAdapter::handleCountResult)
        .method("handleCountFault", &PaginationAdapter::handleCountFault);
}

namespace {

// These names serve twice: as keys of the request record, and, for offset and size, as child
// elements of the XML sent to a service.
const QString CONTEXT = QStringLiteral("context");
const QString OFFSET = QStringLiteral("offset");
const QString SIZE = QStringLiteral("size");
const QString DATA = QStringLiteral("data");

// The answers of the data-provider action reach the adapter before any
// other listener of the same registration order (the collection
// controller's lasting one among them), so that it can claim them first.
constexpr int CLAIM_PRIORITY = 1;

// An event that is no CommandEvent gives null, so the handlers treat it as a reply without a list.
rt::Value resultOf(const rt::EventPtr& event)
{
    const auto* command = dynamic_cast<const CommandEvent*>(event.get());
    return command ? command->result() : rt::Value::null();
}

rt::Value faultOf(const rt::EventPtr& event)
{
    const auto* command = dynamic_cast<const CommandEvent*>(event.get());
    return command ? command->fault() : rt::Value::null();
}

// The child element of that name holds the text, as an assignment of a
// child by name does: the first one takes it, further ones go, and a
// missing one is appended.
void setChildText(const rt::XmlPtr& parent, const QString& name, const QString& text)
{
    const rt::XmlListPtr found = parent->child(name);
    if (found->length() == 0) {
        const rt::XmlPtr child = rt::Xml::createElement(name);
        child->setText(text);
        parent->appendChild(child);
        return;
    }
    found->first()->setText(text);
    for (qsizetype i = 1; i < found->length(); ++i)
        parent->removeChild(found->at(i));
}

// The logger is made at the first call, so it does not depend on the order in which static objects
// of different sources are set up.
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("PaginationAdapter"));
    return log;
}

// Whole numbers within range; what is no finite number gives 0.
int wholeNumber(double value)
{
    if (!std::isfinite(value))
        return 0;
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined. 12.9 gives 12, -3.7 gives -3 and 1e12 gives INT_MAX.
    return static_cast<int>(std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX)));
}

// Casting to void* yields the address of the complete object. Pointers to different base classes
// of one action can differ, so comparing them directly could miss a match.
const void* identity(const std::shared_ptr<IAction>& action)
{
    return action ? dynamic_cast<const void*>(action.get()) : nullptr;
}

} // namespace

PaginationAdapter::PaginationAdapter(const controller::IControllerPtr& controller)
{
    // The adapter listens to its own requests: without these two listeners fetch() and count()
    // would dispatch events that never reach serveRequest.
    addEventListener(FETCH, rt::Listener(this, &PaginationAdapter::handleFetchEvent));
    addEventListener(COUNT, rt::Listener(this, &PaginationAdapter::handleCountEvent));
    // Set here, not by the base: the base's constructor would not reach this
    // class's controllerChange, which moves the listeners.
    if (controller)
        setController(controller);
}

PaginationAdapter::~PaginationAdapter() = default;

// --- Values

void PaginationAdapter::setPageable(bool pageable)
{
    Changes::propertyChange(*this, m_pageable, pageable, QStringLiteral("pageable"));
}

void PaginationAdapter::setAppend(bool append)
{
    Changes::propertyChange(*this, m_append, append, QStringLiteral("append"));
}

void PaginationAdapter::setAutoFetch(bool autoFetch)
{
    Changes::propertyChange(*this, m_autoFetch, autoFetch, QStringLiteral("autoFetch"));
}

void PaginationAdapter::setCountable(bool countable)
{
    if (m_countable == countable)
        return;
    m_countable = countable;
    // Added just before the dispatch and taken off again by the handler itself, so the adapter
    // reacts once to each change of the flag.
    addEventListener(COUNTABLE_CHANGE, rt::Listener(this, &PaginationAdapter::countableChangeHandler));
    dispatchEvent(rt::makeEvent<rt::Event>(COUNTABLE_CHANGE));
}

void PaginationAdapter::setOffset(int offset)
{
    // The exchange stores the new value before anything is announced, so a listener that reads the
    // offset gets the new one. Setting an equal value is silent. No page is fetched here; that
    // takes a call to fetch() or gotoPage().
    if (std::exchange(m_offset, offset) != offset)
        announce(OFFSET_CHANGE);
}

void PaginationAdapter::setSize(int size)
{
    if (std::exchange(m_size, size) != size)
        announce(SIZE_CHANGE);
}

void PaginationAdapter::setPageOffset(int pageOffset)
{
    if (std::exchange(m_pageOffset, pageOffset) != pageOffset)
        announce(PAGE_OFFSET_CHANGE);
}

void PaginationAdapter::setPageSize(int pageSize)
{
    if (std::exchange(m_pageSize, pageSize) != pageSize)
        announce(PAGE_SIZE_CHANGE);
}

// Rounds up, so a partly filled last page counts: 25 items at 10 a page give (25 + 9) / 10 = 3. A
// negative size stands for an unknown total and gives 0, and the check on the page size also
// prevents a division by zero.
int PaginationAdapter::pageCount() const
{
    if (m_size < 0 || m_pageSize <= 0)
        return 0;
    return (m_size + m_pageSize - 1) / m_pageSize;
}

QString PaginationAdapter::state() const
{
    // With an unknown total no page can be told to be the last, so a page other than 0 is MIDDLE,
    // and page 0 is FIRST once the controller shows items.
    if (m_size < 0) {
        if (m_pageOffset != 0)
            return MIDDLE;
        const auto controller = collectionController();
        const rt::IListPtr items = controller ? controller->dataProvider() : nullptr;
        return items && items->length() > 0 ? FIRST : NORMAL;
    }
    if (m_size == 0)
        return NORMAL;
    // From here on the total is known. With 25 items at 10 a page, pageCount() is 3: page 0 is
    // FIRST, page 1 is MIDDLE and page 2 is LAST. With 7 items the first test applies and gives
    // FIRST_AND_LAST.
    if (m_size < m_pageSize)
        return FIRST_AND_LAST;
    if (m_pageOffset == 0)
        return FIRST;
    if (m_pageOffset < pageCount() - 1)
        return MIDDLE;
    return LAST;
}

std::shared_ptr<ICollectionController> PaginationAdapter::collectionController() const
{
    // Null when there is no controller or when it is not a collection controller, so callers test
    // the result.
    return rt::cachedPointerCast<ICollectionController>(controller());
}

void PaginationAdapter::setCollectionController(const std::shared_ptr<ICollectionController>& controller)
{
    setController(controller);
}

void PaginationAdapter::announce(const QString& type)
{
    // Spares making an event when nobody would hear it.
    if (willTrigger(type))
        dispatchEvent(rt::makeEvent<rt::Event>(type));
}

// --- Requests

void PaginationAdapter::count()
{
    dispatchRequest(Kind::Count);
}

void PaginationAdapter::fetch()
{
    dispatchRequest(Kind::Fetch);
}

void PaginationAdapter::gotoPage(int page)
{
    // The page must be set before the fetch, which computes its offset from it. Going to the
    // present page announces no change but still fetches again, which makes it a reload.
    setPageOffset(page);
    fetch();
}

void PaginationAdapter::first()
{
    gotoPage(0);
}

void PaginationAdapter::last()
{
    // Without a known, positive total there is no last page to go to, and the call does nothing.
    // With 25 items at 10 a page it goes to page 2.
    if (m_size > 0)
        gotoPage(pageCount() - 1);
}

void PaginationAdapter::next()
{
    gotoPage(m_pageOffset + 1);
}

void PaginationAdapter::previous()
{
    gotoPage(m_pageOffset - 1);
}

void PaginationAdapter::dispatchRequest(Kind kind)
{
    // A newer request of a kind overtakes the one still awaited.
    Request& current = request(kind);
    // One counter numbers both kinds, so a serial identifies a single request. It is stored before
    // the dispatch because an answer may already arrive during it.
    const quint64 serial = ++m_serial;
    current = {serial, true};

    const auto controller = this->controller();
    const rt::Value context = controller ? controller->context() : rt::Value::null();
    auto record = rt::PlainObject::create({{CONTEXT, context}});
    if (kind == Kind::Fetch) {
        // Pages count from 0 and start at the base offset: offset 5, page 2 and page size 10 ask
        // for the items from 25 on. A count request carries the context alone.
        record->set(OFFSET, m_offset + m_pageOffset * m_pageSize);
        record->set(SIZE, m_pageSize);
    }
    // A listener that serves the request hands its reply to this action.
    const rt::WeakRef<PaginationAdapter> weak(this);
    // The function holds the adapter weakly: a listener may keep the action for long without
    // keeping the adapter alive, and a reply after its end is ignored. The kind and serial
    // captured here tie the reply to this request, and the first argument must be the reply event.
    // Replies by this way are handled as results.
    auto placing = rt::Function::of([weak, kind, serial](const rt::ValueList& args) {
        if (const auto self = weak.lock(); self && !args.empty())
            self.get()->answer(kind, serial, args.front().as<rt::Event>(), false);
        return rt::Value();
    });
    auto action = rt::make<kernel::action::Action>(rt::toValue(placing));
    // Dispatched on the adapter itself, where handleFetchEvent or handleCountEvent takes it up and
    // passes it on to the controller.
    dispatchEvent(
        rt::makeEvent<ActionEvent>(kind == Kind::Fetch ? FETCH : COUNT, rt::Value(record), rt::Value::null(), action));
}

void PaginationAdapter::handleFetchEvent(const rt::EventPtr& event)
{
    serveRequest(event, Kind::Fetch);
}

void PaginationAdapter::handleCountEvent(const rt::EventPtr& event)
{
    serveRequest(event, Kind::Count);
}

void PaginationAdapter::serveRequest(const rt::EventPtr& event, Kind kind)
{
    Request& current = request(kind);
    const auto controller = this->controller();
    const auto source = rt::cachedPointerCast<rt::IEventDispatcher>(controller);
    // Without a controller there is no action to call and nowhere to pass the event on, so the
    // request is no longer awaited.
    if (!controller || !source) {
        current.awaited = false;
        return;
    }
    const bool count = kind == Kind::Count;
    if (const std::shared_ptr<IAction> action = controller->actionAdapter()->dataProviderAction()) {
        // The arguments are read back from the event, not from the adapter's fields, so the action
        // is asked for just what the event announces. An event without a record leads to a null
        // context and empty offset and size.
        const auto* request = dynamic_cast<const rt::DataEvent*>(event.get());
        const rt::Value record = request ? request->data() : rt::Value::null();
        const rt::Value context = record.isObject() ? record.get(CONTEXT) : rt::Value::null();
        const rt::Value arguments =
            payload(action->type(), context, record.isObject() ? record.get(OFFSET) : rt::Value(),
                    record.isObject() ? record.get(SIZE) : rt::Value(), count);
        // Listening before the call hears an answer given during it; what the
        // action replays of an earlier answer is told apart by its missing target.
        action->addResultListener(rt::Listener(this, &PaginationAdapter::actionResultHandler), false, CLAIM_PRIORITY);
        action->addFaultListener(rt::Listener(this, &PaginationAdapter::actionFaultHandler), false, CLAIM_PRIORITY);
        // The entry must exist before the call, since actionAnswered ignores an answer it finds no
        // entry for, and the answer may come during the call. It keeps the serial of this request,
        // so that a reply to an overtaken one can be recognised.
        m_calls.push_back({action, kind, current.serial});
        try {
            action->call(arguments, count ? rt::Value(rt::PlainObject::create({{QStringLiteral("count"), true}}))
                                          : rt::Value::null());
        } catch (...) {
            // A call that failed before it went out is awaited by nobody.
            current.awaited = false;
            // Serials are not reused, so this removes the entry of the failed call and leaves
            // earlier calls of the same action waiting.
            std::erase_if(m_calls, [serial = current.serial](const Call& call) { return call.serial == serial; });
            throw;
        }
    } else if (!source->hasEventListener(event->type())) {
        // Nothing can answer: nobody waits.
        current.awaited = false;
    }
    // Done with or without an action, so listeners on the controller can watch the request or
    // serve it. If both answer, the first reply ends the waiting and answer() drops the second.
    source->dispatchEvent(event);
}

// Shapes the request for the type of action. OBJECT gets an argument list, SERVICE an XML element,
// and other types the bare context without offset and size.
rt::Value PaginationAdapter::payload(const QString& kind, const rt::Value& context, const rt::Value& offset,
                                     const rt::Value& size, bool count)
{
    if (kind == action::IServiceAction::OBJECT) {
        // The context's items are copied into a new array, which leaves the context itself
        // unchanged. Context [a, b] with offset 20 and size 10 gives [a, b, 20, 10]. A count gives
        // [a, b, null, null], which keeps the number of arguments the same, and an empty context
        // adds nothing in front.
        auto arguments = rt::Array::create();
        if (const auto array = context.as<rt::Array>()) {
            for (const rt::Value& argument : array->items())
                arguments->push(argument);
        } else if (!context.isNullish()) {
            arguments->push(context);
        }
        arguments->push(count ? rt::Value::null() : offset);
        arguments->push(count ? rt::Value::null() : size);
        return rt::Value(arguments);
    }
    if (kind != action::IServiceAction::SERVICE)
        return context;
    // A service request without a context is sent as null, even for a fetch: offset and size are
    // then not passed on.
    if (context.isNullish())
        return rt::Value::null();
    rt::XmlPtr document = context.as<rt::Xml>();
    // A context that is already an XML element is used directly. Otherwise a "data" element is
    // built with one child per key: {city: "Rome"} at offset 20 and size 10 becomes data with the
    // children city, offset and size.
    if (!document || !document->isElement()) {
        document = rt::Xml::createElement(DATA);
        if (const rt::Object* object = context.objectPtr()) {
            for (const QString& key : object->keys()) {
                try {
                    setChildText(document, key, object->readProperty(key).toString());
                } catch (const rt::TypeError&) {
                    // No element can carry it; the rest of the request still goes.
                    logger().warn(QStringLiteral("'{0}' is no XML name: left out of the request"), key);
                }
            }
        }
    }
    // Written last, so the paging values win over context entries of the same name. As
    // setChildText replaces an existing child, an element used for several requests does not
    // gather old offsets.
    if (!count) {
        setChildText(document, OFFSET, offset.toString());
        setChildText(document, SIZE, size.toString());
    }
    return rt::Value(document);
}

// --- Answers

void PaginationAdapter::actionResultHandler(const rt::EventPtr& event)
{
    actionAnswered(event, false);
}

void PaginationAdapter::actionFaultHandler(const rt::EventPtr& event)
{
    actionAnswered(event, true);
}

void PaginationAdapter::actionAnswered(const rt::EventPtr& event, bool fault)
{
    // An event without a target is the replay of an earlier answer and must not use up the entry
    // of the call just made.
    if (!event || !event->target())
        return;
    const auto* command = dynamic_cast<const CommandEvent*>(event.get());
    const void* answering = command ? dynamic_cast<const void*>(command->command().get()) : nullptr;
    // Calls whose action no longer exists cannot be answered. Removing them first also means that
    // every identity compared below belongs to a living action.
    std::erase_if(m_calls, [](const Call& call) { return call.action.expired(); });
    // Entries are in the order of the calls, so an answer is matched to the oldest open call of
    // its action. The listeners stay on the action, and an answer to a call with no entry here
    // ends at the test below.
    const auto call = std::find_if(m_calls.begin(), m_calls.end(),
                                   [answering](const Call& c) { return identity(c.action.lock()) == answering; });
    if (!answering || call == m_calls.end())
        return;
    // Copied because the erase invalidates the iterator. The entry goes before the answer is
    // handled, since a listener may start a new request that adds to m_calls.
    const Call taken = *call;
    m_calls.erase(call);
    // Claimed before answer() checks the serial, so a reply to an overtaken request counts as this
    // adapter's too, although its content is dropped.
    m_claimed = event;
    answer(taken.kind, taken.serial, event, fault);
}

bool PaginationAdapter::claims(const rt::EventPtr& reply) const
{
    // The claim is held weakly and locks to null once the event is gone. Without the first test a
    // null reply would then seem claimed.
    return reply && m_claimed.lock() == reply;
}

void PaginationAdapter::answer(Kind kind, quint64 serial, const rt::EventPtr& event, bool fault)
{
    // Fetches and counts are tracked apart, so a count never overtakes a fetch. If fetch 4 follows
    // fetch 3, a late reply to 3 fails the serial test, and a second reply to 4 fails the awaited
    // test.
    const Request& current = request(kind);
    if (!event || current.serial != serial || !current.awaited)
        return;
    if (kind == Kind::Fetch)
        fault ? handleFetchFault(event) : handleFetchResult(event);
    else
        fault ? handleCountFault(event) : handleCountResult(event);
}

void PaginationAdapter::handleFetchResult(const rt::EventPtr& event)
{
    // Cleared before the items are placed and reported: a listener that fetches again sets the
    // flag for its own request, and clearing it afterwards would drop that answer.
    m_fetch.awaited = false;
    const rt::Value reply = resultOf(event);
    const auto controller = this->controller();
    const std::shared_ptr<IAction> action = controller ? controller->actionAdapter()->dataProviderAction() : nullptr;
    rt::IListPtr list = reply.as<rt::IList>();
    // Text is read as a list document for service actions alone. From other actions it is passed
    // on in the report as it came.
    if (!list && reply.isString() && std::dynamic_pointer_cast<action::IServiceAction>(action)) {
        list = readList(reply.stringValue(), action);
        if (!list) {
            // Text that gives no list counts as a fault, with the text itself as the data, and the
            // items shown stay.
            report(FETCH_FAULT, reply);
            return;
        }
    }
    if (list)
        place(list);
    // Reported after placing, so a listener finds the new items in the controller. A reply that is
    // no list and not read as one is reported as a result too, without touching the data provider.
    report(FETCH_RESULT, reply);
}

void PaginationAdapter::handleFetchFault(const rt::EventPtr& event)
{
    // The items shown and the page offset stay as they are; a page already moved to is not moved
    // back.
    m_fetch.awaited = false;
    report(FETCH_FAULT, faultOf(event));
}

void PaginationAdapter::handleCountResult(const rt::EventPtr& event)
{
    m_count.awaited = false;
    const rt::Value reply = resultOf(event);
    const auto controller = this->controller();
    const std::shared_ptr<IAction> action = controller ? controller->actionAdapter()->dataProviderAction() : nullptr;
    rt::Value number = reply;
    // A service sends the number as the text of the first child element: a root holding one child
    // with the text 42 gives 42. Other actions answer with the number itself.
    if (action && action->type() == action::IServiceAction::SERVICE) {
        number = rt::Value(QString());
        try {
            rt::XmlPtr xml = reply.as<rt::Xml>();
            // A reply that is already XML is used directly, and only text is parsed.
            if (!xml && reply.isString())
                xml = rt::Xml::parse(reply.stringValue());
            if (const rt::XmlPtr first = xml ? xml->elements()->first() : nullptr)
                number = rt::Value(first->text());
        } catch (const rt::XmlParseError&) {
            // No XML: no number.
        }
    }
    // The size is set before the report, so listeners to the count result already read the new
    // size, pageCount() and state().
    setSize(wholeNumber(number.toNumber()));
    report(COUNT_RESULT, reply);
}

void PaginationAdapter::handleCountFault(const rt::EventPtr& event)
{
    // The last known size is kept when counting fails.
    m_count.awaited = false;
    report(COUNT_FAULT, faultOf(event));
}

rt::IListPtr PaginationAdapter::readList(const QString& text, const std::shared_ptr<IAction>& action) const
{
    rt::XmlPtr document;
    try {
        const rt::XmlPtr reply = rt::Xml::parse(text);
        document = reply;
        // A service wraps the list document, as text, in its first element.
        if (reply && reply->isElement() && action->type() == action::IServiceAction::SERVICE) {
            // A service reply is parsed twice: first the envelope, then the text of its first
            // child element. An envelope without a child element leaves no document, and the
            // caller gets null, as it does for malformed XML.
            const rt::XmlPtr wrapped = reply->elements()->first();
            document = wrapped ? rt::Xml::parse(wrapped->text()) : nullptr;
        }
    } catch (const rt::XmlParseError&) {
        return nullptr;
    }
    if (!document || !document->isElement())
        return nullptr;
    auto list = rt::make<kernel::data::DataList>(rt::Value::null(), kernel::lang::ObjectType::staticClass().value());
    // The factory and the classification go in before the document, so they are in place whenever
    // items are made from it.
    if (const auto service = std::dynamic_pointer_cast<action::IServiceAction>(action))
        list->setChildFactory(rt::toValue(service->resultItemFactory()));
    list->setChildClassification(ENTITY);
    list->setXML(document);
    return list;
}

namespace {

// The plain list that stores what appending to `list` appends, where that is
// all an append does: the list itself, or the list below a view of the
// library's own kinds (a view appends at the end of its list, sorted or
// filtered or not, and re-announces what its list announces). Then a page
// goes in as one addition, not one announcement per item.
rt::ArrayList* plainStorageOf(const rt::IListPtr& list)
{
    const rt::IList* at = list.get();
    if (const auto* view = dynamic_cast<const rt::ListCollectionView*>(at)) {
        // The exact type is compared because a derived view could do more in addItem than append,
        // and writing to the list below would bypass that. For such a view the result is null, and
        // place() adds the items one at a time.
        const std::type_info& type = typeid(*view);
        if (type != typeid(rt::ListCollectionView) && type != typeid(rt::ArrayCollection) &&
            type != typeid(kernel::data::DataList))
            return nullptr;
        at = view->list().get();
    }
    if (!at || typeid(*at) != typeid(rt::ArrayList))
        return nullptr;
    // Constness was added only for the walk above; the list was passed in as modifiable. The
    // pointer owns nothing and is valid while the caller holds the list.
    return rt::cachedCast<rt::ArrayList>(const_cast<rt::IList*>(at));
}

} // namespace

void PaginationAdapter::place(const rt::IListPtr& list)
{
    const auto controller = collectionController();
    if (!controller)
        return;
    const rt::IListPtr current = controller->dataProvider();
    // Without append mode, or with nothing shown yet, the page replaces the data provider as a
    // whole.
    if (!m_append || !current) {
        controller->setDataProvider(list);
        return;
    }
    // A list is never appended to itself.
    if (current == list)
        return;
    if (rt::ArrayList* plain = plainStorageOf(current)) {
        rt::ValueList items;
        // The lower bound of 0 matters because a negative length would turn into a huge unsigned
        // size.
        items.reserve(static_cast<std::size_t>(std::max(0, list->length())));
        for (int i = 0, n = list->length(); i < n; ++i)
            items.push_back(list->getItemAt(i));
        plain->addItems(items);
        return;
    }
    // The length is read once, so the loop ends even if adding to the current list lengthens the
    // one being read.
    for (int i = 0, n = list->length(); i < n; ++i)
        current->addItem(list->getItemAt(i));
}

void PaginationAdapter::report(const QString& type, const rt::Value& data)
{
    if (willTrigger(type))
        dispatchEvent(rt::makeEvent<ActionEvent>(type, data));
}

void PaginationAdapter::updateSize(const rt::IListPtr& items)
{
    // A list shorter than a page marks the end of the data, so the total follows from it: offset
    // 0, page 2, page size 10 and 4 items give 24. A full page says nothing about what comes after
    // it and leaves the size alone, as does a missing list.
    if (items && items->length() < m_pageSize)
        setSize(m_offset + m_pageOffset * m_pageSize + items->length());
}

// --- The controller's events

void PaginationAdapter::controllerChange(const rt::EventPtr& event)
{
    ControllerAdapter::controllerChange(event);
    // The handlers go from the former controller to the new one. The last argument restricts them
    // to collection controllers, as the adapter has no list to page on others.
    moveControllerListeners<PaginationAdapter>(
        event,
        {{Controller::CREATION_COMPLETE, &PaginationAdapter::creationCompleteHandler},
         {Controller::CONTEXT_CHANGE, &PaginationAdapter::contextChangeHandler},
         {DATA_PROVIDER_CHANGE, &PaginationAdapter::dataProviderChangeHandler}},
        [](const rt::Value& controller) { return bool(controller.as<ICollectionController>()); });
}

void PaginationAdapter::creationCompleteHandler(const rt::EventPtr& event)
{
    // Creation completes once, so the listener takes itself off, also when the adapter is not
    // pageable.
    if (const auto source = std::dynamic_pointer_cast<rt::IEventDispatcher>(controller()))
        source->removeEventListener(event->type(), rt::Listener(this, &PaginationAdapter::creationCompleteHandler));
    if (!m_pageable)
        return;
    if (m_autoFetch)
        fetch();
    // The total is requested apart from the page, and neither answer waits for the other. Without
    // counting, -1 marks the total as unknown.
    if (m_countable)
        count();
    else
        setSize(-1);
}

void PaginationAdapter::contextChangeHandler(const rt::EventPtr& /*event*/)
{
    // Before creation is complete a change of context fetches nothing, since
    // creationCompleteHandler makes the first request with the context valid by then.
    const auto controller = this->controller();
    if (m_pageable && controller && controller->creationCompleted())
        controller->paginationAdapter()->fetch();
}

void PaginationAdapter::dataProviderChangeHandler(const rt::EventPtr& event)
{
    // An event of another type, or a new value that is no list, gives null: the former list is
    // still let go, and no new one is watched.
    const auto change = std::dynamic_pointer_cast<kernel::event::ChangeEvent>(event);
    const rt::IListPtr list = change ? change->newValue.as<rt::IList>() : nullptr;
    const rt::Listener listener(this, &PaginationAdapter::collectionChangeHandler);
    // The list replaced no longer moves the size of the one shown.
    if (const rt::IListPtr previous = m_dataProvider.lock(); previous && previous != list)
        previous->removeEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
    // Held weakly, so the adapter does not keep a list alive that the controller has given up.
    m_dataProvider = list;
    if (list && m_pageable) {
        list->addEventListener(rt::CollectionEvent::COLLECTION_CHANGE, listener);
        updateSize(list);
    }
    // Passed on from the adapter after the size is updated, so its own listeners read a size that
    // fits the new list.
    dispatchEvent(event);
}

void PaginationAdapter::collectionChangeHandler(const rt::EventPtr& /*event*/)
{
    // Heard for every addition while a page is appended (once per page, or
    // once per item where the list takes items one by one): the data provider
    // as last announced saves looking it up through the controller each time.
    updateSize(m_dataProvider.lock());
}

void PaginationAdapter::countableChangeHandler(const rt::EventPtr& /*event*/)
{
    // Comes off before the early return below, so the listener does not linger when there is
    // nothing to do.
    removeEventListener(COUNTABLE_CHANGE, rt::Listener(this, &PaginationAdapter::countableChangeHandler));
    const auto controller = this->controller();
    // Before creation is complete nothing needs doing here: creationCompleteHandler reads the flag
    // itself and then counts or sets the size to -1.
    if (!m_pageable || !controller || !controller->creationCompleted())
        return;
    if (m_countable)
        count();
    else
        setSize(-1);
}

} // namespace os::ui::mvc::adapter

#pragma once

#include "os/ui/mvc/adapter/ControllerAdapter.h"
#include "os/ui/mvc/adapter/IPaginationAdapter.h"
#include "rt/collections/IList.h"

#include <deque>

namespace os::kernel::action {
class IAction;
}
namespace os::ui::mvc::controller {
class ICollectionController;
}

namespace os::ui::mvc::adapter {

// Pages a collection controller's data provider through the controller's
// "dataProvider" action. fetch() asks for the page at offset + pageOffset ×
// pageSize, count() for the total: each dispatches on the adapter an
// ActionEvent "fetch" or "count" whose data is {context, offset, size} and
// whose action is a new kernel Action that places a reply handed to its
// handle (as the event's `result`). The adapter serves its own request: it
// calls the data-provider action with the arguments in the form its kind
// expects ("object": the context's elements, then offset and size;
// "service": an XML document with `offset` and `size` children; any other
// kind: the context as it is), and dispatches the request again from the
// controller, so that a component or a listener there can serve it instead.
//
// Replies. A list replaces the data provider or, with `append`, has its items
// added after the present ones; a text reply of a service action is read as
// an XML list document whose `entity` elements become the items of a new
// DataList, each made by the action's result item factory. Every placed
// reply is reported as "fetchResult" ("countResult" for a count), every
// failure as "fetchFault" ("countFault"); a text that is no XML is a fault.
// Only the answer to the latest request of each kind is placed and
// reported, and each request is answered once: an earlier report that the
// kernel action replays to a new listener, a reply to a request overtaken by
// a newer one, or a second answer to the same request is let go. The
// replies that the adapter asked for are its own (claims()): the collection
// controller's lasting listener leaves them alone.
//
// A short page reveals the total: while the data provider holds fewer
// items than a page, `size` is offset + pageOffset × pageSize + its length.
// When the controller's creation completes the adapter fetches (autoFetch)
// and counts (countable); a new context fetches again.
//
// Lifetime: the controller owns the adapter, which sees it weakly (its
// ControllerAdapter base); the listeners it leaves on actions and lists are
// member listeners, held weakly. `pageable`, `append` and `autoFetch`
// announce "propertyChange"; the other values their own plain event.
class PaginationAdapter : public ControllerAdapter, public virtual IPaginationAdapter {
    RT_OBJECT
public:
    static inline const QString FETCH = QStringLiteral("fetch");
    static inline const QString COUNT = QStringLiteral("count");
    static inline const QString FETCH_RESULT = QStringLiteral("fetchResult");
    static inline const QString FETCH_FAULT = QStringLiteral("fetchFault");
    static inline const QString COUNT_RESULT = QStringLiteral("countResult");
    static inline const QString COUNT_FAULT = QStringLiteral("countFault");
    // The collection controller's, heard there.
    static inline const QString DATA_PROVIDER_CHANGE = QStringLiteral("dataProviderChange");
    static inline const QString COUNTABLE_CHANGE = QStringLiteral("countableChange");
    static inline const QString OFFSET_CHANGE = QStringLiteral("offsetChange");
    static inline const QString SIZE_CHANGE = QStringLiteral("sizeChange");
    static inline const QString PAGE_OFFSET_CHANGE = QStringLiteral("pageOffsetChange");
    static inline const QString PAGE_SIZE_CHANGE = QStringLiteral("pageSizeChange");
    static inline const QString NORMAL = QStringLiteral("normal");
    static inline const QString FIRST = QStringLiteral("first");
    static inline const QString MIDDLE = QStringLiteral("middle");
    static inline const QString LAST = QStringLiteral("last");
    static inline const QString FIRST_AND_LAST = QStringLiteral("firstAndLast");
    // The element of each item in a list document.
    static inline const QString ENTITY = QStringLiteral("entity");

    explicit PaginationAdapter(const controller::IControllerPtr& controller = nullptr);
    ~PaginationAdapter() override;

    bool pageable() const override { return m_pageable; }
    void setPageable(bool pageable) override;
    bool append() const { return m_append; }
    void setAppend(bool append);
    bool countable() const override { return m_countable; }
    void setCountable(bool countable) override;
    bool autoFetch() const { return m_autoFetch; }
    void setAutoFetch(bool autoFetch);
    int offset() const override { return m_offset; }
    void setOffset(int offset) override;
    // -1 while the total is unknown.
    int size() const override { return m_size; }
    void setSize(int size) override;
    int pageOffset() const override { return m_pageOffset; }
    void setPageOffset(int pageOffset) override;
    int pageSize() const override { return m_pageSize; }
    void setPageSize(int pageSize) override;
    // ceil(size / pageSize); 0 while the total is unknown.
    int pageCount() const override;
    // "normal", "first", "middle", "last" or "firstAndLast".
    QString state() const override;
    std::shared_ptr<controller::ICollectionController> collectionController() const;
    void setCollectionController(const std::shared_ptr<controller::ICollectionController>& controller);

    void count() override;
    void fetch() override;
    void gotoPage(int page) override;
    void first() override;
    // Only once a total is known.
    void last() override;
    // Neither checks the bounds.
    void next() override;
    void previous() override;

    // Serve a request: call the data-provider action, then relay the request
    // from the controller.
    void handleFetchEvent(const rt::EventPtr& event);
    void handleCountEvent(const rt::EventPtr& event);
    // Place a reply (the event's `result`) and report it; report a fault.
    void handleFetchResult(const rt::EventPtr& event);
    void handleFetchFault(const rt::EventPtr& event);
    void handleCountResult(const rt::EventPtr& event);
    void handleCountFault(const rt::EventPtr& event);

    // A fetch was asked for and has had no answer yet. False at once for a
    // request that nothing could serve (no data-provider action and no
    // listener on the controller).
    bool fetching() const { return m_fetch.awaited; }
    // The reply event (a "result" or "fault" of the data-provider action)
    // answers a call of this adapter.
    bool claims(const rt::EventPtr& reply) const;

    void controllerChange(const rt::EventPtr& event) override;

private:
    enum class Kind { Fetch, Count };
    // The latest request of one kind.
    struct Request {
        quint64 serial = 0;
        bool awaited = false;
    };
    // A call of a data-provider action, waiting for its answer; the answers
    // of one action are taken in the order of its calls.
    struct Call {
        std::weak_ptr<kernel::action::IAction> action;
        Kind kind;
        quint64 serial;
    };

    Request& request(Kind kind) { return kind == Kind::Fetch ? m_fetch : m_count; }
    void dispatchRequest(Kind kind);
    void serveRequest(const rt::EventPtr& event, Kind kind);
    // The arguments of the data-provider action for a request, by its kind.
    static rt::Value payload(const QString& kind, const rt::Value& context, const rt::Value& offset,
                             const rt::Value& size, bool count);
    // Runs `handle` when the answer is the first one to the latest request.
    void answer(Kind kind, quint64 serial, const rt::EventPtr& event, bool fault);
    void actionResultHandler(const rt::EventPtr& event);
    void actionFaultHandler(const rt::EventPtr& event);
    void actionAnswered(const rt::EventPtr& event, bool fault);
    // The text reply of a service action read as a list; null when it is no XML.
    rt::IListPtr readList(const QString& text, const std::shared_ptr<kernel::action::IAction>& action) const;
    void place(const rt::IListPtr& list);
    void report(const QString& type, const rt::Value& data);
    void announce(const QString& type);
    void updateSize(const rt::IListPtr& items);

    void creationCompleteHandler(const rt::EventPtr& event);
    void contextChangeHandler(const rt::EventPtr& event);
    void dataProviderChangeHandler(const rt::EventPtr& event);
    void collectionChangeHandler(const rt::EventPtr& event);
    void countableChangeHandler(const rt::EventPtr& event);

    bool m_pageable = true;
    bool m_append = false;
    bool m_countable = false;
    bool m_autoFetch = false;
    int m_offset = 0;
    int m_size = -1;
    int m_pageOffset = 0;
    int m_pageSize = 20;

    quint64 m_serial = 0;
    Request m_fetch;
    Request m_count;
    std::deque<Call> m_calls;
    // The last answer of an action that one of the calls took.
    std::weak_ptr<rt::Event> m_claimed;
    // The controller's data provider, as its last change announced it.
    std::weak_ptr<rt::IList> m_dataProvider;
};

using PaginationAdapterPtr = std::shared_ptr<PaginationAdapter>;

} // namespace os::ui::mvc::adapter

/*
 * Loads a list page by page through `fetchAction`: pulling down past the top refreshes, scrolling
 * past the end fetches the next page. Both paths set offset, arguments and mode, then go through
 * execute(); the answer comes back to resultHandler() or falutHandler(), which read the mode to
 * know which display to close. While an answer is outstanding, a new request is booked instead of
 * sent, and runBooked() starts it after the answer. The handlers do not fill the data provider;
 * they just keep the paging state.
 */
#include "os/ui/control/PageableList.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/ui/control/PageableListSkin.h"
#include "os/ui/control/ScrollerAwareVerticalLayout.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/events/DataEvent.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/Scroller.h"
#include "tk/text/Label.h"

namespace os::ui::control {

RT_DEFINE_CLASS(PageableList, "os.ui.control::PageableList", b)
{
    b.base<tk::List>()
        .property("fetchAction", &PageableList::fetchAction, &PageableList::setFetchAction)
        .property("fetchContext", &PageableList::fetchContext, &PageableList::setFetchContext)
        .property("offset", &PageableList::offset, &PageableList::setOffset)
        .property("size", &PageableList::size, &PageableList::setSize)
        .property("fetchMode", &PageableList::fetchMode, &PageableList::setFetchMode)
        .property("scrollerAwareVerticalLayout", &PageableList::scrollerAwareVerticalLayout)
        .method("refresh", &PageableList::refresh)
        .method("fetch", &PageableList::fetch);
}

namespace {
// The number of elements of an array-like value (0 for none).
qsizetype lengthOf(const rt::Value& value)
{
    return value.isNullish() ? 0 : static_cast<qsizetype>(value.get(QStringLiteral("length")).toNumber());
}
} // namespace

PageableList::PageableList() : m_pageLayout(rt::make<ScrollerAwareVerticalLayout>())
{
    setUseVirtualLayout(true);
    setStyle(QStringLiteral("horizontalScrollPolicy"), QStringLiteral("off"));
    // Rows as the standard list skin lays them: no gaps, as wide as the list.
    m_pageLayout->setGap(0);
    m_pageLayout->setHorizontalAlign(QStringLiteral("contentJustify"));
    // Room for the next-page display below the rows, as after every refresh.
    m_pageLayout->setPaddingBottom(PAGING_PADDING);
    m_pageLayout->addEventListener(ScrollerAwareVerticalLayout::VERTICAL_SCROLL_POSITION_CHANGED,
                                   rt::Listener(this, &PageableList::verticalScrollPositionChangedHandler));
    setLayout(m_pageLayout);
    setStyle(QStringLiteral("skinClass"), PageableListSkin::staticClass().value());
    declareSkinPart(PageableListSkin::REFRESH_DISPLAY);
    declareSkinPart(PageableListSkin::REFRESH_LOADING_DISPLAY);
    declareSkinPart(PageableListSkin::FETCH_LOADING_DISPLAY);
    addEventListener(QStringLiteral("creationComplete"), rt::Listener(this, &PageableList::creationCompleteHandler));
    addEventListener(tk::MouseEvent::MOUSE_DOWN, rt::Listener(this, &PageableList::mouseDownHandler));
    addEventListener(tk::MouseEvent::MOUSE_MOVE, rt::Listener(this, &PageableList::mouseMoveHandler));
    addEventListener(tk::MouseEvent::MOUSE_UP, rt::Listener(this, &PageableList::mouseUpHandler));
}

PageableList::~PageableList() = default;

void PageableList::setFetchAction(const kernel::action::IActionPtr& action)
{
    m_fetchAction = action;
}

void PageableList::setFetchContext(const rt::Value& context)
{
    m_fetchContext = context;
}

void PageableList::setOffset(int offset)
{
    m_offset = offset;
}

void PageableList::setSize(int size)
{
    m_size = size;
}

void PageableList::setFetchMode(const QString& mode)
{
    m_fetchMode = mode;
}

// Builds the action's arguments: the context's elements, then offset and size. With context ["a"],
// offset 20 and size 10 the action gets ["a", 20, 10]. An empty or null context keeps the stored
// one, so a next page repeats the arguments of the last refresh.
void PageableList::setActionContext(const rt::Value& context)
{
    if (lengthOf(context) > 0)
        m_fetchContext = context;
    rt::ValueList arguments;
    for (qsizetype i = 0, n = lengthOf(m_fetchContext); i < n; ++i)
        arguments.push_back(m_fetchContext.get(QString::number(i)));
    arguments.push_back(rt::Value(m_offset));
    arguments.push_back(rt::Value(m_size));
    if (m_fetchAction)
        m_fetchAction->setContext(rt::Value(rt::Array::create(std::move(arguments))));
}

void PageableList::refresh(const rt::Value& context)
{
    if (!m_fetchAction)
        return;
    if (m_outstanding) {
        // Booked: runs once the unanswered request was handled, and wins over a booked next page.
        if (lengthOf(context) > 0)
            m_bookedContext = context;
        m_refreshBooked = true;
        m_fetchBooked = false;
        return;
    }
    // A refresh reopens paging, also after an empty page or a failed one had stopped it.
    m_fetching = false;
    m_fetchEmpty = false;
    setPaddingBottom(PAGING_PADDING);
    // Must come before setActionContext(), which copies the offset into the arguments.
    m_offset = 0;
    setActionContext(context);
    setRefreshStartState();
    // Set before execute(), since the answer handlers and the failure path there choose by mode.
    m_fetchMode = REFRESH;
    execute();
}

// Does nothing once an empty page ended paging, while `m_fetching` is set, or without an action or
// data provider. That makes it fit to be called on each scroll step.
void PageableList::fetch()
{
    if (m_fetchEmpty || m_fetching || !m_fetchAction || !dataProvider())
        return;
    if (m_outstanding) {
        // A booked refresh starts again from the first page, so no next page is booked beside it.
        m_fetchBooked = !m_refreshBooked;
        return;
    }
    m_fetching = true;
    // The rows already present give the start of the next page: with 40 rows the offset is 40.
    m_offset = dataProvider()->length();
    setActionContext();
    setFetchStartState();
    m_fetchMode = FETCH;
    execute();
}

void PageableList::execute()
{
    // Only a list that hears the answers waits for them.
    m_outstanding = m_listening;
    // The waiting flag is set before this call, so an answer that arrives during execute() can
    // clear it.
    try {
        m_fetchAction->execute();
    } catch (...) {
        // A request that never went out is over: the list may ask again,
        // and its busy display goes.
        m_outstanding = false;
        m_fetching = false;
        if (m_fetchMode == REFRESH)
            setRefreshFinishState();
        else
            setFetchFinishState();
        // The caller still gets the exception, after the state was put back.
        throw;
    }
}

// Sends at most one booked request, a refresh before a next page. The bookings are cleared before
// the call, because the request may be answered at once and lead back here.
void PageableList::runBooked()
{
    if (m_refreshBooked) {
        // Copied first, as the member is reset before the refresh uses it.
        const rt::Value context = m_bookedContext;
        m_refreshBooked = false;
        m_fetchBooked = false;
        m_bookedContext = rt::Value::null();
        refresh(context);
    } else if (m_fetchBooked) {
        m_fetchBooked = false;
        fetch();
    }
}

void PageableList::resultHandler(const rt::EventPtr& event)
{
    // Cleared first; otherwise the request started by runBooked() would just be booked again.
    m_outstanding = false;
    m_fetching = false;
    if (m_fetchMode == REFRESH) {
        // An empty first page does not end paging.
        setRefreshFinishState();
    } else if (m_fetchMode == FETCH) {
        const auto answer = std::dynamic_pointer_cast<rt::DataEvent>(event);
        // An answer without data, or one that is not a DataEvent, ends paging. Set before
        // setFetchFinishState(), which reads it to choose the padding.
        m_fetchEmpty = !answer || lengthOf(answer->data()) == 0;
        setFetchFinishState();
    }
    runBooked();
}

void PageableList::falutHandler(const rt::EventPtr& /*event*/)
{
    m_outstanding = false;
    // A failed next page leaves `fetching` set: no further page until the next refresh.
    if (m_fetchMode == REFRESH) {
        m_offset = 0;
        setRefreshFinishState();
    } else if (m_fetchMode == FETCH) {
        setFetchFinishState();
    }
    // After a failed page a booked next page is dropped by the guard in fetch(), while a booked
    // refresh goes out and clears that state.
    runBooked();
}

void PageableList::setRefreshStartState()
{
    // Moves the rows down to make room for the loading display above them.
    if (const auto bar = scroller())
        bar->setTop(REFRESH_BAND);
    showDisplay(PageableListSkin::REFRESH_LOADING_DISPLAY, true);
}

void PageableList::setRefreshFinishState()
{
    showDisplay(PageableListSkin::REFRESH_LOADING_DISPLAY, false);
    // Back to the skin's own inset (the border's pixel while one is drawn).
    if (const auto bar = scroller())
        bar->setTop(skin() && skin()->getStyle(QStringLiteral("borderVisible")).toBoolean() ? 1 : 0);
}

void PageableList::setFetchStartState()
{
    showDisplay(PageableListSkin::FETCH_LOADING_DISPLAY, true);
}

void PageableList::setFetchFinishState()
{
    showDisplay(PageableListSkin::FETCH_LOADING_DISPLAY, false);
    // No further page will come, so the room kept for the loading display is replaced by the end
    // padding.
    if (m_fetchEmpty)
        setPaddingBottom(END_PADDING);
}

// Displays start hidden, whatever the skin set, and are shown later through showDisplay(). The
// next-page display is placed by the bottom padding in force when the part arrives; later padding
// changes do not move it.
void PageableList::partAdded(const QString& partName, const rt::ObjectPtr& instance)
{
    tk::List::partAdded(partName, instance);
    const auto display = std::dynamic_pointer_cast<tk::UIComponent>(instance);
    if (!display)
        return;
    if (partName == PageableListSkin::REFRESH_DISPLAY || partName == PageableListSkin::REFRESH_LOADING_DISPLAY) {
        display->setVisible(false);
    } else if (partName == PageableListSkin::FETCH_LOADING_DISPLAY) {
        display->setBottom(m_pageLayout->paddingBottom() / 2);
        display->setVisible(false);
    }
}

void PageableList::showDisplay(const QString& part, bool visible) const
{
    // A skin without this part is accepted; the call then does nothing.
    if (const auto display = partAs<tk::UIComponent>(part))
        display->setVisible(visible);
}

void PageableList::mouseDownHandler(const std::shared_ptr<tk::MouseEvent>& /*event*/)
{
    // Touching the list closes the band; the refresh's answer is still handled when it comes.
    if (m_fetchMode == REFRESH)
        setRefreshFinishState();
}

// A negative scroll position means the list is pulled beyond its top. Past PULL_SHOW the label
// appears, and past PULL_REFRESH its text changes to say that letting go will refresh.
void PageableList::mouseMoveHandler(const std::shared_ptr<tk::MouseEvent>& /*event*/)
{
    const auto label = partAs<tk::UIComponent>(PageableListSkin::REFRESH_DISPLAY);
    if (!label)
        return;
    // Hidden first, so that moving back above the threshold removes the label.
    label->setVisible(false);
    const double position = m_pageLayout->verticalScrollPosition();
    if (position < -PULL_SHOW) {
        if (const auto text = std::dynamic_pointer_cast<tk::Label>(label))
            text->setText(position < -PULL_REFRESH ? RELEASE_TEXT : PULL_TEXT);
        label->setVisible(true);
    }
}

void PageableList::mouseUpHandler(const std::shared_ptr<tk::MouseEvent>& /*event*/)
{
    showDisplay(PageableListSkin::REFRESH_DISPLAY, false);
    // The same limit as for the release text, so the refresh runs exactly where the label
    // announced it.
    if (m_pageLayout->verticalScrollPosition() < -PULL_REFRESH)
        refresh();
}

// Listens to the action present at this moment, so it has to be set before creation completes.
// Without one `m_listening` stays false, and execute() then does not wait for answers.
void PageableList::creationCompleteHandler(const rt::EventPtr& /*event*/)
{
    if (!m_fetchAction)
        return;
    m_fetchAction->addActionListener(rt::Listener(this, &PageableList::resultHandler),
                                     rt::Listener(this, &PageableList::falutHandler));
    m_listening = true;
}

void PageableList::verticalScrollPositionChangedHandler(const rt::EventPtr& event)
{
    // Passed on from the list itself, so that its users can follow the scrolling without reaching
    // for the layout.
    dispatchEvent(event);
    const auto group = dataGroup();
    if (!group)
        return;
    // The furthest regular scroll position. With a content height of 1000 in a group of 600 it is
    // 400, so 401 asks for a page and 400 does not. For content of 300 it is -300, so a short list
    // asks already at position 0.
    const double limit = group->contentHeight() - group->height();
    if (m_pageLayout->verticalScrollPosition() > limit && !m_fetchEmpty) {
        showDisplay(PageableListSkin::FETCH_LOADING_DISPLAY, true);
        fetch();
    } else {
        // Scrolling back from the end hides the display even while a page is on its way; its
        // answer is still handled.
        showDisplay(PageableListSkin::FETCH_LOADING_DISPLAY, false);
    }
}

void PageableList::setPaddingBottom(double padding)
{
    m_pageLayout->setPaddingBottom(padding);
}

} // namespace os::ui::control

/*
 * Turns scroll positions and mouse presses on a viewport into page requests. controllerChange
 * hooks the controller's creation event and its pagination adapter's answers; creationComplete
 * then finds the scroller, and installViewport puts three listeners on its viewport. From there
 * propertyChangeHandler shows the indicator during a pull and asks for the next page at the end,
 * while mouseUpHandler decides on a reload. Both requests go through startFetch, which raises
 * m_loadingData; endFetch lowers it, and until then neither gesture starts another request.
 */
#include "os/ui/mvc/adapter/scroller/ScrollerAdapter.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/ui/mvc/adapter/PaginationAdapter.h"
#include "os/ui/mvc/adapter/scroller/RefreshIndicatorView.h"
#include "os/ui/mvc/controller/Controller.h"
#include "os/ui/util/Changes.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "rt/log/Log.h"
#include "tk/core/LayoutManager.h"
#include "tk/events/MouseEvent.h"
#include "tk/lists/Scroller.h"

#include <cmath>

namespace os::ui::mvc::adapter::scroller {

using controller::Controller;
using util::Changes;

RT_DEFINE_CLASS(ScrollerAdapter, "os.ui.mvc.adapter.scroller::ScrollerAdapter", b)
{
    b.base<ControllerAdapter>()
        .implements<IScrollerAdapter>()
        .property("scrollable", &ScrollerAdapter::scrollable, &ScrollerAdapter::setScrollable)
        .property("refreshable", &ScrollerAdapter::refreshable, &ScrollerAdapter::setRefreshable)
        .property("appendable", &ScrollerAdapter::appendable, &ScrollerAdapter::setAppendable)
        .property("gap", &ScrollerAdapter::gap, &ScrollerAdapter::setGap)
        .property("scroller", &ScrollerAdapter::scroller, &ScrollerAdapter::setScroller)
        .method("installViewport", &ScrollerAdapter::installViewport)
        .method("createRefreshIndicatorView", &ScrollerAdapter::createRefreshIndicatorView)
        .method("refreshFetch", &ScrollerAdapter::refreshFetch)
        .method("appendFetch", &ScrollerAdapter::appendFetch)
        .method("endFetch", &ScrollerAdapter::endFetch);
}

namespace {

const QString VERTICAL_SCROLL_POSITION = QStringLiteral("verticalScrollPosition");
const QString SCROLLER = QStringLiteral("scroller");
// The indicator's offset below the content's top edge before the gap.
constexpr double INDICATOR_OFFSET = -20;

const rt::Logger& log()
{
    // A static inside the function is created on first use, so it does not depend on the start-up
    // order of other static objects.
    static const rt::Logger logger = rt::Log::getLogger(QStringLiteral("os.ui.mvc.adapter.scroller.ScrollerAdapter"));
    return logger;
}

std::shared_ptr<PaginationAdapter> paginationOf(const controller::IControllerPtr& controller)
{
    // A missing controller and a controller without a pagination adapter both come out as null, so
    // callers need a single test.
    return controller ? controller->paginationAdapter() : nullptr;
}

} // namespace

ScrollerAdapter::ScrollerAdapter(const controller::IControllerPtr& controller)
{
    // Set here, not by the base: the base's constructor would not reach this
    // class's controllerChange, which moves the listeners.
    if (controller)
        setController(controller);
}

ScrollerAdapter::~ScrollerAdapter() = default;

// --- Values

void ScrollerAdapter::setScrollable(bool scrollable)
{
    Changes::propertyChange(*this, m_scrollable, scrollable, QStringLiteral("scrollable"));
}

void ScrollerAdapter::setRefreshable(bool refreshable)
{
    Changes::propertyChange(*this, m_refreshable, refreshable, QStringLiteral("refreshable"));
}

void ScrollerAdapter::setAppendable(bool appendable)
{
    Changes::propertyChange(*this, m_appendable, appendable, QStringLiteral("appendable"));
}

void ScrollerAdapter::setGap(double gap)
{
    Changes::propertyChange(*this, m_gap, gap, QStringLiteral("gap"));
}

std::shared_ptr<tk::Scroller> ScrollerAdapter::scroller() const
{
    // The scroller is held weakly: once it is gone the lock fails and the search below runs again.
    if (auto remembered = m_scroller.lock())
        return remembered;
    const rt::Value view = this->view();
    std::shared_ptr<tk::Scroller> found = view.as<tk::Scroller>();
    // The view may be the scroller itself. If it is not, a component that has a `scroller`
    // property is asked for it.
    if (rt::Object* component = view.objectPtr(); !found && component && component->containsProperty(SCROLLER))
        found = component->readProperty(SCROLLER).as<tk::Scroller>();
    // Remembering the find in a const getter is why the field is mutable. A search without success
    // stores null, so the next call searches anew.
    m_scroller = found;
    return found;
}

void ScrollerAdapter::setScroller(const std::shared_ptr<tk::Scroller>& scroller)
{
    // The comparison is with the remembered scroller, without a search for one. Only the reference
    // changes here; the viewport listeners are the business of installViewport.
    const auto old = m_scroller.lock();
    if (old == scroller)
        return;
    m_scroller = scroller;
    // The event is built only if a listener would receive it.
    if (willTrigger(rt::PropertyChangeEvent::PROPERTY_CHANGE))
        dispatchEvent(rt::PropertyChangeEvent::createUpdateEvent(toValue(), rt::Value(SCROLLER), rt::toValue(old),
                                                                 rt::toValue(scroller)));
}

// --- Wiring and installation

void ScrollerAdapter::controllerChange(const rt::EventPtr& event)
{
    ControllerAdapter::controllerChange(event);
    moveControllerListeners<ScrollerAdapter>(event,
                                             {{Controller::CREATION_COMPLETE, &ScrollerAdapter::creationComplete}});
    const auto change = std::dynamic_pointer_cast<kernel::event::ChangeEvent>(event);
    if (!change)
        return;
    // The answers to its fetches come through the controller's pagination adapter.
    const rt::Listener result(this, &ScrollerAdapter::handleFetchResult);
    const rt::Listener fault(this, &ScrollerAdapter::handleFetchFault);
    // The former adapter is let go first. Otherwise an answer to the old controller's request
    // would end the wait for a page of the new one.
    if (const auto pages = paginationOf(change->oldValue.as<controller::IController>())) {
        pages->removeEventListener(PaginationAdapter::FETCH_RESULT, result);
        pages->removeEventListener(PaginationAdapter::FETCH_FAULT, fault);
    }
    if (const auto pages = paginationOf(change->newValue.as<controller::IController>())) {
        pages->addEventListener(PaginationAdapter::FETCH_RESULT, result);
        pages->addEventListener(PaginationAdapter::FETCH_FAULT, fault);
    }
}

void ScrollerAdapter::creationComplete(const rt::EventPtr& event)
{
    // The listener takes itself off, so a repeated event does not install a second time.
    if (const auto source = std::dynamic_pointer_cast<rt::IEventDispatcher>(controller()))
        source->removeEventListener(event->type(), rt::Listener(this, &ScrollerAdapter::creationComplete));
    const auto scroller = this->scroller();
    if (!scroller)
        return;
    // Added even while `scrollable` is off, because installViewport tests that value on each call:
    // a viewport that arrives after it is switched on is then picked up.
    scroller->addEventListener(tk::Scroller::VIEWPORT_CHANGED,
                               rt::Listener(this, &ScrollerAdapter::viewportChangedHandler));
    installViewport();
}

void ScrollerAdapter::viewportChangedHandler(const rt::EventPtr& /*event*/)
{
    installViewport();
}

void ScrollerAdapter::installViewport()
{
    const auto scroller = this->scroller();
    if (!m_scrollable || !scroller)
        return;
    const rt::Listener change(this, &ScrollerAdapter::propertyChangeHandler);
    const rt::Listener down(this, &ScrollerAdapter::mouseDownHandler);
    const rt::Listener up(this, &ScrollerAdapter::mouseUpHandler);
    // Removing before adding leaves a single set of listeners however often this runs, even for
    // the same viewport, and a replaced viewport stops reporting here.
    if (const auto old = m_viewport.lock()) {
        old->removeEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, change);
        old->removeEventListener(tk::MouseEvent::MOUSE_DOWN, down);
        old->removeEventListener(tk::MouseEvent::MOUSE_UP, up);
    }
    const tk::GroupPtr& viewport = scroller->viewport();
    m_viewport = viewport;
    if (viewport) {
        viewport->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE, change);
        viewport->addEventListener(tk::MouseEvent::MOUSE_DOWN, down);
        viewport->addEventListener(tk::MouseEvent::MOUSE_UP, up);
    }
    // Reached again after each viewport change, but createRefreshIndicatorView returns at once
    // when an indicator exists.
    if (m_refreshable)
        createRefreshIndicatorView();
}

void ScrollerAdapter::createRefreshIndicatorView()
{
    const auto scroller = this->scroller();
    const tk::GroupPtr viewport = scroller ? scroller->viewport() : nullptr;
    const auto skin = scroller ? std::dynamic_pointer_cast<tk::Group>(scroller->skin()) : nullptr;
    // One indicator serves the adapter for good, across viewport changes. The skin has to be a
    // Group, because the strip is added to it as an element.
    if (m_refreshIndicatorView || !viewport || !skin)
        return;
    auto indicator = rt::make<RefreshIndicatorView>();
    indicator->setWidth(viewport->width());
    // Hidden and out of the skin's layout until a pull shows it through showIndicator.
    indicator->setVisible(false);
    indicator->setIncludeInLayout(false);
    skin->addElement(indicator);
    // Validated now instead of in a later pass, because the next line reads the strip's width.
    // With a viewport 320 wide and a strip 300 wide, x becomes 10.
    tk::LayoutManager::getInstance().validateClient(indicator.get());
    indicator->setX((viewport->width() - indicator->width()) / 2);
    m_refreshIndicatorView = indicator;
}

// --- Gestures

void ScrollerAdapter::showIndicator(bool shown)
{
    // There is no null test here: callers must have checked m_refreshIndicatorView, as both
    // gesture handlers do.
    m_refreshIndicatorView->setVisible(shown);
    m_refreshIndicatorView->setIncludeInLayout(shown);
}

void ScrollerAdapter::propertyChangeHandler(const rt::EventPtr& event)
{
    const auto* change = dynamic_cast<const rt::PropertyChangeEvent*>(event.get());
    const auto viewport = m_viewport.lock();
    // The viewport's other property changes arrive here too and are dropped. So are positions
    // while a page is awaited, which keeps a list resting at its end from asking again and again.
    if (!change || !viewport || change->property.toString() != VERTICAL_SCROLL_POSITION || m_loadingData)
        return;
    const double position = change->newValue.toNumber();
    // Content 1000.4 high in a viewport of 400 ends at 600.4. Both sides are rounded to 600 below,
    // so a scroller resting at 600 counts as being at the end.
    const double end = viewport->contentHeight() - viewport->height();
    if (log().isDebugEnabled()) {
        const auto scroller = this->scroller();
        const auto skin = scroller ? scroller->skin() : nullptr;
        log().debug(QStringLiteral("verticalScrollPosition {0}, height {1}, contentHeight {2}, skin height {3}"),
                    position, viewport->height(), viewport->contentHeight(),
                    skin ? rt::Value(skin->height()) : rt::Value::null());
    }
    // Whole pixels: a resting position is rounded, a content height need not be.
    if (m_appendable && std::round(position) == std::round(end)) {
        appendFetch();
        return;
    }
    if (!m_refreshable || !m_refreshIndicatorView)
        return;
    // A negative position is a pull only while the button is down. After the release the content
    // moves back through negative positions too, and those hide the strip.
    if (position < 0 && m_mouseDown) {
        showIndicator(true);
        // The default gap of 20 cancels the offset, so the strip follows the pull exactly:
        // position -50 gives 50 - 20 + 20 = 50.
        m_refreshIndicatorView->setY(-position + INDICATOR_OFFSET + m_gap);
        // The limit itself does not count: at -60 the strip still shows the pull-down state, at
        // -61 the release state.
        m_refreshIndicatorView->setCurrentState(position < -RELEASE_PULL ? RefreshIndicatorView::RELEASE_TO_REFRESH
                                                                         : RefreshIndicatorView::PULL_DOWN_TO_REFRESH);
    } else {
        showIndicator(false);
    }
}

void ScrollerAdapter::mouseDownHandler(const rt::EventPtr& /*event*/)
{
    m_mouseDown = true;
}

void ScrollerAdapter::mouseUpHandler(const rt::EventPtr& /*event*/)
{
    const auto viewport = m_viewport.lock();
    // No viewport counts as position 0, which is no pull. The limit is exclusive here as well:
    // letting go at -90 does nothing, at -91 it reloads.
    const double position = viewport ? viewport->verticalScrollPosition() : 0;
    // While a page is awaited a refresh would let that page land on the new list.
    if (m_refreshable && position < -REFRESH_PULL && !m_loadingData) {
        refreshFetch();
        // While the page is awaited propertyChangeHandler ignores positions and would not hide the
        // strip, so it is hidden here.
        if (m_refreshIndicatorView) {
            showIndicator(false);
            m_refreshIndicatorView->setY(0);
        }
    }
    m_mouseDown = false;
}

// --- Requests

template <class Request>
void ScrollerAdapter::startFetch(bool append, Request&& request)
{
    const auto pages = paginationOf(controller());
    if (!pages)
        return;
    // Raised before the request goes out, because the answer may arrive before request() returns.
    // Raised afterwards, it would undo that answer's endFetch and leave the adapter waiting for
    // nothing.
    m_loadingData = true;
    // Set for each request, since a reload that follows a load-more has to switch appending off
    // again.
    pages->setAppend(append);
    try {
        request(*pages);
    } catch (...) {
        // A request that failed on its way out leaves nothing to wait for.
        endFetch();
        // The caller still gets the error; only the wait has been ended.
        throw;
    }
    // If nothing is under way after the call, no answer is to come. Without this test the flag
    // would stay up and block both gestures.
    if (!pages->fetching())
        endFetch();
}

void ScrollerAdapter::refreshFetch()
{
    startFetch(false, [](PaginationAdapter& pages) {
        // The offset goes back to 0 before fetch(), so that the request is for the first page.
        pages.setPageOffset(0);
        pages.fetch();
    });
}

void ScrollerAdapter::appendFetch()
{
    startFetch(true, [](PaginationAdapter& pages) { pages.next(); });
}

void ScrollerAdapter::endFetch()
{
    // This may run twice for one request, when the answer arrives inside the call and startFetch
    // then finds nothing under way. Lowering the flag again changes nothing.
    m_loadingData = false;
}

void ScrollerAdapter::handleFetchResult(const rt::EventPtr& /*event*/)
{
    endFetch();
}

void ScrollerAdapter::handleFetchFault(const rt::EventPtr& /*event*/)
{
    // A failed page ends the wait just like a delivered one, so the user can repeat the gesture.
    endFetch();
}

} // namespace os::ui::mvc::adapter::scroller

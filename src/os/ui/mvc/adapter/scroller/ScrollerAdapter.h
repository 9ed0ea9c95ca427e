#pragma once

#include "os/ui/mvc/adapter/ControllerAdapter.h"
#include "os/ui/mvc/adapter/scroller/IScrollerAdapter.h"

namespace tk {
class Group;
}

namespace os::ui::mvc::adapter::scroller {

class RefreshIndicatorView;

// Gives a vertically scrolling component two gestures over its controller's
// pagination adapter: pulling the content down past its top and letting go
// beyond REFRESH_PULL pixels reloads the first page (pull-to-refresh), and
// scrolling to the very end of the content (compared in whole pixels) asks
// for the next page and appends it (load-more). While the user pulls, a
// RefreshIndicatorView shows above the content: "下拉可以刷新" up to
// RELEASE_PULL pixels, "释放刷新数据" beyond.
//
// It installs itself once, when its controller's creation completes, on the
// scroller it finds (the component itself, or the component's `scroller`),
// and again whenever that scroller's viewport is replaced; created later, it
// stays passive. `scrollable` and `refreshable` count at installation (the
// indicator is made only then), `refreshable` and `appendable` at every
// event. From a request until the pagination adapter reports "fetchResult"
// or "fetchFault" the adapter waits: positions are ignored and a release
// starts nothing, so a refreshed list never receives a page asked for
// before the refresh. A request that nothing can serve ends the wait at once.
//
// Lifetime: the controller owns the adapter, which sees it and the scroller
// weakly; the scroller's skin holds the indicator (the adapter keeps a
// handle on it). Each value announces "propertyChange" on a real change.
class ScrollerAdapter : public ControllerAdapter, public virtual IScrollerAdapter {
    RT_OBJECT
public:
    static constexpr double RELEASE_PULL = 60;
    static constexpr double REFRESH_PULL = 90;
    static constexpr double DEFAULT_GAP = 20;

    explicit ScrollerAdapter(const controller::IControllerPtr& controller = nullptr);
    ~ScrollerAdapter() override;

    bool scrollable() const override { return m_scrollable; }
    void setScrollable(bool scrollable) override;
    bool refreshable() const override { return m_refreshable; }
    void setRefreshable(bool refreshable) override;
    bool appendable() const override { return m_appendable; }
    void setAppendable(bool appendable) override;
    // Added to the indicator's offset below the content's top edge.
    double gap() const override { return m_gap; }
    void setGap(double gap) override;
    // Found on first read and remembered (null without one).
    std::shared_ptr<tk::Scroller> scroller() const override;
    void setScroller(const std::shared_ptr<tk::Scroller>& scroller) override;

    // The indicator, made at the first installation with `refreshable` on.
    const std::shared_ptr<RefreshIndicatorView>& refreshIndicatorView() const { return m_refreshIndicatorView; }
    // A page asked for is awaited.
    bool loadingData() const { return m_loadingData; }

    void controllerChange(const rt::EventPtr& event) override;
    void creationComplete(const rt::EventPtr& event);
    void viewportChangedHandler(const rt::EventPtr& event);
    void installViewport();
    void createRefreshIndicatorView();
    void propertyChangeHandler(const rt::EventPtr& event);
    void mouseDownHandler(const rt::EventPtr& event);
    void mouseUpHandler(const rt::EventPtr& event);
    void refreshFetch();
    void appendFetch();
    void endFetch();
    void handleFetchResult(const rt::EventPtr& event);
    void handleFetchFault(const rt::EventPtr& event);

private:
    void showIndicator(bool shown);
    // Runs a request and waits for it, unless nothing can answer.
    template <class Request>
    void startFetch(bool append, Request&& request);

    bool m_scrollable = true;
    bool m_refreshable = true;
    bool m_appendable = true;
    double m_gap = DEFAULT_GAP;
    mutable std::weak_ptr<tk::Scroller> m_scroller;
    // The viewport whose events are heard.
    std::weak_ptr<tk::Group> m_viewport;
    std::shared_ptr<RefreshIndicatorView> m_refreshIndicatorView;
    bool m_mouseDown = false;
    bool m_loadingData = false;
};

using ScrollerAdapterPtr = std::shared_ptr<ScrollerAdapter>;

} // namespace os::ui::mvc::adapter::scroller

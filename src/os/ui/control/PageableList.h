#pragma once

#include "os/kernel/action/IAction.h"
#include "tk/lists/List.h"

namespace tk {
class MouseEvent;
class UIComponent;
} // namespace tk

namespace os::ui::control {

class ScrollerAwareVerticalLayout;

// The vertical list through which content lists load their items page by
// page. One action, `fetchAction`, does all the loading: the list sets its
// `context` to the arguments of a page request (`fetchContext`'s elements,
// then `offset`, then `size`) and executes it; the owner fills and extends
// the items from the action's answers, telling a first page from a next
// one by `fetchMode` ("refresh" or "fetch"). The list never touches its
// items itself.
//
// - refresh(context) asks for the first page (offset 0).
// - Scrolling beyond the end of the content asks for the next page (offset:
//   the number of items held), until a next page comes back empty. While
//   a next page is asked for, no further one is; after a failed next page
//   none is asked for until the next refresh.
// - A failed refresh puts the offset back to 0.
// - A request asked for while another one is unanswered is booked and runs,
//   all steps, once that answer or fault was handled (a refresh wins over a
//   next page), so `fetchMode` always names the request being answered.
//
// Its skin (PageableListSkin unless one is styled) may give three displays:
// the pull label `refreshDisplay`, which reads "下拉即可刷新" while the
// content is pulled more than PULL_SHOW below its top and "释放即可刷新"
// beyond PULL_REFRESH, where a release refreshes; the refresh busy display
// `refresLoadinghDisplay`, shown in a REFRESH_BAND band opened above the
// scroller while a refresh loads (a pointer down closes it at once); and
// the next-page busy display `fetchLoadinghDisplay`, shown while the
// content is held beyond its end with more pages to come. A missing
// display is skipped.
//
// Its layout is one ScrollerAwareVerticalLayout, made with the list; every
// "verticalScrollPositionChanged" of it is dispatched again on the list
// (data: the position; context: `firstIndexInView`, `lastIndexInView`).
// The list hears the action's "result" and "fault" only when `fetchAction`
// is set by the list's creation complete. Without a fetch action the list
// asks for nothing (its owner sets the items directly).
class PageableList : public tk::List {
    RT_OBJECT
public:
    static inline const QString REFRESH = QStringLiteral("refresh");
    static inline const QString FETCH = QStringLiteral("fetch");
    static constexpr int DEFAULT_SIZE = 10;
    // The layout's bottom padding while more pages may come, and once the end was reached.
    static constexpr double PAGING_PADDING = 40;
    static constexpr double END_PADDING = 10;
    // The band a refresh opens above the scroller.
    static constexpr double REFRESH_BAND = 50;
    // Pull distances (below the top) that show the pull label and that refresh on release.
    static constexpr double PULL_SHOW = 30;
    static constexpr double PULL_REFRESH = 60;
    static inline const QString PULL_TEXT = QStringLiteral("下拉即可刷新");
    static inline const QString RELEASE_TEXT = QStringLiteral("释放即可刷新");

    PageableList();
    ~PageableList() override;

    const kernel::action::IActionPtr& fetchAction() const { return m_fetchAction; }
    void setFetchAction(const kernel::action::IActionPtr& action);
    // The leading arguments of every page request (an array, or null).
    const rt::Value& fetchContext() const { return m_fetchContext; }
    void setFetchContext(const rt::Value& context);
    int offset() const { return m_offset; }
    void setOffset(int offset);
    int size() const { return m_size; }
    void setSize(int size);
    // The kind of the request started last; set when one starts, never cleared.
    const QString& fetchMode() const { return m_fetchMode; }
    void setFetchMode(const QString& mode);

    const std::shared_ptr<ScrollerAwareVerticalLayout>& scrollerAwareVerticalLayout() const { return m_pageLayout; }

    // Reloads from the first page; a non-empty `context` array becomes the
    // new fetchContext first (null or an empty array keeps the old one).
    void refresh(const rt::Value& context = rt::Value::null());
    // Asks for the next page, unless the end was reached or one is asked for already.
    void fetch();

protected:
    // Sets the fetch action's context: fetchContext's elements (after a
    // non-empty `context` replaced it), then offset, then size.
    void setActionContext(const rt::Value& context = rt::Value::null());
    // The action's answer and failure (named as the framework names them).
    void resultHandler(const rt::EventPtr& event);
    void falutHandler(const rt::EventPtr& event);

    void setRefreshStartState();
    void setRefreshFinishState();
    void setFetchStartState();
    void setFetchFinishState();

    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    void creationCompleteHandler(const rt::EventPtr& event);
    void verticalScrollPositionChangedHandler(const rt::EventPtr& event);
    void setPaddingBottom(double padding);
    void mouseDownHandler(const std::shared_ptr<tk::MouseEvent>& event);
    void mouseMoveHandler(const std::shared_ptr<tk::MouseEvent>& event);
    void mouseUpHandler(const std::shared_ptr<tk::MouseEvent>& event);
    // Shows or hides a display of the skin, when it has that one.
    void showDisplay(const QString& part, bool visible) const;
    void execute();
    // Runs the request booked while the last one was unanswered.
    void runBooked();

    kernel::action::IActionPtr m_fetchAction;
    rt::Value m_fetchContext = rt::Value::null();
    int m_offset = 0;
    int m_size = DEFAULT_SIZE;
    QString m_fetchMode;
    // A next page is asked for; the last next page was empty.
    bool m_fetching = false;
    bool m_fetchEmpty = false;
    // The list hears the action; a request it started is unanswered.
    bool m_listening = false;
    bool m_outstanding = false;
    // Requests asked for while one was unanswered (with the refresh's context).
    bool m_refreshBooked = false;
    bool m_fetchBooked = false;
    rt::Value m_bookedContext = rt::Value::null();
    std::shared_ptr<ScrollerAwareVerticalLayout> m_pageLayout;
};

using PageableListPtr = std::shared_ptr<PageableList>;

} // namespace os::ui::control

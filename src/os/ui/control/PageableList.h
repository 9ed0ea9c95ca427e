#pragma once

#include "os/kernel/action/IAction.h"
#include "tk/lists/List.h"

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

private:
    void creationCompleteHandler(const rt::EventPtr& event);
    void verticalScrollPositionChangedHandler(const rt::EventPtr& event);
    void setPaddingBottom(double padding);

    kernel::action::IActionPtr m_fetchAction;
    rt::Value m_fetchContext = rt::Value::null();
    int m_offset = 0;
    int m_size = DEFAULT_SIZE;
    QString m_fetchMode;
    // A next page is asked for; the last next page was empty.
    bool m_fetching = false;
    bool m_fetchEmpty = false;
    std::shared_ptr<ScrollerAwareVerticalLayout> m_pageLayout;
};

using PageableListPtr = std::shared_ptr<PageableList>;

} // namespace os::ui::control

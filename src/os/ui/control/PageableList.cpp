#include "os/ui/control/PageableList.h"

#include "os/kernel/event/CommandEvent.h"
#include "os/ui/control/ScrollerAwareVerticalLayout.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/events/DataEvent.h"
#include "tk/lists/DataGroup.h"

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
    m_pageLayout->addEventListener(ScrollerAwareVerticalLayout::VERTICAL_SCROLL_POSITION_CHANGED,
                                   rt::Listener(this, &PageableList::verticalScrollPositionChangedHandler));
    setLayout(m_pageLayout);
    addEventListener(QStringLiteral("creationComplete"), rt::Listener(this, &PageableList::creationCompleteHandler));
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
    m_fetching = false;
    m_fetchEmpty = false;
    setPaddingBottom(PAGING_PADDING);
    m_offset = 0;
    setActionContext(context);
    m_fetchMode = REFRESH;
    if (m_fetchAction)
        m_fetchAction->execute();
}

void PageableList::fetch()
{
    if (m_fetchEmpty || m_fetching || !m_fetchAction)
        return;
    m_fetching = true;
    m_offset = dataProvider() ? dataProvider()->length() : 0;
    setActionContext();
    m_fetchMode = FETCH;
    m_fetchAction->execute();
}

void PageableList::resultHandler(const rt::EventPtr& event)
{
    m_fetching = false;
    if (m_fetchMode != FETCH)
        return;
    const auto answer = std::dynamic_pointer_cast<rt::DataEvent>(event);
    m_fetchEmpty = !answer || lengthOf(answer->data()) == 0;
    if (m_fetchEmpty)
        setPaddingBottom(END_PADDING);
}

void PageableList::falutHandler(const rt::EventPtr& /*event*/)
{
    // A failed next page leaves `fetching` set: no further page until the next refresh.
    if (m_fetchMode == REFRESH)
        m_offset = 0;
}

void PageableList::creationCompleteHandler(const rt::EventPtr& /*event*/)
{
    if (m_fetchAction)
        m_fetchAction->addActionListener(rt::Listener(this, &PageableList::resultHandler),
                                         rt::Listener(this, &PageableList::falutHandler));
}

void PageableList::verticalScrollPositionChangedHandler(const rt::EventPtr& event)
{
    dispatchEvent(event);
    const auto group = dataGroup();
    if (!group)
        return;
    const double limit = group->contentHeight() - group->height();
    if (m_pageLayout->verticalScrollPosition() > limit && !m_fetchEmpty)
        fetch();
}

void PageableList::setPaddingBottom(double padding)
{
    m_pageLayout->setPaddingBottom(padding);
}

} // namespace os::ui::control

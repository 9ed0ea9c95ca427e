/*
 * Lays the host's entries out as one row of equal tabs and reports clicks on them. setList feeds
 * the list's data provider, updateDisplayList sizes the tiles from the entry count, and
 * clickHandler turns a click into the bar's own event.
 */
#include "qiv/vesk/components/CommentBar.h"

#include "os/kernel/event/ActionEvent.h"
#include "qiv/vesk/components/CommentBarItemRenderer.h"
#include "rt/core/Class.h"
#include "tk/events/MouseEvent.h"
#include "tk/layouts/TileLayout.h"

#include <algorithm>

namespace qiv::vesk::components {

RT_DEFINE_CLASS(CommentBar, "qiv.vesk.components::CommentBar", b)
{
    b.base<tk::List>().property("list", &CommentBar::list, &CommentBar::setList);
}

CommentBar::CommentBar() : m_tiles(rt::make<tk::TileLayout>())
{
    setPercentWidth(100);
    setPercentHeight(100);
    m_tiles->setHorizontalGap(0);
    m_tiles->setVerticalGap(0);
    m_tiles->setRequestedRowCount(1);
    setLayout(m_tiles);
    setItemRenderer(CommentBarItemRenderer::staticClass().value());
    setStyle(QStringLiteral("contentBackgroundAlpha"), 0);
    setStyle(QStringLiteral("verticalScrollPolicy"), QStringLiteral("off"));
    setStyle(QStringLiteral("horizontalScrollPolicy"), QStringLiteral("off"));
    setSelectedIndex(0);
    // Listening on the bar itself also catches clicks that bubble up from the tabs.
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &CommentBar::clickHandler));
}

CommentBar::~CommentBar() = default;

void CommentBar::setList(const rt::IListPtr& list)
{
    // An unchanged list stops here, so the data provider is not set again.
    if (!assign(m_list, list, QStringLiteral("list")))
        return;
    setDataProvider(list);
}

void CommentBar::updateDisplayList(double width, double height)
{
    // Equal tiles across the bar, one row as high as the bar.
    const int count = m_list ? std::max(1, m_list->length()) : 1;
    // Two entries on a bar 640 wide get 320 each. A missing or empty list counts as one, which
    // keeps the division valid.
    m_tiles->setColumnWidth(width / count);
    m_tiles->setRowHeight(height);
    // The base pass comes last so that it lays the tabs out with the new tile size.
    tk::List::updateDisplayList(width, height);
}

void CommentBar::clickHandler(const rt::EventPtr& /*event*/)
{
    dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(ITEM_CLICK));
}

} // namespace qiv::vesk::components

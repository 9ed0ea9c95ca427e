/*
 * Builds a panel at the bottom of the view, a list above a cancel button over a dimmed backdrop,
 * and reports how it was left. createChildren() wires both controls to handlers that end in
 * close(), which asks the view manager to close this view. A picked item is announced by passing
 * on the list's own event, a cancel by a CLOSED event, so an opener listens to the view and not to
 * its controls.
 */
#include "os/zarn/share/ShareListView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"
#include "tk/containers/Group.h"
#include "tk/controls/Button.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/lists/List.h"
#include "tk/primitives/Rect.h"

namespace os::zarn::share {

RT_DEFINE_CLASS(ShareListView, "os.zarn.share::ShareListView", b)
{
    b.base<ui::mvc::view::Content>()
        .property("shareContent", &ShareListView::shareContent, &ShareListView::setShareContent)
        .property("shareList", &ShareListView::shareList)
        .property("cancelButton", &ShareListView::cancelButton)
        .method("cancel", &ShareListView::cancel);
}

ShareListView::ShareListView()
{
    setPercentWidth(100);
    setPercentHeight(100);
}

ShareListView::~ShareListView() = default;

void ShareListView::setShareContent(const rt::Value& content)
{
    // The notifier gets the field itself with the new value, and nothing else here stores it, so
    // assigning beforehand would leave no change to announce.
    rt::PropertyNotifier::propertyChange(*this, m_shareContent, content, QStringLiteral("shareContent"),
                                         rt::PropertyNotifier::Equality::Strict);
}

void ShareListView::createChildren()
{
    Content::createChildren();
    // Added before the holder, so that the list and button lie over the dimming.
    const auto backdrop = rt::make<tk::Rect>();
    backdrop->setPercentWidth(100);
    backdrop->setPercentHeight(100);
    backdrop->setFill(rt::make<tk::SolidColor>(0x000000, 0.5));
    addElement(backdrop);

    const auto holder = rt::make<tk::Group>();
    holder->setPercentWidth(100);
    holder->setBottom(0);
    holder->setLayout(rt::make<tk::VerticalLayout>());
    m_shareList = rt::make<tk::List>();
    m_shareList->setPercentWidth(100);
    m_shareList->addEventListener(ITEM_CLICK, rt::Listener(this, &ShareListView::itemClickHandler));
    m_cancelButton = rt::make<tk::Button>();
    m_cancelButton->setLabel(CANCEL_LABEL);
    m_cancelButton->setPercentWidth(100);
    m_cancelButton->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &ShareListView::cancelHandler));
    holder->addElement(m_shareList);
    holder->addElement(m_cancelButton);
    addElement(holder);
}

void ShareListView::itemClickHandler(const rt::EventPtr& event)
{
    // Closes first and announces after, the reverse of cancel(): a listener that opens another
    // view in answer does so once this close has been requested.
    close();
    dispatchEvent(event);
}

void ShareListView::cancelHandler(const rt::EventPtr&)
{
    cancel();
}

void ShareListView::cancel()
{
    dispatchEvent(rt::make<kernel::event::ActionEvent>(CLOSED));
    close();
}

void ShareListView::close()
{
    ui::Surface::viewManager()->close(toValue());
}

} // namespace os::zarn::share

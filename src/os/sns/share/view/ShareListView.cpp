/*
 * Builds the share sheet and passes its record down to the target list. The record can arrive
 * before or after the children exist: createChildren() copies the stored one, and the setter
 * forwards later changes. Both ways out go through close(), but in opposite order: a pick closes
 * the sheet first and then raises its event, while cancel() raises "closed" first and then closes.
 */
#include "os/sns/share/view/ShareListView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/sns/share/view/ShareList.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/Class.h"
#include "rt/events/PropertyNotifier.h"
#include "tk/containers/Group.h"
#include "tk/controls/Button.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/Rect.h"

namespace os::sns::share::view {

RT_DEFINE_CLASS(ShareListView, "os.sns.share.view::ShareListView", b)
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
    // The list is told only when the property really changed and the list exists; a record set
    // earlier waits in m_shareContent for createChildren().
    if (rt::PropertyNotifier::propertyChange(*this, m_shareContent, content, QStringLiteral("shareContent"),
                                             rt::PropertyNotifier::Equality::Strict) &&
        m_shareList)
        m_shareList->setShareContent(content);
}

void ShareListView::createChildren()
{
    Content::createChildren();
    const auto backdrop = rt::make<tk::Rect>();
    backdrop->setPercentWidth(100);
    backdrop->setPercentHeight(100);
    backdrop->setFill(rt::make<tk::SolidColor>(0x000000, 0.5));
    // Added before the panel, so it is drawn beneath it; black at alpha 0.5 dims whatever lies
    // under the sheet.
    addElement(backdrop);

    // The sheet's panel: a light ground under the targets and the button.
    const auto panel = rt::make<tk::Group>();
    panel->setPercentWidth(100);
    // Ties the panel to the lower edge; no height is set on it, so its content decides how tall it
    // is.
    panel->setBottom(0);
    const auto ground = rt::make<tk::Rect>();
    ground->setPercentWidth(100);
    ground->setPercentHeight(100);
    ground->setFill(rt::make<tk::SolidColor>(0xF2F2F2));
    // The ground goes in before the holder, or it would cover the tiles and the button.
    panel->addElement(ground);
    const auto holder = rt::make<tk::Group>();
    holder->setPercentWidth(100);
    const auto stack = rt::make<tk::VerticalLayout>();
    stack->setPaddingTop(12);
    stack->setGap(8);
    // The layout belongs to the holder, not the panel, so the ground is not stacked with the rest:
    // 12 above the list, then 8 between it and the button.
    holder->setLayout(stack);
    m_shareList = rt::make<ShareList>();
    // Hands over a record set before the list existed, which the setter could not forward.
    m_shareList->setShareContent(m_shareContent);
    // Must be added before the list reaches creation complete, where the list adds its own
    // listener; this order lets the sheet close before the sign-in page opens.
    m_shareList->addEventListener(ITEM_CLICK, rt::Listener(this, &ShareListView::itemClickHandler));
    m_cancelButton = rt::make<tk::Button>();
    m_cancelButton->setLabel(CANCEL_LABEL);
    m_cancelButton->setPercentWidth(100);
    m_cancelButton->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &ShareListView::cancelHandler));
    holder->addElement(m_shareList);
    holder->addElement(m_cancelButton);
    panel->addElement(holder);
    addElement(panel);
}

void ShareListView::itemClickHandler(const rt::EventPtr& event)
{
    // Closing first means that a listener of the raised event already finds the sheet closed. The
    // event passed on is the list's own, with the picked item in it.
    close();
    dispatchEvent(event);
}

void ShareListView::cancelHandler(const rt::EventPtr&)
{
    cancel();
}

void ShareListView::cancel()
{
    // Raised while the sheet is still open, so listeners hear it before the view manager takes the
    // sheet away.
    dispatchEvent(rt::make<kernel::event::ActionEvent>(CLOSED));
    close();
}

void ShareListView::close()
{
    ui::Surface::viewManager()->close(toValue());
}

} // namespace os::sns::share::view

/*
 * Builds a menu at the bottom of a dimmed screen and turns one tap into one choice. The onTap
 * helper binds a choice text to each tappable element as it is made, and all of them end in
 * choose, which raises the event and asks the view manager to close the menu. m_chosen is never
 * reset, so an instance answers once and a new question needs a new menu.
 */
#include "os/zarn/person/view/PersonImageSelctedView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/controls/Button.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/Rect.h"

namespace os::zarn::person::view {

RT_DEFINE_CLASS(PersonImageSelctedView, "os.zarn.person.view::PersonImageSelctedView", b)
{
    b.base<ui::mvc::view::Content>()
        .property("backdrop", &PersonImageSelctedView::backdrop)
        .property("holder", &PersonImageSelctedView::holder)
        .property("takePhotoButton", &PersonImageSelctedView::takePhotoButton)
        .property("photoSelectedGroup", &PersonImageSelctedView::photoSelectedGroup)
        .property("cancelGroup", &PersonImageSelctedView::cancelGroup)
        .method("choose", &PersonImageSelctedView::choose);
}

PersonImageSelctedView::PersonImageSelctedView()
{
    setPercentWidth(100);
    setPercentHeight(100);
}

PersonImageSelctedView::~PersonImageSelctedView() = default;

void PersonImageSelctedView::createChildren()
{
    Content::createChildren();
    // The listener copies the choice text, because it runs long after this call's arguments are
    // gone.
    const auto onTap = [this](const std::shared_ptr<tk::UIComponent>& target, const QString& choice) {
        target->addEventListener(tk::MouseEvent::CLICK,
                                 rt::Listener::function([this, choice](const rt::EventPtr&) { choose(choice); }));
    };
    m_backdrop = rt::make<tk::Rect>();
    m_backdrop->setPercentWidth(100);
    m_backdrop->setPercentHeight(100);
    m_backdrop->setFill(rt::make<tk::SolidColor>(0x000000, 0.5));
    onTap(m_backdrop, CANCEL);
    // Added before the holder, so that the buttons lie above it and receive their own taps.
    addElement(m_backdrop);

    m_holder = rt::make<tk::Group>();
    m_holder->setPercentWidth(100);
    m_holder->setBottom(0);
    m_holder->setLayout(rt::make<tk::VerticalLayout>());
    // Buttons appear from top to bottom in the order of these calls, so moving a call moves its
    // button.
    const auto button = [&](const char* label, const QString& choice) {
        auto made = rt::make<tk::Button>();
        made->setLabel(QString::fromUtf8(label));
        made->setPercentWidth(100);
        made->setHeight(48);
        onTap(made, choice);
        m_holder->addElement(made);
        return made;
    };
    m_takePhotoButton = button("拍照", TAKE_PHOTO);
    m_photoSelectedGroup = button("从相册选择", OPEN_GALLERY);
    m_cancelGroup = button("取消", CANCEL);
    addElement(m_holder);
}

void PersonImageSelctedView::choose(const QString& choice)
{
    // One choice per menu: a second tap before the close lands is ignored.
    if (m_chosen)
        return;
    // Set before the event goes out, so that a listener calling choose again is refused too.
    m_chosen = true;
    // Listeners get the choice before the close is requested, while the menu is still held open.
    dispatchEvent(rt::make<kernel::event::ActionEvent>(ITEM_CLICK, rt::Value(choice)));
    ui::Surface::viewManager()->close(toValue());
}

} // namespace os::zarn::person::view

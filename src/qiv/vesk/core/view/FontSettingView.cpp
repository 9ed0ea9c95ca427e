/*
 * Builds a panel that reports taps through events and changes nothing in the page itself. The
 * constructor makes the choices and the bar, so these exist at once; the backdrop, the holder and
 * the foot strip are made in createChildren, and their getters give null until then. A tap on the
 * bar sends out the selected choice, while a tap on the backdrop or the strip announces the
 * closing and then closes the panel.
 */
#include "qiv/vesk/core/view/FontSettingView.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/Surface.h"
#include "os/ui/mvc/ViewManager.h"
#include "os/ui/template/flat/ButtonBar.h"
#include "rt/core/Array.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/PropertyNotifier.h"
#include "tk/containers/Group.h"
#include "tk/controls/Button.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/text/Label.h"

namespace qiv::vesk::core::view {

RT_DEFINE_CLASS(FontSettingView, "qiv.vesk.core.view::FontSettingView", b)
{
    using C = FontSettingView;
    b.base<os::ui::mvc::view::Content>()
        .property("dp", &C::dp, &C::setDp)
        .property("btnBar", &C::btnBar)
        .property("holder", &C::holder)
        .property("footContent", &C::footContent);
}

namespace {

rt::Value choice(const QString& id, const QString& label)
{
    const auto item = rt::PlainObject::create();
    item->set(QStringLiteral("id"), rt::Value(id));
    item->set(QStringLiteral("label"), rt::Value(label));
    return rt::Value(item);
}

// Makes a new rectangle on each call, as every group needs its own; it is added before the group's
// other elements so that it lies under them.
std::shared_ptr<tk::Rect> ground(std::uint32_t color, double alpha = 1.0)
{
    auto rect = rt::make<tk::Rect>();
    rect->setPercentWidth(100);
    rect->setPercentHeight(100);
    rect->setFill(rt::make<tk::SolidColor>(color, alpha));
    return rect;
}

} // namespace

FontSettingView::FontSettingView()
    : m_dp(rt::Value(rt::Array::of(
          {choice(QStringLiteral("1"), QStringLiteral("小")), choice(QStringLiteral("2"), QStringLiteral("中")),
           choice(QStringLiteral("3"), QStringLiteral("大")), choice(QStringLiteral("4"), QStringLiteral("超大"))}))),
      m_btnBar(rt::make<os::ui::template_::flat::ButtonBar>())
{
    setPercentWidth(100);
    setPercentHeight(100);
    m_btnBar->setLabelField(QStringLiteral("label"));
    m_btnBar->setDataProvider(m_dp);
    // The index counts from zero, so 1 is the second choice, id "2"; it is set after the data
    // provider it points into.
    m_btnBar->setSelectedIndex(1);
    m_btnBar->addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &FontSettingView::barClickHandler));
}

FontSettingView::~FontSettingView() = default;

void FontSettingView::setDp(const rt::Value& dp)
{
    // The bar gets the list only when propertyChange reports a change. Equality is strict, so an
    // array edited in place and set again counts as the same: pass a new one.
    if (rt::PropertyNotifier::propertyChange(*this, m_dp, dp, QStringLiteral("dp"),
                                             rt::PropertyNotifier::Equality::Strict))
        m_btnBar->setDataProvider(dp);
}

void FontSettingView::createChildren()
{
    Content::createChildren();
    const rt::Listener close(this, &FontSettingView::closeClickHandler);
    m_backdrop = rt::make<tk::Group>();
    m_backdrop->setPercentWidth(100);
    m_backdrop->setPercentHeight(100);
    m_backdrop->addElement(ground(0x000000, 0.4));
    m_backdrop->addEventListener(tk::MouseEvent::CLICK, close);
    // Added first to lie under the holder and the strip. It is their sibling, not their parent, so
    // a tap on them does not bubble to it.
    addElement(m_backdrop);

    // The bar in `holder` sits above the `footContent` strip at the bottom.
    m_holder = rt::make<tk::Group>();
    m_holder->setPercentWidth(100);
    m_holder->setHeight(96);
    // The offset equals the strip's height of 48, so the holder ends where the strip begins;
    // change both together.
    m_holder->setBottom(48);
    m_holder->addElement(ground(0xF2F2F2));
    const auto caption = rt::make<tk::Label>();
    caption->setText(QStringLiteral("字体大小"));
    caption->setLeft(16);
    caption->setTop(10);
    m_holder->addElement(caption);
    m_btnBar->setLeft(16);
    m_btnBar->setRight(16);
    m_btnBar->setBottom(12);
    m_btnBar->setHeight(40);
    m_holder->addElement(m_btnBar);
    addElement(m_holder);

    m_footContent = rt::make<tk::Group>();
    m_footContent->setPercentWidth(100);
    m_footContent->setHeight(48);
    m_footContent->setBottom(0);
    m_footContent->addElement(ground(0xFFFFFF));
    const auto done = rt::make<tk::Label>();
    done->setText(QStringLiteral("完成"));
    done->setHorizontalCenter(0);
    done->setVerticalCenter(0);
    m_footContent->addElement(done);
    m_footContent->addEventListener(tk::MouseEvent::CLICK, close);
    addElement(m_footContent);
}

void FontSettingView::barClickHandler(const rt::EventPtr& /*event*/)
{
    // The bar's own click handling has selected the tapped segment by now.
    const rt::Value selected = m_btnBar->selectedItem();
    // Without a selection nothing is sent; a tap on the third segment sends id "3" with its label.
    if (selected.isNullish())
        return;
    dispatchEvent(rt::make<os::kernel::event::ActionEvent>(BUTTON_BAR_CLICK, selected));
}

void FontSettingView::closeClickHandler(const rt::EventPtr& /*event*/)
{
    // Listeners hear of the closing before the view manager is asked to close the panel.
    dispatchEvent(rt::make<os::kernel::event::ActionEvent>(THIS_CLOSE_VIEW));
    os::ui::Surface::viewManager()->close(toValue());
}

} // namespace qiv::vesk::core::view

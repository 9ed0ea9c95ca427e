/*
 * Stacks an author strip over a post body and turns one click listener into several outcomes. The
 * constructor makes both parts and derives the row height, `createChildren` attaches them, and
 * `dataChanged` gives both the same post. `clickHandler` climbs from the tapped element towards
 * the row and lets the first id it knows decide. A tap that meets none of them stores the
 * thumbnail's picture in the post and raises the item click.
 */
#include "qiv/vesk/selfmedia/view/SelfMediaInformationItemRenderer.h"

#include "os/ui/Surface.h"
#include "os/ui/control/Icon.h"
#include "os/ui/mvc/ViewManager.h"
#include "qiv/vesk/components/InformationIcon.h"
#include "qiv/vesk/selfmedia/view/SelfMediaInformationContent.h"
#include "qiv/vesk/selfmedia/view/SelfMediaInformationRendererTitle.h"
#include "qiv/vesk/selfmedia/view/SelfMediaRelatedView.h"
#include "qiv/vesk/selfmedia/view/SensitiveListItemRenderer.h"
#include "qiv/vesk/ticket/view/CinemaOrganizationView.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/BitmapData.h"
#include "tk/layouts/VerticalLayout.h"

namespace qiv::vesk::selfmedia::view {

RT_DEFINE_CLASS(SelfMediaInformationItemRenderer, "qiv.vesk.selfmedia.view::SelfMediaInformationItemRenderer", b)
{
    using C = SelfMediaInformationItemRenderer;
    b.base<core::view::RotatedItemRenderer>()
        .property("iconClick", &C::iconClick)
        .property("rotatedContainer", &C::rotatedContainer)
        .property("informationRendererContent", &C::informationRendererContent);
}

SelfMediaInformationItemRenderer::SelfMediaInformationItemRenderer()
    : m_title(rt::make<SelfMediaInformationRendererTitle>()),
      m_rotatedContainer(rt::make<tk::Group>()),
      m_content(rt::make<SelfMediaInformationContent>())
{
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    setLayout(column);
    // `clickHandler` recognises the strip by this id; without it a tap on the author would count
    // as a tap on the post.
    m_title->setId(ICON_CLICK);
    // With the body's default height this is 44 + 100 = 144.
    setItemHeight(SelfMediaInformationRendererTitle::STRIP_HEIGHT + m_content->itemHeight());
    m_rotatedContainer->setId(QStringLiteral("rotatedContainer"));
    m_rotatedContainer->setPercentWidth(100);
    m_rotatedContainer->addElement(m_content);
    setRotatedTarget(m_rotatedContainer);
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &SelfMediaInformationItemRenderer::clickHandler));
}

SelfMediaInformationItemRenderer::~SelfMediaInformationItemRenderer() = default;

void SelfMediaInformationItemRenderer::createChildren()
{
    RotatedItemRenderer::createChildren();
    // The vertical layout stacks in adding order, so the strip has to go in before the body.
    addElement(m_title);
    addElement(m_rotatedContainer);
}

void SelfMediaInformationItemRenderer::dataChanged()
{
    m_title->setData(data());
    m_content->setData(data());
}

void SelfMediaInformationItemRenderer::clickHandler(const rt::EventPtr& event)
{
    const rt::Value post = data();
    if (!post.isObject())
        return;
    // Starts at the innermost element, so the related-posts button is met before anything that
    // contains it. The climb ends at the row or at a missing parent; a target that is not a
    // display object skips it and counts as a tap on the post.
    for (auto* at = dynamic_cast<tk::DisplayObject*>(event->target().get()); at && at != this; at = at->parent()) {
        const QString& id = at->id();
        if (id == LINK_BUTTON) {
            SelfMediaRelatedView::openByAuthor(post);
            return;
        }
        if (id == ICON_CLICK) {
            // Compared as text, so the id may arrive as a string or a number.
            if (post.get(QStringLiteral("personId")).toString() == CINEMA_PERSON)
                ticket::view::CinemaOrganizationView::open(post);
            return;
        }
        // The chip's own event already reaches the body's listener; going on would open the post
        // as well.
        if (id == SensitiveListItemRenderer::LBL)
            return;
    }
    const auto& icon = m_content->informationIcon()->icon();
    const QImage shown = icon ? icon->bitmapData() : QImage();
    // Has to come before the item click, so that its listeners find the picture in the post. Any
    // earlier `url` is overwritten, with null when there is no icon or no bitmap yet.
    post.set(QStringLiteral("url"), shown.isNull() ? rt::Value::null() : rt::toValue(rt::make<tk::BitmapData>(shown)));
    raiseItemClick(post);
}

} // namespace qiv::vesk::selfmedia::view

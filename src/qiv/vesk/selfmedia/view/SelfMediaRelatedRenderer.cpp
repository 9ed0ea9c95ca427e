/*
 * Shows one post above a thin separator and tells a tap on its tags from a tap elsewhere. The
 * constructor sizes the parts, `createChildren` attaches them and `dataChanged` passes the post to
 * the body. `clickHandler` climbs from the tapped element, noting a chip on the way: a tap within
 * the tag list opens the related view by tag, and other taps are dispatched as "itemClick" on the
 * owning list, except those on a "linkButton".
 */
#include "qiv/vesk/selfmedia/view/SelfMediaRelatedRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "qiv/vesk/selfmedia/view/RelatedContent.h"
#include "qiv/vesk/selfmedia/view/SelfMediaRelatedView.h"
#include "qiv/vesk/selfmedia/view/SensitiveListItemRenderer.h"
#include "rt/collections/IList.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/lists/List.h"
#include "tk/primitives/Rect.h"

namespace qiv::vesk::selfmedia::view {

RT_DEFINE_CLASS(SelfMediaRelatedRenderer, "qiv.vesk.selfmedia.view::SelfMediaRelatedRenderer", b)
{
    using C = SelfMediaRelatedRenderer;
    b.base<tk::ItemRenderer>()
        .property("rotatedContainer", &C::rotatedContainer)
        .property("informationRendererContent", &C::informationRendererContent);
}

SelfMediaRelatedRenderer::SelfMediaRelatedRenderer()
    : m_rotatedContainer(rt::make<tk::Group>()), m_content(rt::make<RelatedContent>())
{
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    setLayout(column);
    setPercentWidth(100);
    setHeight(ITEM_HEIGHT);
    // One unit is left for the separator, so with no gap the body and the line fill `ITEM_HEIGHT`
    // exactly.
    m_content->setItemHeight(ITEM_HEIGHT - 1);
    m_rotatedContainer->setPercentWidth(100);
    m_rotatedContainer->addElement(m_content);
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &SelfMediaRelatedRenderer::clickHandler));
}

SelfMediaRelatedRenderer::~SelfMediaRelatedRenderer() = default;

void SelfMediaRelatedRenderer::createChildren()
{
    tk::ItemRenderer::createChildren();
    // Goes in before the separator, because the vertical layout places children in adding order.
    addElement(m_rotatedContainer);
    const auto separator = rt::make<tk::Rect>();
    separator->setPercentWidth(100);
    separator->setHeight(1);
    separator->setFill(rt::make<tk::SolidColor>(0xE2E2E2));
    addElement(separator);
}

void SelfMediaRelatedRenderer::dataChanged()
{
    m_content->setData(data());
}

void SelfMediaRelatedRenderer::clickHandler(const rt::EventPtr& event)
{
    const rt::Value post = data();
    const auto* tags = m_content->list().get();
    rt::Value chip = rt::Value::null();
    bool onTags = false;
    for (auto* at = dynamic_cast<tk::DisplayObject*>(event->target().get()); at && at != this; at = at->parent()) {
        // Chips sit inside the tag list, so the climb passes the chip first and has its data by
        // the time it reaches `tags`.
        if (const auto* row = dynamic_cast<SensitiveListItemRenderer*>(at))
            chip = row->data();
        if (at == tags) {
            onTags = true;
            break;
        }
        if (at->id() == QLatin1String("linkButton"))
            return;
    }
    if (onTags) {
        // Keeps the click from the row's ancestors, since a tap on the tags must not also count as
        // a tap on the post.
        event->stopPropagation();
        // The tap hit the list but no chip, such as the space beside them, so the first tag stands
        // in: with three tags, the one at index 0. Without tags `chip` stays null, nothing opens,
        // and the tap is still used up.
        if (chip.isNullish()) {
            const auto list = SensitiveListItemRenderer::tagsOf(post);
            chip = list && list->length() > 0 ? list->getItemAt(0) : rt::Value::null();
        }
        if (chip.isObject())
            SelfMediaRelatedView::openByTag(chip);
        return;
    }
    // The event is dispatched on the owner, not on this row, so listeners belong on the list. An
    // owner that is null or not a dispatcher lets the tap pass without effect.
    if (auto* list = dynamic_cast<rt::EventDispatcher*>(owner()))
        list->dispatchEvent(rt::makeEvent<os::kernel::event::ActionEvent>(QStringLiteral("itemClick"), post));
}

} // namespace qiv::vesk::selfmedia::view

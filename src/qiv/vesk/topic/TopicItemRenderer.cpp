/*
 * Holds both forms of a topic row as children and switches between them by visibility instead of
 * rebuilding. dataChanged fills both forms, and showForm picks one from the row's index, at
 * construction and again whenever setItemIndex is called, so a row that moves to another index
 * changes its form. Taps end in raiseItemClick on the base class.
 */
#include "qiv/vesk/topic/TopicItemRenderer.h"

#include "qiv/vesk/topic/TopicRenderer.h"
#include "qiv/vesk/topic/TopicRendererStick.h"
#include "rt/core/Class.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/primitives/Rect.h"

namespace qiv::vesk::topic {

RT_DEFINE_CLASS(TopicItemRenderer, "qiv.vesk.topic::TopicItemRenderer", b)
{
    using C = TopicItemRenderer;
    b.base<core::view::RotatedItemRenderer>()
        .property("showCategoryIcon", &C::showCategoryIcon, &C::setShowCategoryIcon)
        .property("topicRendererStick", &C::topicRendererStick)
        .property("topicRenderer", &C::topicRenderer);
}

namespace {
constexpr double SEPARATOR_HEIGHT = 1;
} // namespace

TopicItemRenderer::TopicItemRenderer()
    : m_stick(rt::make<TopicRendererStick>()), m_normal(rt::make<TopicRenderer>()), m_separator(rt::make<tk::Rect>())
{
    auto column = rt::make<tk::VerticalLayout>();
    column->setGap(0);
    setLayout(column);
    setPercentWidth(100);
    m_separator->setPercentWidth(100);
    m_separator->setHeight(SEPARATOR_HEIGHT);
    m_separator->setFill(rt::make<tk::SolidColor>(0xE2E2E2));
    // Needs both forms to exist already, as it sets their flags and reads the normal form's
    // height; they join the row later, in createChildren.
    showForm();
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &TopicItemRenderer::clickHandler));
}

TopicItemRenderer::~TopicItemRenderer() = default;

void TopicItemRenderer::setShowCategoryIcon(bool show)
{
    assign(m_showCategoryIcon, show, QStringLiteral("showCategoryIcon"));
}

bool TopicItemRenderer::pinned() const
{
    return itemIndex() == 0;
}

void TopicItemRenderer::setItemIndex(int index)
{
    // The base must take the index first, because showForm asks pinned(), which reads itemIndex().
    RotatedItemRenderer::setItemIndex(index);
    showForm();
}

void TopicItemRenderer::createChildren()
{
    RotatedItemRenderer::createChildren();
    addElement(m_stick);
    addElement(m_normal);
    addElement(m_separator);
}

void TopicItemRenderer::dataChanged()
{
    // The hidden form is filled as well, so it is ready if a new index brings it into view.
    m_stick->setData(data());
    m_normal->setData(data());
}

void TopicItemRenderer::showForm()
{
    const bool stick = pinned();
    // Visibility and layout are switched together, so that the hidden form leaves no gap in the
    // column.
    m_stick->setVisible(stick);
    m_stick->setIncludeInLayout(stick);
    m_normal->setVisible(!stick);
    m_normal->setIncludeInLayout(!stick);
    // The height counts the separator too: a normal row at its default height of 100 comes to 101.
    setItemHeight(SEPARATOR_HEIGHT + (stick ? TopicRendererStick::PICTURE_HEIGHT + TopicRendererStick::TITLE_HEIGHT
                                            : m_normal->itemHeight()));
}

void TopicItemRenderer::clickHandler(const rt::EventPtr& event)
{
    const rt::Value item = data();
    // A row whose data is not an object raises nothing.
    if (!clickedLinkButton(event) && item.isObject())
        raiseItemClick(item);
}

} // namespace qiv::vesk::topic

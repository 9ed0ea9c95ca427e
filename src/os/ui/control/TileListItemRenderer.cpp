/*
 * Draws one tile as three layers and reports clicks to the owning list. New data may change the
 * stored background colour, and dataChanged looks up the icon by the field name the list gives.
 * The colour reaches the screen in the display pass, while the pressed highlight follows the
 * renderer's state. Data can arrive before the children exist, so the methods that touch them
 * check first.
 */
#include "os/ui/control/TileListItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/TileList.h"
#include "rt/core/Class.h"
#include "tk/containers/VGroup.h"
#include "tk/events/MouseEvent.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"

namespace os::ui::control {

RT_DEFINE_CLASS(TileListItemRenderer, "os.ui.control::TileListItemRenderer", b)
{
    b.base<tk::ItemRenderer>()
        .property("bgColor", &TileListItemRenderer::bgColor)
        .property("img", &TileListItemRenderer::img)
        .property("downBg", &TileListItemRenderer::downBg);
}

namespace {
// Zero distance on all four sides ties the rectangle to its parent's edges, so it follows the
// tile's size.
std::shared_ptr<tk::Rect> filledRect(std::uint32_t color, double alpha)
{
    auto rect = rt::make<tk::Rect>();
    rect->setLeft(0);
    rect->setRight(0);
    rect->setTop(0);
    rect->setBottom(0);
    rect->setFill(rt::make<tk::SolidColor>(color, alpha));
    return rect;
}
} // namespace

TileListItemRenderer::TileListItemRenderer()
{
    // The tile paints its own background rectangle, so the inherited drawing is turned off.
    setAutoDrawBackground(false);
    setStates({rt::make<tk::State>(QStringLiteral("normal")), rt::make<tk::State>(QStringLiteral("down"))});
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &TileListItemRenderer::clickHandler));
}

TileListItemRenderer::~TileListItemRenderer() = default;

std::uint32_t TileListItemRenderer::colorOf(const rt::Value& value)
{
    // The step through a signed 64-bit integer lets negative numbers wrap: -1 becomes 0xFFFFFFFF.
    // Casting a negative double straight to an unsigned type would be undefined.
    if (value.isNumber())
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(value.toNumber()));
    const QString text = value.toString().trimmed();
    bool ok = false;
    // "0xFF0000" is read as hexadecimal after its prefix is cut, and "255" as decimal, giving
    // 0x0000FF. A text such as "red" fails to parse and yields 0.
    const qulonglong color = text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)
                                 ? text.mid(2).toULongLong(&ok, 16)
                                 : text.toULongLong(&ok, 10);
    return ok ? static_cast<std::uint32_t>(color) : 0;
}

void TileListItemRenderer::setData(const rt::Value& data)
{
    tk::ItemRenderer::setData(data);
    if (!data.isObject())
        return;
    const rt::Value context = data.get(QStringLiteral("context"));
    if (!context.isObject() || !context.has(QStringLiteral("backgroundColor")))
        return;
    m_bgColor = colorOf(context.get(QStringLiteral("backgroundColor")));
    // Only the stored colour changes here; updateDisplayList puts it on the fill. If the children
    // are not made yet, createChildren starts from the stored value.
    invalidateDisplayList();
}

void TileListItemRenderer::createChildren()
{
    tk::ItemRenderer::createChildren();
    // The order of the addElement calls sets the stacking: background at the back, then the
    // content, then the pressed highlight in front.
    m_background = filledRect(m_bgColor, 1);
    addElement(m_background);
    m_content = rt::make<tk::VGroup>();
    m_content->setPercentWidth(100);
    m_content->setPercentHeight(100);
    m_content->setHorizontalAlign(QStringLiteral("center"));
    m_content->setVerticalAlign(QStringLiteral("middle"));
    m_img = rt::make<tk::BitmapImage>();
    m_content->addElement(m_img);
    addElement(m_content);
    m_downBg = filledRect(DOWN_COLOR, DOWN_ALPHA);
    m_downBg->setVisible(false);
    addElement(m_downBg);
    // Data set before this point found no image to fill, so the icon is looked up again now.
    dataChanged();
}

void TileListItemRenderer::dataChanged()
{
    // Without a TileList as owner, the field names keep their previous values; a null icon field
    // then means no icon.
    if (const auto* list = dynamic_cast<const TileList*>(owner())) {
        m_iconField = rt::Value(list->getIconField());
        m_labelField = list->getLabelField();
    }
    if (!m_img)
        return;
    const rt::Value item = data();
    const QString field = m_iconField.isNullish() ? QString() : m_iconField.toString();
    // An item that is not an object, or an empty field name, clears the source, so a reused tile
    // does not keep the previous item's icon.
    m_img->setSource(item.isObject() && !field.isEmpty() ? item.get(field) : rt::Value::null());
}

void TileListItemRenderer::updateDisplayList(double width, double height)
{
    // The existing fill is recoloured in place; a fill of another kind is left alone.
    if (m_background)
        if (const auto fill = std::dynamic_pointer_cast<tk::SolidColor>(m_background->fill()))
            fill->setColor(m_bgColor);
    tk::ItemRenderer::updateDisplayList(width, height);
}

// The state can change before createChildren has made the highlight, hence the null check below.
void TileListItemRenderer::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::ItemRenderer::stateChanged(oldState, newState, recursive);
    // The pressed highlight lies in front of the content in the "down" state only.
    if (m_downBg)
        m_downBg->setVisible(newState == QStringLiteral("down"));
}

void TileListItemRenderer::clickHandler(const rt::EventPtr& /*event*/)
{
    // The owner need only be an event dispatcher. A tile without such an owner dispatches nothing.
    if (auto* list = dynamic_cast<rt::EventDispatcher*>(owner()))
        list->dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(TileList::ITEM_CLICK, data()));
}

} // namespace os::ui::control

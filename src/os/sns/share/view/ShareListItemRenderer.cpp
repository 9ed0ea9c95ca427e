/*
 * Shows one share target as an icon over a label and reports a tap through the owning list. The
 * children are built once in createChildren(); dataChanged() then fills them from the item, using
 * the field names of the owner when it is a TileList. The tap is dispatched on the list, not on
 * the renderer, so the list and the sheet can both listen in one place.
 */
#include "os/sns/share/view/ShareListItemRenderer.h"

#include "os/kernel/event/ActionEvent.h"
#include "os/ui/control/TileList.h"
#include "rt/core/Class.h"
#include "tk/containers/VGroup.h"
#include "tk/events/MouseEvent.h"
#include "tk/primitives/BitmapImage.h"
#include "tk/text/Label.h"

namespace os::sns::share::view {

RT_DEFINE_CLASS(ShareListItemRenderer, "os.sns.share.view::ShareListItemRenderer", b)
{
    b.base<tk::ItemRenderer>().property("icon", &ShareListItemRenderer::icon);
}

ShareListItemRenderer::ShareListItemRenderer()
{
    setAutoDrawBackground(false);
    addEventListener(tk::MouseEvent::CLICK, rt::Listener(this, &ShareListItemRenderer::clickHandler));
}

ShareListItemRenderer::~ShareListItemRenderer() = default;

void ShareListItemRenderer::createChildren()
{
    tk::ItemRenderer::createChildren();
    m_group = rt::make<tk::VGroup>();
    m_group->setPercentWidth(100);
    m_group->setPercentHeight(100);
    m_group->setHorizontalAlign(QStringLiteral("center"));
    m_group->setVerticalAlign(QStringLiteral("middle"));
    // With the 48-high icon, a gap of 8 starts the label 56 below the icon's top; the group
    // centres the pair in the tile.
    m_group->setGap(8);
    m_icon = rt::make<tk::BitmapImage>();
    m_icon->setWidth(ICON_SIZE);
    m_icon->setHeight(ICON_SIZE);
    m_icon->setSmooth(true);
    m_labelText = rt::make<tk::Label>();
    m_labelText->setStyle(QStringLiteral("fontSize"), 13.0);
    m_labelText->setStyle(QStringLiteral("color"), static_cast<double>(0x333333));
    m_labelText->setStyle(QStringLiteral("textAlign"), QStringLiteral("center"));
    m_group->addElement(m_icon);
    m_group->addElement(m_labelText);
    addElement(m_group);
    // Data set before the children existed was skipped by the guard in dataChanged(), so it is
    // applied here.
    dataChanged();
}

void ShareListItemRenderer::dataChanged()
{
    if (!m_icon)
        return;
    // These names serve when the owner is no TileList; otherwise the list's own settings replace
    // both, even when they are empty.
    QString iconField = QStringLiteral("icon");
    QString labelField = QStringLiteral("label");
    if (const auto* list = dynamic_cast<const ui::control::TileList*>(owner())) {
        iconField = list->getIconField();
        labelField = list->getLabelField();
    }
    const rt::Value item = data();
    // An empty field name or an item that is not an object counts as having no icon, so nothing is
    // looked up on it.
    const rt::Value icon = item.isObject() && !iconField.isEmpty() ? item.get(iconField) : rt::Value::null();
    // The source is set to null when the icon is missing or empty, so the picture of an earlier
    // item does not remain.
    m_icon->setSource(icon.isNullish() || icon.toString().isEmpty() ? rt::Value::null() : icon);
    const rt::Value text = item.isObject() && !labelField.isEmpty() ? item.get(labelField) : rt::Value();
    m_labelText->setText(text.isNullish() ? QString() : text.toString());
}

void ShareListItemRenderer::clickHandler(const rt::EventPtr&)
{
    // Without an owner that can dispatch events the tap is dropped.
    if (auto* list = dynamic_cast<rt::EventDispatcher*>(owner()))
        list->dispatchEvent(rt::makeEvent<kernel::event::ActionEvent>(ui::control::TileList::ITEM_CLICK, data()));
}

} // namespace os::sns::share::view

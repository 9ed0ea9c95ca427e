/*
 * Assembles the flat list's pieces and leaves their look to the skin helper. The children are made
 * once in createChildren and published as named parts, by which the list can find them. Each
 * display update then passes the decorator, the background and the scroller to the helper before
 * the base class does its own work. The disabled state is shown through the opacity of the whole
 * skin.
 */
#include "os/ui/skin/flat/ListSkin.h"

#include "os/ui/skin/flat/ListSkinInnerClass0.h"
#include "rt/core/Class.h"
#include "rt/core/ClassFactory.h"
#include "tk/graphics/Graphics.h"
#include "tk/layouts/VerticalLayout.h"
#include "tk/lists/DataGroup.h"
#include "tk/lists/Scroller.h"
#include "tk/primitives/Rect.h"
#include "tk/states/State.h"

namespace os::ui::skin::flat {

RT_DEFINE_CLASS(ListSkin, "os.ui.skin.flat::ListSkin", b)
{
    b.base<tk::Skin>()
        .property("background", &ListSkin::background)
        .property("decorator", &ListSkin::decorator)
        .property("scroller", &ListSkin::scroller)
        .property("dataGroup", &ListSkin::dataGroup);
}

ListSkin::ListSkin()
{
    setStates({rt::make<tk::State>(QStringLiteral("normal")), rt::make<tk::State>(QStringLiteral("disabled"))});
    setBlendMode(QStringLiteral("normal"));
}

ListSkin::~ListSkin() = default;

void ListSkin::createChildren()
{
    tk::Skin::createChildren();
    m_background = rt::make<tk::Rect>();
    m_background->setId(QStringLiteral("background"));
    m_decorator = rt::make<tk::Rect>();
    m_decorator->setId(QStringLiteral("decorator"));
    // The decorator is mere ornament, so it takes no mouse input.
    m_decorator->setMouseEnabled(false);

    m_dataGroup = rt::make<tk::DataGroup>();
    m_dataGroup->setId(QStringLiteral("dataGroup"));
    auto rows = rt::make<tk::VerticalLayout>();
    rows->setGap(0);
    rows->setHorizontalAlign(QStringLiteral("contentJustify"));
    // A virtual layout makes renderers for the rows in view instead of one for each item, which
    // keeps long lists cheap.
    rows->setUseVirtualLayout(true);
    m_dataGroup->setLayout(rows);
    m_scroller = rt::make<tk::Scroller>();
    m_scroller->setId(QStringLiteral("scroller"));
    m_scroller->setMinWidth(0);
    m_scroller->setMinHeight(0);
    m_scroller->setViewport(m_dataGroup);

    // Elements are drawn in the order they are added: the background lowest, the scroller with the
    // rows on top.
    addElement(m_background);
    addElement(m_decorator);
    addElement(m_scroller);
    registerPart(QStringLiteral("dataGroup"), m_dataGroup);
    registerPart(QStringLiteral("scroller"), m_scroller);
    // The part is a factory, not an instance: a drop mark comes into being when one is asked of
    // it.
    m_dropIndicator = rt::make<rt::ClassFactory>(&ListSkinInnerClass0::staticClass());
    registerPart(QStringLiteral("dropIndicator"), m_dropIndicator);
}

void ListSkin::updateDisplayList(double width, double height)
{
    graphics().clear();
    const auto& helper = skinnable();
    helper->updateStyles();
    helper->updateDecorator(m_decorator.get());
    helper->updateBackground(m_background.get());
    helper->updateContent({m_scroller.get()});
    tk::Skin::updateDisplayList(width, height);
}

void ListSkin::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    tk::Skin::stateChanged(oldState, newState, recursive);
    setAlpha(newState == QStringLiteral("disabled") ? 0.5 : 1);
}

} // namespace os::ui::skin::flat

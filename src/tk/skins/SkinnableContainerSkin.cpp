/*
 * Builds a skin around one content group whose four edges are pinned at 0, so the group follows
 * the skin's size. It is reachable by its id and as a registered property, and each layout pass
 * draws the background before the inherited layout runs.
 */
#include "tk/skins/SkinnableContainerSkin.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(SkinnableContainerSkin, "tk.skins::SkinnableContainerSkin", b)
{
    b.base<Skin>().property("contentGroup", &SkinnableContainerSkin::contentGroup);
}

SkinnableContainerSkin::SkinnableContainerSkin() = default;

void SkinnableContainerSkin::createChildren()
{
    Skin::createChildren();
    // Exists once this method returns, so a subclass can call this version first and then adjust
    // contentGroup().
    m_contentGroup = rt::make<Group>();
    m_contentGroup->setId(QStringLiteral("contentGroup"));
    m_contentGroup->setLeft(0);
    m_contentGroup->setRight(0);
    m_contentGroup->setTop(0);
    m_contentGroup->setBottom(0);
    m_contentGroup->setMinWidth(0);
    m_contentGroup->setMinHeight(0);
    addElement(m_contentGroup);
}

void SkinnableContainerSkin::updateDisplayList(double width, double height)
{
    drawBackground(width, height);
    Skin::updateDisplayList(width, height);
}

} // namespace tk

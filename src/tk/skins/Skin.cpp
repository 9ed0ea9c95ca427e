#include "tk/skins/Skin.h"

#include "rt/core/Class.h"
#include "tk/graphics/Graphics.h"
#include "tk/skins/SkinnableComponent.h"
#include "tk/styles/StyleManager.h"

namespace tk {

RT_DEFINE_CLASS(Skin, "tk.skins::Skin", b)
{
    b.base<Group>().property("hostComponent", [](const Skin& s) {
        return s.hostComponent() ? s.hostComponent()->self<SkinnableComponent>() : nullptr;
    });
}

Skin::Skin() = default;

Skin::~Skin() = default;

SkinnableComponent* Skin::hostComponent() const
{
    return m_host.get();
}

void Skin::setHostComponent(SkinnableComponent* host)
{
    m_host = rt::WeakRef<SkinnableComponent>(host);
}

void Skin::registerPart(const QString& name, const rt::ObjectPtr& part)
{
    if (part)
        m_registeredParts.insert(name, part);
    else
        m_registeredParts.remove(name);
}

rt::ObjectPtr Skin::findPart(const QString& name) const
{
    if (const auto it = m_registeredParts.constFind(name); it != m_registeredParts.cend())
        if (auto part = it->lock())
            return part;
    return findById(name);
}

void Skin::stateItemCreated(const DisplayObjectPtr& /*item*/)
{
    if (SkinnableComponent* host = hostComponent())
        host->findMissingSkinParts();
}

void Skin::stateItemDestroyed(const DisplayObjectPtr& item)
{
    if (SkinnableComponent* host = hostComponent())
        host->forgetSkinParts(item.get());
}

void Skin::drawBackground(double width, double height)
{
    graphics().clear();
    const std::uint32_t color = StyleManager::getColorName(getStyle(QStringLiteral("backgroundColor")));
    if (color == StyleManager::NOT_A_COLOR)
        return;
    const rt::Value alpha = getStyle(QStringLiteral("backgroundAlpha"));
    graphics().beginFill(color, alpha.isNumber() ? alpha.toNumber() : 1.0);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
}

} // namespace tk

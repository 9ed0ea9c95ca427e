/*
 * Ties a group of drawn parts to its host component and applies the styles that colour them. Tint
 * exclusions, content fills and focus capture all find their parts through findPart, and a name
 * that leads to no suitable part is passed over. The colour setters only ask for a redraw;
 * updateDisplayList then reads the styles and applies them before the group's own update. When
 * view states make or drop items, the host is told, so that its record of parts follows.
 */
#include "tk/skins/Skin.h"

#include "rt/core/Class.h"
#include "tk/graphics/Graphics.h"
#include "tk/graphics/SolidColor.h"
#include "tk/primitives/Rect.h"
#include "tk/skins/SkinnableComponent.h"
#include "tk/styles/StyleManager.h"

#include <utility>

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
    // Held weakly because the host owns its skin; a strong pointer back would keep both alive for
    // ever.
    m_host = rt::WeakRef<SkinnableComponent>(host);
}

// The part is held weakly, so registering does not keep it alive: its owner must. A null part
// removes the name, and a second part under the same name replaces the first.
void Skin::registerPart(const QString& name, const rt::ObjectPtr& part)
{
    if (part)
        m_registeredParts.insert(name, part);
    else
        m_registeredParts.remove(name);
}

// An entry whose part has died falls through to the search by id.
rt::ObjectPtr Skin::findPart(const QString& name) const
{
    if (const auto it = m_registeredParts.constFind(name); it != m_registeredParts.cend())
        if (auto part = it->lock())
            return part;
    return findById(name);
}

void Skin::setUseChromeColor(bool on)
{
    assign(m_useChromeColor, on, Invalidation::DisplayList);
}

void Skin::setColorizeExclusions(const QStringList& parts)
{
    assign(m_colorizeExclusions, parts, Invalidation::DisplayList);
}

void Skin::setContentFills(const QStringList& parts)
{
    assign(m_contentFills, parts, Invalidation::DisplayList);
}

// Needs no redraw, as the list is read only when a capture begins.
void Skin::setFocusExclusions(const QStringList& parts)
{
    m_focusExclusions = parts;
}

// Only parts showing now are recorded, so endFocusCapture does not reveal one that was already
// hidden. A name listed twice is recorded once, since its part is no longer visible the second
// time.
bool Skin::beginFocusCapture()
{
    if (m_capturingFocus)
        return false;
    m_capturingFocus = true;
    for (const QString& name : m_focusExclusions)
        if (const auto part = std::dynamic_pointer_cast<DisplayObject>(findPart(name)); part && part->visible()) {
            part->setVisible(false);
            m_hiddenForCapture.push_back(part);
        }
    return !m_hiddenForCapture.empty();
}

bool Skin::endFocusCapture()
{
    if (!m_capturingFocus)
        return false;
    m_capturingFocus = false;
    // Works from the recorded parts and not from m_focusExclusions, which may have changed since
    // the start. The exchange leaves the record empty for the next capture, and parts that died
    // meanwhile are skipped.
    const auto hidden = std::exchange(m_hiddenForCapture, {});
    bool changed = false;
    for (const auto& weak : hidden)
        if (const auto part = weak.lock()) {
            part->setVisible(true);
            changed = true;
        }
    return changed;
}

void Skin::updateDisplayList(double width, double height)
{
    // Only a tint the skin set itself is replaced or taken away: a transform
    // given to a skin that never tints stays.
    if (m_useChromeColor || m_tinting) {
        // Stays empty when the tint has just been switched off: m_tinting lets this block run once
        // more, which clears the transform from the skin and its excluded parts.
        std::optional<ColorTransform> tint;
        if (m_useChromeColor) {
            std::uint32_t chrome = StyleManager::getColorName(getStyle(QStringLiteral("chromeColor")));
            if (chrome == StyleManager::NOT_A_COLOR)
                chrome = DEFAULT_CHROME_COLOR;
            // Each channel's offset is its distance from 0xCC (204): a chrome colour of 0xFF8000
            // gives 51, -76 and -204. The default grey gives three zeros and so no tint.
            const ColorTransform offsets = ColorTransform::offsets(static_cast<int>((chrome >> 16) & 0xFF) - 0xCC,
                                                                   static_cast<int>((chrome >> 8) & 0xFF) - 0xCC,
                                                                   static_cast<int>(chrome & 0xFF) - 0xCC);
            if (!offsets.isIdentity())
                tint = offsets;
        }
        setColorTransform(tint);
        // An excluded part undoes the tint: concatenated before any clamping,
        // the two offsets cancel.
        const std::optional<ColorTransform> undo =
            tint ? std::optional(ColorTransform::offsets(-tint->redOffset, -tint->greenOffset, -tint->blueOffset))
                 : std::nullopt;
        for (const QString& name : m_colorizeExclusions)
            if (const auto part = std::dynamic_pointer_cast<DisplayObject>(findPart(name)))
                part->setColorTransform(undo);
        m_tinting = m_useChromeColor;
    }
    if (!m_contentFills.isEmpty()) {
        std::uint32_t color = StyleManager::getColorName(getStyle(QStringLiteral("contentBackgroundColor")));
        if (color == StyleManager::NOT_A_COLOR)
            color = 0xFFFFFF;
        const rt::Value alphaStyle = getStyle(QStringLiteral("contentBackgroundAlpha"));
        const double alpha = alphaStyle.isNumber() ? alphaStyle.toNumber() : 1.0;
        for (const QString& name : m_contentFills)
            if (const auto rect = std::dynamic_pointer_cast<Rect>(findPart(name))) {
                const auto current = std::dynamic_pointer_cast<SolidColor>(rect->fill());
                // The fill is replaced only when it differs, so an ordinary redraw does not make a
                // new one each time.
                if (!current || current->color() != color || current->alpha() != alpha)
                    rect->setFill(rt::make<SolidColor>(color, alpha));
            }
    }
    Group::updateDisplayList(width, height);
}

// Items made by a state can be parts the host did not find when the skin was attached.
void Skin::stateItemCreated(const DisplayObjectPtr& /*item*/)
{
    if (SkinnableComponent* host = hostComponent())
        host->findMissingSkinParts();
}

// The whole item is passed on, since parts may lie anywhere beneath it.
void Skin::stateItemDestroyed(const DisplayObjectPtr& item)
{
    if (SkinnableComponent* host = hostComponent())
        host->forgetSkinParts(item.get());
}

void Skin::drawBackground(double width, double height)
{
    // Clearing comes before the colour test, so that unsetting the colour also removes the
    // rectangle drawn earlier.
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

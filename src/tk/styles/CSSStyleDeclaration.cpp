/*
 * Stores the styles of one selector in two tables, declared values over class defaults. Changing a
 * declared value moves the StyleManager generation, which makes cached lookups stale, and then
 * notifies the components on stage; changing a default only moves the generation.
 */
#include "tk/styles/CSSStyleDeclaration.h"

#include "rt/core/Class.h"
#include "tk/styles/StyleManager.h"

namespace tk {

RT_DEFINE_CLASS(CSSStyleDeclaration, "tk.styles::CSSStyleDeclaration", b)
{
    b.base<rt::Object>().property("selector", &CSSStyleDeclaration::selector);
}

CSSStyleDeclaration::CSSStyleDeclaration(QString selector) : m_selector(std::move(selector)) {}

rt::Value CSSStyleDeclaration::getStyle(const QString& name) const
{
    // Presence decides, not content: a declared value that is itself undefined still hides the
    // default.
    if (const auto it = m_styles.constFind(name); it != m_styles.cend())
        return *it;
    if (const auto it = m_defaults.constFind(name); it != m_defaults.cend())
        return *it;
    return {};
}

void CSSStyleDeclaration::setStyle(const QString& name, const rt::Value& value)
{
    rt::Value v = value;
    // Colour text is converted once, on storing. Text that names no colour is kept as it is, and
    // values that are not text are not touched.
    if (StyleManager::isColorStyle(name) && v.isString()) {
        if (const std::uint32_t color = StyleManager::getColorName(v); color != StyleManager::NOT_A_COLOR)
            v = color;
    }
    m_styles.insert(name, v);
    StyleManager::bumpGeneration();
    StyleManager::getInstance().notifyStyleChange(name);
}

void CSSStyleDeclaration::clearStyle(const QString& name)
{
    // Clearing a style that was never declared changes nothing, so it neither drops caches nor
    // notifies.
    if (m_styles.remove(name) == 0)
        return;
    StyleManager::bumpGeneration();
    StyleManager::getInstance().notifyStyleChange(name);
}

void CSSStyleDeclaration::setDefault(const QString& name, const rt::Value& value)
{
    // Stored as given, without the colour conversion that setStyle does.
    m_defaults.insert(name, value);
    StyleManager::bumpGeneration();
}

const rt::Value& CSSStyleDeclaration::defaultValue(const QString& name) const
{
    // The method returns a reference, so a missing default needs an object that outlives the call.
    static const rt::Value none = rt::Value::undefined();
    const auto it = m_defaults.constFind(name);
    return it == m_defaults.cend() ? none : *it;
}

} // namespace tk

/*
 * Holds the process-wide declarations, the names of inheriting styles and the default skins, and
 * fills declarations from style sheets loaded by address. A load runs from loadStyleDeclarations
 * to sheetLoaded, which parses the text and passes the rules to apply; each style is set through
 * CSSStyleDeclaration, which calls back into notifyStyleChange. That method moves the generation
 * counter and walks the display tree of the registered stages. Type chains are cached as raw
 * pointers, so a change to the set of declarations must go through declarationsChanged.
 */
#include "tk/styles/StyleManager.h"

#include "rt/core/Class.h"
#include "rt/events/ErrorEvent.h"
#include "rt/events/IOErrorEvent.h"
#include "rt/events/SecurityErrorEvent.h"
#include "rt/log/Log.h"
#include "rt/net/HttpLoader.h"
#include "rt/system/ColorText.h"
#include "tk/core/UIComponent.h"
#include "tk/display/StageRoot.h"

#include <algorithm>

namespace tk {

namespace {
const rt::Logger& logger()
{
    static const rt::Logger log = rt::Log::getLogger(QStringLiteral("StyleManager"));
    return log;
}

const QString GLOBAL = QStringLiteral("global");

// Tells a component before its descendants. The two casts are independent, so an object that is
// not a UIComponent still has its children visited. The child count is read again on each turn
// because styleChanged may alter the list.
void notifyTree(DisplayObject* object, const QString& styleProp)
{
    if (auto* component = dynamic_cast<UIComponent*>(object))
        component->styleChanged(styleProp);
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(object))
        for (int i = 0; i < container->numChildren(); ++i)
            notifyTree(container->children()[i].get(), styleProp);
}
} // namespace

StyleManager& StyleManager::getInstance()
{
    static StyleManager instance;
    return instance;
}

StyleManager::StyleManager()
{
    // Text and colour styles that children take from their ancestors.
    for (const char* name : {"color",
                             "fontFamily",
                             "fontSize",
                             "fontStyle",
                             "fontWeight",
                             "textAlign",
                             "textDecoration",
                             "textIndent",
                             "leading",
                             "letterSpacing",
                             "lineHeight",
                             "locale",
                             "direction",
                             "disabledColor",
                             "chromeColor",
                             "symbolColor",
                             "focusColor",
                             "contentBackgroundColor",
                             "contentBackgroundAlpha",
                             "selectionColor",
                             "rollOverColor",
                             "downColor",
                             "iconFontFamily",
                             "iconFontSize",
                             "iconFontWeight"})
        m_inheriting.insert(QString::fromLatin1(name));
}

// Gives the key under which a declaration is stored. "global" and ".name" selectors stay as they
// are; anything else is taken as a class name and brought to the registry's form, so both
// spellings of a class reach the same entry.
QString StyleManager::normaliseSelector(const QString& selector)
{
    if (selector == GLOBAL || selector.startsWith(QLatin1Char('.')))
        return selector;
    return rt::ClassRegistry::normalise(selector);
}

CSSStyleDeclaration* StyleManager::getStyleDeclaration(const QString& selector) const
{
    // value() yields an empty pointer for an unknown key and adds no entry, so asking leaves the
    // table unchanged.
    return m_declarations.value(normaliseSelector(selector)).get();
}

CSSStyleDeclaration& StyleManager::getOrCreateStyleDeclaration(const QString& selector)
{
    const QString key = normaliseSelector(selector);
    CSSStyleDeclarationPtr& decl = m_declarations[key];
    if (!decl) {
        decl = rt::make<CSSStyleDeclaration>(key);
        // A new declaration, though still empty, belongs in the type chains of its class and
        // derived classes, so chains built without it must go.
        declarationsChanged();
    }
    return *decl;
}

void StyleManager::setStyleDeclaration(const QString& selector, const CSSStyleDeclarationPtr& declaration, bool update)
{
    const QString key = normaliseSelector(selector);
    // A null declaration means removal.
    if (!declaration) {
        clearStyleDeclaration(key, update);
        return;
    }
    // The caller's object is renamed and shared, not copied; its selector must agree with the key
    // it is stored under.
    declaration->setSelector(key);
    m_declarations.insert(key, declaration);
    declarationsChanged();
    // With `update` false the caches are still dropped, but no component is told; this lets a
    // caller make several changes and notify once.
    if (update)
        notifyStyleChange({});
}

void StyleManager::clearStyleDeclaration(const QString& selector, bool update)
{
    if (m_declarations.remove(normaliseSelector(selector)) == 0)
        return;
    declarationsChanged();
    if (update)
        notifyStyleChange({});
}

QStringList StyleManager::selectors() const
{
    return m_declarations.keys();
}

// Must run after an entry of m_declarations is added, replaced or removed. The cached chains hold
// raw pointers to declarations that the table owns, and a chain kept past a removal could point to
// a destroyed one.
void StyleManager::declarationsChanged()
{
    m_typeChains.clear();
    bumpGeneration();
}

// Builds the chain on first request and caches it by class. For C derived from B derived from A,
// with declarations for C and A only, the result is C, A. The reference points into the cache, so
// use it before asking for another class or changing declarations, since either may move or drop
// it.
const std::vector<CSSStyleDeclaration*>& StyleManager::typeDeclarations(const rt::Class& cls) const
{
    auto it = m_typeChains.find(&cls);
    if (it == m_typeChains.end()) {
        std::vector<CSSStyleDeclaration*> chain;
        for (const rt::Class* c = &cls; c; c = c->base())
            if (CSSStyleDeclaration* decl = m_declarations.value(c->qualifiedName()).get())
                chain.push_back(decl);
        it = m_typeChains.insert(&cls, std::move(chain));
    }
    return *it;
}

void StyleManager::registerInheritingStyle(const QString& name)
{
    m_inheriting.insert(name);
    // Lookups cached before the name was registered may have ignored the ancestors.
    bumpGeneration();
}

// Decides by name alone: "color", "chromeColor" and "contentBackgroundColor" all qualify because
// the test ignores case.
bool StyleManager::isColorStyle(const QString& name)
{
    return name.contains(QStringLiteral("color"), Qt::CaseInsensitive);
}

std::uint32_t StyleManager::getColorName(const rt::Value& value)
{
    if (value.isNumber()) {
        // Infinity and NaN have no integer form, so they are turned away before the conversion.
        const double n = value.toNumber();
        return std::isfinite(n) ? value.toUInt() : NOT_A_COLOR;
    }
    if (!value.isString())
        return NOT_A_COLOR;
    return rt::parseColorText(value.stringValue()).value_or(NOT_A_COLOR);
}

// A null or undefined skin removes the entry, after which the lookup falls through to the base
// classes again.
void StyleManager::setDefaultSkinClass(const QString& componentClass, const rt::Value& skinClass)
{
    const QString key = rt::ClassRegistry::normalise(componentClass);
    if (skinClass.isNullish())
        m_defaultSkins.remove(key);
    else
        m_defaultSkins.insert(key, skinClass);
    bumpGeneration();
}

// The nearest class in the chain with an entry wins, so a derived class without its own skin takes
// that of its base.
rt::Value StyleManager::defaultSkinClass(const rt::Class& componentClass) const
{
    for (const rt::Class* c = &componentClass; c; c = c->base())
        if (const auto it = m_defaultSkins.constFind(c->qualifiedName()); it != m_defaultSkins.cend())
            return *it;
    return {};
}

void StyleManager::notifyStyleChange(const QString& styleProp)
{
    // Must come before the walk: components that look styles up again in styleChanged would
    // otherwise find their old cached values.
    bumpGeneration();
    // A listener may add or remove stages: walk a copy.
    const std::vector<StageRoot*> stages = m_stages;
    // A stage removed by an earlier listener is still in the copy, so it is checked against the
    // live list before it is touched.
    for (StageRoot* stage : stages)
        if (std::find(m_stages.begin(), m_stages.end(), stage) != m_stages.end())
            notifyTree(stage, styleProp);
}

void StyleManager::removeStage(StageRoot* stage)
{
    std::erase(m_stages, stage);
}

// --- Style sheets

void StyleManager::loadStyleDeclarations(const QString& address)
{
    // Dropping an earlier load first keeps at most one entry per address, which the searches by
    // address in sheetLoaded and unloadStyleDeclarations rely on.
    unloadStyleDeclarations(address);
    auto loader = rt::HttpLoader::create();
    // The manager lives as long as the process: the listeners may name it.
    loader->addEventListener(rt::Event::COMPLETE,
                             rt::Listener::function([this, address](const rt::EventPtr&) { sheetLoaded(address); }));
    // One listener serves both kinds of failure; an event that carries no error text is reported
    // by its type.
    const auto failed = rt::Listener::function([this, address](const rt::EventPtr& event) {
        const auto error = std::dynamic_pointer_cast<rt::ErrorEvent>(event);
        sheetFailed(address, error ? error->text() : event->type());
    });
    loader->addEventListener(rt::IOErrorEvent::IO_ERROR, failed);
    loader->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, failed);
    // The entry is added before load() starts, so that a completion or failure finds it however
    // early it is reported.
    m_sheets.push_back({address, {}, loader});
    rt::HttpRequest request;
    request.url = address;
    loader->load(request);
}

void StyleManager::sheetLoaded(const QString& address)
{
    const auto it =
        std::find_if(m_sheets.begin(), m_sheets.end(), [&](const Sheet& s) { return s.address == address; });
    // The sheet may have been unloaded in the meantime, or may already have been handled; a null
    // loader marks a sheet that has arrived.
    if (it == m_sheets.end() || !it->loader)
        return;
    // Taking the loader out of the entry marks the sheet as arrived, while the temporary keeps the
    // loader alive until its data has been read.
    const QByteArray bytes = std::exchange(it->loader, nullptr)->data();
    it->rules = StyleSheet::parse(QString::fromUtf8(bytes));
    apply(*it);
}

void StyleManager::sheetFailed(const QString& address, const QString& reason)
{
    logger().warn(QStringLiteral("the style sheet {0} was not loaded: {1}"), address, reason);
    // Only an entry still loading is dropped; a sheet that has arrived keeps its place and its
    // rules.
    std::erase_if(m_sheets, [&](const Sheet& s) { return s.address == address && s.loader; });
}

// Sets the rules in source order, so a later rule for the same selector and style wins. Each
// setStyle notifies the components on stage by itself, so no further notification is needed here.
void StyleManager::apply(const Sheet& sheet)
{
    for (const StyleSheet::Rule& rule : sheet.rules) {
        CSSStyleDeclaration& declaration = getOrCreateStyleDeclaration(rule.selector);
        for (const auto& [name, value] : rule.declarations)
            declaration.setStyle(name, value);
    }
}

void StyleManager::unloadStyleDeclarations(const QString& address)
{
    const auto it =
        std::find_if(m_sheets.begin(), m_sheets.end(), [&](const Sheet& s) { return s.address == address; });
    if (it == m_sheets.end())
        return;
    // The entry leaves the list before its styles are cleared, so the second pass below cannot
    // give back the values of the sheet being unloaded.
    Sheet sheet = std::move(*it);
    m_sheets.erase(it);
    // A sheet still loading has no rules yet, so closing the loader is all that remains to be done
    // for it.
    if (sheet.loader)
        sheet.loader->close();
    // The styles it set, by selector: taken away, then given back by the
    // other sheets that set them too, the last loaded winning.
    QSet<QString> gone;
    for (const StyleSheet::Rule& rule : sheet.rules) {
        const QString selector = normaliseSelector(rule.selector);
        CSSStyleDeclaration* declaration = getStyleDeclaration(selector);
        for (const auto& declared : rule.declarations) {
            // Selector and style name form one key. The parser accepts a line break in neither, so
            // two different pairs cannot make the same key.
            gone.insert(selector + u'\n' + declared.first);
            if (declaration)
                declaration->clearStyle(declared.first);
        }
    }
    // Walks the sheets in load order. If A, B and C all set the same style and B goes, A's value
    // is set first and C's replaces it. Sheets still loading hold no rules and add nothing.
    for (const Sheet& other : m_sheets)
        for (const StyleSheet::Rule& rule : other.rules) {
            const QString selector = normaliseSelector(rule.selector);
            for (const auto& declared : rule.declarations)
                if (gone.contains(selector + u'\n' + declared.first))
                    getOrCreateStyleDeclaration(selector).setStyle(declared.first, declared.second);
        }
}

QStringList StyleManager::styleSheets() const
{
    QStringList out;
    for (const Sheet& sheet : m_sheets)
        out << sheet.address;
    return out;
}

} // namespace tk

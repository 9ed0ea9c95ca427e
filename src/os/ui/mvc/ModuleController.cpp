/*
 * Gives a controller its module state, asked for or made on first read, and keeps the toolkit's
 * style sheets in step with the theme's css. The plain setters go through Changes::propertyChange;
 * the theme's setter dispatches a ChangeEvent that the controller itself hears once. That event
 * moves the css and style listeners from the old theme to the new one, and a later css change of
 * the theme then swaps the sheets in the style manager.
 */
#include "os/ui/mvc/ModuleController.h"

#include "os/kernel/event/ChangeEvent.h"
#include "os/ui/mvc/Theme.h"
#include "os/ui/util/Changes.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/Class.h"
#include "tk/styles/StyleManager.h"

namespace os::ui::mvc {

using kernel::event::ChangeEvent;
using util::Changes;

RT_DEFINE_CLASS(ModuleController, "os.ui.mvc::ModuleController", b)
{
    b.base<controller::Controller>()
        .implements<IModuleController>()
        .property("classLoader", &ModuleController::classLoader, &ModuleController::setClassLoader)
        .property("loaders", &ModuleController::loaders, &ModuleController::setLoaders)
        .property("themes", &ModuleController::themes, &ModuleController::setThemes)
        .property("theme", &ModuleController::theme, &ModuleController::setTheme)
        .method("createClassLoader", &ModuleController::createClassLoader);
}

ModuleController::ModuleController(const rt::Value& view, const rt::Value& model) : Controller(view, model) {}

ModuleController::~ModuleController() = default;

rt::Value ModuleController::classLoader() const
{
    // The loader is stored through the setter, so one made here takes the same path as one set
    // from outside.
    if (m_classLoader.isNullish())
        const_cast<ModuleController*>(this)->setClassLoader(const_cast<ModuleController*>(this)->createClassLoader());
    return m_classLoader;
}

void ModuleController::setClassLoader(const rt::Value& classLoader)
{
    Changes::propertyChange(*this, m_classLoader, classLoader, QStringLiteral("classLoader"));
}

rt::Value ModuleController::createClassLoader()
{
    return rt::Value::null();
}

std::shared_ptr<rt::IList> ModuleController::loaders() const
{
    // Stored directly and not through setLoaders, so a first read runs no property change;
    // themes() does the same.
    if (!m_loaders)
        m_loaders = rt::ArrayList::create();
    return m_loaders;
}

void ModuleController::setLoaders(const std::shared_ptr<rt::IList>& loaders)
{
    Changes::propertyChange(*this, m_loaders, loaders, QStringLiteral("loaders"));
}

std::shared_ptr<rt::IList> ModuleController::themes() const
{
    if (!m_themes)
        m_themes = rt::ArrayList::create();
    return m_themes;
}

void ModuleController::setThemes(const std::shared_ptr<rt::IList>& themes)
{
    Changes::propertyChange(*this, m_themes, themes, QStringLiteral("themes"));
}

IThemePtr ModuleController::theme() const
{
    // Going through the setter is what attaches the css and style listeners to the default theme.
    // Null counts as unset, so after setTheme(null) the next read makes a new Theme.
    if (!m_theme)
        const_cast<ModuleController*>(this)->setTheme(rt::make<Theme>());
    return m_theme;
}

void ModuleController::setTheme(const IThemePtr& theme)
{
    if (theme == m_theme)
        return;
    // The field changes before the event goes out, so a listener that reads theme() gets the new
    // theme.
    const IThemePtr old = std::exchange(m_theme, theme);
    // Bindings and the handler hear the same event.
    addEventListener(THEME_CHANGE, rt::Listener(this, &ModuleController::themeChange));
    dispatchEvent(rt::makeEvent<ChangeEvent>(THEME_CHANGE, false, false, QString(), rt::Value::null(), rt::toValue(old),
                                             rt::toValue(theme), toValue()));
}

void ModuleController::themeChange(const rt::EventPtr& event)
{
    // Removed first, even when the event turns out to be no ChangeEvent; setTheme adds it again
    // for the next change.
    removeEventListener(THEME_CHANGE, rt::Listener(this, &ModuleController::themeChange));
    const auto change = std::dynamic_pointer_cast<ChangeEvent>(event);
    if (!change)
        return;
    if (const auto old = change->oldValue.as<ITheme>()) {
        old->removeEventListener(Theme::CSS_CHANGE, rt::Listener(this, &ModuleController::cssChangeHandler));
        old->removeEventListener(Theme::STYLE_CHANGE, rt::Listener(this, &ModuleController::styleChangeHandler));
    }
    if (const auto next = change->newValue.as<ITheme>()) {
        next->addEventListener(Theme::CSS_CHANGE, rt::Listener(this, &ModuleController::cssChangeHandler));
        next->addEventListener(Theme::STYLE_CHANGE, rt::Listener(this, &ModuleController::styleChangeHandler));
    }
}

void ModuleController::cssChangeHandler(const rt::EventPtr& event)
{
    const auto change = std::dynamic_pointer_cast<ChangeEvent>(event);
    if (!change)
        return;
    tk::StyleManager& styles = tk::StyleManager::getInstance();
    // Only a non-empty text counts as a sheet. A css change from null to "a.css" just loads
    // "a.css"; one from "a.css" to "b.css" unloads the first and then loads the second.
    if (const QString old = change->oldValue.isString() ? change->oldValue.toString() : QString(); !old.isEmpty())
        styles.unloadStyleDeclarations(old);
    if (const QString next = change->newValue.isString() ? change->newValue.toString() : QString(); !next.isEmpty())
        styles.loadStyleDeclarations(next);
}

void ModuleController::styleChangeHandler(const rt::EventPtr&) {}

} // namespace os::ui::mvc

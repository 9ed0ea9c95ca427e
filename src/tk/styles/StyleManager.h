#pragma once

#include "tk/styles/CSSStyleDeclaration.h"
#include "tk/styles/StyleSheet.h"

#include <QSet>

#include <vector>

namespace rt {
class Class;
class HttpLoader;
} // namespace rt

namespace tk {

class StageRoot;

// The process-wide style declarations: "global", type selectors by class
// (qualified names in either form, "a.b::C" or "a.b.C") and style-name
// selectors (".name"). Components resolve a style in this order: their own
// setStyle, their style names, the type declarations of their class chain
// (most derived first), their ancestors (inheriting styles only) and global.
//
// Any change of a declaration, of a component's styles or of the tree moves
// a generation counter that drops the components' cached lookups.
class StyleManager {
public:
    static constexpr std::uint32_t NOT_A_COLOR = 0xFFFFFFFF;

    static StyleManager& getInstance();

    // Null when nothing was declared for the selector.
    CSSStyleDeclaration* getStyleDeclaration(const QString& selector) const;
    // The declaration, made empty when missing.
    CSSStyleDeclaration& getOrCreateStyleDeclaration(const QString& selector);
    // Replaces (or adds) the declaration of a selector; `update` tells the components on stage.
    void setStyleDeclaration(const QString& selector, const CSSStyleDeclarationPtr& declaration, bool update = true);
    void clearStyleDeclaration(const QString& selector, bool update = true);
    QStringList selectors() const;

    // Type declarations for a class and its bases, most derived first.
    const std::vector<CSSStyleDeclaration*>& typeDeclarations(const rt::Class& cls) const;

    bool isInheritingStyle(const QString& name) const { return m_inheriting.contains(name); }
    void registerInheritingStyle(const QString& name);
    // Style names whose text values are read as colours ("red", "#ff0000", "0x3399fe").
    static bool isColorStyle(const QString& name);
    // The colour a value names, or NOT_A_COLOR.
    static std::uint32_t getColorName(const rt::Value& value);

    // The theme's skin for a component class (looked up along the class chain)
    // when no style names a "skinClass".
    void setDefaultSkinClass(const QString& componentClass, const rt::Value& skinClass);
    rt::Value defaultSkinClass(const rt::Class& componentClass) const;

    // Current generation of style data (see above).
    static std::uint64_t generation() { return s_generation; }
    static void bumpGeneration() { ++s_generation; }

    // Tells every component on a stage that a style changed (null: any).
    void notifyStyleChange(const QString& styleProp);

    // --- Style sheets by address (StyleSheet says what a sheet may hold)
    // Reads the sheet through rt::HttpLoader ("app:" addresses come from the
    // packaged assets) and, once it has arrived, sets its styles, which tells
    // the components on stage. Loading an address again replaces what it set.
    // A sheet that cannot be read is logged and sets nothing.
    void loadStyleDeclarations(const QString& address);
    // Takes away the styles the sheet set (where another loaded sheet sets
    // the same style, its value comes back) and stops a load under way.
    void unloadStyleDeclarations(const QString& address);
    // The sheets loaded or loading, in load order.
    QStringList styleSheets() const;

    StyleManager(const StyleManager&) = delete;
    StyleManager& operator=(const StyleManager&) = delete;

private:
    friend class StageRoot;
    friend class CSSStyleDeclaration;
    StyleManager();

    static QString normaliseSelector(const QString& selector);
    void addStage(StageRoot* stage) { m_stages.push_back(stage); }
    void removeStage(StageRoot* stage);
    void declarationsChanged();

    QHash<QString, CSSStyleDeclarationPtr> m_declarations;
    QSet<QString> m_inheriting;
    QHash<QString, rt::Value> m_defaultSkins;
    mutable QHash<const rt::Class*, std::vector<CSSStyleDeclaration*>> m_typeChains;
    std::vector<StageRoot*> m_stages;

    struct Sheet {
        QString address;
        std::vector<StyleSheet::Rule> rules;
        // Under way until the sheet has arrived.
        std::shared_ptr<rt::HttpLoader> loader;
    };
    void sheetLoaded(const QString& address);
    void sheetFailed(const QString& address, const QString& reason);
    void apply(const Sheet& sheet);
    std::vector<Sheet> m_sheets;

    static inline std::uint64_t s_generation = 1;
};

} // namespace tk

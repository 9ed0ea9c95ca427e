/*
 * Checks which value a component gets for a style when several places set it, and which components
 * hear of a change. Declarations live in a StyleManager that outlasts a test, so the fixture takes
 * back after each test what the tests put there. Two small component classes, one derived from the
 * other, are registered under runtime names that type declarations can address. The base one logs
 * each style name it is told about, and tests clear that log just before the step they look at.
 */
#include "tk/QStringPrinter.h"
#include "rt/core/Class.h"
#include "tk/containers/Group.h"
#include "tk/display/StageRoot.h"
#include "tk/styles/StyleManager.h"
#include "tk/core/UIComponent.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

// A class of its own, so that type declarations can target it.
class StyledThing : public UIComponent {
    RT_OBJECT
public:
    // Names in the order they arrived, repeats kept, so a test can prove that a change was
    // reported exactly once.
    QStringList changes;
    void styleChanged(const QString& styleProp) override
    {
        // The base class still does its own handling; the override only adds the log entry. A null
        // name is logged as "<all>", which keeps it apart from a real style name.
        UIComponent::styleChanged(styleProp);
        changes.append(styleProp.isNull() ? QStringLiteral("<all>") : styleProp);
    }
};

// Adds nothing of its own. It exists so that a component has both a type of its own and a base
// type with a declaration.
class SpecialThing : public StyledThing {
    RT_OBJECT
};

} // namespace

RT_DEFINE_CLASS(StyledThing, "tk.test::StyledThing", b)
{
    b.base<UIComponent>();
}
RT_DEFINE_CLASS(SpecialThing, "tk.test::SpecialThing", b)
{
    b.base<StyledThing>();
}

namespace {

class StyleTest : public ::testing::Test {
protected:
    StyleManager& styles = StyleManager::getInstance();

    // Also called by DeclarationPrecedence between its cases. A test that declares styles under
    // another selector must add it to this list, or the declaration stays for the tests that
    // follow.
    void TearDown() override
    {
        for (const char* s : {"tk.test::StyledThing", "tk.test::SpecialThing", ".title", ".big"})
            styles.clearStyleDeclaration(QString::fromLatin1(s), false);
        // The global declaration carries the toolkit's own defaults, which
        // later tests rely on: take back only what these tests set.
        styles.getOrCreateStyleDeclaration(QStringLiteral("global")).clearStyle(QStringLiteral("fontSize"));
    }
};

TEST_F(StyleTest, DeclarationPrecedence)
{
    // Each flag switches on one source, from the weakest to the strongest, apart from the base
    // type, which ranks below the class's own default.
    struct Case {
        const char* what;
        bool classDefault, baseType, type, styleName, instance;
        const char* expected;
    };
    // Each source sets "paddingLeft" to its own name; the winner shows.
    const std::vector<Case> cases = {
        {"nothing set", false, false, false, false, false, "undefined"},
        {"class default alone", true, false, false, false, false, "default"},
        {"a class's own default beats its base class's declaration", true, true, false, false, false, "default"},
        {"base class type alone", false, true, false, false, false, "base"},
        {"type beats class default", true, true, true, false, false, "type"},
        {"style name beats type", true, true, true, true, false, "styleName"},
        {"instance beats everything", true, true, true, true, true, "instance"},
    };
    for (const auto& c : cases) {
        // Starts each case without the declarations of the one before. Otherwise "base class type
        // alone" would still find the default left by the case above it and read "default" instead
        // of "base".
        TearDown();
        const QString style = QStringLiteral("paddingLeft");
        // The default goes on SpecialThing and the base style on StyledThing. The third case
        // therefore shows that the nearer class is asked first, before a set value is preferred to
        // a default.
        if (c.classDefault)
            styles.getOrCreateStyleDeclaration("tk.test.SpecialThing").setDefault(style, "default");
        if (c.baseType)
            styles.getOrCreateStyleDeclaration("tk.test::StyledThing").setStyle(style, "base");
        if (c.type)
            styles.getOrCreateStyleDeclaration("tk.test::SpecialThing").setStyle(style, "type");
        if (c.styleName)
            styles.getOrCreateStyleDeclaration(".title").setStyle(style, "styleName");
        // A new component for each case, so an instance style cannot carry over.
        auto thing = rt::make<SpecialThing>();
        // Given in every case. While ".title" declares nothing, the name has no effect on the
        // result.
        thing->setStyleName("title");
        if (c.instance)
            thing->setStyle(style, "instance");
        EXPECT_EQ(thing->getStyle(style).toString(), QString::fromLatin1(c.expected)) << c.what;
    }
}

TEST_F(StyleTest, InheritingStylesFlowThroughTheTreeOthersDoNot)
{
    // The one global style these tests set, and the one TearDown clears again.
    styles.getOrCreateStyleDeclaration("global").setStyle("fontSize", 12);
    auto outer = rt::make<Group>();
    auto inner = rt::make<Group>();
    // The leaf is a StyledThing and its ancestors are plain Groups, so a type declaration for
    // StyledThing later touches the leaf alone.
    auto leaf = rt::make<StyledThing>();
    outer->addElement(inner);
    inner->addElement(leaf);

    EXPECT_EQ(leaf->getStyle("fontSize").toNumber(), 12) << "global when no ancestor sets it";
    // Given as text and read back below as a number: colour strings are converted on the way.
    outer->setStyle("color", "0x3399fe");
    outer->setStyle("fontSize", 20);
    outer->setStyle("backgroundColor", "red");
    EXPECT_EQ(leaf->getStyle("color").toNumber(), 0x3399fe);
    EXPECT_EQ(leaf->getStyle("fontSize").toNumber(), 20);
    EXPECT_TRUE(leaf->getStyle("backgroundColor").isUndefined()) << "backgroundColor does not inherit";
    EXPECT_EQ(outer->getStyle("backgroundColor").toNumber(), 0xFF0000) << "colour names become numbers";

    inner->setStyle("fontSize", 14);
    EXPECT_EQ(leaf->getStyle("fontSize").toNumber(), 14) << "the nearest ancestor wins";
    // A type declaration of the leaf's own class beats what it inherits.
    styles.getOrCreateStyleDeclaration("tk.test::StyledThing").setStyle("fontSize", 9);
    EXPECT_EQ(leaf->getStyle("fontSize").toNumber(), 9);

    // Moving the leaf changes what it inherits.
    outer->addElement(leaf);
    // The type declaration has to go before the check, as its 9 would hide any inherited value.
    // The 20 then comes from outer; a leaf still under inner would read 14.
    styles.clearStyleDeclaration("tk.test::StyledThing", false);
    EXPECT_EQ(leaf->getStyle("fontSize").toNumber(), 20);
}

TEST_F(StyleTest, StyleNameObjectLendsAllItsStyles)
{
    auto host = rt::make<StyledThing>();
    host->setStyle("backgroundColor", 0x727272);
    host->setStyle("color", 0x112233);
    auto skin = rt::make<StyledThing>();
    // The style name here is the host object itself, not a string. The skin is not yet a child of
    // the host, so both values can only come through the name.
    skin->setStyleName(host->toValue());
    EXPECT_EQ(skin->getStyle("backgroundColor").toNumber(), 0x727272) << "non-inheriting styles too";
    EXPECT_EQ(skin->getStyle("color").toNumber(), 0x112233);
    // Zero is a real setting (black), not a missing one, so it hides the host's 0x112233.
    skin->setStyle("color", 0);
    EXPECT_EQ(skin->getStyle("color").toNumber(), 0) << "own settings still win";

    // Changes on the host reach the component that names it, inheriting or not.
    host->addChild(skin);
    // Drops what the calls above logged, so that the next check sees one change only.
    skin->changes.clear();
    // A style that does not inherit: being a child of the host would not bring this notice, so it
    // comes by way of the style name, and only once.
    host->setStyle("backgroundColor", 0x3399fe);
    EXPECT_EQ(skin->changes, QStringList{"backgroundColor"});
    EXPECT_EQ(skin->getStyle("backgroundColor").toNumber(), 0x3399fe);
}

TEST_F(StyleTest, StyleChangedNamesTheStyleOrAll)
{
    auto parent = rt::make<StyledThing>();
    auto child = rt::make<StyledThing>();
    parent->addChild(child);
    parent->changes.clear();
    child->changes.clear();

    parent->setStyle("fontWeight", "bold");
    parent->setStyle("borderVisible", true);
    // Reported as "styleName" and passed on to the child, since a new name may change any style
    // the child inherits.
    parent->setStyleName("big");
    EXPECT_EQ(parent->changes, (QStringList{"fontWeight", "borderVisible", "styleName"}));
    EXPECT_EQ(child->changes, (QStringList{"fontWeight", "styleName"})) << "only inheriting styles reach children";

    // A declaration change on the stage tells every component there: a null name means all.
    auto stage = rt::make<StageRoot>();
    stage->addChild(parent);
    child->changes.clear();
    // The parent already carries the name "big". Putting in a whole declaration could change any
    // style, hence the null name.
    styles.setStyleDeclaration(".big", rt::make<CSSStyleDeclaration>());
    EXPECT_EQ(child->changes, QStringList{"<all>"});
    child->changes.clear();
    // Changing one style inside a declaration already in place reports just that style.
    styles.getStyleDeclaration(".big")->setStyle("fontSize", 30);
    EXPECT_EQ(child->changes, QStringList{"fontSize"});
    EXPECT_EQ(child->getStyle("fontSize").toNumber(), 30) << "inherited from the parent's style name";
}

TEST_F(StyleTest, MultipleStyleNamesLaterWins)
{
    styles.getOrCreateStyleDeclaration(".title").setStyle("fontSize", 18);
    styles.getOrCreateStyleDeclaration(".big").setStyle("fontSize", 30);
    auto thing = rt::make<StyledThing>();
    thing->setStyleName("title big");
    EXPECT_EQ(thing->getStyle("fontSize").toNumber(), 30);
    // Same declarations, other order in the string: 30 turns into 18. The order of the names
    // decides, not the order in which the declarations were made.
    thing->setStyleName("big title");
    EXPECT_EQ(thing->getStyle("fontSize").toNumber(), 18);
}

TEST_F(StyleTest, ColourNames)
{
    struct Case {
        rt::Value value;
        std::uint32_t expected;
    };
    // Names match whatever their case, and "#" and "0x" both introduce hex digits. A number passes
    // as it is, but "16711680", which is 0xFF0000 in decimal, is no colour when given as text.
    const std::vector<Case> cases = {
        {"red", 0xFF0000},
        {"White", 0xFFFFFF},
        {"#3399fe", 0x3399FE},
        {"0x727272", 0x727272},
        {0x123456, 0x123456},
        {"16711680", StyleManager::NOT_A_COLOR},
        {"nonsense", StyleManager::NOT_A_COLOR},
        {rt::Value(), StyleManager::NOT_A_COLOR},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StyleManager::getColorName(c.value), c.expected) << c.value.toString().toStdString();
}

TEST_F(StyleTest, ClearStyleFallsBackAndMissingDeclarationsAreMadeOnDemand)
{
    // Holds only because TearDown removed the declaration that earlier tests made for this type.
    EXPECT_EQ(styles.getStyleDeclaration("tk.test::StyledThing"), nullptr);
    CSSStyleDeclaration& decl = styles.getOrCreateStyleDeclaration("tk.test.StyledThing");
    EXPECT_EQ(styles.getStyleDeclaration("tk.test::StyledThing"), &decl) << "either name form finds it";
    decl.setStyle("cornerRadius", 4);
    auto thing = rt::make<StyledThing>();
    thing->setStyle("cornerRadius", 8);
    EXPECT_EQ(thing->getStyle("cornerRadius").toNumber(), 8);
    // Takes away the 8 set on the instance, which uncovers the 4 of the type declaration.
    thing->clearStyle("cornerRadius");
    EXPECT_EQ(thing->getStyle("cornerRadius").toNumber(), 4);
}

} // namespace

/*
 * Checks how a style is written to and read from XML attributes and when it announces a change.
 * Writing adds attributes to an element that may already have some, and leaves out values that are
 * unset. Reading replaces the values it covers, so a missing attribute resets them, while the
 * background image and the icon font are left as they were. Both directions compare against the
 * defaults, NaN standing for an unset font size.
 */
#include "os/ui/UiTestSupport.h"

#include "os/kernel/lang/Bindable.h"
#include "os/ui/mvc/view/Style.h"

#include <cmath>

namespace {

using os::ui::mvc::view::Style;
using uitest::markup;
using uitest::xml;

using StyleTest = uitest::UiTest;

TEST_F(StyleTest, ANewStyleWritesNothingAndHasTheIconFontDefaults)
{
    const auto style = rt::make<Style>();
    EXPECT_EQ(markup(style->getXML()), "<data/>");
    EXPECT_EQ(style->iconFontFamily(), "FontAwesome");
    EXPECT_EQ(style->iconFontWeight(), "normal");
    EXPECT_EQ(style->iconFontSize(), 24);
    EXPECT_TRUE(std::isnan(style->fontSize()));
    EXPECT_TRUE(style->properties().is<os::kernel::lang::Bindable>());
}

TEST_F(StyleTest, WritesTheLookAttributesInOrderAndNothingElse)
{
    const auto style = rt::make<Style>(QStringLiteral("alert"));
    // A size of 0 is written, since only NaN counts as unset here.
    style->setFontSize(0);
    style->setFontWeight(QStringLiteral("bold"));
    style->setFontFamily(QStringLiteral("sans"));
    style->setBackgroundColor(rt::Value(0xffffff));
    style->setColor(rt::Value(0)); // a colour 0 is not written
    style->setBorderVisible(true);
    style->setDecoratorVisible(true);
    style->setSkin(QStringLiteral("flat"));
    style->setBackgroundImage(QStringLiteral("bg.png"));
    // The icon size, the background image, the name and the extra properties are set to show that
    // they do not reach the XML.
    style->setIconFontSize(30);
    style->properties().set("title", "x");
    const rt::XmlPtr element = rt::Xml::createElement(QStringLiteral("view"));
    element->setAttribute(QStringLiteral("id"), QStringLiteral("kept"));
    style->marshal(element);
    EXPECT_EQ(markup(element), "<view id=\"kept\" skin=\"flat\" decoratorVisible=\"true\" borderVisible=\"true\" "
                               "backgroundColor=\"16777215\" fontFamily=\"sans\" fontWeight=\"bold\" fontSize=\"0\"/>");
}

TEST_F(StyleTest, ReadsEachAttributeByItsKind)
{
    const auto style = rt::make<Style>();
    style->unmarshal(xml(QStringLiteral("<style borderVisible=\"false\" decoratorVisible=\"\" color=\"#333\" "
                                        "fontSize=\"12.5\" name=\"n\"/>")));
    // Any non-empty text switches a flag on, even "false"; empty text leaves it off.
    EXPECT_TRUE(style->borderVisible());
    EXPECT_FALSE(style->decoratorVisible());
    EXPECT_EQ(style->color().toString(), "#333");
    EXPECT_EQ(style->fontSize(), 12.5);
    EXPECT_TRUE(style->name().isNull());

    style->setBackgroundImage(QStringLiteral("bg.png"));
    style->setIconFontFamily(QStringLiteral("Icons"));
    style->unmarshal(xml(QStringLiteral("<style fontSize=\"x\"/>")));
    EXPECT_FALSE(style->borderVisible());
    EXPECT_TRUE(style->color().isNull());
    EXPECT_TRUE(std::isnan(style->fontSize()));
    EXPECT_EQ(style->backgroundImage().toString(), "bg.png");
    EXPECT_EQ(style->iconFontFamily(), "Icons");
    const rt::XmlPtr element = rt::Xml::createElement(QStringLiteral("view"));
    style->marshal(element);
    EXPECT_EQ(markup(element), "<view/>");
}

TEST_F(StyleTest, AnnouncesOnlyRealChanges)
{
    const auto style = rt::make<Style>();
    uitest::EventLog log(*style, {"propertyChange"});
    // The size is NaN already, so this must stay silent although NaN differs from itself.
    style->setFontSize(std::nan(""));
    style->setColor(QStringLiteral("#fff"));
    style->setColor(QStringLiteral("#fff"));
    style->setFontSize(14);
    // Reads back the values already held, so no event follows.
    style->unmarshal(xml(QStringLiteral("<view color=\"#fff\" fontSize=\"14\"/>")));
    EXPECT_EQ(log.lines, QStringList({"propertyChange:color", "propertyChange:fontSize"}));
}

} // namespace

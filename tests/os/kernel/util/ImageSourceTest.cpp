/*
 * Pins down how an image source turns into JSON and back, how partial updates merge into it, which
 * change events it raises and how it picks a bitmap for a screen density, then checks the colour
 * conversions of ColorUtils. Each ImageSource test builds its own objects, so no state passes from
 * one to the next. Values go in through setJSON, setProperties or a setter and are read back
 * through accessors, getJSON or a listener.
 */
#include "os/kernel/util/ImageSource.h"

#include "os/kernel/util/ColorUtils.h"
#include "rt/core/Error.h"
#include "rt/json/Json.h"
#include "rt/events/PropertyChangeEvent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using os::kernel::util::ColorUtils;
using os::kernel::util::ImageSource;

// The tests compare this as text, so the order of the keys counts as much as their null values.
const QString NINE_NULLS =
    QStringLiteral(R"({"fontFamily":null,"fontWeight":null,"fontSize":null,"color":null,"text":null,)"
                   R"("source160dpi":null,"source240dpi":null,"source320dpi":null,"source480dpi":null})");

TEST(ImageSource, NewSourceWritesNineNullKeys)
{
    const auto source = rt::make<ImageSource>();
    EXPECT_EQ(source->getJSON(), NINE_NULLS);
    // Inside the object an unset size is NaN. JSON has no NaN, which is why the text above shows
    // null for it.
    EXPECT_TRUE(std::isnan(source->getProperties()->get("fontSize").toNumber()));
}

TEST(ImageSource, JsonRoundTripOfGlyphSizeAndStates)
{
    const auto source = rt::make<ImageSource>();
    source->setJSON(R"({"fontFamily":"FontAwesome","fontWeight":"bold","fontSize":24,"color":"0xff0000",)"
                    R"("text":61543,"source320dpi":"icons/plus@320.png",)"
                    R"("down":{"source160dpi":"d160.png","source480dpi":"d480.png"},)"
                    R"("disabled":{"source320dpi":"x320.png"}})");
    EXPECT_EQ(source->fontFamily(), "FontAwesome");
    EXPECT_EQ(source->fontSize(), 24);
    EXPECT_TRUE(source->text().isNumber()) << "a numeric glyph stays a number";
    // Only the states named in the JSON appear; a state that was left out gets no empty entry.
    ASSERT_EQ(source->states()->keys(), QStringList({"down", "disabled"}));
    const auto disabled = source->states()->get("disabled").as<rt::MultiDensityBitmapSource>();
    ASSERT_TRUE(disabled);
    EXPECT_EQ(disabled->source320dpi.toString(), "x320.png");
    EXPECT_TRUE(disabled->source160dpi.isNullish());

    const QString json = source->getJSON();
    const auto copy = rt::make<ImageSource>();
    copy->setJSON(json);
    // Writing the copy again must give the same text, so neither a key, a state nor the order may
    // be lost on the way.
    EXPECT_EQ(copy->getJSON(), json);
    EXPECT_TRUE(copy->text().isNumber());
    // The copy builds its own state objects from the text, so changing one source cannot alter the
    // other.
    EXPECT_NE(copy->states()->get("down").objectPtr(), source->states()->get("down").objectPtr());

    // An unset size goes out as null and comes back as 0; without the key it stays unset.
    const auto fresh = rt::make<ImageSource>();
    fresh->setJSON(rt::make<ImageSource>()->getJSON());
    EXPECT_EQ(fresh->fontSize(), 0);
    fresh->setJSON("{}");
    // An empty object names no key, so the 0 from the step before stays; it is not reset to NaN.
    EXPECT_EQ(fresh->fontSize(), 0);
    EXPECT_TRUE(std::isnan(rt::make<ImageSource>()->setJSON(R"({"text":"x"})").fontSize()));
}

TEST(ImageSource, SetPropertiesChangesOnlyTheKeysGiven)
{
    const auto source = rt::make<ImageSource>();
    source->setJSON(R"({"source160dpi":"a.png","pressed":{"source320dpi":"p.png"}})");
    // Only text and fontSize are given, so the 160 dpi bitmap and the pressed state set before
    // must survive.
    source->setProperties(rt::Value(rt::PlainObject::create({{"text", "+"}, {"fontSize", 12}})));
    EXPECT_EQ(source->text().toString(), "+");
    EXPECT_EQ(source->fontSize(), 12);
    EXPECT_EQ(source->source160dpi.toString(), "a.png");
    ASSERT_TRUE(source->states()->get("pressed").is<rt::MultiDensityBitmapSource>());

    // Giving a state again replaces it with a new one.
    source->setJSON(R"({"pressed":{"source160dpi":"q.png"}})");
    const auto pressed = source->states()->get("pressed").as<rt::MultiDensityBitmapSource>();
    EXPECT_EQ(pressed->source160dpi.toString(), "q.png");
    EXPECT_TRUE(pressed->source320dpi.isNullish());

    // The text fails to parse before any property is touched, so the earlier "+" is still there.
    EXPECT_THROW(source->setJSON("{text}"), rt::SyntaxError);
    EXPECT_EQ(source->text().toString(), "+");
}

TEST(ImageSource, AnnouncesFieldChangesAndPicksASourceByDensity)
{
    const auto source = rt::make<ImageSource>();
    QStringList changed;
    source->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                             rt::Listener::function([&changed](const rt::EventPtr& e) {
                                 changed << std::static_pointer_cast<rt::PropertyChangeEvent>(e)->property.toString();
                             }));
    source->setProperties(rt::Value(rt::PlainObject::create({{"color", 0xff}, {"text", "a"}})));
    // The colour is already 0xff, so this call raises no event and "color" is listed once.
    source->setColor(0xff);
    source->setFontFamily("Icons");
    EXPECT_EQ(changed, QStringList({"color", "text", "fontFamily"}));

    source->source240dpi = "240.png";
    source->source480dpi = "480.png";
    EXPECT_EQ(source->getSource(240).toString(), "240.png");
    // For 160 the search goes upwards and finds 240 first. For 640 nothing is denser, so it falls
    // back to the densest one present, 480.
    EXPECT_EQ(source->getSource(160).toString(), "240.png") << "nearest denser first";
    EXPECT_EQ(source->getSource(320).toString(), "480.png");
    EXPECT_EQ(source->getSource(640).toString(), "480.png");
    EXPECT_TRUE(rt::make<ImageSource>()->getSource(320).isNull());
}

TEST(ColorUtils, Conversions)
{
    EXPECT_EQ(ColorUtils::toString(0), "0x000000");
    EXPECT_EQ(ColorUtils::toString(0x00ff00), "0x00ff00");
    // Only the low 24 bits are written, padded to six digits, so the top byte 0x12 drops out.
    EXPECT_EQ(ColorUtils::toString(0x12abcdef), "0xabcdef");
    EXPECT_EQ(ColorUtils::getString(0), "0");
    EXPECT_EQ(ColorUtils::getString(255), "ff");
    EXPECT_EQ(ColorUtils::getString(0x00ff00), "ff00");
    EXPECT_EQ(ColorUtils::getString("red"), "red");
    EXPECT_EQ(ColorUtils::toHex("0xFF"), 255u);
    EXPECT_EQ(ColorUtils::toHex("255.9"), 255u);
    // toHex does not understand a leading '#' and gives 0, while getUint below accepts it.
    EXPECT_EQ(ColorUtils::toHex("#FF"), 0u);
    EXPECT_EQ(ColorUtils::toHex("blue"), 0u);
    // The result wraps at 32 bits: 4294967297 is 2^32 + 1, which leaves 1.
    EXPECT_EQ(ColorUtils::toHex("4294967297"), 1u);
    EXPECT_EQ(ColorUtils::getUint(0x123456), 0x123456u);
    EXPECT_EQ(ColorUtils::getUint(-1), 0xFFFFFFFFu);
    EXPECT_EQ(ColorUtils::getUint("#00FF00"), 0x00ff00u);
    EXPECT_EQ(ColorUtils::getUint("0x0000ff"), 0x0000ffu);
    EXPECT_EQ(ColorUtils::getUint("Silver"), 0xc0c0c0u);
    // Unknown names give a marker value of their own, so they can be told from black, which is 0.
    EXPECT_EQ(ColorUtils::getUint("no colour"), ColorUtils::NOT_A_COLOR);
}

} // namespace

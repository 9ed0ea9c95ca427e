/*
 * Checks how fills and strokes turn into the plain style values a canvas draws with. Each test
 * sets up a fill or stroke object, asks it for its style, given the bounds of a shape where that
 * matters, and compares kind, points, matrix or opacity. The gradient tests also cover the stops
 * worked out from incomplete ratios, and the change events that entries pass up to the gradient
 * holding them. The last test reaches a fill through property names and its runtime class.
 */
#include "rt/core/Class.h"
#include "rt/events/PropertyChangeEvent.h"
#include "tk/graphics/BitmapFill.h"
#include "tk/graphics/GradientEntry.h"
#include "tk/graphics/LinearGradient.h"
#include "tk/graphics/SolidColor.h"
#include "tk/graphics/SolidColorStroke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tkrender {
namespace {

// Stands for a ratio that was not set. NaN compares unequal even to itself, so code that looks for
// it needs std::isnan and not ==.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Builds a gradient with one entry per ratio, in the order given. The colours are greys that grow
// by 0x111111 from black, so each entry differs from the others; the sixteenth reaches 0xFFFFFF,
// and more would leave the 24-bit range.
tk::LinearGradientPtr gradient(std::initializer_list<double> ratios)
{
    auto g = rt::make<tk::LinearGradient>();
    std::vector<tk::GradientEntryPtr> entries;
    std::uint32_t color = 0x000000;
    for (double r : ratios) {
        entries.push_back(rt::make<tk::GradientEntry>(color, r));
        color += 0x111111;
    }
    g->setEntries(entries);
    return g;
}

TEST(LinearGradient, UnsetRatiosSpreadEvenlyBetweenTheSetOnes)
{
    struct Case {
        std::vector<double> ratios;
        std::vector<double> expected;
    };
    // An unset first ratio becomes 0 and an unset last one 1. Unset ratios in between share the
    // gap evenly: from 0.2 to 0.8 with two missing there are three steps of 0.2, giving 0.4 and
    // 0.6. In the last case -1 rises to 0, 2 falls to 1, and 0.3 is lifted to the 0.7 before it.
    const std::vector<Case> cases = {
        {{NaN, NaN}, {0, 1}},
        {{NaN, NaN, NaN, NaN}, {0, 1.0 / 3, 2.0 / 3, 1}},
        {{0.2, NaN, NaN, 0.8}, {0.2, 0.4, 0.6, 0.8}},
        {{NaN, 0.5, NaN}, {0, 0.5, 1}},
        // Out of range and out of order ratios are clamped and kept in order.
        {{-1, 0.7, 0.3, 2}, {0, 0.7, 0.7, 1}},
    };
    for (const Case& c : cases) {
        auto g = rt::make<tk::LinearGradient>();
        std::vector<tk::GradientEntryPtr> entries;
        for (double r : c.ratios)
            entries.push_back(rt::make<tk::GradientEntry>(0, r));
        g->setEntries(entries);
        const QGradientStops stops = g->stops();
        // Asserted and not just expected, because the loop below indexes the stops by the expected
        // count.
        ASSERT_EQ(stops.size(), static_cast<qsizetype>(c.expected.size()));
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_NEAR(stops[static_cast<qsizetype>(i)].first, c.expected[i], 1e-9) << "case of " << c.ratios.size();
    }
}

TEST(LinearGradient, SpansTheBoundsAlongItsRotation)
{
    auto g = gradient({NaN, NaN});
    const QRectF bounds(10, 20, 100, 40);
    tk::FillStyle f = g->fillStyle(bounds);
    ASSERT_EQ(f.kind, tk::FillStyle::Kind::LinearGradient);
    // Without rotation the line runs left to right through the middle of the bounds: y is
    // 20+40/2=40, and x goes from 10 to 10+100=110.
    EXPECT_EQ(f.start, QPointF(10, 40));
    EXPECT_EQ(f.end, QPointF(110, 40));
    g->setRotation(90); // top to bottom
    f = g->fillStyle(bounds);
    // Turned by 90 degrees, the line stands on the horizontal middle, 10+100/2=60, and runs from
    // y=20 to 20+40=60. The comparisons allow a tiny error because a rotated line may be computed
    // with sine and cosine.
    EXPECT_NEAR(f.start.x(), 60, 1e-9);
    EXPECT_NEAR(f.start.y(), 20, 1e-9);
    EXPECT_NEAR(f.end.y(), 60, 1e-9);
    // One entry is a plain colour; none is no fill.
    EXPECT_EQ(gradient({0.5})->fillStyle(bounds).kind, tk::FillStyle::Kind::Solid);
    EXPECT_TRUE(rt::make<tk::LinearGradient>()->fillStyle(bounds).isNone());
}

TEST(LinearGradient, AnEntryChangeIsTheGradientsChange)
{
    auto g = gradient({0, 1});
    int changes = 0;
    // The listener sits on the gradient while the colour is set on an entry, so the count rises
    // only if the gradient passes on its entries' changes.
    g->addEventListener(rt::PropertyChangeEvent::PROPERTY_CHANGE,
                        rt::Listener::function([&changes](const rt::EventPtr&) { ++changes; }));
    g->entries()[1]->setColor(0xFF00FF);
    g->entries()[1]->setColor(0xFF00FF); // no change, no notice
    EXPECT_EQ(changes, 1);
    // Replaced entries no longer speak for it.
    auto old = g->entries()[0];
    g->setEntries({rt::make<tk::GradientEntry>(0xFFFFFF)});
    // Replacing the entries may itself count as a change, so the counter is cleared before the old
    // entry is touched. The local pointer keeps that entry alive after the gradient has let it go.
    changes = 0;
    old->setAlpha(0.5);
    EXPECT_EQ(changes, 0);
}

TEST(BitmapFill, FillModesPlaceThePictureInTheShape)
{
    QImage picture(20, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    auto fill = rt::make<tk::BitmapFill>();
    const QRectF bounds(5, 5, 40, 40);
    EXPECT_TRUE(fill->fillStyle(bounds).isNone()); // no picture yet
    fill->setImage(picture);
    struct Case {
        QString mode;
        QTransform matrix;
        bool repeat;
    };
    // Scaling stretches the 20x10 picture over 40x40, so the factors are 2 and 4, with the bounds'
    // corner (5,5) as offset. The other modes keep the picture's size and only move it to that
    // corner.
    const std::vector<Case> cases = {
        {"scale", QTransform(2, 0, 0, 4, 5, 5), false},
        {"clip", QTransform::fromTranslate(5, 5), false},
        {"repeat", QTransform::fromTranslate(5, 5), true},
        {"bogus", QTransform(2, 0, 0, 4, 5, 5), false}, // unknown modes scale
    };
    for (const Case& c : cases) {
        // One fill object goes through all the modes in turn. The unknown mode follows "repeat",
        // so it passes only if it falls back to scaling and does not leave the previous mode in
        // force.
        fill->setFillMode(c.mode);
        const tk::FillStyle f = fill->fillStyle(bounds);
        EXPECT_EQ(f.matrix, c.matrix) << c.mode.toStdString();
        EXPECT_EQ(f.repeat, c.repeat) << c.mode.toStdString();
    }
    fill->setAlpha(0.25);
    EXPECT_EQ(fill->fillStyle(bounds).opacity, 0.25);
}

TEST(SolidColorStroke, TurnsIntoAStrokeStyle)
{
    auto s = rt::make<tk::SolidColorStroke>(0x91713E, 15);
    tk::StrokeStyle style = s->strokeStyle();
    EXPECT_EQ(style.weight, 15);
    EXPECT_EQ(style.color, QColor(0x91, 0x71, 0x3E));
    EXPECT_EQ(style.caps, tk::StrokeStyle::Caps::Round);
    s->setCaps("none");
    s->setJoints("miter");
    s->setWeight(0);
    style = s->strokeStyle();
    EXPECT_EQ(style.caps, tk::StrokeStyle::Caps::None);
    EXPECT_EQ(style.joints, tk::StrokeStyle::Joints::Miter);
    EXPECT_TRUE(style.isHairline());
    // A weight of 0 still takes up room: half the extent is 0.5 and not 0/2, so bounds built from
    // it leave space for the hairline.
    EXPECT_EQ(style.halfExtent(), 0.5);
}

TEST(SolidColor, IsReachableByPropertyName)
{
    auto fill = rt::make<tk::SolidColor>(0x123456, 0.5);
    // Only the colour is written by name. The description read back afterwards must still show the
    // opacity of 0.5 given at construction.
    fill->writeProperty("color", 0xABCDEF);
    EXPECT_EQ(fill->readProperty("color").toUInt(), 0xABCDEFu);
    // Empty bounds are enough here, since a solid colour does not depend on the shape it fills.
    EXPECT_EQ(fill->fillStyle({}).describe(), "solid #abcdef a=0.5");
    EXPECT_TRUE(tk::IFill::staticClass().isInstance(fill->toValue()));
}

} // namespace
} // namespace tkrender

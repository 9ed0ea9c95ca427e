/*
 * Paints through one canvas into a QImage and probes single pixels, and runs the same drawing
 * calls through another that keeps them as lines of text. The pixel tests mostly hand a lambda to
 * a helper that owns the image, the painter and the canvas, so that they see a finished picture.
 * The recording tests compare text, which shows the matrix, opacity and clip each call met. The
 * last tests send raw ARGB values through a bitmap and through PNG bytes and back, to show that
 * alpha survives unmultiplied.
 */
#include "tk/RenderTestSupport.h"
#include "tk/graphics/BitmapData.h"
#include "tk/graphics/PNGEncoder.h"
#include "tk/graphics/PainterCanvas.h"
#include "tk/graphics/RecordingCanvas.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace tkrender {
namespace {

using tk::CornerRadii;
using tk::FillStyle;
using tk::RecordingCanvas;
using tk::StrokeStyle;

// Paints with `draw` into a transparent image of `size` units at `scale`.
template <class Draw>
QImage paint(QSizeF size, double scale, Draw draw)
{
    QImage image = tk::PainterCanvas::createImage(size, scale);
    // Declared after the image so that it is destroyed before it: a QPainter must not outlive the
    // device it paints on.
    QPainter painter(&image);
    tk::PainterCanvas canvas(painter);
    draw(canvas);
    return image;
}

TEST(PainterCanvas, ImagesAreSizedByScaleAndDrawInLogicalUnits)
{
    // At scale 3 the 10x5 units become 30x15 device pixels. The 5-unit square covers device
    // columns 0 to 14, so x=14 is its last column and x=16 lies past it. The probes below count
    // device pixels, while the drawing call counts units.
    const QImage image = paint(QSizeF(10, 5), 3, [](tk::Canvas& c) {
        c.drawRect(QRectF(0, 0, 5, 5), {}, FillStyle::solid(0xFF0000), StrokeStyle::none());
    });
    EXPECT_EQ(image.size(), QSize(30, 15));
    EXPECT_EQ(image.devicePixelRatio(), 3);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(near(pixel(image, 14, 7), Qt::red)); // inside the 5-unit square
    EXPECT_EQ(pixel(image, 16, 7).alpha(), 0);       // beyond it
}

TEST(PainterCanvas, RoundedCornersLeaveTheCornerPixelsEmpty)
{
    // The arc of the top-left corner is centred on (10,10) with radius 10. Even the inner corner
    // of pixel (0,0), at (1,1), is about 12.7 away from that centre, so the pixel gets no colour
    // at all, not even an antialiased share.
    const QImage image = paint(QSizeF(40, 40), 1, [](tk::Canvas& c) {
        c.drawRect(QRectF(0, 0, 40, 40), CornerRadii::uniform(10, 10), FillStyle::solid(0x0000FF), StrokeStyle::none());
    });
    EXPECT_EQ(pixel(image, 0, 0).alpha(), 0);
    EXPECT_TRUE(near(pixel(image, 20, 20), Qt::blue));
    // Only the top-left corner rounded: the others stay square.
    CornerRadii one;
    // The three corners not set here keep their default, which must mean square: the probes at
    // (39,0) and (39,39) would turn empty if one corner's radius were applied to the others.
    one.topLeft = QSizeF(10, 10);
    const QImage single = paint(QSizeF(40, 40), 1, [&one](tk::Canvas& c) {
        c.drawRect(QRectF(0, 0, 40, 40), one, FillStyle::solid(0x0000FF), StrokeStyle::none());
    });
    EXPECT_EQ(pixel(single, 0, 0).alpha(), 0);
    EXPECT_TRUE(near(pixel(single, 39, 0), Qt::blue));
    EXPECT_TRUE(near(pixel(single, 39, 39), Qt::blue));
}

TEST(PainterCanvas, OpacityAndClipNestWithSaveAndRestore)
{
    const QImage image = paint(QSizeF(20, 10), 1, [](tk::Canvas& c) {
        // Half opacity and the 5-unit clip both hold between save and restore. The first rectangle
        // is 10 wide but shows only in columns 0 to 4, with alpha near 0.5 * 255. The second is
        // drawn after restore and must be fully opaque and unclipped, which proves that both
        // settings were undone.
        c.save();
        c.multiplyOpacity(0.5);
        c.clipRect(QRectF(0, 0, 5, 10));
        c.drawRect(QRectF(0, 0, 10, 10), {}, FillStyle::solid(0x000000), StrokeStyle::none());
        c.restore();
        c.drawRect(QRectF(10, 0, 10, 10), {}, FillStyle::solid(0x000000), StrokeStyle::none());
    });
    EXPECT_NEAR(pixel(image, 2, 5).alpha(), 128, 2);
    EXPECT_EQ(pixel(image, 7, 5).alpha(), 0); // clipped away
    EXPECT_EQ(pixel(image, 15, 5).alpha(), 255);
}

TEST(PainterCanvas, HairlineIsOneDevicePixelAtAnyScale)
{
    const QImage image = paint(QSizeF(10, 10), 4, [](tk::Canvas& c) {
        // Weight 0 asks for a hairline. At scale 4, y=5.125 is device position 20.5, the middle of
        // row 20, so a line one device pixel thick fits in that row. If the weight were scaled
        // like other widths, 1 unit would cover four rows and break the upper bound.
        c.drawLine(QPointF(0, 5.125), QPointF(10, 5.125), StrokeStyle::solid(0, 0x000000));
    });
    // Counts the rows that have any ink in device column 20, which is halfway along the line and
    // so away from its ends.
    int covered = 0;
    for (int y = 0; y < image.height(); ++y)
        covered += pixel(image, 20, y).alpha() > 0 ? 1 : 0;
    EXPECT_LE(covered, 2); // one device pixel, antialiased over at most two rows
    EXPECT_GE(covered, 1);
}

TEST(PainterCanvas, BitmapFillsPlaceTheirPixelsByMatrixAndRepeat)
{
    QImage tile(2, 2, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::green);
    // One red pixel marks the tile's own origin among three green ones, so the probes can tell
    // where the tile starts and not just that it was drawn.
    tile.setPixel(0, 0, qRgb(255, 0, 0));
    // The matrix moves the tile's pixel (0,0) to canvas (2,2). Without repeat the tile covers only
    // columns and rows 2 and 3. With repeat its period is 2 in both directions, so red falls on
    // every point whose coordinates are both even, such as (0,0) and (6,6).
    const auto fillWith = [&tile](bool repeat) {
        return paint(QSizeF(8, 8), 1, [&](tk::Canvas& c) {
            c.drawRect(QRectF(0, 0, 8, 8), {}, FillStyle::bitmap(tile, QTransform::fromTranslate(2, 2), repeat, false),
                       StrokeStyle::none());
        });
    };
    const QImage clipped = fillWith(false);
    EXPECT_EQ(pixel(clipped, 0, 0).alpha(), 0); // before the image
    EXPECT_TRUE(near(pixel(clipped, 2, 2), Qt::red));
    EXPECT_TRUE(near(pixel(clipped, 3, 3), Qt::green));
    EXPECT_EQ(pixel(clipped, 5, 5).alpha(), 0); // after it
    const QImage tiled = fillWith(true);
    EXPECT_TRUE(near(pixel(tiled, 0, 0), Qt::red)); // the tiles reach back to the origin
    EXPECT_TRUE(near(pixel(tiled, 6, 6), Qt::red));
}

TEST(PainterCanvas, LinearGradientRunsFromStartToEnd)
{
    const QImage image = paint(QSizeF(100, 4), 1, [](tk::Canvas& c) {
        c.drawRect(QRectF(0, 0, 100, 4), {},
                   FillStyle::linearGradient(QPointF(0, 0), QPointF(100, 0), {{0, Qt::black}, {1, Qt::white}}),
                   StrokeStyle::none());
    });
    // Pixel centres decide the colour: column 1 sits at 1.5 of 100, about 4 of 255, column 50 at
    // 50.5, about 129, and column 98 at 98.5, about 251. The margins leave room for rounding in
    // the gradient.
    EXPECT_LT(pixel(image, 1, 2).red(), 10);
    EXPECT_NEAR(pixel(image, 50, 2).red(), 128, 6);
    EXPECT_GT(pixel(image, 98, 2).red(), 245);
}

TEST(RecordingCanvas, RecordsEachCallWithTheStateInForce)
{
    RecordingCanvas c;
    // The outer save holds the translation, opacity and clip, and the inner one adds only the
    // scale. The line is drawn after the inner restore and must lose the scale but keep the rest;
    // the ellipse comes after the outer restore and must carry no state.
    c.save();
    c.translate(10, 20);
    c.multiplyOpacity(0.5);
    c.clipRect(QRectF(0, 0, 50, 50));
    c.save();
    c.transform(QTransform::fromScale(2, 2));
    c.drawRect(QRectF(1, 1, 4, 3), CornerRadii::uniform(2, 2), FillStyle::solid(0xFF0000, 0.25),
               StrokeStyle::solid(1, 0x00FF00));
    c.restore();
    c.drawLine(QPointF(0, 0), QPointF(5, 0), StrokeStyle::solid(0, 0x000000));
    c.restore();
    c.drawEllipse(QRectF(0, 0, 3, 3), FillStyle::none(), StrokeStyle::none());
    EXPECT_EQ(c.saveDepth(), 0);
    // State at its default is left out of the text. A plain translation is written as at=,
    // anything more as the full matrix m=. The clip is given in canvas coordinates, so the local
    // 0,0 becomes 10,20. The fill's own a=0.25 stays apart from the canvas opacity alpha=0.5 and
    // is not multiplied with it.
    EXPECT_EQ(c.lines(), QStringList({
                             "rect 1,1 4x3 r=2/2 fill=solid #ff0000 a=0.25 stroke=stroke w=1 #00ff00 a=1 alpha=0.5 "
                             "m=[2 0 0 2 10 20] clip=10,20 50x50",
                             "line 0,0 -> 5,0 stroke=stroke w=0 #000000 a=1 alpha=0.5 at=10,20 clip=10,20 50x50",
                             "ellipse 0,0 3x3 fill=none stroke=none",
                         }));
    // The rectangle goes through the matrix: x is 1*2+10=12, y is 1*2+20=22, and 4x3 doubles to
    // 8x6. The stroke of weight 1 adds nothing to these bounds.
    EXPECT_EQ(c.commands().front().canvasBounds(), QRectF(12, 22, 8, 6));
}

TEST(RecordingCanvas, DisjointClipsShowNothing)
{
    RecordingCanvas c;
    c.clipRect(QRectF(0, 0, 10, 10));
    EXPECT_TRUE(c.mayShow(QRectF(5, 5, 10, 10)));
    EXPECT_FALSE(c.mayShow(QRectF(20, 0, 5, 5)));
    // Clips intersect, and these two share no area. The rectangle asked about covers both, so it
    // is refused only if an empty intersection is kept apart from having no clip.
    c.clipRect(QRectF(20, 20, 10, 10));
    EXPECT_FALSE(c.mayShow(QRectF(0, 0, 100, 100)));
}

TEST(RecordingCanvas, PathTextListsTheElements)
{
    QPainterPath p;
    p.moveTo(0, 0);
    p.lineTo(8, 8);
    // QPainterPath stores a quadratic curve as a cubic one. Its control points lie two thirds of
    // the way from each end to the given control point: (8+2*10)/3=9.333 and (8+0)/3=2.667 for the
    // first, (16+2*10)/3=12 and 0 for the second.
    p.quadTo(10, 0, 16, 0);
    EXPECT_EQ(RecordingCanvas::pathText(p), "M 0 0 L 8 8 C 9.333 2.667 12 0 16 0");
}

} // namespace
} // namespace tkrender

namespace tkrender {
namespace {

TEST(PainterCanvas, WithoutSmoothingEdgesAndPicturesLandOnWholePixels)
{
    QImage checker(2, 2, QImage::Format_ARGB32);
    checker.setPixel(0, 0, 0xFF000000);
    checker.setPixel(1, 0, 0xFFFFFFFF);
    checker.setPixel(0, 1, 0xFFFFFFFF);
    checker.setPixel(1, 1, 0xFF000000);
    const auto paintWith = [&](tk::PainterCanvas::Smoothing smoothing) {
        QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
        // An opaque white ground turns each partly covered red edge pixel into a pink one, which
        // the count of mixed colours below can detect.
        image.fill(Qt::white);
        QPainter painter(&image);
        tk::PainterCanvas canvas(painter, QRectF(), smoothing);
        // The half-pixel offset makes the outline cut through pixels, so a smoothed edge has to
        // blend and an unsmoothed one has to choose.
        canvas.drawEllipse(QRectF(0.5, 0.5, 3, 3), FillStyle::solid(0xFF0000), StrokeStyle::none());
        canvas.drawImage(QRectF(4, 4, 4, 4), checker, true);
        return image;
    };
    const QImage sharp = paintWith(tk::PainterCanvas::Smoothing::Off);
    const QImage soft = paintWith(tk::PainterCanvas::Smoothing::On);
    // Counts the pixels that are none of the three colours put in: white ground, red ellipse,
    // black and white checker. Each one left over must come from blending.
    const auto mixed = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                const bool pure = c == Qt::white || c == Qt::red || c == Qt::black;
                count += pure ? 0 : 1;
            }
        return count;
    };
    EXPECT_EQ(mixed(sharp), 0) << "no blended edge and no smoothed picture";
    EXPECT_GT(mixed(soft), 0);
    // The 2x2 checker is drawn over 4x4 pixels, so each source pixel becomes a 2x2 block: black
    // (0,0) fills columns 4 and 5, and white (1,0) fills columns 6 and 7.
    EXPECT_EQ(sharp.pixelColor(4, 4), Qt::black);
    EXPECT_EQ(sharp.pixelColor(6, 4), Qt::white);
}

TEST(BitmapData, PixelsOfARectangleAreReadAndWrittenRowByRowInsideThePicture)
{
    tk::BitmapData data(4, 3, 0xFFFFFFFF);
    EXPECT_EQ(data.image().format(), QImage::Format_ARGB32);
    // Three values for four places: they go to (1,1), (2,1) and (1,2) in that order, and (2,2)
    // keeps the white it was created with.
    data.setPixels(QRect(1, 1, 2, 2), {0x80FF0000, 0xFF00FF00, 0xFF0000FF});
    EXPECT_EQ(data.getPixels(QRect(1, 1, 2, 2)), (QList<std::uint32_t>{0x80FF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}))
        << "fewer pixels than the rectangle holds leave the rest as it was; alpha is not premultiplied";

    // An area reaching out gives and takes only its part inside.
    EXPECT_EQ(data.getPixels(QRect(3, 2, 5, 5)), (QList<std::uint32_t>{0xFFFFFFFF}));
    EXPECT_TRUE(data.getPixels(QRect(10, 10, 2, 2)).isEmpty());
    // Only the cells (0,2) and (1,2) of this rectangle lie inside the 4x3 picture. The values are
    // handed out to inside cells alone, so these get 1 and 2; no value is used up by the column at
    // x=-1, and 3 and 4 are dropped.
    data.setPixels(QRect(-1, 2, 3, 4), {1, 2, 3, 4});
    EXPECT_EQ(data.getPixels(QRect(0, 2, 2, 1)), (QList<std::uint32_t>{1, 2}));
    // A rectangle without area holds no pixels, so the value has nowhere to go; the call just has
    // to return.
    data.setPixels(QRect(0, 0, 0, 0), {5});

    // A premultiplied picture reads back plain.
    QImage premultiplied(1, 1, QImage::Format_ARGB32_Premultiplied);
    premultiplied.fill(QColor(255, 0, 0, 128));
    // The shift leaves the alpha byte alone, so this compares only alpha and says nothing about
    // the colour bytes.
    EXPECT_EQ(tk::BitmapData(premultiplied).getPixels(QRect(0, 0, 1, 1)).front() >> 24, 128u);
}

TEST(PNGEncoder, EncodesWithAlphaAndGivesNothingForNoPicture)
{
    const tk::BitmapData data(3, 2, 0x7F102030);
    const QByteArray png = tk::PNGEncoder().encode(data.image());
    // A PNG stream begins with byte 0x89 and the letters PNG. The hex escape ends before the P
    // because P is not a hex digit.
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    const QImage back = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(back.size(), QSize(3, 2));
    // (2,1) is the last pixel of the 3x2 picture. Its alpha is below 255, so an encoder that
    // dropped or multiplied in the alpha would change the value.
    EXPECT_EQ(back.pixel(2, 1), 0x7F102030u);
    EXPECT_TRUE(tk::PNGEncoder().encode(QImage()).isEmpty());
}

} // namespace
} // namespace tkrender

#pragma once

// Helpers of the rendering tests: painting a display object into an image or
// a recording, reading pixels, and comparing with golden images.

#include "tk/display/DisplayListPainter.h"
#include "tk/display/DisplayObject.h"
#include "tk/core/LayoutManager.h"
#include "tk/graphics/PainterCanvas.h"
#include "tk/graphics/RecordingCanvas.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tkrender {

// `object` painted in its parent's space into a transparent image of `size` units at `scale`.
inline QImage paintToImage(tk::DisplayObject& object, QSizeF size, double scale = 1,
                           const QColor& background = Qt::transparent)
{
    tk::LayoutManager::getInstance().validateNow();
    QImage image = tk::PainterCanvas::createImage(size, scale, background);
    QPainter painter(&image);
    tk::PainterCanvas canvas(painter);
    tk::DisplayListPainter::paint(object, canvas);
    return image;
}

// The drawing of `object`, recorded.
inline QStringList record(tk::DisplayObject& object)
{
    tk::LayoutManager::getInstance().validateNow();
    tk::RecordingCanvas canvas;
    tk::DisplayListPainter::paint(object, canvas);
    return canvas.lines();
}

// A pixel of an image, unpremultiplied, at device pixel (x, y).
inline QColor pixel(const QImage& image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y));
}

// Channels differ by at most `tolerance`.
inline bool near(const QColor& a, const QColor& b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

inline QString goldenDir()
{
    // From the build, not __FILE__: the compiler cache may rewrite source paths as relative ones.
    return QStringLiteral(VESK_TESTS_SOURCE_DIR "/tk/golden");
}

struct GoldenDiff {
    int differing = 0;
    int total = 0;
    int maxDelta = 0;
};

// Pixels whose channels differ by more than `channelTolerance`.
inline GoldenDiff compareImages(const QImage& actual, const QImage& expected, int channelTolerance)
{
    GoldenDiff diff;
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    diff.total = a.width() * a.height();
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* re = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::max({std::abs(qRed(ra[x]) - qRed(re[x])), std::abs(qGreen(ra[x]) - qGreen(re[x])),
                                    std::abs(qBlue(ra[x]) - qBlue(re[x])), std::abs(qAlpha(ra[x]) - qAlpha(re[x]))});
            diff.maxDelta = std::max(diff.maxDelta, d);
            if (d > channelTolerance)
                ++diff.differing;
        }
    }
    return diff;
}

// Compares `actual` with tests/tk/golden/<name>.png: at most `maxFraction`
// of the pixels may differ by more than `channelTolerance` in a channel
// (font rasterisers differ a little between machines). With
// VESK_UPDATE_GOLDENS=1 the golden is written instead. A failing comparison
// leaves the actual image beside the build for a look.
// The golden lives in `dir` (another layer's tests keep their own).
inline void expectMatchesGoldenIn(const QString& dir, const QImage& actual, const QString& name,
                                  int channelTolerance = 48, double maxFraction = 0.01)
{
    const QString path = dir + u'/' + name + QStringLiteral(".png");
    if (qEnvironmentVariable("VESK_UPDATE_GOLDENS") == QLatin1String("1")) {
        QDir().mkpath(dir);
        ASSERT_TRUE(actual.save(path, "PNG")) << path.toStdString();
        return;
    }
    const QImage expected(path);
    ASSERT_FALSE(expected.isNull()) << "missing golden " << path.toStdString()
                                    << " (run with VESK_UPDATE_GOLDENS=1 to make it)";
    ASSERT_EQ(actual.size(), expected.size()) << name.toStdString();
    const GoldenDiff diff = compareImages(actual, expected, channelTolerance);
    const double fraction = static_cast<double>(diff.differing) / diff.total;
    if (fraction > maxFraction) {
        const QString out = QDir::currentPath() + u'/' + name + QStringLiteral(".actual.png");
        actual.save(out, "PNG");
        ADD_FAILURE() << name.toStdString() << ": " << diff.differing << " of " << diff.total
                      << " pixels differ (max channel delta " << diff.maxDelta << "); actual image written to "
                      << out.toStdString();
    }
}

inline void expectMatchesGolden(const QImage& actual, const QString& name, int channelTolerance = 48,
                                double maxFraction = 0.01)
{
    expectMatchesGoldenIn(goldenDir(), actual, name, channelTolerance, maxFraction);
}

} // namespace tkrender

/*
 * Applies colour transforms to single colours and whole pictures, and combines nested ones into
 * one. Both kinds of apply() use the same channel arithmetic and hand back their input for an
 * identity transform. Tinted pictures go through a cache shared by the whole process, so repeated
 * paints skip the pixel loop.
 */
#include "tk/graphics/ColorTransform.h"

#include <QCache>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tk {

namespace {

int channel(int value, double multiplier, double offset)
{
    // Rounds first, then clamps: 200 at multiplier 1.5 gives 300 and ends as 255.
    return std::clamp(static_cast<int>(std::lround(value * multiplier + offset)), 0, 255);
}

struct TintKey {
    qint64 image;
    ColorTransform transform;
    bool operator==(const TintKey& other) const { return image == other.image && transform == other.transform; }
};

// Has to cover the same members as the comparison: a field added to ColorTransform belongs here
// too, to keep the keys well spread.
size_t qHash(const TintKey& key, size_t seed = 0)
{
    const ColorTransform& t = key.transform;
    return qHashMulti(seed, key.image, t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier,
                      t.redOffset, t.greenOffset, t.blueOffset);
}

// Tinted copies by source picture and transform, at most 32 MB of pixels.
QCache<TintKey, QImage>& tints()
{
    static QCache<TintKey, QImage> cache(32 * 1024 * 1024);
    return cache;
}

} // namespace

ColorTransform ColorTransform::offsets(double red, double green, double blue)
{
    ColorTransform t;
    t.redOffset = red;
    t.greenOffset = green;
    t.blueOffset = blue;
    return t;
}

ColorTransform ColorTransform::concat(const ColorTransform& inner) const
{
    // Follows from outer * (inner * c + innerOffset) + outerOffset. With an inner offset of 40 and
    // an outer multiplier of 0.5 and offset of 10, the result is multiplier 0.5 and offset 30: a
    // channel of 100 becomes 80, as it does in two steps (140, then 80).
    ColorTransform t;
    t.redMultiplier = redMultiplier * inner.redMultiplier;
    t.greenMultiplier = greenMultiplier * inner.greenMultiplier;
    t.blueMultiplier = blueMultiplier * inner.blueMultiplier;
    t.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
    t.redOffset = redMultiplier * inner.redOffset + redOffset;
    t.greenOffset = greenMultiplier * inner.greenOffset + greenOffset;
    t.blueOffset = blueMultiplier * inner.blueOffset + blueOffset;
    return t;
}

QColor ColorTransform::apply(const QColor& color) const
{
    if (isIdentity())
        return color;
    const QColor rgb = color.toRgb();
    QColor out(channel(rgb.red(), redMultiplier, redOffset), channel(rgb.green(), greenMultiplier, greenOffset),
               channel(rgb.blue(), blueMultiplier, blueOffset));
    // Alpha is scaled as a fraction and has no offset.
    out.setAlphaF(std::clamp(rgb.alphaF() * alphaMultiplier, 0.0, 1.0));
    return out;
}

QImage ColorTransform::apply(const QImage& image) const
{
    if (isIdentity() || image.isNull())
        return image;
    // Qt gives a QImage a new cache key when its pixels are altered, so an edited picture misses
    // its old tint.
    const TintKey key{image.cacheKey(), *this};
    if (const QImage* kept = tints().object(key))
        return *kept;
    // Offsets must act on unpremultiplied colour; added to premultiplied values they could push a
    // channel above its alpha.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = row[x];
            row[x] = qRgba(channel(qRed(p), redMultiplier, redOffset), channel(qGreen(p), greenMultiplier, greenOffset),
                           channel(qBlue(p), blueMultiplier, blueOffset), channel(qAlpha(p), alphaMultiplier, 0));
        }
    }
    out = std::move(out).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(image.devicePixelRatio());
    // The cache owns the new image and counts its cost in bytes. It deletes an entry larger than
    // the whole limit right away, so the local copy is returned, not the inserted pointer.
    tints().insert(key, new QImage(out), static_cast<qsizetype>(out.sizeInBytes()));
    return out;
}

} // namespace tk

#pragma once

#include "rt/core/Value.h"
#include "tk/graphics/GraphicStyle.h"
#include "tk/graphics/IFill.h"

namespace tk {

// A fill with a picture, laid in the shape by `fillMode`: "scale" stretches
// it over the shape's bounds, "clip" puts it there at its own size and cuts
// it at the shape's edge, "repeat" tiles it from the top-left corner.
// `smooth` smooths scaled pixels; `alpha` fades the picture. Without a
// picture the fill paints nothing.
class BitmapFill : public GraphicStyle, public IFill {
    RT_OBJECT
public:
    static inline const QString SCALE = QStringLiteral("scale");
    static inline const QString CLIP = QStringLiteral("clip");
    static inline const QString REPEAT = QStringLiteral("repeat");

    BitmapFill();
    ~BitmapFill() override;

    // A source as ImageSource reads it (a path or asset name); the image is read at once.
    const rt::Value& source() const { return m_source; }
    void setSource(const rt::Value& source);
    // A decoded picture (the loaded bitmap of a remote source, for one).
    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);

    const QString& fillMode() const { return m_fillMode; }
    void setFillMode(const QString& mode);
    bool smooth() const { return m_smooth; }
    void setSmooth(bool smooth) { update(m_smooth, smooth, QStringLiteral("smooth")); }
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha) { update(m_alpha, alpha, QStringLiteral("alpha")); }

    FillStyle fillStyle(const QRectF& bounds) const override;

private:
    rt::Value m_source;
    QImage m_image;
    QString m_fillMode = SCALE;
    bool m_smooth = false;
    double m_alpha = 1;
};

using BitmapFillPtr = std::shared_ptr<BitmapFill>;

} // namespace tk

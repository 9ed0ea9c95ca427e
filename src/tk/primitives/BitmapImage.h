#pragma once

#include "rt/core/Value.h"
#include "tk/core/UIComponent.h"

#include <QImage>

namespace tk {

// A picture element. `source` is a path or embedded asset name (read at
// once through ImageSource), a remote address (shown once a loader hands the
// picture to setImage), or a decoded image given with setImage. Its measured
// size is the picture's natural size. `fillMode`: "scale" (the default)
// stretches the picture over the element, "clip" shows it at its own size
// cut at the element's edges, "repeat" tiles it. `smooth` smooths scaled
// pixels. `scaleMode` under "scale": "stretch" (the default) fills the
// element, "letterbox" keeps the picture's proportions, as large as fits and
// centred. Like the other primitives it takes no mouse input itself.
class BitmapImage : public UIComponent {
    RT_OBJECT
public:
    BitmapImage();
    ~BitmapImage() override;

    const rt::Value& source() const { return m_source; }
    void setSource(const rt::Value& source);
    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);

    const QString& fillMode() const { return m_fillMode; }
    void setFillMode(const QString& mode);
    bool smooth() const { return m_smooth; }
    void setSmooth(bool smooth);
    static inline const QString STRETCH = QStringLiteral("stretch");
    static inline const QString LETTERBOX = QStringLiteral("letterbox");
    const QString& scaleMode() const { return m_scaleMode; }
    void setScaleMode(const QString& mode);
    // The short text a tip over the picture shows (none when empty).
    const QString& toolTip() const { return m_toolTip; }
    void setToolTip(const QString& tip) { m_toolTip = tip; }

    // The picture's size in stage units (0 x 0 without one).
    double sourceWidth() const;
    double sourceHeight() const;

    void paintContent(Canvas& canvas) override;

protected:
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    void imageChanged();

    rt::Value m_source;
    QImage m_image;
    QString m_fillMode;
    bool m_smooth = false;
    QString m_scaleMode = STRETCH;
    QString m_toolTip;
};

using BitmapImagePtr = std::shared_ptr<BitmapImage>;

} // namespace tk

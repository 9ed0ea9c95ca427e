#pragma once

#include "rt/events/EventDispatcher.h"

#include <QStringList>

namespace qiv::vesk {

// The launch images, one source per screen size it is made for, and the
// choice the runtime's launch screen asks for: getImageClass() ignores the
// aspect ratio, density and resolution it is given and picks by the
// screen's exact resolution in pixels (rt::Capabilities), the first match
// of the table in imageNameFor(), `h2x` (the 640 x 1136 image) for any
// other size, a swapped one included.
//
// This platform shows no launch screen of its own, so every source starts
// as one placeholder, PLACEHOLDER; a host may set real ones. Property
// changes are announced as "propertyChange" on the object itself.
class SplashScreenImage : public rt::EventDispatcher {
    RT_OBJECT
public:
    static inline const QString PLACEHOLDER = QStringLiteral(":/qiv/vesk/images/launch.png");
    static inline const QString FALLBACK = QStringLiteral("h2x");

    SplashScreenImage();
    ~SplashScreenImage() override;

    // The eighteen source names, `img_<width>_<height>` and `h2x`.
    static const QStringList& imageNames();
    // The name of the image for a screen of width x height pixels.
    static QString imageNameFor(int width, int height);

    // The source under a name (undefined for an unknown name).
    rt::Value imageSource(const QString& name) const;
    void setImageSource(const QString& name, const rt::Value& source);

    rt::Value getImageClass(const rt::Value& aspectRatio, const rt::Value& dpi, const rt::Value& resolution) const;

private:
    QHash<QString, rt::Value> m_sources;
};

} // namespace qiv::vesk

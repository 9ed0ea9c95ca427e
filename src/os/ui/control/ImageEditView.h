#pragma once

#include "tk/containers/Group.h"
#include "tk/graphics/PNGEncoder.h"

#include <QByteArray>
#include <QPointF>

namespace tk {
class Rect;
class StageRoot;
} // namespace tk

namespace os::ui::control {

class Image;

// The crop editor: the user drags and pinches a picture (`img`) under a
// fixed crop rectangle (`copyRateDisplay`), and getImageData() returns what
// lies inside the rectangle as PNG bytes. The editor fills its parent,
// clips its content and takes every pointer event itself (its children get
// none).
//
// The crop rectangle is a square as wide as the editor, at its left edge
// and centred in its height. A loaded picture keeps its proportions with
// its shorter side as wide as the editor, so that it covers the rectangle,
// and is shown at `minScale`; the first picture starts centred over the
// rectangle, a later one where the last one was. `rate` is the picture's
// width over its height, to the nearest whole number (a half going up).
//
// A pinch step below `minScale` or above `maxScale` only sets the scale
// back to that bound; inside them the step scales the picture about its
// centre and reaches no other listener (one step may pass a bound; the next
// brings it back). A drag moves the picture while the pointer moves
// anywhere on the stage, and its release snaps the picture back so that
// it covers the rectangle again.
//
// The stage keeps the editor's drag listeners only between a press and its
// release; they hold the editor weakly.
class ImageEditView : public tk::Group {
    RT_OBJECT
public:
    static constexpr double MIN_SCALE = 1.1;
    static constexpr double MAX_SCALE = 2;

    ImageEditView();
    ~ImageEditView() override;

    // A file entry or an address.
    const rt::Value& source() const { return m_source; }
    void setSource(const rt::Value& source);
    const std::shared_ptr<Image>& img() const { return m_img; }
    const std::shared_ptr<tk::Rect>& copyRateDisplay() const { return m_copyRateDisplay; }
    double minScale() const { return m_minScale; }
    void setMinScale(double scale) { m_minScale = scale; }
    double maxScale() const { return m_maxScale; }
    void setMaxScale(double scale) { m_maxScale = scale; }
    int rate() const { return m_rate; }
    QPointF clickOffset() const { return m_clickOffset; }

    // The picture's part inside the crop rectangle as shown now, as PNG
    // bytes of the rectangle's size; white where the picture does not cover
    // it (the rectangle's own outline shows). No bytes for a rectangle of no
    // size; never an error.
    QByteArray getImageData() const;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void imageCompleteHandler(const rt::EventPtr& event);
    void zoomHandler(const rt::EventPtr& event);
    void mouseDownHandler(const rt::EventPtr& event);
    void mouseMoveHandler(const rt::EventPtr& event);
    void mouseUpHandler(const rt::EventPtr& event);
    // The stage's listeners hear the pointer in capture and, when the stage
    // itself is the target, at the target.
    void stageMoveHandler(const rt::EventPtr& event);
    void stageUpHandler(const rt::EventPtr& event);
    void listenToStage(bool listen);
    void sizeLoadedPicture();
    void snapBack();
    QPointF pointerIn(const rt::EventPtr& event) const;

    rt::Value m_source;
    std::shared_ptr<Image> m_img;
    std::shared_ptr<tk::Rect> m_copyRateDisplay;
    double m_minScale = MIN_SCALE;
    double m_maxScale = MAX_SCALE;
    int m_rate = 0;
    QPointF m_clickOffset;
    tk::PNGEncoder m_encoder;
    bool m_sizePending = false;
    bool m_placed = false;
    std::weak_ptr<rt::Object> m_dragStage;
};

using ImageEditViewPtr = std::shared_ptr<ImageEditView>;

} // namespace os::ui::control

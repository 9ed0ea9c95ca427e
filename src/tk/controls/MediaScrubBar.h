#pragma once

#include "tk/skins/SkinnableComponent.h"

#include <functional>

namespace tk {

class MouseEvent;

// A horizontal slider over a media time line: `value` between `minimum`
// and `maximum`, and `loadedRangeEnd`, how far the media has loaded. Skin
// parts, all optional: "track" (the full width, where the thumb runs),
// "thumb" (dragged by the user), "playedArea" (spans up to the thumb),
// "loadedRangeArea" (spans up to the loaded end) and "dataTip" (shown
// above the thumb while it is dragged, with the data-tip text of the value).
//
// Pressing the thumb raises "thumbPress"; every pointer move while it is
// held moves the value under the pointer and raises "change" and then
// "thumbDrag"; letting go raises "thumbRelease". The data-tip text comes
// from `dataTipFormatFunction`; the default writes a time in seconds as
// "m:ss", or "h:mm:ss" from an hour. The bar places its parts after every
// layout pass of its skin (updateSkinDisplayList) and at every value change.
class MediaScrubBar : public SkinnableComponent {
    RT_OBJECT
public:
    static inline const QString THUMB_PRESS = QStringLiteral("thumbPress");
    static inline const QString THUMB_DRAG = QStringLiteral("thumbDrag");
    static inline const QString THUMB_RELEASE = QStringLiteral("thumbRelease");
    // How far above the bar the data tip stands.
    static constexpr double DATA_TIP_OFFSET = 34;

    using FormatFunction = std::function<QString(double)>;

    MediaScrubBar();
    ~MediaScrubBar() override;

    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);
    double value() const { return m_value; }
    virtual void setValue(double value);
    double loadedRangeEnd() const { return m_loadedRangeEnd; }
    void setLoadedRangeEnd(double end);

    const FormatFunction& dataTipFormatFunction() const { return m_format; }
    void setDataTipFormatFunction(FormatFunction format);
    // The default data-tip text: whole seconds as "m:ss", "h:mm:ss" from an hour.
    static QString formatTime(double seconds);
    QString formatDataTip(double value) const;

    bool dragging() const { return m_dragging; }

    // Places the thumb, the played and loaded areas and the data tip for the
    // present value; the skin calls it at the end of its layout pass.
    void updateSkinDisplayList();

protected:
    // The pointer moved the thumb while held (after the value was set).
    virtual void thumbMoved() {}
    // The text shown by the data tip part changed.
    virtual void showDataTip(const QString& text);

    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;
    void updateDisplayList(double width, double height) override;

private:
    double fraction(double value) const;
    double valueAt(double stageX) const;
    void thumbDown(const std::shared_ptr<MouseEvent>& event);
    void stageMove(const std::shared_ptr<MouseEvent>& event);
    void stageUp(const std::shared_ptr<MouseEvent>& event);
    void listenToStage(bool on);

    double m_minimum = 0;
    double m_maximum = 10;
    double m_value = 0;
    double m_loadedRangeEnd = 0;
    FormatFunction m_format;
    bool m_dragging = false;
    // Where on the thumb it was taken, so it does not jump under the pointer.
    double m_grabOffset = 0;
    std::weak_ptr<rt::Object> m_captureStage;
};

using MediaScrubBarPtr = std::shared_ptr<MediaScrubBar>;

} // namespace tk

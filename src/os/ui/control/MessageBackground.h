#pragma once

#include "tk/containers/Group.h"

#include <QImage>

#include <cstdint>

namespace tk {
class BitmapImage;
class Rect;
} // namespace tk

namespace os::ui::control {

// The background of one chat bubble: the body `rect` in `backgroundColor`
// (white), the corner picture on the speaker's side, and the pressed
// highlight `rectBg`, which starts hidden and which the owner shows while
// the bubble is pressed. State "leftState" (the first) puts the corner
// picture `leftConner` at the left edge and keeps body and highlight
// CORNER_BAND from it; "rightState" mirrors that with `rightConner`.
// draw() picks the state from `direction`: "left" the left-hand bubble,
// anything else the right-hand one; it runs when creation completes and
// whenever the owner changed `direction`, and changes nothing else.
class MessageBackground : public tk::Group {
    RT_OBJECT
public:
    static inline const QString LEFT_STATE = QStringLiteral("leftState");
    static inline const QString RIGHT_STATE = QStringLiteral("rightState");
    static constexpr double CORNER_BAND = 10;
    // Where the corner picture sits below the top edge.
    static constexpr double CORNER_TOP = 12;

    MessageBackground();
    ~MessageBackground() override;

    const QString& direction() const { return m_direction; }
    void setDirection(const QString& direction);
    std::uint32_t backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(std::uint32_t color);
    const std::shared_ptr<tk::Rect>& rect() const { return m_rect; }
    const std::shared_ptr<tk::Rect>& rectBg() const { return m_rectBg; }
    const std::shared_ptr<tk::BitmapImage>& corner() const { return m_corner; }

    void draw();

    // The two corner pictures, white arrows CORNER_BAND wide pointing outwards.
    static const QImage& leftConner();
    static const QImage& rightConner();

protected:
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

private:
    void creationCompleteHandler(const rt::EventPtr& event);

    QString m_direction = QStringLiteral("left");
    std::uint32_t m_backgroundColor = 0xFFFFFF;
    std::shared_ptr<tk::BitmapImage> m_corner;
    std::shared_ptr<tk::Rect> m_rect;
    std::shared_ptr<tk::Rect> m_rectBg;
};

} // namespace os::ui::control

#pragma once

#include "tk/transitions/ViewTransitionBase.h"

namespace tk {

// Slides the views along a direction: "push" moves the old view out and the
// new one in together, "cover" slides the new view in over the old one,
// "uncover" slides the old view away from over the new one. The direction
// names where the content moves ("left": the new view comes from the right).
class SlideViewTransition : public ViewTransitionBase {
    RT_OBJECT
public:
    static inline const QString LEFT = QStringLiteral("left");
    static inline const QString RIGHT = QStringLiteral("right");
    static inline const QString UP = QStringLiteral("up");
    static inline const QString DOWN = QStringLiteral("down");
    static inline const QString PUSH = QStringLiteral("push");
    static inline const QString COVER = QStringLiteral("cover");
    static inline const QString UNCOVER = QStringLiteral("uncover");

    SlideViewTransition();

    const QString& direction() const { return m_direction; }
    void setDirection(const QString& direction) { m_direction = direction; }
    const QString& mode() const { return m_mode; }
    void setMode(const QString& mode) { m_mode = mode; }

    void captureEndValues() override;

protected:
    EffectPtr createViewEffect() override;
    void cleanUp() override;

private:
    EffectPtr slide(const std::shared_ptr<View>& view, double from, double to) const;
    bool horizontal() const { return m_direction == LEFT || m_direction == RIGHT; }

    QString m_direction = LEFT;
    QString m_mode = PUSH;
    double m_distance = 0;
};

} // namespace tk

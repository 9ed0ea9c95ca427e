#pragma once

#include "tk/layouts/LayoutBase.h"

#include <QSizeF>

namespace tk {

class ILayoutElement;

// Lays out a caption and an icon together, as buttons show them: the label
// is the group's element that is a text Label, the icon the first other
// element that takes part in layout (either may be missing or out of
// layout). `iconPlacement` ("left", "right", "top", "bottom") puts the icon
// on that side of the label, `gap` apart when both are there; the pair is
// centred in the room the paddings leave, and a label wider than that room
// is cut to it; a label without text counts as missing. The measured size
// is the pair plus the paddings.
class LabelAndIconLayoutBase : public LayoutBase {
    RT_OBJECT
public:
    LabelAndIconLayoutBase();
    ~LabelAndIconLayoutBase() override;

    const QString& iconPlacement() const { return m_iconPlacement; }
    void setIconPlacement(const QString& placement);
    double gap() const { return m_gap; }
    void setGap(double gap);
    double paddingLeft() const { return m_paddingLeft; }
    void setPaddingLeft(double padding);
    double paddingRight() const { return m_paddingRight; }
    void setPaddingRight(double padding);
    double paddingTop() const { return m_paddingTop; }
    void setPaddingTop(double padding);
    double paddingBottom() const { return m_paddingBottom; }
    void setPaddingBottom(double padding);

    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    struct Pair {
        ILayoutElement* icon = nullptr;
        ILayoutElement* label = nullptr;
        QSizeF iconSize;
        QSizeF labelSize;
        double gap = 0;
        bool vertical = false;
        bool iconFirst = true;
        QSizeF size() const;
    };
    Pair pair() const;

    QString m_iconPlacement = QStringLiteral("left");
    double m_gap = 6;
    double m_paddingLeft = 0;
    double m_paddingRight = 0;
    double m_paddingTop = 0;
    double m_paddingBottom = 0;
};

} // namespace tk

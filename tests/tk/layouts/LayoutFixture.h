#pragma once

// Elements of a chosen preferred size and constraints, laid out in a group
// on a stage: the fixtures of the layout tests, here and in the layers above.

#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"
#include "tk/display/StageRoot.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tklayouttest {

using namespace tk;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// An element with a preferred size of its own (and an optional baseline).
class Box : public UIComponent {
public:
    Box(double w, double h, double baseline = 0) : m_w(w), m_h(h), m_baseline(baseline) {}
    double baselinePosition() const override { return m_baseline; }

protected:
    void measure() override
    {
        setMeasuredWidth(m_w);
        setMeasuredHeight(m_h);
        setMeasuredMinWidth(0);
        setMeasuredMinHeight(0);
    }

private:
    double m_w, m_h, m_baseline;
};

// What an element asks for beyond its preferred size.
struct Item {
    double w = 40, h = 20;
    double percentWidth = NaN, percentHeight = NaN;
    double minWidth = NaN, maxWidth = NaN, minHeight = NaN, maxHeight = NaN;
    rt::Value left, right, top, bottom, horizontalCenter, verticalCenter, baseline;
    double baselinePosition = 0;
    double x = 0, y = 0;
    bool includeInLayout = true;
};

inline std::shared_ptr<Box> make(const Item& i)
{
    auto b = rt::make<Box>(i.w, i.h, i.baselinePosition);
    b->setPercentWidth(i.percentWidth);
    b->setPercentHeight(i.percentHeight);
    b->setMinWidth(i.minWidth);
    b->setMaxWidth(i.maxWidth);
    b->setMinHeight(i.minHeight);
    b->setMaxHeight(i.maxHeight);
    b->setLeft(i.left);
    b->setRight(i.right);
    b->setTop(i.top);
    b->setBottom(i.bottom);
    b->setHorizontalCenter(i.horizontalCenter);
    b->setVerticalCenter(i.verticalCenter);
    b->setBaseline(i.baseline);
    b->move(i.x, i.y);
    b->setIncludeInLayout(i.includeInLayout);
    return b;
}

using Rect4 = std::array<double, 4>; // x, y, width, height

struct Arranged {
    std::vector<Rect4> boxes;
    double measuredWidth, measuredHeight, measuredMinWidth, measuredMinHeight;
    double contentWidth, contentHeight;
};

// Lays the items out in a group of the given size (NaN: its measured size).
inline Arranged arrange(const LayoutBasePtr& layout, const std::vector<Item>& items, double width, double height)
{
    auto stage = rt::make<StageRoot>();
    stage->setStageSize(1000, 1000);
    auto group = rt::make<Group>();
    group->setLayout(layout);
    std::vector<std::shared_ptr<Box>> boxes;
    for (const Item& i : items) {
        boxes.push_back(make(i));
        group->addElement(boxes.back());
    }
    if (!std::isnan(width))
        group->setWidth(width);
    if (!std::isnan(height))
        group->setHeight(height);
    stage->addChild(group);
    LayoutManager::getInstance().validateNow();
    Arranged result{{},
                    group->measuredWidth(),
                    group->measuredHeight(),
                    group->measuredMinWidth(),
                    group->measuredMinHeight(),
                    group->contentWidth(),
                    group->contentHeight()};
    for (const auto& b : boxes)
        result.boxes.push_back({b->x(), b->y(), b->width(), b->height()});
    return result;
}

inline std::string text(const std::vector<Rect4>& boxes)
{
    std::string s;
    for (const auto& r : boxes)
        s += "(" + std::to_string(int(r[0])) + "," + std::to_string(int(r[1])) + " " + std::to_string(int(r[2])) + "x" +
             std::to_string(int(r[3])) + ")";
    return s;
}

} // namespace tklayouttest

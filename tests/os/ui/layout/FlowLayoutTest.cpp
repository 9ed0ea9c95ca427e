// The flow layout: rows left to right, wrapping at the container's width.

#include "os/ui/layout/FlowLayout.h"

#include "os/ui/UiTestSupport.h"
#include "tk/containers/Group.h"
#include "tk/core/LayoutManager.h"
#include "tk/primitives/Rect.h"

namespace {

using os::ui::layout::FlowLayout;

struct FlowCase {
    const char* name;
    double padding;
    std::vector<QSizeF> elements;
    std::vector<QPointF> places;
    QSizeF content;
};

TEST(FlowLayoutTest, PlacesRowsAndWrapsAtTheWidth)
{
    const QSizeF box(40, 20);
    for (const FlowCase& t : {
             FlowCase{"three in a width of 100", 0, {box, box, box}, {{0, 0}, {46, 0}, {0, 26}}, {86, 46}},
             FlowCase{"padding 10", 10, {box, box, box}, {{10, 10}, {10, 36}, {10, 62}}, {60, 92}},
             FlowCase{"wider than the container", 0, {{120, 20}, {120, 20}}, {{0, 0}, {0, 26}}, {120, 46}},
             FlowCase{"ending exactly at the edge", 10, {{30, 20}, {44, 20}}, {{10, 10}, {46, 10}}, {100, 40}},
             FlowCase{
                 "rows below the tallest", 0, {{40, 10}, {40, 30}, {40, 20}}, {{0, 0}, {46, 0}, {0, 36}}, {86, 56}},
             FlowCase{"nothing", 10, {}, {}, {10, 10}},
         }) {
        SCOPED_TRACE(t.name);
        auto group = rt::make<tk::Group>();
        auto layout = rt::make<FlowLayout>();
        layout->setPadding(t.padding);
        group->setLayout(layout);
        group->setWidth(100);
        group->setHeight(50);
        std::vector<std::shared_ptr<tk::Rect>> rects;
        for (const QSizeF& size : t.elements) {
            auto rect = rt::make<tk::Rect>();
            rect->setWidth(size.width());
            rect->setHeight(size.height());
            group->addElement(rect);
            rects.push_back(rect);
        }
        tk::LayoutManager::getInstance().validateClient(group.get());
        for (std::size_t i = 0; i < rects.size(); ++i)
            EXPECT_EQ(QPointF(rects[i]->x(), rects[i]->y()), t.places[i]) << "element " << i;
        EXPECT_EQ(QSizeF(group->contentWidth(), group->contentHeight()), t.content);
    }
}

} // namespace

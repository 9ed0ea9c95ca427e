#pragma once

// Shared by the list scrolling benchmarks: a long list of labelled items and
// a phone screen filled by one list that scrolls a screenful per frame.

#include "ToolkitBench.h"
#include "rt/collections/ArrayList.h"
#include "rt/core/PlainObject.h"
#include "tk/core/LayoutManager.h"
#include "tk/lists/DataGroup.h"

namespace tkbench {

inline rt::ArrayListPtr makeItems(int count)
{
    auto items = rt::make<rt::ArrayList>();
    for (int i = 0; i < count; ++i)
        items->addItem(
            rt::PlainObject::create({{QStringLiteral("label"), QStringLiteral("频道 %1 · 城市之声").arg(i)}}));
    return items;
}

// A list of `rows` items filling a phone stage of 360 x 640 units painted at 3x.
template <class ListType>
struct ListScreen {
    explicit ListScreen(int rows) : stage(QSizeF(tk::Stage::PHONE_WIDTH, tk::Stage::PHONE_HEIGHT), 3)
    {
        list = rt::make<ListType>();
        list->setPercentWidth(100);
        list->setPercentHeight(100);
        list->setDataProvider(makeItems(rows));
        stage.root()->addChild(list);
        tk::LayoutManager::getInstance().validateNow();
        image = tk::PainterCanvas::createImage(stage.size(), stage.scale(), Qt::white);
    }
    // The next screenful, back to the top after the last.
    void scrollOneScreen()
    {
        const auto& group = list->dataGroup();
        const double max = group->contentHeight() - group->height();
        const double next = group->verticalScrollPosition() + group->height();
        group->setVerticalScrollPosition(next > max ? 0 : next);
        tk::LayoutManager::getInstance().validateNow();
    }
    void paint() { paintFrame(stage, image); }

    tk::Stage stage;
    std::shared_ptr<ListType> list;
    QImage image;
};

} // namespace tkbench

#include "tk/grids/GridView.h"

#include "rt/core/Class.h"

namespace tk {

RT_DEFINE_CLASS(GridView, "tk.grids::GridView", b)
{
    b.base<Group>();
}

GridView::GridView()
{
    setLayout(nullptr);
    for (auto& layer : m_layers) {
        layer = rt::make<Group>();
        layer->setLayout(nullptr);
        addElement(layer);
    }
}

GridView::~GridView() = default;

void GridView::updateDisplayList(double width, double height)
{
    // The grid places every piece itself; the layers only span the view.
    for (const auto& layer : m_layers)
        layer->setActualSize(width, height);
    Group::updateDisplayList(width, height);
}

} // namespace tk

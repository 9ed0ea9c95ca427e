#pragma once

#include "tk/containers/Group.h"

namespace tk {

// What a grid draws, in five layers from the back: row backgrounds and row
// separators, the selection, hover and caret indicators, the cell
// renderers, the column separators, and the editor indicator on top.
class GridView : public Group {
    RT_OBJECT
public:
    enum Layer { Backgrounds, Indicators, Renderers, Separators, Editor, LayerCount };

    GridView();
    ~GridView() override;

    const GroupPtr& layer(Layer which) const { return m_layers[which]; }

protected:
    void updateDisplayList(double width, double height) override;

private:
    GroupPtr m_layers[LayerCount];
};

using GridViewPtr = std::shared_ptr<GridView>;

} // namespace tk

#pragma once

#include "os/ui/control/TileListItemRenderer.h"

namespace qiv::vesk::comment::view {

// One picked picture of the comment grid: the tile renderer showing the
// row's file as its thumbnail `img` on white, whatever the row carries. A
// tap raises "itemClick" with the file on the owning list.
class SelectedImagesItemRenderer : public os::ui::control::TileListItemRenderer {
    RT_OBJECT
public:
    SelectedImagesItemRenderer();
    ~SelectedImagesItemRenderer() override;

    void setData(const rt::Value& data) override;

protected:
    void createChildren() override;
    void dataChanged() override;
};

} // namespace qiv::vesk::comment::view

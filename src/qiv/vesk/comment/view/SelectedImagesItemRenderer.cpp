/*
 * Shows a picked file by giving its native path to the inherited tile image, which the base
 * createChildren must have made first.
 */
#include "qiv/vesk/comment/view/SelectedImagesItemRenderer.h"

#include "rt/core/Class.h"
#include "rt/storage/File.h"
#include "tk/primitives/BitmapImage.h"

namespace qiv::vesk::comment::view {

RT_DEFINE_CLASS(SelectedImagesItemRenderer, "qiv.vesk.comment.view::SelectedImagesItemRenderer", b)
{
    b.base<os::ui::control::TileListItemRenderer>();
}

SelectedImagesItemRenderer::SelectedImagesItemRenderer() = default;

SelectedImagesItemRenderer::~SelectedImagesItemRenderer() = default;

void SelectedImagesItemRenderer::setData(const rt::Value& data)
{
    // The row is a file: no colour of its own to take.
    tk::ItemRenderer::setData(data);
}

void SelectedImagesItemRenderer::createChildren()
{
    os::ui::control::TileListItemRenderer::createChildren();
    img()->setPercentWidth(100);
    img()->setPercentHeight(100);
    img()->setScaleMode(QStringLiteral("letterbox"));
}

void SelectedImagesItemRenderer::dataChanged()
{
    // Without an image there is nothing to fill yet.
    if (!img())
        return;
    // A row that holds no File gives a null source, so a reused tile drops its earlier picture.
    const rt::FilePtr file = data().as<rt::File>();
    img()->setSource(file ? rt::Value(file->nativePath()) : rt::Value::null());
}

} // namespace qiv::vesk::comment::view

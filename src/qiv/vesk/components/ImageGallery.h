#pragma once

#include "tk/lists/List.h"

namespace qiv::vesk::components {

// A pager: a list that shows one item per page and scrolls page by page
// (its scroller's page scrolling, a virtual tile layout whose cells are as
// large as the gallery), with a row of page dots drawn by its skin,
// PagedListSkin. Horizontal unless its scroll policy styles say otherwise
// ("horizontalScrollPolicy" "on", "verticalScrollPolicy" "off" by default).
// Rows are ImageGalleryItemRenderers unless the host sets another renderer.
//
// "scrollerIndexChanged": an ActionEvent whose data is the page (an int from
// 0) reached at the end of each touch interaction; the skin dispatches it on
// the gallery.
class ImageGallery : public tk::List {
    RT_OBJECT
public:
    static inline const QString SCROLLER_INDEX_CHANGED = QStringLiteral("scrollerIndexChanged");

    ImageGallery();
    ~ImageGallery() override;

    // The policy styles make the pages run across (else down).
    bool horizontal() const;

protected:
    void updateDisplayList(double width, double height) override;
};

using ImageGalleryPtr = std::shared_ptr<ImageGallery>;

} // namespace qiv::vesk::components

#pragma once

#include "tk/lists/ItemRenderer.h"

namespace tk {
class MouseEvent;
}

// "template" is a keyword: the package os.mobile.template.flat lives in the
// namespace template_.
namespace os::mobile::template_::flat {

// The base of the flat theme's mobile list rows: the toolkit's row (its
// item as `data`, its `itemIndex` and `owner`) at least a finger high, and a
// tap on it dispatches an ActionEvent "itemClick" with the row's data on the
// row's owner: the list that shows it (else the row's parent). A row with no
// owner announces nothing.
//
// The minimum height follows the screen density the application is authored
// for (DpiUtil::applicationDPI): minimumHeightFor gives it.
class BaseMobileItemRenderer : public tk::ItemRenderer {
    RT_OBJECT
public:
    static inline const QString ITEM_CLICK = QStringLiteral("itemClick");

    BaseMobileItemRenderer();
    ~BaseMobileItemRenderer() override;

    // The least height of a row authored for `dpi`: 640: 176, 480: 132,
    // 320: 88, 240: 66, 120: 33, any other (160 included): 44.
    static double minimumHeightFor(double dpi);

private:
    void clickHandler(const std::shared_ptr<tk::MouseEvent>& event);
};

using BaseMobileItemRendererPtr = std::shared_ptr<BaseMobileItemRenderer>;

} // namespace os::mobile::template_::flat

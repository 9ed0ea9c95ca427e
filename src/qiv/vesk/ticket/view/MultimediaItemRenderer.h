#pragma once

#include "os/mobile/template/flat/BaseMobileItemRenderer.h"

namespace tk {
class Label;
}

namespace qiv::vesk::ticket::view {

// A menu row of a screening's pages: one text, the entry's `label` (a post's
// `title` when it has no label), over a separator line. A tap raises the
// row base's "itemClick" with the record on the owning list.
class MultimediaItemRenderer : public os::mobile::template_::flat::BaseMobileItemRenderer {
    RT_OBJECT
public:
    MultimediaItemRenderer();
    ~MultimediaItemRenderer() override;

    const std::shared_ptr<tk::Label>& labelDisplay() const { return m_labelDisplay; }

    void setData(const rt::Value& data) override;

private:
    std::shared_ptr<tk::Label> m_labelDisplay;
};

} // namespace qiv::vesk::ticket::view

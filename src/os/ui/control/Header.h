#pragma once

#include "os/ui/mvc/view/Content.h"

namespace tk {
class Label;
}

namespace os::ui::control {

// The heading of a report: a content whose one child, `output`, shows the
// content's `label` (set at each commit). Its view states "input" (the
// first) and "output" change nothing of its own.
class Header : public mvc::view::Content {
    RT_OBJECT
public:
    Header();
    ~Header() override;

    const std::shared_ptr<tk::Label>& output() const { return m_output; }

protected:
    void createChildren() override;
    void commitProperties() override;

private:
    std::shared_ptr<tk::Label> m_output;
};

} // namespace os::ui::control

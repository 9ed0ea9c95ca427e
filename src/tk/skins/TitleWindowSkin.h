#pragma once

#include "tk/skins/PanelSkin.h"

namespace tk {

class Button;

// The standard look of TitleWindow: the panel's, with the title bar as the
// "moveArea" and a "closeButton" at its right end; "inactive" states dim the
// title. At least 100 by 100.
class TitleWindowSkin : public PanelSkin {
    RT_OBJECT
public:
    static constexpr double MIN_SIZE = 100;

    TitleWindowSkin();
    ~TitleWindowSkin() override;

protected:
    void createChildren() override;
    void measure() override;
    void updateDisplayList(double width, double height) override;
    // The "closeButton" part; the default is a Button labelled "×".
    virtual std::shared_ptr<Button> createCloseButton();

private:
    GroupPtr m_moveArea;
    std::shared_ptr<Button> m_closeButton;
};

} // namespace tk

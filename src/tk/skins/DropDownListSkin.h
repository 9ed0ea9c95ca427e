#pragma once

#include "tk/skins/Skin.h"

namespace tk {

class Button;
class DataGroup;
class Label;
class Path;
class Scroller;

// The standard look of drop-down lists: an open button across the control
// with the selection's label ("labelDisplay") and a down arrow over it; in
// the state "open" the "dropDown" part (a white box with a grey border
// holding the "scroller" and its "dataGroup", at most MAX_DROP_DOWN_HEIGHT
// high) shows as a pop-up just below the control, as wide as it. States
// "normal", "open" and "disabled" (half opacity).
class DropDownListSkin : public Skin {
    RT_OBJECT
public:
    static constexpr double DEFAULT_WIDTH = 160;
    static constexpr double ARROW_ROOM = 28;
    static constexpr double MAX_DROP_DOWN_HEIGHT = 200;

    DropDownListSkin();
    ~DropDownListSkin() override;

    const std::shared_ptr<Button>& openButton() const { return m_openButton; }
    const GroupPtr& dropDown() const { return m_dropDown; }

protected:
    void createChildren() override;
    void measure() override;
    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;
    // The part that shows the selection: here a label over the open button.
    virtual void createField();

private:
    void showDropDown(bool shown);

    std::shared_ptr<Button> m_openButton;
    std::shared_ptr<Label> m_labelDisplay;
    std::shared_ptr<Path> m_arrow;
    GroupPtr m_dropDown;
    std::shared_ptr<Scroller> m_scroller;
    std::shared_ptr<DataGroup> m_dataGroup;
};

} // namespace tk

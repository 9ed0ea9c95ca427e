#pragma once

#include "tk/containers/Group.h"
#include "tk/lists/IItemRenderer.h"

namespace tk {

class Label;
class MouseEvent;

// The base of list rows: a group that holds the row's item (`data`) and the
// state its list gives it. Setting `data` marks a change that the next
// property commit hands to dataChanged(); nothing is announced at once.
// `itemIndex` is announced with "propertyChange".
//
// The row shows its condition as a view state, chosen among the states it
// declares, first match: "down" (pressed), "selectedAndShowCaret",
// "hoveredAndShowCaret", "normalAndShowCaret", "selected", "hovered",
// "normal". With autoDrawBackground (the default) it also paints its own
// background: "selectionColor" while selected, "downColor" while pressed,
// "rollOverColor" while hovered, nothing otherwise.
//
// A press ends its pressed look on the release, when the pointer leaves, and
// when a scroller turns the press into a scroll ("touchInteractionStart").
class ItemRenderer : public Group, public IItemRenderer {
    RT_OBJECT
public:
    ItemRenderer();
    ~ItemRenderer() override;

    rt::Value data() const override { return m_data; }
    void setData(const rt::Value& data) override;
    int itemIndex() const override { return m_itemIndex; }
    void setItemIndex(int index) override;
    QString label() const override { return m_label; }
    void setLabel(const QString& label) override;
    bool selected() const override { return m_selected; }
    void setSelected(bool selected) override;
    bool showsCaret() const override { return m_showsCaret; }
    void setShowsCaret(bool showsCaret) override;
    bool dragging() const override { return m_dragging; }
    void setDragging(bool dragging) override;

    bool hovered() const { return m_hovered; }
    void setHovered(bool hovered);
    bool down() const { return m_down; }
    void setDown(bool down);

    bool autoDrawBackground() const { return m_autoDrawBackground; }
    void setAutoDrawBackground(bool draw);

    // The text display that shows `label`, when the row has one.
    const std::shared_ptr<Label>& labelDisplay() const { return m_labelDisplay; }
    void setLabelDisplay(const std::shared_ptr<Label>& display);

protected:
    // The declared state that shows the row's condition (empty when it declares none of them).
    virtual QString getCurrentRendererState() const;
    void invalidateRendererState();
    // The item changed since the last commit (called from commitProperties).
    virtual void dataChanged() {}

    void commitProperties() override;
    void updateDisplayList(double width, double height) override;
    // Paints the automatic background (when on) for the row's condition.
    void drawBackground(double width, double height);

private:
    void rollOverHandler(const std::shared_ptr<MouseEvent>& event);
    void rollOutHandler(const std::shared_ptr<MouseEvent>& event);
    void mouseDownHandler(const std::shared_ptr<MouseEvent>& event);
    void stageMouseUpHandler(const std::shared_ptr<MouseEvent>& event);
    void touchInteractionStartHandler(const rt::EventPtr& event);

    rt::Value m_data;
    int m_itemIndex = -1;
    QString m_label;
    bool m_selected = false;
    bool m_showsCaret = false;
    bool m_dragging = false;
    bool m_hovered = false;
    bool m_down = false;
    bool m_autoDrawBackground = true;
    bool m_dataChanged = false;
    bool m_stateInvalid = false;
    std::shared_ptr<Label> m_labelDisplay;
    std::weak_ptr<rt::Object> m_pressStage;
};

using ItemRendererPtr = std::shared_ptr<ItemRenderer>;

} // namespace tk

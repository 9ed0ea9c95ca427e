#pragma once

#include "tk/containers/SkinnableContainer.h"

namespace tk {

// A titled container: the title (shown by the skin's "titleDisplay"), the
// content (the elements, in "contentGroup") and an optional control bar
// (`controlBarContent`, shown in "controlBarGroup" while `controlBarVisible`).
// Skin states: "normal", "disabled", and "normalWithControlBar",
// "disabledWithControlBar" while a control bar shows.
class Panel : public SkinnableContainer {
    RT_OBJECT
public:
    Panel();
    ~Panel() override;

    const QString& title() const { return m_title; }
    // Announced with "propertyChange".
    virtual void setTitle(const QString& title);

    const std::vector<IVisualElementPtr>& controlBarContent() const { return m_controlBarContent; }
    void setControlBarContent(const std::vector<IVisualElementPtr>& content);
    bool controlBarVisible() const { return m_controlBarVisible; }
    void setControlBarVisible(bool visible);

    QString getCurrentSkinState() const override;

protected:
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    bool showsControlBar() const;

    QString m_title;
    std::vector<IVisualElementPtr> m_controlBarContent;
    bool m_controlBarVisible = true;
};

using PanelPtr = std::shared_ptr<Panel>;

} // namespace tk

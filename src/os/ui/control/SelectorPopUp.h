#pragma once

#include "tk/popups/SkinnablePopUpContainer.h"

namespace os::ui::control {

// What the date and time selectors share: a modal pop-up that sizes itself
// to the stage once, when first added to it, and ends on its skin's
// "_okButton" (close with commit and accepted()) or "_cancelButton" (close
// without commit, with null).
class SelectorPopUp : public tk::SkinnablePopUpContainer {
    RT_OBJECT
public:
    static inline const QString OK_BUTTON = QStringLiteral("_okButton");
    static inline const QString CANCEL_BUTTON = QStringLiteral("_cancelButton");

    SelectorPopUp();
    ~SelectorPopUp() override;

protected:
    // The value OK closes with.
    virtual rt::Value accepted() const = 0;

    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;
    void stageChanged(tk::StageRoot* oldStage) override;

private:
    void onButtonClick(const rt::EventPtr& event);

    bool m_sized = false;
};

} // namespace os::ui::control

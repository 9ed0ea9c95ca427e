#pragma once

#include "rt/events/Listener.h"
#include "tk/containers/Panel.h"

#include <limits>

namespace tk {

class Button;
class MouseEvent;

// A message box: a title, a message, an optional icon and a row of buttons
// chosen by flags. Pressing a button takes the alert off the screen and
// raises "close", a CloseEvent whose detail is that button's flag. The
// buttons come in the order OK, YES, NO, CANCEL, captioned by the shared
// labels and sized by the shared button size (NaN: their own size).
//
// Skin parts: the panel's "titleDisplay", "contentGroup" and
// "controlBarGroup", and "messageDisplay" (a Label), "iconGroup" and
// "buttonGroup" (Groups). At least 150 by 30 in the standard skin.
class Alert : public Panel {
    RT_OBJECT
public:
    static constexpr std::uint32_t YES = 0x0001;
    static constexpr std::uint32_t NO = 0x0002;
    static constexpr std::uint32_t OK = 0x0004;
    static constexpr std::uint32_t CANCEL = 0x0008;
    static constexpr std::uint32_t NONMODAL = 0x8000;

    // Shared by every alert made after a change.
    static inline QString YES_LABEL = QStringLiteral("是");
    static inline QString NO_LABEL = QStringLiteral("否");
    static inline QString OK_LABEL = QStringLiteral("确定");
    static inline QString CANCEL_LABEL = QStringLiteral("取消");
    static inline double buttonWidth = std::numeric_limits<double>::quiet_NaN();
    static inline double buttonHeight = std::numeric_limits<double>::quiet_NaN();

    Alert();
    ~Alert() override;

    // Pops up a new alert over `parent` (modal unless NONMODAL is in the
    // flags), centred over it; `closeHandler` (when valid) listens for its "close".
    static std::shared_ptr<Alert> show(const QString& message = {}, const QString& title = {}, std::uint32_t flags = OK,
                                       const DisplayObjectPtr& parent = nullptr, const rt::Listener& closeHandler = {},
                                       const rt::Value& iconClass = {}, std::uint32_t defaultButtonFlag = OK,
                                       const rt::Value& moduleFactory = {});

    std::uint32_t buttonsFlag() const { return m_buttonsFlag; }
    void setButtonsFlag(std::uint32_t flags);
    std::uint32_t defaultButtonFlag() const { return m_defaultButtonFlag; }
    void setDefaultButtonFlag(std::uint32_t flag);
    const QString& message() const { return m_message; }
    void setMessage(const QString& message);
    const rt::Value& iconClass() const { return m_iconClass; }
    void setIconClass(const rt::Value& iconClass);

    // The buttons made, in their order, and the default one (null when its flag has no button).
    const std::vector<std::shared_ptr<Button>>& buttons() const { return m_buttons; }
    std::shared_ptr<Button> defaultButton() const;
    // The flag of a button of this alert (0 for anything else).
    std::uint32_t flagOf(const Button* button) const;

protected:
    // What show() gives a new alert: its buttons, default button, texts, icon
    // and close handler.
    void configure(const QString& message, const QString& title, std::uint32_t flags, const rt::Listener& closeHandler,
                   const rt::Value& iconClass, std::uint32_t defaultButtonFlag);

    void commitProperties() override;
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    void buttonClicked(const std::shared_ptr<MouseEvent>& event);
    void createButtons();
    void showIcon();

    std::uint32_t m_buttonsFlag = OK;
    std::uint32_t m_defaultButtonFlag = OK;
    QString m_message;
    rt::Value m_iconClass;
    bool m_buttonsChanged = true;
    bool m_iconChanged = true;
    std::vector<std::shared_ptr<Button>> m_buttons;
    std::vector<std::uint32_t> m_buttonFlags;
};

using AlertPtr = std::shared_ptr<Alert>;

} // namespace tk

#pragma once

#include "os/ui/control/Button.h"
#include "tk/core/IVisualElement.h"

#include <optional>

namespace tk {
class Callout;
class DropDownController;
} // namespace tk

namespace os::ui::control {

// The bound button that opens a callout (a pop-up beside it) when pressed.
// The callout's content, layout, positions and style name are the button's
// (`calloutContent`, `calloutLayout`, `horizontalPosition`,
// `verticalPosition`, `calloutStyleName`): read and written on the callout
// while one exists, else held, and carried from one callout to the next.
//
// A press (or openDropDown) makes the drop-down controller open: a callout
// is made from the `dropDown` factory (the toolkit's plain callout unless
// the skin or a caller gives one; a dynamic skin part, id "callout"), takes
// the held values present, in that order, and opens as a non-modal pop-up
// owned by the button; "open" follows once it has. The controller's
// closing closes it while `autoClose`; closeDropDown closes both. When the
// callout has closed, the controller follows it if still open, the callout
// is destroyed under the policy "auto" (`calloutDestructionPolicy`; its
// values go back to the button, the content elements freed for the next
// callout), and "close" follows. A button that leaves the stage while open
// hides and closes its callout.
//
// `calloutProperties` is the record of held values while there is no
// callout, and while there is one the bit set of the values set on it
// (CALLOUT_CONTENT_PROPERTY_FLAG ... STYLE_NAME_PROPERTY_FLAG); a null
// content clears its bit, a null layout sets its.
//
// The button owns its callout and its controller; the controller sees the
// button weakly.
class CalloutButton : public Button {
    RT_OBJECT
public:
    static constexpr unsigned CALLOUT_CONTENT_PROPERTY_FLAG = 1u << 0;
    static constexpr unsigned CALLOUT_LAYOUT_PROPERTY_FLAG = 1u << 1;
    static constexpr unsigned HORIZONTAL_POSITION_PROPERTY_FLAG = 1u << 2;
    static constexpr unsigned VERTICAL_POSITION_PROPERTY_FLAG = 1u << 3;
    static constexpr unsigned STYLE_NAME_PROPERTY_FLAG = 1u << 4;
    static inline const QString CALLOUT_CHANGED = QStringLiteral("calloutChanged");
    static inline const QString OPEN = QStringLiteral("open");
    static inline const QString CLOSE = QStringLiteral("close");
    static inline const QString AUTO = QStringLiteral("auto");

    using Elements = std::vector<tk::IVisualElementPtr>;

    CalloutButton();
    ~CalloutButton() override;

    const std::shared_ptr<tk::Callout>& callout() const { return m_callout; }
    // The factory callouts are made from (a class, a class name or a function).
    rt::Value dropDown() const;
    void setDropDown(const rt::Value& factory) { m_factory = factory; }
    const QString& calloutDestructionPolicy() const { return m_policy; }
    void setCalloutDestructionPolicy(const QString& policy);
    bool autoClose() const { return m_autoClose; }
    void setAutoClose(bool autoClose);
    bool isDropDownOpen() const;

    Elements calloutContent() const;
    void setCalloutContent(const Elements& content);
    tk::LayoutBasePtr calloutLayout() const;
    void setCalloutLayout(const tk::LayoutBasePtr& layout);
    QString horizontalPosition() const;
    void setHorizontalPosition(const QString& position);
    QString verticalPosition() const;
    void setVerticalPosition(const QString& position);
    rt::Value calloutStyleName() const;
    void setCalloutStyleName(const rt::Value& styleName);
    // A record (no callout) or a number (the bit set).
    rt::Value calloutProperties() const;

    void openDropDown();
    void closeDropDown();

protected:
    const std::shared_ptr<tk::DropDownController>& dropDownController() const { return m_controller; }
    void partAdded(const QString& partName, const rt::ObjectPtr& instance) override;
    void partRemoved(const QString& partName, const rt::ObjectPtr& instance) override;

private:
    struct Held {
        std::optional<Elements> content;
        std::optional<tk::LayoutBasePtr> layout;
        std::optional<QString> horizontalPosition;
        std::optional<QString> verticalPosition;
        std::optional<rt::Value> styleName;
    };

    void setCallout(const std::shared_ptr<tk::Callout>& callout);
    void setBit(unsigned bit, bool on);
    void closeCallout();
    void destroyCallout();
    void controllerOpenHandler(const rt::EventPtr& event);
    void controllerCloseHandler(const rt::EventPtr& event);
    void calloutOpenHandler(const rt::EventPtr& event);
    void calloutCloseHandler(const rt::EventPtr& event);
    void removedFromStageHandler(const rt::EventPtr& event);
    void listenToCallout(tk::Callout& callout, bool listen);

    std::shared_ptr<tk::DropDownController> m_controller;
    std::shared_ptr<tk::Callout> m_callout;
    rt::Value m_factory;
    QString m_policy = AUTO;
    bool m_autoClose = true;
    Held m_held;
    unsigned m_bits = 0;
};

using CalloutButtonPtr = std::shared_ptr<CalloutButton>;

} // namespace os::ui::control

#pragma once

#include "os/kernel/lang/Context.h"
#include "os/ui/navigation/INavigation.h"
#include "os/ui/util/ComponentRef.h"
#include "os/ui/util/Nesting.h"

#include <limits>

namespace os::ui::navigation {

// A navigation entry, read from a `navigation` element and written back into
// that very element whenever its `xml` is read; nested `navigation` elements
// are its children (each made while reading gets this entry as `parent`),
// and attributes it does not know stay on the element untouched.
//
// Writing order, after the context part (data-object parts, children, name,
// scope): transition, type, uri, key, label, icon, title, badge, modal, dock,
// view, target, style, viewProperties, targetProperties, editable, clear,
// close, auto, authentication, authorization, the ten layout numbers, the
// five edges and the two colours. Unset texts, flags and numbers leave an
// attribute as it was (flags are written only as "true", numbers only when
// not NaN); `icon`, `view`, `style`, the property sets, `authentication` and
// `authorization` remove theirs. A `target` or `transition` that holds an
// object (a container, a transition) is not written: the element keeps the
// name it had. `rotation` and `locked` live in memory only.
//
// JSON attributes that do not parse stay text (one warning naming the
// attribute) and are written back unchanged, so a bad entry from the server
// neither stops the read nor loses its value.
//
// Children nest as deep as the document; past Nesting::MAX_DEPTH levels an
// entry reads no children (logged once) and leaves the nested elements as
// they are on writing.
//
// Every property announces "propertyChange" (strict, NaN equal to NaN);
// `data`, `context` and `children` their ChangeEvents. The parent is held
// weakly; the entry owns its children and its action. A `view`, `target` or
// `home` that is a component is held weakly too (util::ComponentRef): the display
// list, a navigator's stack or whoever made the component owns it, and a
// view's controller holds its entry, so an entry that owned its view would
// never let either go.
class Navigation : public kernel::lang::Context, public virtual INavigation {
    RT_OBJECT
public:
    static inline const QString NAVIGATION = QStringLiteral("navigation");

    explicit Navigation(const rt::Value& view = rt::Value::null(), const rt::Value& target = rt::Value::null(),
                        const rt::Value& data = rt::Value::null(), const rt::Value& context = rt::Value::null(),
                        const rt::Value& transition = rt::Value::null(), const rt::Value& home = rt::Value::null());
    ~Navigation() override;

    QString classType() const override;

    // Made on first read by createAction() and kept; settable.
    std::shared_ptr<kernel::action::IAction> action() const override;
    void setAction(const std::shared_ptr<kernel::action::IAction>& action) override;
    // A NavigationAction of this entry: its execution opens the view into the target.
    virtual std::shared_ptr<kernel::action::IAction> createAction();

    QString type() const override { return m_type; }
    void setType(const QString& type) override;
    QString uri() const override { return m_uri; }
    void setUri(const QString& uri) override;
    QString key() const override { return m_key; }
    void setKey(const QString& key) override;
    QString label() const override { return m_label; }
    void setLabel(const QString& label) override;
    // Icon text or an ImageSource.
    rt::Value icon() const override { return m_icon; }
    void setIcon(const rt::Value& icon) override;
    // The own title when not empty, else the label.
    QString title() const override;
    void setTitle(const QString& title) override;
    rt::Value badge() const override { return m_badge; }
    void setBadge(const rt::Value& badge) override;
    bool modal() const override { return m_modal; }
    void setModal(bool modal) override;
    QString dock() const override { return m_dock; }
    void setDock(const QString& dock) override;
    rt::Value view() const override { return m_view.get(); }
    // Into a held Variant (which stays) unless the new value is a Variant itself.
    void setView(const rt::Value& view) override;
    rt::Value target() const override { return m_target.get(); }
    void setTarget(const rt::Value& target) override;
    rt::Value style() const { return m_style; }
    void setStyle(const rt::Value& style);
    rt::Value viewProperties() const override { return m_viewProperties; }
    void setViewProperties(const rt::Value& properties) override;
    rt::Value targetProperties() const override { return m_targetProperties; }
    void setTargetProperties(const rt::Value& properties) override;
    rt::Value transition() const override { return m_transition; }
    void setTransition(const rt::Value& transition) override;
    rt::Value home() const override { return m_home.get(); }
    void setHome(const rt::Value& home) override;
    bool editable() const override { return m_editable; }
    void setEditable(bool editable) override;
    QString clear() const override { return m_clear; }
    void setClear(const QString& names) override;
    QString close() const override { return m_close; }
    void setClose(const QString& names) override;
    bool isAuto() const override { return m_auto; }
    void setAuto(bool autoOpen) override;
    // The own value when true, else the member of that name of `context`
    // when it has one, else false.
    rt::Value authentication() const override;
    void setAuthentication(const rt::Value& authentication) override;
    rt::Value authorization() const override;
    void setAuthorization(const rt::Value& authorization) override;

    double x() const override { return m_x; }
    void setX(double x) override;
    double y() const override { return m_y; }
    void setY(double y) override;
    double width() const override { return m_width; }
    void setWidth(double width) override;
    double height() const override { return m_height; }
    void setHeight(double height) override;
    double rotation() const override { return m_rotation; }
    void setRotation(double rotation) override;
    bool locked() const override { return m_locked; }
    void setLocked(bool locked) override;
    double percentWidth() const override { return m_percentWidth; }
    void setPercentWidth(double percentWidth) override;
    double percentHeight() const override { return m_percentHeight; }
    void setPercentHeight(double percentHeight) override;
    double minWidth() const override { return m_minWidth; }
    void setMinWidth(double minWidth) override;
    double minHeight() const override { return m_minHeight; }
    void setMinHeight(double minHeight) override;
    double maxWidth() const override { return m_maxWidth; }
    void setMaxWidth(double maxWidth) override;
    double maxHeight() const override { return m_maxHeight; }
    void setMaxHeight(double maxHeight) override;
    rt::Value top() const override { return m_top; }
    void setTop(const rt::Value& top) override;
    rt::Value bottom() const override { return m_bottom; }
    void setBottom(const rt::Value& bottom) override;
    rt::Value left() const override { return m_left; }
    void setLeft(const rt::Value& left) override;
    rt::Value right() const override { return m_right; }
    void setRight(const rt::Value& right) override;
    rt::Value baseline() const override { return m_baseline; }
    void setBaseline(const rt::Value& baseline) override;
    rt::Value color() const override { return m_color; }
    void setColor(const rt::Value& color) override;
    rt::Value backgroundColor() const override { return m_backgroundColor; }
    void setBackgroundColor(const rt::Value& backgroundColor) override;

    // A new entry of this class one level deeper, with this entry as parent.
    rt::Value createChild(const rt::Value& source = rt::Value::null()) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;
    void marshalChildren(const rt::XmlPtr& container) override;
    void unmarshalChildren(const rt::XmlPtr& container) override;

protected:
    // Brace texts that are no JSON are kept as text (see XmlAttributes).
    rt::Value readAttributeSetting(const QString& attribute, const QString& text) override;

private:
    // The property-change rule for a field that holds a component weakly.
    void changeRef(util::ComponentRef& field, const rt::Value& value, const QString& property);

    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    mutable std::shared_ptr<kernel::action::IAction> m_action;
    QString m_type;
    QString m_uri;
    QString m_key;
    QString m_label;
    rt::Value m_icon = rt::Value::null();
    QString m_title;
    rt::Value m_badge = rt::Value::null();
    bool m_modal = false;
    QString m_dock;
    util::ComponentRef m_view;
    util::ComponentRef m_target;
    rt::Value m_style = rt::Value::null();
    rt::Value m_viewProperties = rt::Value::null();
    rt::Value m_targetProperties = rt::Value::null();
    rt::Value m_transition = rt::Value::null();
    util::ComponentRef m_home;
    bool m_editable = false;
    QString m_clear;
    QString m_close;
    bool m_auto = false;
    rt::Value m_authentication = rt::Value::null();
    rt::Value m_authorization = rt::Value::null();
    double m_x = NaN;
    double m_y = NaN;
    double m_width = NaN;
    double m_height = NaN;
    double m_rotation = NaN;
    bool m_locked = false;
    double m_percentWidth = NaN;
    double m_percentHeight = NaN;
    double m_minWidth = NaN;
    double m_minHeight = NaN;
    double m_maxWidth = NaN;
    double m_maxHeight = NaN;
    rt::Value m_top = rt::Value::null();
    rt::Value m_bottom = rt::Value::null();
    rt::Value m_left = rt::Value::null();
    rt::Value m_right = rt::Value::null();
    rt::Value m_baseline = rt::Value::null();
    rt::Value m_color = rt::Value::null();
    rt::Value m_backgroundColor = rt::Value::null();
    util::Nesting m_nesting;
};

using NavigationPtr = std::shared_ptr<Navigation>;

} // namespace os::ui::navigation

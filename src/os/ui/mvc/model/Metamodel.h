#pragma once

#include "os/kernel/lang/DataObject.h"
#include "os/ui/mvc/model/IMetamodel.h"

#include <vector>

namespace os::ui::mvc::model {

// The description of one component, read from the component's element of
// the application model (or the metamodel element inside a model's XML) and
// written back into that very element, so that what it does not know (other
// attributes, other children) survives and a description read from the
// application model document updates that document.
//
// Writing order, after the data-object part (metadata, properties, children,
// data, context): id, uid, name, label, type, view, uri, profile, editable,
// dataProvider, input, required, the style's attributes, the constraint's
// attributes, and last the `actions` element; kinds add theirs after.
//
// The geometry and look values of the constraint and the style are offered
// as the metamodel's own: a write goes to the part (made first when unset)
// and, on a change, is announced by the metamodel as "propertyChange" too.
//
// `name`, `uri` and `profile` announce "nameChange", "uriChange" and
// "profileChange", every other field "propertyChange"; a value that is the
// same (strictly equal, or NaN for NaN) announces nothing. The actions come
// from the kernel action manager's factory; an `action` element it cannot
// make is passed over, logged, and written back where it stood.
class Metamodel : public kernel::lang::DataObject, public virtual IMetamodel {
    RT_OBJECT
public:
    static inline const QString VIEW = QStringLiteral("view");
    static inline const QString ACTIONS = QStringLiteral("actions");
    static inline const QString ACTION = QStringLiteral("action");
    static inline const QString NAME_CHANGE = kernel::lang::INameAware::NAME_CHANGE;
    static inline const QString URI_CHANGE = kernel::lang::IUriAware::URI_CHANGE;
    static inline const QString PROFILE_CHANGE = kernel::lang::IProfileAware::PROFILE_CHANGE;

    Metamodel();
    ~Metamodel() override;

    QString classType() const override;

    QString id() const override { return m_id; }
    void setId(const QString& id) override;
    QString uid() const override { return m_uid; }
    void setUid(const QString& uid) override;
    QString name() const override { return m_name; }
    void setName(const QString& name) override;
    QString label() const override { return m_label; }
    void setLabel(const QString& label) override;
    QString type() const override { return m_type; }
    void setType(const QString& type) override;
    rt::Value view() const override { return m_view; }
    void setView(const rt::Value& view) override;
    bool editable() const override { return m_editable; }
    void setEditable(bool editable) override;
    rt::Value dataProvider() const override { return m_dataProvider; }
    void setDataProvider(const rt::Value& dataProvider) override;
    bool input() const { return m_input; }
    void setInput(bool input);
    bool required() const override { return m_required; }
    void setRequired(bool required) override;
    rt::Value uri() const override { return m_uri; }
    void setUri(const rt::Value& uri) override;
    QString profile() const override { return m_profile; }
    void setProfile(const QString& profile) override;

    // Made on first read (so null gives a fresh one at the next read).
    std::shared_ptr<layout::Constraint> constraint() const override;
    void setConstraint(const std::shared_ptr<layout::Constraint>& constraint) override;
    std::shared_ptr<view::Style> style() const override;
    void setStyle(const std::shared_ptr<view::Style>& style) override;
    // Kernel actions (IAction); an empty array made on first read.
    rt::ArrayPtr actions() const override;
    void setActions(const rt::ArrayPtr& actions) override;

    // Geometry, forwarded to the constraint.
    double x() const override;
    void setX(double x) override;
    double y() const override;
    void setY(double y) override;
    double width() const override;
    void setWidth(double width) override;
    double height() const override;
    void setHeight(double height) override;
    double rotation() const override;
    void setRotation(double rotation) override;
    bool locked() const override;
    void setLocked(bool locked) override;
    double percentWidth() const override;
    void setPercentWidth(double percentWidth) override;
    double percentHeight() const override;
    void setPercentHeight(double percentHeight) override;
    double minWidth() const override;
    void setMinWidth(double minWidth) override;
    double minHeight() const override;
    void setMinHeight(double minHeight) override;
    double maxWidth() const override;
    void setMaxWidth(double maxWidth) override;
    double maxHeight() const override;
    void setMaxHeight(double maxHeight) override;
    rt::Value top() const override;
    void setTop(const rt::Value& top) override;
    rt::Value bottom() const override;
    void setBottom(const rt::Value& bottom) override;
    rt::Value left() const override;
    void setLeft(const rt::Value& left) override;
    rt::Value right() const override;
    void setRight(const rt::Value& right) override;
    rt::Value baseline() const override;
    void setBaseline(const rt::Value& baseline) override;

    // Look, forwarded to the style.
    rt::Value skin() const override;
    void setSkin(const rt::Value& skin) override;
    bool decoratorVisible() const override;
    void setDecoratorVisible(bool visible) override;
    bool borderVisible() const override;
    void setBorderVisible(bool visible) override;
    rt::Value backgroundImage() const override;
    void setBackgroundImage(const rt::Value& image) override;
    rt::Value backgroundColor() const override;
    void setBackgroundColor(const rt::Value& color) override;
    rt::Value color() const override;
    void setColor(const rt::Value& color) override;
    QString fontFamily() const override;
    void setFontFamily(const QString& family) override;
    QString fontWeight() const override;
    void setFontWeight(const QString& weight) override;
    double fontSize() const override;
    void setFontSize(double size) override;
    QString iconFontFamily() const override;
    void setIconFontFamily(const QString& family) override;
    QString iconFontWeight() const override;
    void setIconFontWeight(const QString& weight) override;
    double iconFontSize() const override;
    void setIconFontSize(double size) override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

protected:
    // Brace texts that are no JSON are kept as text (see XmlAttributes).
    rt::Value readAttributeSetting(const QString& attribute, const QString& text) override;
    // The `view` attribute: a text unchanged, any other value as JSON.
    virtual void marshalView(const rt::XmlPtr& xml);

private:
    // Sets a value of a part through its setter and announces the change
    // under the same name on the metamodel.
    template <class Part, class Get, class Set, class V>
    void forward(Part& part, Get get, Set set, const V& value, const QString& property);

    void marshalActions(const rt::XmlPtr& xml);
    void unmarshalActions(const rt::XmlPtr& xml);

    QString m_id;
    QString m_uid;
    QString m_name;
    QString m_label;
    QString m_type;
    rt::Value m_view = rt::Value::null();
    bool m_editable = false;
    rt::Value m_dataProvider = rt::Value::null();
    bool m_input = false;
    bool m_required = false;
    rt::Value m_uri = rt::Value::null();
    QString m_profile;
    mutable std::shared_ptr<layout::Constraint> m_constraint;
    mutable std::shared_ptr<view::Style> m_style;
    mutable rt::ArrayPtr m_actions;
    // `action` elements the factory could not make, each with the number of
    // made actions that stood before it, so that a write puts it back there.
    std::vector<std::pair<qsizetype, rt::XmlPtr>> m_unmadeActions;
};

using MetamodelPtr = std::shared_ptr<Metamodel>;

} // namespace os::ui::mvc::model

#pragma once

#include "os/kernel/lang/DataObject.h"
#include "os/ui/mvc/model/IModel.h"

namespace os::ui::mvc::model {

// The record a controller holds for its component: the kernel data object
// with the component's metamodel, made on first read by the metamodel
// factory or, without one, as the kind's default metamodel.
//
// In XML an XML-aware metamodel (every metamodel) or an element travels as
// the first child of the wrapper named by metamodelClassification ("view"),
// after the data-object part; any other metamodel is written as text or
// JSON into the attribute `metamodel`. Each form removes the other, so the
// element never carries a stale one that the next read would prefer. On
// reading, a non-empty attribute wins; otherwise the wrapper's first element
// is read in place by the held (or newly made) metamodel, which keeps that
// very element, and "metamodelChange" is announced with the metamodel as
// old and new value.
class Model : public kernel::lang::DataObject, public virtual IModel {
    RT_OBJECT
public:
    static inline const QString MODEL = QStringLiteral("model");
    static inline const QString METAMODEL = QStringLiteral("metamodel");
    static inline const QString METAMODEL_CHANGE = view::IMetamodelAware::METAMODEL_CHANGE;

    Model();
    ~Model() override;

    QString classType() const override;

    // Made by createMetamodel while none is held (null or an empty text);
    // when that makes nothing, the next read tries again.
    rt::Value metamodel() const override;
    void setMetamodel(const rt::Value& metamodel) override;
    // "view" while unset or empty.
    QString metamodelClassification() const override;
    void setMetamodelClassification(const QString& classification) override;
    kernel::lang::IFactoryPtr metamodelFactory() const override { return m_metamodelFactory; }
    // A kernel factory as it is; anything else, null included, wrapped in a
    // new kernel Factory (so null leaves a factory that makes nothing).
    void setMetamodelFactory(const rt::Value& factory) override;
    // The factory's create() without arguments, else the kind's default.
    rt::Value createMetamodel() override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;
    // The metamodel steps, each taking the wrapper; null does nothing.
    virtual void marshalMetamodel(const rt::XmlPtr& wrapper);
    virtual void unmarshalMetamodel(const rt::XmlPtr& wrapper);

protected:
    // A new metamodel of the kind's default class.
    virtual rt::Value createDefaultMetamodel() const;
    // The first child of `xml` named by metamodelClassification, appended
    // when missing and `create` is set.
    virtual rt::XmlPtr getMetamodelXML(const rt::XmlPtr& xml, bool create = false);
    // Brace texts that are no JSON are kept as text (see XmlAttributes).
    rt::Value readAttributeSetting(const QString& attribute, const QString& text) override;

private:
    mutable rt::Value m_metamodel = rt::Value::null();
    kernel::lang::IFactoryPtr m_metamodelFactory;
    QString m_metamodelClassification;
};

using ModelPtr = std::shared_ptr<Model>;

} // namespace os::ui::mvc::model

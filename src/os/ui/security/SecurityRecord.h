#pragma once

#include "os/ui/domain/ClassifiableDomainizable.h"
#include "rt/core/Array.h"
#include "rt/core/ValueTraits.h"
#include "rt/xml/Xml.h"

#include <memory>
#include <vector>

namespace os::ui::security {

// What the four records of the security model share beyond their
// classifiable base: a `type` and a `label` (reading the label gives the
// name while none is set, and it is written as read), both attributes of the
// record's own element, bindable. The record's parts are a bindable object.
// An empty attribute reads as null; an empty field removes its attribute.
class SecurityRecord : public domain::ClassifiableDomainizable {
    RT_OBJECT
public:
    SecurityRecord();
    ~SecurityRecord() override;

    QString type() const { return m_type; }
    void setType(const QString& type);
    QString label() const { return m_label.isEmpty() ? name() : m_label; }
    void setLabel(const QString& label);

    rt::Value createProperties() override;

    void marshal(const rt::XmlPtr& xml) override;
    void unmarshal(const rt::XmlPtr& xml) override;

protected:
    // The records made anew from the `item` elements under the first `list`
    // child of `xml`, in document order, each reading (and keeping) its own
    // element; after each one is added, `changeType` is dispatched when
    // listened to. No wrapper gives an empty list and no event.
    template <class T>
    void readList(const rt::XmlPtr& xml, const QString& list, const QString& item,
                  std::vector<std::shared_ptr<T>>& field, const QString& changeType)
    {
        field.clear();
        const rt::XmlPtr wrapper = firstElement(xml, list);
        if (!wrapper)
            return;
        for (const rt::XmlPtr& element : wrapper->childNodes()) {
            if (!element->isElement() || element->localName() != item)
                continue;
            auto record = rt::make<T>();
            record->setXML(element);
            field.push_back(record);
            announceList(changeType, listValue(field));
        }
    }

    template <class T>
    static rt::Value listValue(const std::vector<std::shared_ptr<T>>& records)
    {
        rt::ValueList values;
        values.reserve(records.size());
        for (const auto& record : records)
            values.push_back(record->toValue());
        return rt::toValue(rt::make<rt::Array>(std::move(values)));
    }

private:
    static rt::XmlPtr firstElement(const rt::XmlPtr& xml, const QString& name);
    void announceList(const QString& changeType, const rt::Value& list);

    QString m_type;
    QString m_label;
};

} // namespace os::ui::security

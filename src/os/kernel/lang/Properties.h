#pragma once

#include "os/kernel/lang/BindableObject.h"
#include "rt/collections/IList.h"

namespace os::kernel::lang {

// The properties of one object as a list of Property meta values, one per
// visible name, each made on request and reading and writing the object
// live. It stores no items and sends no list notification of its own: its
// changes are the handler's "propertyChange" events.
class Properties : public BindableObject, public virtual rt::IList {
    RT_OBJECT
public:
    explicit Properties(const rt::Value& object = rt::Value::null(), const rt::Value& metadata = rt::Value::null(),
                        const rt::Value& include = rt::Value::null(), const rt::Value& exclude = rt::Value::null());
    ~Properties() override;

    rt::Value getPropertyName(const rt::Value& item) const;
    void setPropertyName(const rt::Value& item, const rt::Value& name) const;
    // A new Property of the object, typed by the metadata's attribute of that
    // name when the metadata is an object type.
    rt::Value createProperty(const rt::Value& object, const QString& name) const;

    int length() const override;
    rt::Value getItemAt(int index, int prefetch = 0) const override;
    int getItemIndex(const rt::Value& item) const override;
    rt::Value setItemAt(const rt::Value& item, int index) override;
    void addItem(const rt::Value& item) override;
    void addItemAt(const rt::Value& item, int index) override;
    rt::Value removeItemAt(int index) override;
    void removeAll() override;
    void itemUpdated(const rt::Value&, const rt::Value& = {}, const rt::Value& = {}, const rt::Value& = {}) override {}
    rt::ArrayPtr toArray() const override;
    QString toString() const override;

protected:
    IPropertyHandlerPtr createPropertyHandler() override;

private:
    IPropertyHandlerPtr handler() const;
    rt::ArrayPtr names() const;
    // Writes the item under its name; an item without a name changes nothing.
    rt::Value put(const rt::Value& item);
};

using PropertiesPtr = std::shared_ptr<Properties>;

} // namespace os::kernel::lang

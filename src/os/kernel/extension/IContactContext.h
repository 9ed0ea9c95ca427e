#pragma once

#include "os/kernel/extension/IExtensionContext.h"

namespace os::kernel::extension {

// The native address book.
class IContactContext : public virtual IExtensionContext {
    RT_INTERFACE
public:
    // The device has an address book that the context can use.
    virtual bool isSupported() = 0;
    virtual void addContact(const QString& first, const QString& second = QStringLiteral(""),
                            const QString& third = QStringLiteral(""), const QString& fourth = QStringLiteral(""),
                            const QString& fifth = QStringLiteral(""), const QString& sixth = QStringLiteral("")) = 0;
    virtual rt::Value getContacts() = 0;
    // Starts the native contact picker.
    virtual void pickContact(const rt::Value& kind = rt::Value::null()) = 0;
    virtual void setContactImage(const rt::Value& image, int recordId) = 0;
    // The contact's picture, or null.
    virtual rt::Value getContactBitmapData(int recordId) = 0;
    // Opens the native form for a new contact.
    virtual void addContactInWindow() = 0;
    virtual void showContactDetailsInWindow(int recordId, bool editable = false) = 0;
    // Ends a running pick.
    virtual void canclePickContact() = 0;
    // The contacts with fewer details.
    virtual rt::Value getContactsSimple() = 0;
    virtual bool hasPermission() = 0;
    virtual rt::Value getContactDetails(int recordId) = 0;
    virtual int getContactCount() = 0;
    virtual bool removeContact(int recordId) = 0;
};

using IContactContextPtr = std::shared_ptr<IContactContext>;

} // namespace os::kernel::extension

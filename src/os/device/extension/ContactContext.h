#pragma once

#include "os/device/extension/NativeExtensionContext.h"
#include "os/kernel/extension/IContactContext.h"

namespace os::device::extension {

// The native address book (extension "os.device.extension.system", type
// "contact"). Each operation is one native call; a truth value, an integer
// or a list reads an answer of another type (or none) as false, 0 or null.
//
// Whether the device has an address book is asked once for the whole class
// (isSupported): the first read marks the answer settled before it calls, so
// a failing call leaves false for the rest of the run. The pick, picture and
// window operations are guarded: an error whose message names their native
// function is logged as "<function> is not supported on this platform" and
// the operation returns normally (a picture then is null); any other error
// is raised again.
class ContactContext : public NativeExtensionContext, public virtual kernel::extension::IContactContext {
    RT_OBJECT
public:
    static inline const QString EXTENSION = QStringLiteral("os.device.extension.system");
    static inline const QString CONTACT = QStringLiteral("contact");
    static inline const QString CONTACT_SELECTED = QStringLiteral("contactSelected");
    static inline const QString CONTACT_ADDED = QStringLiteral("contactAdded");
    static inline const QString CONTACT_NOT_FOUND = QStringLiteral("contactNotFound");
    static inline const QString ANDORID_CONTACT_PICK_BY_COMPOSITENAME =
        QStringLiteral("vnd.android.cursor.item/contact");
    static inline const QString ANDORID_CONTACT_PICK_BY_PHONE = QStringLiteral("vnd.android.cursor.item/phone_v2");
    static inline const QString ANDORID_CONTACT_PICK_BY_ADRESS =
        QStringLiteral("vnd.android.cursor.item/postal-address_v2");

    ContactContext();

    bool isSupported() override;
    void addContact(const QString& first, const QString& second = QStringLiteral(""),
                    const QString& third = QStringLiteral(""), const QString& fourth = QStringLiteral(""),
                    const QString& fifth = QStringLiteral(""), const QString& sixth = QStringLiteral("")) override;
    rt::Value getContacts() override;
    void pickContact(const rt::Value& kind = rt::Value::null()) override;
    void setContactImage(const rt::Value& image, int recordId) override;
    // A tk::BitmapData of the size the native side reports (ARGB32, opaque
    // white) that it draws the contact's picture into; null for a size of 0
    // wide.
    rt::Value getContactBitmapData(int recordId) override;
    void addContactInWindow() override;
    void showContactDetailsInWindow(int recordId, bool editable = false) override;
    void canclePickContact() override;
    rt::Value getContactsSimple() override;
    bool hasPermission() override;
    rt::Value getContactDetails(int recordId) override;
    int getContactCount() override;
    bool removeContact(int recordId) override;

    // Forgets the settled support answer (tests; singletons made anew).
    static void resetSupport();

private:
    // Runs `body`; an error whose message names `function` is logged and dropped.
    template <class Body>
    void guarded(const QString& function, Body&& body);
};

using ContactContextPtr = std::shared_ptr<ContactContext>;

} // namespace os::device::extension

/*
 * Turns each address book operation into a native call and settles what its answer or its failure
 * means to the caller. Pick, picture and window operations run through guarded(), which drops an
 * error that names their native function. The others call directly, so an error of theirs reaches
 * the caller, except in isSupported(), which logs it and answers false. That support answer is the
 * one piece of state here and is shared by all instances.
 */
#include "os/device/extension/ContactContext.h"

#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/Error.h"
#include "rt/core/Singletons.h"
#include "rt/log/Log.h"
#include "tk/graphics/BitmapData.h"

#include <QImage>

namespace os::device::extension {

namespace {

const rt::Logger& logger()
{
    static const rt::Logger l = rt::Log::getLogger(QStringLiteral("ContactContext"));
    return l;
}

// Two flags, because "not asked yet" must differ from "asked, and the answer is no".
struct Support {
    bool settled = false;
    bool answer = false;
};

// The first call also registers, once, a hook that puts the flags back to "not asked" when
// singletons are created. The static is changed in place, so references to it stay valid after a
// reset.
Support& support()
{
    static Support shared;
    static const bool registered = [] {
        rt::Singletons::onCreated([] { support() = Support(); });
        return true;
    }();
    Q_UNUSED(registered);
    return shared;
}

void logUnsupported(const QString& function)
{
    logger().info(QStringLiteral("{0} is not supported on this platform"), function);
}

// Lets any object through without checking that it is a list; a number or a string becomes null.
rt::Value list(const rt::Value& answer)
{
    return answer.isObject() ? answer : rt::Value::null();
}

} // namespace

RT_DEFINE_CLASS(ContactContext, "os.device.extension::ContactContext", b)
{
    b.base<NativeExtensionContext>()
        .implements<kernel::extension::IContactContext>()
        .property("isSupported", [](const ContactContext& c) { return const_cast<ContactContext&>(c).isSupported(); })
        .method("getContacts", &ContactContext::getContacts)
        .method("getContactsSimple", &ContactContext::getContactsSimple)
        .method("pickContact", &ContactContext::pickContact)
        .method("canclePickContact", &ContactContext::canclePickContact)
        .method("getContactBitmapData", &ContactContext::getContactBitmapData)
        .method("hasPermission", &ContactContext::hasPermission)
        .method("getContactCount", &ContactContext::getContactCount);
}

ContactContext::ContactContext() : NativeExtensionContext(EXTENSION, CONTACT) {}

void ContactContext::resetSupport()
{
    support() = Support();
}

// The name is looked for anywhere in the message and case counts. Under "addContactInWindow", a
// message that names only "addContact" does not match, and the bare throw passes the same error
// on. Exceptions other than rt::Error are not caught.
template <class Body>
void ContactContext::guarded(const QString& function, Body&& body)
{
    try {
        body();
    } catch (const rt::Error& error) {
        if (!error.message().contains(function))
            throw;
        logUnsupported(function);
    }
}

bool ContactContext::isSupported()
{
    Support& flag = support();
    if (flag.settled)
        return flag.answer;
    // Set ahead of the call, so a read made while the call runs answers false and does not call
    // again.
    flag.settled = true;
    try {
        flag.answer = callTruth(QStringLiteral("isSupported"));
    } catch (const rt::Error& error) {
        logger().warn(QStringLiteral("isSupported: {0} ({1})"), error.message(), error.errorID());
        flag.answer = false;
    }
    return flag.answer;
}

void ContactContext::addContact(const QString& first, const QString& second, const QString& third,
                                const QString& fourth, const QString& fifth, const QString& sixth)
{
    call(QStringLiteral("addContact"), {first, second, third, fourth, fifth, sixth});
}

rt::Value ContactContext::getContacts()
{
    return list(call(QStringLiteral("getContacts")));
}

rt::Value ContactContext::getContactsSimple()
{
    // The native name has its words in another order than the method's.
    return list(call(QStringLiteral("getSimpleContacts")));
}

void ContactContext::pickContact(const rt::Value& kind)
{
    guarded(QStringLiteral("pickContact"), [&] { call(QStringLiteral("pickContact"), {kind}); });
}

// There is no native cancel function: pickContact is called with the word "finish" in place of a
// kind. Unlike guarded(), this drops every rt::Error, whatever its message says.
void ContactContext::canclePickContact()
{
    try {
        call(QStringLiteral("pickContact"), {QStringLiteral("finish")});
    } catch (const rt::Error&) {
        logUnsupported(QStringLiteral("pickContact"));
    }
}

void ContactContext::setContactImage(const rt::Value& image, int recordId)
{
    guarded(QStringLiteral("setContactImage"), [&] { call(QStringLiteral("setContactImage"), {image, recordId}); });
}

rt::Value ContactContext::getContactBitmapData(int recordId)
{
    rt::Value picture = rt::Value::null();
    // Two native calls share this guard, but only the drawing function's name is matched: an error
    // that names just getBitmapDimensions goes to the caller.
    guarded(QStringLiteral("drawToBitmap"), [&] {
        const rt::Value size = call(QStringLiteral("getBitmapDimensions"), {recordId});
        const int width = size.isObject() ? size.get(QStringLiteral("x")).toInt() : 0;
        const int height = size.isObject() ? size.get(QStringLiteral("y")).toInt() : 0;
        if (width <= 0)
            return;
        // A reported size of x 96 and y 128 gives an image 96 wide and 128 high. A new QImage has
        // undefined pixels, hence the fill before anything is drawn.
        QImage pixels(width, std::max(height, 0), QImage::Format_ARGB32);
        pixels.fill(Qt::white);
        const auto bitmap = rt::make<tk::BitmapData>(std::move(pixels));
        call(QStringLiteral("drawToBitmap"), {rt::Value(bitmap), recordId});
        // Set only after the drawing call returns, so a dropped error leaves null and not a blank
        // white picture.
        picture = rt::Value(bitmap);
    });
    return picture;
}

void ContactContext::addContactInWindow()
{
    guarded(QStringLiteral("addContactInWindow"), [&] { call(QStringLiteral("addContactInWindow")); });
}

void ContactContext::showContactDetailsInWindow(int recordId, bool editable)
{
    guarded(QStringLiteral("showContactDetailsInWindow"), [&] {
        call(QStringLiteral("showContactDetailsInWindow"), {recordId, editable});
    });
}

bool ContactContext::hasPermission()
{
    return callTruth(QStringLiteral("hasPermission"));
}

rt::Value ContactContext::getContactDetails(int recordId)
{
    return call(QStringLiteral("getContactDetails"), {recordId});
}

int ContactContext::getContactCount()
{
    return callInteger(QStringLiteral("getContactCount"));
}

bool ContactContext::removeContact(int recordId)
{
    return callTruth(QStringLiteral("removeContact"), {recordId});
}

} // namespace os::device::extension

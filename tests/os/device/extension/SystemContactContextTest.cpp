// The system context's address and the address book's guards, over a
// recording delegate, and the address book on Linux.
#include "ExtensionTestSupport.h"
#include "os/device/extension/ContactContext.h"
#include "os/device/extension/SystemContext.h"
#include "rt/core/Error.h"
#include "rt/core/PlainObject.h"
#include "rt/events/DataEvent.h"
#include "rt/loop/TestClock.h"
#include "tk/graphics/BitmapData.h"

namespace {

using extensiontest::RecordingDelegate;
using os::device::extension::ContactContext;
using os::device::extension::SystemContext;

// Every test here starts on an emulated Linux with a recording delegate behind the Linux system
// extension, so what reaches the native side can be read back as text such as "open(page?a=1)".
// ContactContext keeps its support answer for the whole class, and without the reset one test's
// answer would decide the next test.
struct SystemContactContextTest : devicetest::DeviceTest {
    void SetUp() override
    {
        DeviceTest::SetUp();
        runOn(kerneltest::platform("linux"));
        loadContext();
        extensiontest::useRecordingDelegates({QStringLiteral("os.device.extension.system.linux")});
        ContactContext::resetSupport();
    }
    static rt::Value object(std::initializer_list<std::pair<QString, rt::Value>> members)
    {
        return rt::Value(rt::PlainObject::create(members));
    }
};

TEST_F(SystemContactContextTest, OpenAppendsTheDataAsAnEncodedQuery)
{
    const auto system = rt::make<SystemContext>();
    // Taken right after the context is made, so that the last delegate is the one this context
    // talks to.
    RecordingDelegate* native = RecordingDelegate::last();
    // The query is joined with "?" when the address has none and with "&" when it has one. Values
    // are percent-encoded, so the "&" inside "a b&c" becomes %26 and does not split the query.
    // Null data leave the address as it is, while an empty object still adds the joining sign:
    // "page" becomes "page?".
    const struct {
        const char* address;
        rt::Value data;
        const char* opened;
    } cases[] = {
        {"page", object({{"a", rt::Value(1)}}), "open(page?a=1)"},
        {"page?x=0", object({{"a", rt::Value(1)}}), "open(page?x=0&a=1)"},
        {"page", object({{"a", rt::Value(1)}, {"b", rt::Value("two")}}), "open(page?a=1&b=two)"},
        {"page", object({{"q", rt::Value("a b&c")}}), "open(page?q=a%20b%26c)"},
        {"tel:100", rt::Value::null(), "open(tel:100)"},
        {"page", object({}), "open(page?)"},
        {"page?x=0", object({}), "open(page?x=0&)"},
    };
    for (const auto& c : cases) {
        system->open(rt::Value(QString::fromLatin1(c.address)), c.data);
        EXPECT_EQ(native->calls.last(), c.opened) << c.opened;
    }
    EXPECT_EQ(SystemContext::instance(), SystemContext::instance());
}

TEST_F(SystemContactContextTest, TheAddressBookIsAskedOnceWhetherItIsThere)
{
    const auto first = rt::make<ContactContext>();
    RecordingDelegate* native = RecordingDelegate::last();
    // A throw from the native side counts as "not supported" and does not reach the caller.
    native->answers[QStringLiteral("isSupported")] = [](const rt::ValueList&) -> rt::Value {
        throw rt::Error(QStringLiteral("no isSupported here"), 7);
    };
    EXPECT_FALSE(first->isSupported());
    native->answer(QStringLiteral("isSupported"), rt::Value(true));
    // The delegate would now say yes, but the first answer is kept and it is not asked again.
    EXPECT_FALSE(first->isSupported());
    EXPECT_FALSE(rt::make<ContactContext>()->isSupported()) << "one answer for the class";
    // Three questions, one native call: the one that threw.
    EXPECT_EQ(native->calls.filter(QStringLiteral("isSupported")).size(), 1);
}

TEST_F(SystemContactContextTest, GuardedCallsSwallowOnlyTheirOwnUnsupportedFunction)
{
    const auto contacts = rt::make<ContactContext>();
    RecordingDelegate* native = RecordingDelegate::last();
    // Both kinds of error carry the id 3, so only the message tells them apart: one that names the
    // called function is swallowed, any other is passed on.
    const auto raising = [](const QString& message) {
        return [message](const rt::ValueList&) -> rt::Value { throw rt::Error(message, 3); };
    };
    native->answers[QStringLiteral("pickContact")] = raising(QStringLiteral("pickContact is missing"));
    EXPECT_NO_THROW(contacts->pickContact(rt::Value(ContactContext::ANDORID_CONTACT_PICK_BY_PHONE)));
    EXPECT_NO_THROW(contacts->canclePickContact());
    // Cancelling has no native function of its own; it is pickContact with "finish".
    EXPECT_EQ(native->calls.last(), "pickContact(finish)");
    native->answers[QStringLiteral("pickContact")] = raising(QStringLiteral("the phone is locked"));
    // Caught by hand so that the message and the id can both be checked as unchanged.
    try {
        contacts->pickContact();
        ADD_FAILURE() << "another error is raised again";
    } catch (const rt::Error& error) {
        EXPECT_EQ(error.message(), "the phone is locked");
        EXPECT_EQ(error.errorID(), 3);
    }
    // The native pickContact still raises "the phone is locked" here, yet cancelling stays silent
    // where picking does not.
    EXPECT_NO_THROW(contacts->canclePickContact());
    native->answers[QStringLiteral("addContactInWindow")] = raising(QStringLiteral("addContactInWindow: none"));
    EXPECT_NO_THROW(contacts->addContactInWindow());
}

TEST_F(SystemContactContextTest, APictureIsMadeWhiteAtTheReportedSizeAndDrawnOnce)
{
    const auto contacts = rt::make<ContactContext>();
    RecordingDelegate* native = RecordingDelegate::last();
    native->answer(QStringLiteral("getBitmapDimensions"), object({{"x", rt::Value(10)}, {"y", rt::Value(20)}}));
    const auto bitmap = contacts->getContactBitmapData(5).as<tk::BitmapData>();
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->image().size(), QSize(10, 20));
    EXPECT_EQ(bitmap->image().format(), QImage::Format_ARGB32);
    // In a picture of 10 by 20 the pixel (9, 19) is the far corner, so the white fill covers the
    // whole size.
    EXPECT_EQ(bitmap->image().pixel(9, 19), qRgba(255, 255, 255, 255));
    EXPECT_EQ(native->calls.filter(QStringLiteral("drawToBitmap")).size(), 1);
    EXPECT_EQ(native->lastArgs.at(0).as<tk::BitmapData>(), bitmap) << "the native side draws into the same picture";

    native->answer(QStringLiteral("getBitmapDimensions"), object({{"x", rt::Value(0)}, {"y", rt::Value(0)}}));
    EXPECT_TRUE(contacts->getContactBitmapData(5).isNull());
    // The count is still one: with a size of 0 by 0 the answer is null and nothing is drawn.
    EXPECT_EQ(native->calls.filter(QStringLiteral("drawToBitmap")).size(), 1);
}

TEST_F(SystemContactContextTest, OnLinuxTheAddressBookAnswersNothingAndFaultsATurnLater)
{
    rt::TestClock clock;
    // Drops what SetUp built, so the platform and the context are set up again and the answers
    // come from the Linux code, not from the recording delegate.
    rt::Singletons::resetAll();
    runOn(kerneltest::platform("linux"));
    loadContext();
    const auto contacts = os::kernel::Kernel::extensionManager()->contactContext();
    ASSERT_TRUE(contacts);
    QStringList faults;
    contacts->addEventListener(QStringLiteral("fault"), rt::Listener::function([&faults](const rt::EventPtr& e) {
                                   faults << std::static_pointer_cast<rt::DataEvent>(e)->data().get("level").toString();
                               }));
    EXPECT_TRUE(contacts->getContacts().isNull());
    // The call has already returned null, but the fault waits until the clock runs what is
    // pending.
    EXPECT_TRUE(faults.isEmpty());
    clock.runPending();
    EXPECT_EQ(faults, QStringList{"getContacts: no address book on Linux"});
}

} // namespace

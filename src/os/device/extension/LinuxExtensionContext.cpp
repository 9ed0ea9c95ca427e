/*
 * Serves native calls on Linux, either by doing the work, as for a toast or a battery reading, or
 * by reporting a fault. The context type written into the delegate decides which, so it has to be
 * set before initialize or call. Battery values come from sysfs text files, read by a poll that
 * initialize starts and finalize ends. Readings and faults leave as status events with a code and
 * a text level, which the owning context turns into events of its own.
 */
#include "os/device/extension/LinuxExtensionContext.h"

#include "os/ui/window/Notice.h"
#include "rt/core/Arguments.h"
#include "rt/core/Class.h"
#include "rt/core/PlainObject.h"
#include "rt/events/StatusEvent.h"
#include "rt/events/TimerEvent.h"
#include "rt/json/Json.h"
#include "rt/loop/Loop.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace os::device::extension {

namespace {

// A function-local static is built on first use, so the override does not depend on the order in
// which statics of other files are initialised.
QString& rootOverride()
{
    static QString root;
    return root;
}

// Takes the whole file and trims it, which drops the newline that ends a sysfs value. A file that
// cannot be opened gives a null text, which matches no supply type and parses as no number.
QString readLine(const QDir& supply, const QString& name)
{
    QFile file(supply.filePath(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed() : QString();
}

// The battery's reading as the status's JSON, or none without a battery.
std::optional<QString> batteryReading()
{
    const QDir root(LinuxExtensionContext::powerSupplyRoot());
    QStringList supplies = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Sorting keeps the choice the same from poll to poll: with BAT0 and BAT1 both of type
    // "Battery", BAT0 is the one reported.
    supplies.sort();
    for (const QString& name : supplies) {
        const QDir supply(root.filePath(name));
        if (readLine(supply, QStringLiteral("type")) != u"Battery")
            continue;
        // A missing or unparsable file becomes null, not 0, so one absent value does not cost the
        // whole reading. A voltage_now of 12345000 divided by 1000 gives 12345.
        const auto number = [&supply](const QString& file, double scale) {
            bool ok = false;
            const double value = readLine(supply, file).toDouble(&ok);
            return ok ? rt::Value(value / scale) : rt::Value::null();
        };
        const auto data =
            rt::PlainObject::create({{QStringLiteral("level"), number(QStringLiteral("capacity"), 1)},
                                     {QStringLiteral("scale"), rt::Value(100)},
                                     {QStringLiteral("voltage"), number(QStringLiteral("voltage_now"), 1000)},
                                     {QStringLiteral("temperature"), number(QStringLiteral("temp"), 1)}});
        const auto message = rt::PlainObject::create({{QStringLiteral("event"), rt::Value(QStringLiteral("battery"))},
                                                      {QStringLiteral("data"), rt::Value(data)}});
        // The text has two uses: it is the level of the status, and pollBattery compares it with
        // the previous one to detect a change.
        return rt::Json::stringify(rt::Value(message));
    }
    return std::nullopt;
}

// Deferring lets the native call return before its status is dispatched. The texts are captured by
// value because the caller's own may be gone by that turn.
void sendLater(rt::EventDispatcher& delegate, const QString& code, const QString& level)
{
    rt::Loop::callLater(&delegate, [&delegate, code, level] {
        delegate.dispatchEvent(rt::make<rt::StatusEvent>(rt::StatusEvent::STATUS, false, false, code, level));
    });
}

} // namespace

RT_DEFINE_CLASS(LinuxExtensionContext, "os.device.extension::LinuxExtensionContext", b)
{
    b.base<ExtensionDelegate>();
}

LinuxExtensionContext::LinuxExtensionContext() = default;

LinuxExtensionContext::~LinuxExtensionContext()
{
    // Covers a delegate that is destroyed without a finalize, which would otherwise leave the
    // timer running.
    if (m_poll)
        m_poll->stop();
}

void LinuxExtensionContext::setPowerSupplyRoot(const QString& root)
{
    rootOverride() = root;
}

QString LinuxExtensionContext::powerSupplyRoot()
{
    return rootOverride().isEmpty() ? DEFAULT_POWER_SUPPLY_ROOT : rootOverride();
}

QString LinuxExtensionContext::reasonFor(const QString& type)
{
    static const QHash<QString, QString> reasons = {
        {QStringLiteral("notification"), QStringLiteral("no push channel on Linux")},
        {QStringLiteral("sns"), QStringLiteral("no WeChat SDK on Linux")},
        {QStringLiteral("ngn"), QStringLiteral("no SIP/IMS stack on Linux")},
        {QStringLiteral("media"), QStringLiteral("no native media player on Linux")},
        {QStringLiteral("sensor"), QStringLiteral("no sensors on Linux")},
        {QStringLiteral("vibrator"), QStringLiteral("no vibrator on Linux")},
        {QStringLiteral("simscan"), QStringLiteral("no SIM reader on Linux")},
        {QStringLiteral("windows"), QStringLiteral("no window control on Linux")},
        {QStringLiteral("control"), QStringLiteral("no card reader on Linux")},
        {QStringLiteral("tuvrik"), QStringLiteral("no card reader on Linux")},
        {QStringLiteral("contact"), QStringLiteral("no address book on Linux")},
        {QStringLiteral("battery"), QStringLiteral("no battery call on Linux")},
        {QStringLiteral("toast"), QStringLiteral("no such toast call on Linux")},
    };
    // A type outside the table, such as "system", gets this general reason.
    return reasons.value(type, QStringLiteral("no native side on Linux"));
}

void LinuxExtensionContext::faultLater(rt::EventDispatcher& delegate, const QString& call, const QString& reason)
{
    // A call "vibrate" on a "vibrator" context gives the level "vibrate: no vibrator on Linux".
    sendLater(delegate, QStringLiteral("fault"), call + QStringLiteral(": ") + reason);
}

void LinuxExtensionContext::initialize(const rt::Value& /*data*/)
{
    // A repeated initialize while the poll exists changes nothing, so a delegate has at most one
    // timer.
    if (type() != u"battery" || m_poll)
        return;
    m_poll = rt::make<rt::Timer>(BATTERY_POLL_MS);
    m_poll->addEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &LinuxExtensionContext::pollBattery));
    m_poll->start();
    // The context hears statuses once initialize has returned.
    rt::Loop::callLater(this, [this] { pollBattery(); });
}

void LinuxExtensionContext::finalize(const rt::Value& /*data*/)
{
    if (!m_poll)
        return;
    m_poll->removeEventListener(rt::TimerEvent::TIMER, rt::Listener(this, &LinuxExtensionContext::pollBattery));
    m_poll->stop();
    // Clearing the pointer is what allows a later initialize to start a new poll.
    m_poll.reset();
}

void LinuxExtensionContext::pollBattery(const rt::EventPtr& /*event*/)
{
    const std::optional<QString> reading = batteryReading();
    if (!reading) {
        if (!m_reportedNoBattery) {
            m_reportedNoBattery = true;
            dispatchEvent(rt::make<rt::StatusEvent>(rt::StatusEvent::STATUS, false, false, QStringLiteral("fault"),
                                                    QStringLiteral("battery: no battery on Linux")));
        }
        return;
    }
    // A battery that is seen again re-arms the fault, so its next disappearance is reported once
    // more.
    m_reportedNoBattery = false;
    // The full JSON text is compared, so a change of voltage alone is enough to send an event,
    // while an identical reading stays silent.
    if (*reading == m_lastReading)
        return;
    m_lastReading = *reading;
    dispatchEvent(rt::make<rt::StatusEvent>(rt::StatusEvent::STATUS, false, false, QStringLiteral("event"), *reading));
}

rt::Value LinuxExtensionContext::call(const QString& name, const rt::ValueList& args)
{
    if (type() == u"toast" && name == u"showToastMessage") {
        const bool longer = rt::argumentOr(args, 1).toBoolean();
        os::ui::window::Notice::show(rt::argumentOr(args, 0).toString(), QString(),
                                     longer ? os::ui::window::Notice::LONG_DELAY : os::ui::window::Notice::SHORT_DELAY);
        return rt::Value();
    }
    // Battery contexts land here too, since their data comes from the poll and not from calls, and
    // so does a toast call of any other name.
    faultLater(*this, name, reasonFor(type()));
    return rt::Value();
}

} // namespace os::device::extension

#pragma once

#include "os/device/extension/AndroidNativeExtensionContext.h"
#include "rt/loop/Timer.h"

namespace os::device::extension::android::sensor {

// A sensor of an Android device (bare extension id, type "sensor"). From
// its initialisation to its finalisation the native sensor runs ("startSensor",
// "stopSensor") and a timer, every update interval (200 ms unless asked
// otherwise), dispatches a SensorEvent "change" carrying the last status
// received (null before the first) while the context has a runtime context.
// The context owns its timer.
class SensorContext : public AndroidNativeExtensionContext {
    RT_OBJECT
public:
    static inline const QString SENSOR = QStringLiteral("sensor");
    static inline const QString ACCELEROMETER = QStringLiteral("accelerometer");
    static inline const QString MAGNETIC = QStringLiteral("magnetic");
    static inline const QString ORIENTATION = QStringLiteral("orientation");
    static inline const QString GYROSCOPE = QStringLiteral("gyroscope");
    static inline const QString LIGHT = QStringLiteral("light");
    static inline const QString PRESSURE = QStringLiteral("pressure");
    static inline const QString TEMPERATURE = QStringLiteral("temperature");
    static inline const QString PROXIMITY = QStringLiteral("proximity");
    static constexpr int DEFAULT_INTERVAL = 200;

    SensorContext();
    ~SensorContext() override;

    bool isSupported();
    // Replaces the timer by one of the new interval.
    void setRequestedUpdateInterval(int milliseconds);
    int requestedUpdateInterval() const { return m_interval; }
    // Asked of the runtime context itself; -1 without one.
    double getMaximumRange();
    double getPower();
    // Asked through the delegate; -1 without a runtime context.
    double getResolution();

    void initialize(const rt::Value& data = rt::Value()) override;
    void finalize(const rt::Value& data = rt::Value()) override;

private:
    void start();
    void disposeTimer();
    void tick(const rt::EventPtr& event);
    double runtimeNumber(const QString& name);

    int m_interval = DEFAULT_INTERVAL;
    std::shared_ptr<rt::Timer> m_timer;
};

} // namespace os::device::extension::android::sensor

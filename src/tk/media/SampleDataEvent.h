#pragma once

#include "rt/events/Event.h"

#include <vector>

namespace tk {

// One batch of microphone samples: 32-bit floats in -1 to 1, mono, in
// arrival order ("sampleData").
class SampleDataEvent : public rt::Event {
    RT_OBJECT
public:
    static inline const QString SAMPLE_DATA = QStringLiteral("sampleData");

    explicit SampleDataEvent(QString type = SAMPLE_DATA, std::vector<float> samples = {});
    ~SampleDataEvent() override;

    const std::vector<float>& samples() const { return m_samples; }

    rt::EventPtr clone() const override;

private:
    std::vector<float> m_samples;
};

using SampleDataEventPtr = std::shared_ptr<SampleDataEvent>;

} // namespace tk

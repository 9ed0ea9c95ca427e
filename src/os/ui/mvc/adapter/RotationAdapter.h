#pragma once

#include "os/ui/mvc/adapter/ControllerAdapter.h"

namespace os::ui::mvc::adapter {

// Flips a controller's view in 3D; for now it keeps the switch and the
// direction.
// Each value announces "propertyChange" on a real change.
class RotationAdapter : public ControllerAdapter {
    RT_OBJECT
public:
    static inline const QString LEFT_TO_RIGHT = QStringLiteral("leftToRight");
    static inline const QString RIGHT_TO_LEFT = QStringLiteral("rightToLeft");

    explicit RotationAdapter(const controller::IControllerPtr& controller = nullptr);
    ~RotationAdapter() override;

    bool rotatable() const { return m_rotatable; }
    void setRotatable(bool rotatable);
    QString direction() const { return m_direction; }
    void setDirection(const QString& direction);

private:
    bool m_rotatable = false;
    QString m_direction = LEFT_TO_RIGHT;
};

using RotationAdapterPtr = std::shared_ptr<RotationAdapter>;

} // namespace os::ui::mvc::adapter

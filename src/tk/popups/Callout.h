#pragma once

#include "tk/popups/SkinnablePopUpContainer.h"

namespace tk {

// A pop-up that stands beside the component that opened it (its owner).
// `horizontalPosition` and `verticalPosition` place it along each axis
// against the owner's bounds: "before" (ends where the owner starts),
// "start" (starts with it), "middle", "end" (ends with it), "after" (starts
// where the owner ends); "auto" (and any other text) is "middle"
// horizontally and "after" vertically: centred below. It is kept on the
// stage. CalloutSkin draws it as a white box with a grey border.
class Callout : public SkinnablePopUpContainer {
    RT_OBJECT
public:
    Callout();
    ~Callout() override;

    const QString& horizontalPosition() const { return m_horizontalPosition; }
    void setHorizontalPosition(const QString& position);
    const QString& verticalPosition() const { return m_verticalPosition; }
    void setVerticalPosition(const QString& position);

    void open(const DisplayObjectPtr& owner, bool modal = false) override;
    // Places the callout against its owner again.
    void updatePosition();

private:
    QString m_horizontalPosition = QStringLiteral("auto");
    QString m_verticalPosition = QStringLiteral("auto");
    std::weak_ptr<DisplayObject> m_owner;
};

using CalloutPtr = std::shared_ptr<Callout>;

} // namespace tk

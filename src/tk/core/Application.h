#pragma once

#include "rt/core/PlainObject.h"
#include "tk/containers/SkinnableContainer.h"

#include <QRectF>

namespace tk {

// The top-level application component: the root of what the app shows, with
// its launch parameters and its own address. The first application made is
// the top level; "applicationComplete" follows its own "creationComplete".
class Application : public SkinnableContainer {
    RT_OBJECT
public:
    Application();
    ~Application() override;

    // The launch parameters as a plain record (`contextURL`, `name`, ...).
    rt::PlainObjectPtr parameters() const;
    // The application's own address ("app:/vesk" for the packaged app).
    QString url() const;
    // The screen area it fills: the stage's size when on a stage, otherwise its own.
    double screenWidth() const;
    double screenHeight() const;
    // The part of the screen the soft keyboard covers: the stage's while the
    // application is on a stage, else the last one known. Empty while the
    // keyboard is down, and on Linux, where no soft keyboard reports.
    QRectF softKeyboardRect() const;

    // The top-level application, or null when none lives.
    static std::shared_ptr<Application> topLevelApplication();
    bool isTopLevel() const;

private:
    void onCreationComplete(const rt::EventPtr& event);

    mutable QRectF m_softKeyboardRect;
};

using ApplicationPtr = std::shared_ptr<Application>;

} // namespace tk

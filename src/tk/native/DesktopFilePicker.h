#pragma once

#include "rt/storage/FilePicker.h"

namespace tk {

// The desktop's file chooser: the windowing system's dialog for opening
// several existing files, window-modal over the stage. Needs the GUI
// application.
class DesktopFilePicker : public rt::FilePicker {
public:
    // Makes a DesktopFilePicker the runtime's picker.
    static void install();

    void pickFiles(std::function<void(const QStringList& paths)> done) override;
};

} // namespace tk

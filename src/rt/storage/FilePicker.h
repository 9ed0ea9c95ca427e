#pragma once

#include <QStringList>

#include <functional>
#include <memory>

namespace rt {

// The platform's chooser of local files, which the user answers in a window
// of its own. The runtime has none of its own: the program installs the one
// of its platform (on the desktop tk::DesktopFilePicker), tests a double.
class FilePicker {
public:
    virtual ~FilePicker() = default;

    // Lets the user choose several existing files; `done` is called once,
    // from a later turn of the loop, with their absolute paths (none when
    // the user cancelled).
    virtual void pickFiles(std::function<void(const QStringList& paths)> done) = 0;

    // Null removes the picker in use.
    static void install(std::shared_ptr<FilePicker> picker);
    static std::shared_ptr<FilePicker> installed();
};

using FilePickerPtr = std::shared_ptr<FilePicker>;

} // namespace rt

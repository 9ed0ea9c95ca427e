/*
 * Opens a file dialog without blocking and delivers the chosen paths later through the callback.
 * The dialog deletes itself once closed, so nobody has to keep it.
 */
#include "tk/native/DesktopFilePicker.h"

#include "rt/loop/Guarded.h"

#include <QApplication>
#include <QFileDialog>

namespace tk {

void DesktopFilePicker::install()
{
    rt::FilePicker::install(std::make_shared<DesktopFilePicker>());
}

void DesktopFilePicker::pickFiles(std::function<void(const QStringList& paths)> done)
{
    auto* dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        // Cancelling calls back as well, with an empty list.
        const QStringList paths = result == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
        rt::runGuarded("the file chooser", [&] { done(paths); });
    });
    dialog->open();
}

} // namespace tk

#pragma once

#include "rt/core/Object.h"

namespace os::kernel::core {

// Knows the editor that edits it.
// A change is announced by a ChangeEvent "editorChange".
class IEditorAware {
    RT_INTERFACE
public:
    static inline const QString EDITOR_CHANGE = QStringLiteral("editorChange");

    virtual ~IEditorAware() = default;

    virtual rt::Value editor() const = 0;
    virtual void setEditor(const rt::Value& editor) = 0;
};

} // namespace os::kernel::core

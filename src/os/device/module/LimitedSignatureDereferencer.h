#pragma once

#include "rt/xml/SignedXmlDocument.h"
#include "rt/xml/XmlSignatureValidator.h"

namespace os::device::module {

// The data a package signature's references may denote, and nothing else:
// the empty URI is the whole signature document, "#" and an identifier the
// `Manifest` elements of that `Id` (or, when none has it, of that `id`);
// any other URI (a file, an address) cannot be resolved, and its reference
// then fails.
class LimitedSignatureDereferencer : public rt::IUriDereferencer {
public:
    explicit LimitedSignatureDereferencer(rt::SignedXmlDocumentPtr document);

    std::optional<QByteArray> dereference(const QString& uri) override;

private:
    rt::SignedXmlDocumentPtr m_document;
};

} // namespace os::device::module

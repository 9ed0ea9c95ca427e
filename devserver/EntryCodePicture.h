#pragma once

#include <QByteArray>
#include <QString>

namespace devserver {

// The picture of an entry code: the QR symbol of its text, each module
// MODULE pixels wide, with a quiet zone of MARGIN modules, as PNG bytes.
class EntryCodePicture {
public:
    static constexpr int MODULE = 8;
    static constexpr int MARGIN = 4;

    // Empty when the text cannot be encoded.
    static QByteArray png(const QString& text);
};

} // namespace devserver

#pragma once

// The start the XML document targets share: the input read as one document
// element. Input that is no well-formed XML, or only text, is no case to try.

#include "rt/xml/Xml.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

namespace fuzzing {

inline rt::XmlPtr documentElementOf(const std::uint8_t* data, std::size_t size)
{
    try {
        rt::XmlPtr document =
            rt::Xml::parseUtf8(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
        return document && document->isElement() ? document : nullptr;
    } catch (const rt::XmlParseError&) {
        return nullptr;
    }
}

} // namespace fuzzing

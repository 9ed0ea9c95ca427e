#pragma once

#include "rt/core/Object.h"

#include <cstdint>

namespace rt {

class ByteArray;

// A stream of bytes to write typed values to: a ByteArray, or the encoder of
// an AMF3 stream handing its output to IExternalizable::writeExternal (there
// writeObject continues in the same reference tables).
class IDataOutput {
    RT_INTERFACE
public:
    virtual ~IDataOutput() = default;

    virtual void writeBoolean(bool value) = 0;
    // The low 8 bits.
    virtual void writeByte(int value) = 0;
    // The low 16 bits.
    virtual void writeShort(int value) = 0;
    virtual void writeInt(int value) = 0;
    virtual void writeUnsignedInt(std::uint32_t value) = 0;
    virtual void writeFloat(double value) = 0;
    virtual void writeDouble(double value) = 0;
    // UTF-8 text after a 16-bit length; RangeError when it needs more than 65535 bytes.
    virtual void writeUTF(const QString& text) = 0;
    virtual void writeUTFBytes(const QString& text) = 0;
    // Writes `length` bytes (0: up to the end) of `bytes` from `offset`.
    virtual void writeBytes(const ByteArray& bytes, std::uint32_t offset = 0, std::uint32_t length = 0) = 0;
    // One AMF3 value.
    virtual void writeObject(const Value& value) = 0;
};

} // namespace rt

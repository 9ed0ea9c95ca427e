#pragma once

#include "rt/core/Object.h"

#include <cstdint>

namespace rt {

class ByteArray;

// A stream of bytes to read typed values from: a ByteArray, or the decoder of
// an AMF3 stream handing its input to IExternalizable::readExternal (there
// readObject continues in the same reference tables). Reading past the end
// raises EOFError.
class IDataInput {
    RT_INTERFACE
public:
    virtual ~IDataInput() = default;

    virtual std::uint32_t bytesAvailable() const = 0;
    virtual bool readBoolean() = 0;
    virtual int readByte() = 0;
    virtual std::uint32_t readUnsignedByte() = 0;
    virtual int readShort() = 0;
    virtual std::uint32_t readUnsignedShort() = 0;
    virtual int readInt() = 0;
    virtual std::uint32_t readUnsignedInt() = 0;
    virtual double readFloat() = 0;
    virtual double readDouble() = 0;
    // UTF-8 text after a 16-bit length.
    virtual QString readUTF() = 0;
    // `length` bytes of UTF-8 text.
    virtual QString readUTFBytes(std::uint32_t length) = 0;
    // Reads `length` bytes (0: all that are available) into `bytes` at `offset`.
    virtual void readBytes(ByteArray& bytes, std::uint32_t offset = 0, std::uint32_t length = 0) = 0;
    // One AMF3 value.
    virtual Value readObject() = 0;
};

} // namespace rt

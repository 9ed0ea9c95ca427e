/*
 * Hands the byte array class and the three data and externalizing interfaces to registerClasses in
 * one call.
 */
#include "rt/amf/AmfClasses.h"

#include "rt/amf/ByteArray.h"
#include "rt/amf/IDataInput.h"
#include "rt/amf/IDataOutput.h"
#include "rt/amf/IExternalizable.h"
#include "rt/core/Class.h"

namespace rt {

void registerAmfClasses()
{
    registerClasses<ByteArray, IDataInput, IDataOutput, IExternalizable>();
}

} // namespace rt

// The class records of this folder's interfaces.
#include "rt/amf/IDataInput.h"
#include "rt/amf/IDataOutput.h"
#include "rt/amf/IExternalizable.h"
#include "rt/core/Class.h"

namespace rt {

RT_DEFINE_INTERFACE(IDataInput, "IDataInput", b) {}

RT_DEFINE_INTERFACE(IDataOutput, "IDataOutput", b) {}

RT_DEFINE_INTERFACE(IExternalizable, "IExternalizable", b) {}

} // namespace rt

// The operations every DWG filer inherits: raw 64-bit values and the reference queue.
#include "OdDbDwgFiler.h"

#include "OdDbFilerController.h"
#include "OdDbStub.h"
#include "OdError_NotThatKindOfClass.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbDwgFiler, OdDbFiler)

namespace
{
// Stub flags this filer keeps: the id sits in the controller's queue, and a
// hard pointer to the id has been filed.
constexpr OdUInt32 kStubQueued = 0x20;
constexpr OdUInt32 kStubHardPointed = 0x40;
}  // namespace

OdUInt64 OdDbDwgFiler::readRaw64()
{
  OdUInt8 bytes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  readBytes(bytes, 8);
  OdUInt64 value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

void OdDbDwgFiler::writeRaw64(OdUInt64 value)
{
  OdUInt8 bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = OdUInt8(value >> (8 * i));
  writeBytes(bytes, 8);
}

bool OdDbDwgFiler::usesReferences() const
{
  return true;
}

void OdDbDwgFiler::addReference(const OdDbObjectId& id, ReferenceType kind)
{
  OdDbFilerController* pController = controller();
  if (!pController || id.isNull()) return;
  if (id.database() != pController->database()) return;
  OdDbStub* pStub = id;
  if (kind == kHardPointerRef)
  {
    pStub->flags |= kStubHardPointed;
    return;
  }
  if (kind < kHardPointerRef || kind > kHardOwnershipRef || id.isErased()) return;
  if (pStub->flags & kStubQueued) return;
  if (!pController->referencesSuspended())
    pController->references().push_back(OdDbTypedId(id, kind));
  pStub->flags |= kStubQueued;
}

OdUInt64 OdDbDwgFiler::copyBitsTo(OdDwgBitData*)
{
  throw OdError_NotThatKindOfClass(getRxClass(), OdDbDwgFiler::classDesc());
}

void OdDbDwgFiler::writeBits(const OdDwgBitData&)
{
  throw OdError_NotThatKindOfClass(getRxClass(), OdDbDwgFiler::classDesc());
}

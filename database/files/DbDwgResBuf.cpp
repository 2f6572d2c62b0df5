// Reading result buffers from DWG filers.
#include "DbDwgResBuf.h"

#include "Ge/OdGePoint3d.h"
#include "OdCmColor.h"
#include "OdDbDwgFiler.h"
#include "OdDxfCode.h"
#include "OdError.h"
#include "OdError_DwgObjectImproperlyRead.h"

namespace
{
// A damaged count must not allocate its whole size before the data runs out,
// so bytes are taken in bounded steps.
OdBinaryData readChunk(OdDbDwgFiler* pFiler, OdInt32 count)
{
  if (count < 0) throw OdError_DwgObjectImproperlyRead();
  constexpr OdUInt32 kStep = 0x10000;
  OdBinaryData bytes;
  OdUInt32 done = 0;
  while (done < OdUInt32(count))
  {
    const OdUInt32 n = OdUInt32(count) - done < kStep ? OdUInt32(count) - done : kStep;
    bytes.resize(done + n);
    pFiler->readBytes(bytes.begin() + done, n);
    done += n;
  }
  return bytes;
}
}  // namespace

OdResBufPtr oddbDwgInResBuf(OdDbDwgFiler* pFiler)
{
  const int code = pFiler->readInt16();
  OdResBufPtr pRb = OdResBuf::newResBuf(code);
  switch (oddbDxfCodeType(code))
  {
    case OdDxfCode::kUnknown:
      if (code == OdResBuf::kRtColor)
      {
        OdCmColor color;
        color.dwgIn(pFiler);
        pRb->setColor(color);
      }
      else if (code < -6 || code > 0)
      {
        throw OdError(eInvalidGroupCode);
      }
      break;
    case OdDxfCode::kBool:
      pRb->setBool(pFiler->readBool());
      break;
    case OdDxfCode::kInteger8:
      pRb->setInt8(pFiler->readInt8());
      break;
    case OdDxfCode::kInteger16:
      pRb->setInt16(pFiler->readInt16());
      break;
    case OdDxfCode::kInteger32:
      pRb->setInt32(pFiler->readInt32());
      break;
    case OdDxfCode::kDouble:
    case OdDxfCode::kAngle:
      pRb->setDouble(pFiler->readDouble());
      break;
    case OdDxfCode::kPoint:
      pRb->setPoint3d(pFiler->readPoint3d());
      break;
    case OdDxfCode::kBinaryChunk:
      pRb->setBinaryChunk(readChunk(pFiler, pFiler->readInt32()));
      break;
    case OdDxfCode::kHandle:
    case OdDxfCode::kSoftPointerId:
      pRb->setObjectId(pFiler->readSoftPointerId());
      break;
    case OdDxfCode::kObjectId:
      pRb->setHandle(pFiler->readDbHandle());
      break;
    case OdDxfCode::kHardPointerId:
      pRb->setObjectId(pFiler->readHardPointerId());
      break;
    case OdDxfCode::kSoftOwnershipId:
      pRb->setObjectId(pFiler->readSoftOwnershipId());
      break;
    case OdDxfCode::kHardOwnershipId:
      pRb->setObjectId(pFiler->readHardOwnershipId());
      break;
    case OdDxfCode::kInteger64:
      pRb->setInt64(pFiler->readInt64());
      break;
    case OdDxfCode::kName:
    case OdDxfCode::kString:
    case OdDxfCode::kLayerName:
      pRb->setString(pFiler->readString());
      break;
  }
  return pRb;
}

// Writing result buffers to DWG filers.
#include "DbDwgResBuf.h"

#include "Ge/OdGePoint3d.h"
#include "OdCmColor.h"
#include "OdDbDwgFiler.h"
#include "OdDxfCode.h"
#include "OdError.h"

void oddbDwgOutResBuf(OdDbDwgFiler* pFiler, const OdResBuf* pRb)
{
  if (!pFiler || !pRb) throw OdError(eNullObjectPointer);
  oddbDwgOutResBuf(pFiler, pRb, pFiler->database());
}

void oddbDwgOutResBuf(OdDbDwgFiler* pFiler, const OdResBuf* pRb, OdDbDatabase* pDb)
{
  if (!pFiler || !pRb) throw OdError(eNullObjectPointer);
  if (!pDb) pDb = pFiler->database();
  const int code = pRb->restype();
  pFiler->writeInt16(OdInt16(code));
  switch (oddbDxfCodeType(code))
  {
    case OdDxfCode::kUnknown:
      if (code == OdResBuf::kRtColor) pRb->getColor().dwgOut(pFiler);
      break;
    case OdDxfCode::kBool:
      pFiler->writeBool(pRb->getBool());
      break;
    case OdDxfCode::kInteger8:
      pFiler->writeInt8(OdInt8(pRb->getInt8()));
      break;
    case OdDxfCode::kInteger16:
      pFiler->writeInt16(pRb->getInt16());
      break;
    case OdDxfCode::kInteger32:
      pFiler->writeInt32(pRb->getInt32());
      break;
    case OdDxfCode::kDouble:
    case OdDxfCode::kAngle:
      pFiler->writeDouble(pRb->getDouble());
      break;
    case OdDxfCode::kPoint:
      pFiler->writePoint3d(pRb->getPoint3d());
      break;
    case OdDxfCode::kBinaryChunk:
    {
      const OdBinaryData chunk = pRb->getBinaryChunk();
      pFiler->writeInt32(OdInt32(chunk.length()));
      if (chunk.length()) pFiler->writeBytes(chunk.getPtr(), chunk.length());
      break;
    }
    case OdDxfCode::kHandle:
    case OdDxfCode::kSoftPointerId:
      pFiler->writeSoftPointerId(pRb->getObjectId(pDb));
      break;
    case OdDxfCode::kObjectId:
      pFiler->writeDbHandle(pRb->getHandle());
      break;
    case OdDxfCode::kHardPointerId:
      pFiler->writeHardPointerId(pRb->getObjectId(pDb));
      break;
    case OdDxfCode::kSoftOwnershipId:
      pFiler->writeSoftOwnershipId(pRb->getObjectId(pDb));
      break;
    case OdDxfCode::kHardOwnershipId:
      pFiler->writeHardOwnershipId(pRb->getObjectId(pDb));
      break;
    case OdDxfCode::kInteger64:
      pFiler->writeInt64(pRb->getInt64());
      break;
    case OdDxfCode::kName:
    case OdDxfCode::kString:
    case OdDxfCode::kLayerName:
      pFiler->writeString(pRb->getString());
      break;
  }
}

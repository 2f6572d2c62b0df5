// OdDbFaceRecordImpl: the four vertex numbers of a polyface mesh face.
#ifndef OD_ODDBFACERECORDIMPL_H
#define OD_ODDBFACERECORDIMPL_H

#include "OdDbEntityImpl.h"
#include "OdDbFaceRecord.h"

class OdDbFaceRecordImpl : public OdDbEntityImpl
{
 public:
  static OdDbFaceRecordImpl* getImpl(const OdDbFaceRecord* pFace)
  {
    return static_cast<OdDbFaceRecordImpl*>(OdDbEntityImpl::getImpl(pFace));
  }

  // The flag byte a face record carries as a VERTEX record.
  static const OdUInt8 kFaceRecordFlags = 128;

  OdInt16 m_vertices[4] = {0, 0, 0, 0};
};

#endif  // OD_ODDBFACERECORDIMPL_H

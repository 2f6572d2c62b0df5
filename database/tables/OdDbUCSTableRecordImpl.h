// OdDbUCSTableRecordImpl: origin, axes and orthographic origins behind a UCS record.
#ifndef OD_ODDBUCSTABLERECORDIMPL_H
#define OD_ODDBUCSTABLERECORDIMPL_H

#include "OdArray.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbUCSTableRecord.h"
#include "OdUCSInfo.h"

class OdDbUCSTableRecordImpl : public OdDbSymbolTableRecordImpl, public OdUCSInfo
{
 public:
  // An origin kept for an orthographic view kind.
  struct OrthoOrigin
  {
    OdInt16 viewKind = 0;
    OdGePoint3d origin;
  };

  OdDbUCSTableRecordImpl() = default;

  static OdDbUCSTableRecordImpl* getImpl(const OdDbUCSTableRecord* pRecord)
  {
    return static_cast<OdDbUCSTableRecordImpl*>(pRecord->impl());
  }

  // The place of the first entry of the view kind; -1 when none.
  int findOrigin(int viewKind) const;

  OdArray<OrthoOrigin> m_orthoOrigins;
};

#endif  // OD_ODDBUCSTABLERECORDIMPL_H

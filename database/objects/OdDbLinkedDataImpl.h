// The implementation record of linked data: the name and description and their DWG form.
#ifndef OD_ODDBLINKEDDATAIMPL_H
#define OD_ODDBLINKEDDATAIMPL_H

#include "OdDbLinkedData.h"
#include "OdDbObjectImpl.h"
#include "OdString.h"

class OdDbDwgFiler;

// The base of the records of the table data classes. The derived records call
// readDwgData and writeDwgData when they file this level on their own.
class OdDbLinkedDataImpl : public OdDbObjectImpl
{
 public:
  static OdDbLinkedDataImpl* getImpl(const OdDbLinkedData* pObject)
  {
    return static_cast<OdDbLinkedDataImpl*>(pObject->impl());
  }

  // The name, then the description, one string each.
  OdResult readDwgData(OdDbDwgFiler* pFiler);
  void writeDwgData(OdDbDwgFiler* pFiler) const;

  OdString m_name;
  OdString m_description;
};

#endif  // OD_ODDBLINKEDDATAIMPL_H

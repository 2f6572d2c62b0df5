// OdDbLinkedData: the name and description that every object of the table data chain carries.
#ifndef OD_ODDBLINKEDDATA_H
#define OD_ODDBLINKEDDATA_H

#include "OdDbObject.h"
#include "OdString.h"

class OdDbLinkedDataImpl;

// The root of the table data classes (linked table data, formatted table data,
// table content, table template). Its two strings are filed first, directly
// after the object part, in the DWG and DXF forms of every derived class; the
// derived classes file their own fields after them and add their operations
// after the four below. Registered as "AcDbLinkedData", without a DXF name of
// its own.
class OdDbLinkedData : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbLinkedData);

  // A separate implementation record with an empty name and description.
  OdDbLinkedData();
  ~OdDbLinkedData() override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  // Without the "AcDbLinkedData" subclass marker at the filer's position the
  // read succeeds and leaves both strings as they were.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;

  // Any text, the empty one included; nothing is checked.
  virtual OdString name() const;
  virtual void setName(const OdString& name);
  virtual OdString description() const;
  virtual void setDescription(const OdString& description);

 protected:
  // Derived classes hand in their own record, derived from OdDbLinkedDataImpl.
  explicit OdDbLinkedData(OdDbLinkedDataImpl* pImpl);
};

typedef OdSmartPtr<OdDbLinkedData> OdDbLinkedDataPtr;

#endif  // OD_ODDBLINKEDDATA_H

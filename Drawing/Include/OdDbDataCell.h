// OdDbDataCell: one typed value of a data table, with the kind of value it was last given.
#ifndef OD_ODDBDATACELL_H
#define OD_ODDBDATACELL_H

#include "OdaCommon.h"
#include "OdSmartPtr.h"
#include "RxObject.h"

class OdDbDataCellImpl;
class OdDbObjectId;
class OdGePoint3d;
class OdGeVector3d;
class OdString;

// A plain reference-counted run-time object, shared by the columns that hold
// it; it has no id and no file form of its own. The operations take no lock,
// record no undo and send no notification.
//
// The kind is a label set by the last setter: the getters look at the stored
// value only. A vector reads back as a point and a point as a vector, an id
// stored through any of the five id setters reads back through any of the five
// id getters, and int32Value also takes a stored bool. A getter on a value of
// another stored kind throws OdError_InvalidVariantType and leaves its output
// untouched.
class OdDbDataCell : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDataCell);

  // The kind codes, written to DWG and DXF files as 32-bit integers.
  enum Kind
  {
    kKindEmpty = 0,
    kKindInt32 = 1,
    kKindDouble = 2,
    kKindString = 3,
    kKindPoint = 4,
    kKindObjectId = 5,
    kKindHardOwnerId = 6,
    kKindSoftOwnerId = 7,
    kKindHardPointerId = 8,
    kKindSoftPointerId = 9,
    kKindBool = 10,
    kKindVector = 11
  };

  ~OdDbDataCell() override;
  OdDbDataCell(const OdDbDataCell&) = delete;
  OdDbDataCell& operator=(const OdDbDataCell&) = delete;

  // The kind becomes 0; the value stays.
  virtual void resetKind();
  // Does nothing.
  virtual void reservedSetter();
  virtual void setBoolValue(bool value);
  virtual void setInt32Value(OdInt32 value);
  virtual void setDoubleValue(double value);
  virtual void setStringValue(const OdString& value);
  virtual void setPointValue(const OdGePoint3d& value);
  virtual void setVectorValue(const OdGeVector3d& value);
  virtual void setObjectIdValue(const OdDbObjectId& value);
  virtual void setHardOwnerIdValue(const OdDbObjectId& value);
  virtual void setSoftOwnerIdValue(const OdDbObjectId& value);
  virtual void setHardPointerIdValue(const OdDbObjectId& value);
  virtual void setSoftPointerIdValue(const OdDbObjectId& value);
  // Does nothing.
  virtual void reservedGetter() const;
  virtual void boolValue(bool& value) const;
  virtual void int32Value(OdInt32& value) const;
  virtual void doubleValue(double& value) const;
  virtual void stringValue(OdString& value) const;
  virtual void pointValue(OdGePoint3d& value) const;
  virtual void vectorValue(OdGeVector3d& value) const;
  virtual void objectIdValue(OdDbObjectId& value) const;
  virtual void hardOwnerIdValue(OdDbObjectId& value) const;
  virtual void softOwnerIdValue(OdDbObjectId& value) const;
  virtual void hardPointerIdValue(OdDbObjectId& value) const;
  virtual void softPointerIdValue(OdDbObjectId& value) const;
  // The Kind code of the last setter, 0 after resetKind or when never set.
  virtual OdInt32 kind() const;

  // The same accessors under the names of the data table's accessor set.
  void clearType() { resetKind(); }
  OdInt32 type() const { return kind(); }

 protected:
  // Created through the class only: the record is embedded with the cell,
  // which keeps pImpl without owning it.
  explicit OdDbDataCell(OdDbDataCellImpl* pImpl);

  OdDbDataCellImpl* m_pImpl;

 private:
  friend class OdDbDataCellImpl;
};

typedef OdSmartPtr<OdDbDataCell> OdDbDataCellPtr;

#endif  // OD_ODDBDATACELL_H

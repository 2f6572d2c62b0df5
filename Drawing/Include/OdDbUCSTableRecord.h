// OdDbUCSTableRecord: a named user coordinate system of a drawing.
#ifndef OD_ODDBUCSTABLERECORD_H
#define OD_ODDBUCSTABLERECORD_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdDbSymbolTableRecord.h"

// An origin and the directions of the X and Y axes in world coordinates
// (stored as given, never normalised), plus the origins that orthographic
// coordinate systems derived from this one use, one per orthographic view
// kind. Getters need the record open for read, setters open for write (with
// undo); no setter checks its value.
class OdDbUCSTableRecord : public OdDbSymbolTableRecord
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbUCSTableRecord);

  OdDbUCSTableRecord();
  ~OdDbUCSTableRecord() override;

  OdGePoint3d origin() const;
  void setOrigin(const OdGePoint3d& origin);
  OdGeVector3d xAxis() const;
  void setXAxis(const OdGeVector3d& xAxis);
  OdGeVector3d yAxis() const;
  void setYAxis(const OdGeVector3d& yAxis);

  // The origin kept for the orthographic view kind; the record's own origin
  // when none is kept.
  OdGePoint3d ucsBaseOrigin(int viewKind) const;
  // Keeps the origin for the view kind (cut to 16 bits); an origin of exactly
  // (0, 0, 0) removes the kept one instead, and needs no write access when
  // there is none to remove.
  void setUcsBaseOrigin(const OdGePoint3d& origin, int viewKind);

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbUCSTableRecord(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbUCSTableRecord> OdDbUCSTableRecordPtr;

#endif  // OD_ODDBUCSTABLERECORD_H

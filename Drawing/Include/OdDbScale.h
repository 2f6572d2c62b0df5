// OdDbScale: one annotation scale of the drawing's scale list (a SCALE object).
#ifndef OD_ODDBSCALE_H
#define OD_ODDBSCALE_H

#include "OdDbObject.h"

class OdDbDictionary;

// Owned by the dictionary "ACAD_SCALELIST". Getters need the object open for
// read (eNotOpenForRead), setters open for write (eNotOpenForWrite). Erasing
// one removes its contexts from the database's two scale collections;
// un-erasing brings new ones back.
class OdDbScale : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbScale);

  OdDbScale();
  ~OdDbScale() override;

  OdString scaleName() const;
  // Renames the object and moves its contexts in both collections to the new
  // name, with an undo record of its own; the same name changes nothing.
  void setScaleName(const OdString& name);
  // Stores the name directly: no write check, undo record or collection
  // update (merging scale lists).
  void assignScaleName(const OdString& name);
  double paperUnits() const;
  void setPaperUnits(double paperUnits);
  double drawingUnits() const;
  void setDrawingUnits(double drawingUnits);
  bool isUnitScale() const;
  void setIsUnitScale(bool unitScale);
  bool isTemporaryScale() const;
  void setIsTemporaryScale(bool temporary);
  // Paper units / drawing units; 0 when the drawing units lie within 1e-10 of
  // 0 (or are not a number).
  double scaleRatio() const;

  OdResult subErase(bool erasing) override;
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  void applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass) override;
  // A clone enters the scale list dictionary under a unique name ("_XREF"
  // added to a name the list does not hold), or is folded onto a scale of
  // the same name and units there. OdError eInvalidOwnerObject for an owner
  // that is not a dictionary.
  void appendToOwner(OdDbIdPair& idPair, OdDbObject* pOwnerObject,
                     OdDbIdMapping& ownerIdMap) override;

 protected:
  explicit OdDbScale(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbScale> OdDbScalePtr;

// The name for a scale entering `pDictionary`: `base`, or "base(n)" with n
// counting from 2 while an entry bears the name. `existingId` becomes the
// first colliding entry whose units equal those of `pScale` (within 1e-10).
// True when base collided. OdError_NotThatKindOfClass for an entry that is
// not a SCALE object.
bool oddbMakeUniqueScaleName(const OdString& base, const OdDbDictionary* pDictionary,
                             const OdDbScale* pScale, OdString& name, OdDbObjectId& existingId);
// Whether the database's scale list has an entry named `base`; with `pName`
// the unique name is made as above, counting from 1.
bool oddbUniqueScaleNameInDatabase(const OdString& base, OdString* pName, OdDbDatabase* pDb);

#endif  // OD_ODDBSCALE_H

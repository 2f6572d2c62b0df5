// OdDbDxfBase: the base of the DXF-only placeholders that read a record to learn which class it really is.
#ifndef OD_ODDBDXFBASE_H
#define OD_ODDBDXFBASE_H

#include "OdDbEntity.h"

class OdDbFiler;
class OdDbFilerController;

// A placeholder reads its record once, creates the real entity
// (createReplacement), hands its id over to it, sets the filer back to the
// start of the record and lets the real entity read it again. It is never
// written to a file and is released once its id has moved.
class OdDbDxfBase : public OdDbEntity
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDxfBase);
  ~OdDbDxfBase() override;

  // Reads the record (the R12 or the later form by the file's version),
  // creates the replacement and lets it read the record again. A record the
  // placeholder cannot replace answers noReplacement's result.
  OdResult dxfIn(OdDbDxfFiler* pFiler) override;
  // The object part: 330 the owner, 67 the paper-space flag; without an owner
  // the entity goes to the paper space block for 67 not 0, else to model
  // space (vertices excepted: their polyline owns them). The "AcDbEntity"
  // subclass that follows is passed over.
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  // The real entity; false when none can be made.
  virtual bool createReplacement(OdDbEntityPtr& pReplacement) = 0;

  // The kind bits found while reading.
  OdUInt16 flags() const { return m_flags; }

  // How a placeholder tells the DXF loader which class to create for a DXF
  // record name; the loader installs it. Nothing is told while none is.
  typedef void (*DxfClassSetter)(OdDbFilerController* pController, const OdString& dxfName, OdRxClass* pClass);
  // How the loader sets its filer back to the start of the record being read;
  // false when it cannot, and the placeholder goes back to where its read
  // began.
  typedef bool (*RecordRewinder)(OdDbFilerController* pController);
  static void setLoaderHooks(DxfClassSetter pSetter, RecordRewinder pRewinder);
  static void setClassForDxfName(OdDbFiler* pFiler, const OdString& dxfName, OdRxClass* pClass);

 protected:
  OdDbDxfBase();
  // Whether an owner is given to the placeholder when its record names none.
  virtual bool takesDefaultOwner() const { return true; }
  // The record could not be replaced; the base answers eBadDxfSequence.
  virtual OdResult noReplacement(OdDbDxfFiler* pFiler);

  OdUInt16 m_flags = 0;
  OdDbEntityPtr m_pReplacement;
};

#endif  // OD_ODDBDXFBASE_H

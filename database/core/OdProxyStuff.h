// OdProxyStuff: the data a proxy object or proxy entity keeps of an object whose class is missing.
#ifndef OD_ODPROXYSTUFF_H
#define OD_ODPROXYSTUFF_H

#include "OdArray.h"
#include "OdBinaryData.h"
#include "OdDbObjectId.h"
#include "OdResult.h"
#include "OdRxClass.h"
#include "OdSmartPtr.h"

typedef OdSmartPtr<OdRxClass> OdRxClassPtr;

class OdDbDwgFiler;
class OdDbDxfFiler;
class OdDbFiler;
class OdDbFilerController;
class OdDbObject;
class OdResBuf;
typedef OdSmartPtr<OdResBuf> OdResBufPtr;

// The proxied class, the object's data exactly as it was filed and the ids the
// data refers to, so that a save writes the object back unchanged: in its
// source form when the target allows it, else as a proxy record.
//
// Data comes in one of two forms: DWG data (bits of the object stream and of
// the separate string stream of AC1021 and later files) or DXF data (the
// groups as they were read). Every count read from a filer is checked against
// the data that remains before anything is sized by it.
class OdProxyStuff
{
 public:
  // Kinds of the references: how each id is filed.
  enum ReferenceKind : OdUInt8
  {
    kSoftPointer = 0,
    kHardPointer = 1,
    kSoftOwnership = 2,
    kHardOwnership = 3
  };
  struct Reference
  {
    OdDbObjectId id;
    OdUInt8 kind = kSoftPointer;
  };

  OdProxyStuff();
  virtual ~OdProxyStuff();
  OdProxyStuff(const OdProxyStuff&) = delete;
  OdProxyStuff& operator=(const OdProxyStuff&) = delete;

  // Decides whether the next write through pFiler carries the source form: a
  // file filer, data of the filer's form (DXF to DXF, DWG to DWG), and a
  // target version equal to the source version or below AC1500 (22) and above
  // it. Answers the decision, kept in m_bWriteSource until the write ends.
  bool prepareWrite(OdDbFiler* pFiler, bool bDxfFiler);

  // The class the object is written as: the proxied class while the source
  // form is written, else pClass.
  OdRxClass* filingClass(OdRxClass* pClass) const;

  // The proxy record after the object part. recordClass is 499 for objects,
  // 498 for entities. Reading an unknown class number throws OdError
  // eNoClassId; damaged data throws OdError_DwgObjectImproperlyRead. A file
  // read into proxy data that already has its class (made for an object of a
  // class the file defines) takes the data in source form, without header.
  void dwgOut(OdDbDwgFiler* pFiler, OdInt32 recordClass);
  OdResult dwgIn(OdDbDwgFiler* pFiler, OdInt32 recordClass);

  // The proxy groups after the object part (subclass marker, 90, 91 or 1,
  // version groups, 70, the data, references and 94), or in source form the
  // recorded groups. marker / zombieMarker: the subclass markers for versions
  // above AC1013 and up to it.
  // pGraphics: the stored graphics of an entity proxy (92 or 160, then 310
  // chunks after group 70; empty graphics go as an empty 8-byte stream).
  void dxfOut(OdDbDxfFiler* pFiler, OdInt32 recordClass, const OdString& marker,
              const OdString& zombieMarker, const OdBinaryData* pGraphics = nullptr) const;
  // Reads the proxy groups that follow the marker (already read). Answers
  // eNoClassId when no class was found (an audit reports an unknown class
  // number), eObjectImproperlyRead for damaged counts. Chunks 310 and 311 go
  // to the buffer of the last size group (92/160 graphics, 93/161 data,
  // 96/162 strings); the graphics land in pGraphics (dropped when null).
  OdResult dxfInProxyGroups(OdDbDxfFiler* pFiler, OdBinaryData* pGraphics = nullptr);
  // An object of an unknown class read straight from DXF: its remaining
  // groups become DXF data of the filer's version.
  OdResult dxfInSourceGroups(OdDbDxfFiler* pFiler);

  // The step after a proxy was loaded: an object whose class has been
  // registered since would be brought back as an object of that class. That
  // restore needs the class's own readers of the proxy data; until they
  // exist the proxy stays as it is and eOk is answered.
  OdResult afterLoad(OdDbObject* pObject, OdDbFilerController* pController);

  // Conversions of the round-trip data for older versions
  // ("AcadProxyRoundTripData"); the proxy data needs none of its own yet.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version);
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version);

  bool m_bWriteSource = false;
  bool m_bDxfForm = false;
  // The proxy data's own flag that in-memory filers carry.
  bool m_bFlag = false;
  OdRxClassPtr m_pClass;
  OdInt16 m_version = 0;
  OdInt32 m_maintVersion = 0;
  OdBinaryData m_binaryData;
  OdUInt32 m_nBinaryBits = 0;
  OdBinaryData m_stringData;
  OdUInt32 m_nStringBits = 0;
  OdArray<Reference> m_references;
  // DXF data: the groups as read; null for DWG data.
  OdResBufPtr m_pDxfGroups;

 private:
  void dwgOutFile(OdDbDwgFiler* pFiler, OdInt32 recordClass);
  void dwgInFile(OdDbDwgFiler* pFiler, OdInt32 recordClass);
  void writeData(OdDbDwgFiler* pFiler) const;
  void readData(OdDbDwgFiler* pFiler);
  void dwgOutMemory(OdDbDwgFiler* pFiler) const;
  void dwgInMemory(OdDbDwgFiler* pFiler);
};

#endif  // OD_ODPROXYSTUFF_H

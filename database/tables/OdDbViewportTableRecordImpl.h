// OdDbViewportTableRecordImpl: corners, snap, grid and UCS icon settings behind a viewport record.
#ifndef OD_ODDBVIEWPORTTABLERECORDIMPL_H
#define OD_ODDBVIEWPORTTABLERECORDIMPL_H

#include "OdDbAbstractViewTableRecordImpl.h"
#include "OdDbViewportTableRecord.h"

class OdGsView;
class OdDbFiler;

class OdDbViewportTableRecordImpl : public OdDbAbstractViewTableRecordImpl
{
 public:
  // Bits of the grid flags word (options 1 and 3 are true while their bit
  // is clear).
  enum GridFlags : OdUInt16
  {
    kGridOption1Off = 0x1,
    kGridOption2 = 0x2,
    kGridOption3Off = 0x4,
    kGridOption4 = 0x8
  };

  OdDbViewportTableRecordImpl();

  static OdDbViewportTableRecordImpl* getImpl(const OdDbViewportTableRecord* pRecord)
  {
    return static_cast<OdDbViewportTableRecordImpl*>(pRecord->impl());
  }

  void audit(OdAuditInfo* pAuditInfo) override;
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // "*Active" in any letter case passes; other names as for every record.
  int validateName(const OdString& name, bool bAllowAnonymous) const override;
  // Stores the name without a duplicate check; the owner table re-sorts its
  // index before its next lookup.
  void setName(const OdString& name, OdDbSymbolTableRecord* pRecord) override;

  // Corners outside (0,0)..(1,1) or not ordered become (0,0)..(1,1),
  // reported through the filer's audit info when it has one.
  void validateCorners(OdDbFiler* pFiler, const OdDbObject* pRecord);

  OdGePoint2d m_lowerLeft;
  OdGePoint2d m_upperRight;
  OdGePoint2d m_snapBase;
  OdGePoint2d m_snapIncrement;
  OdGePoint2d m_gridIncrement;
  double m_snapAngle = 0.0;
  OdInt16 m_group68 = 0;
  OdInt16 m_group69 = 0;
  OdInt16 m_circleSides = 100;
  OdInt16 m_snapIsoPair = 0;
  OdUInt64 m_transientHandle = 0;
  // The graphics-system view showing the record; not counted, not filed.
  OdGsView* m_pGsView = nullptr;
  bool m_fastZoom = true;
  bool m_ucsIconVisible = true;
  bool m_ucsIconAtOrigin = true;
  bool m_gridOn = false;
  bool m_snapOn = false;
  bool m_isometricSnap = false;
  bool m_ucsIconBit2 = false;
  OdUInt16 m_gridFlags = kGridOption1Off | kGridOption2;
};

// The name of the current viewport records, "*Active".
const OdString& oddbActiveViewportName();
// Whether a name is "*Active" without regard to letter case.
bool oddbIsActiveViewportName(const OdString& name);

// The table round-trip key of a record: "VTR_" and the four corner values
// with three decimals each, every ',' replaced by '.'.
OdString oddbViewportRoundTripKey(const OdDbViewportTableRecord* pRecord);

// Hands the record's UCS to the drawing's model-space UCS when the record
// keeps its own UCS and, unless bSkipFollow, turns the viewports that follow
// the UCS into plan views of it.
void oddbApplyActiveViewportUcs(OdDbViewportTableRecord* pRecord, bool bSkipFollow);
// Fits the record's view to the drawing extents through its view protocol
// extension (OdError_NotThatKindOfClass when it has none).
void oddbZoomViewportExtents(OdDbViewportTableRecord* pRecord);

#endif  // OD_ODDBVIEWPORTTABLERECORDIMPL_H

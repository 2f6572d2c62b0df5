// OdDbDimStyleTableRecordImpl: the dimension variables and change mark behind a dimension style
// record.
#ifndef OD_ODDBDIMSTYLETABLERECORDIMPL_H
#define OD_ODDBDIMSTYLETABLERECORDIMPL_H

#include <vector>

#include "DbDimVarList.h"
#include "OdDbDimStyleTableRecord.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDimensionInfo.h"
#include "OdResBuf.h"

class OdDbDwgFiler;

class OdDbDimStyleTableRecordImpl : public OdDbSymbolTableRecordImpl, public OdDimensionInfo
{
 public:
  OdDbDimStyleTableRecordImpl() = default;

  // The variables' fields, for the record's readers, writers and carriers.
#define CX_DIM_RECORD_FIELD(NAME, field, Field, Type) using OdDimensionInfo::m_##field;
  CX_DIMENSION_VARIABLES(CX_DIM_RECORD_FIELD)
#undef CX_DIM_RECORD_FIELD

  static OdDbDimStyleTableRecordImpl* getImpl(const OdDbDimStyleTableRecord* pRecord)
  {
    return static_cast<OdDbDimStyleTableRecordImpl*>(pRecord->impl());
  }

  // False also clears the changed mark.
  void setModifiedNotified(bool bSet) override;
  // The record base's checks, then Dimlfac 0 (repaired to 1.0).
  void audit(OdAuditInfo* pAuditInfo) override;
  // Extended data (R15, R18) and round-trip sections (DWG up to R21) of the
  // variables an older version has no place for; see OdDbDimStyleRoundTrip.cpp.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  // Runs composeAfterLoad, tolerant of a text style that does not open when
  // the load recovers (audit info given).
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // Takes back what downgradeForSave put aside, converts the texts of older
  // DWG files, derives what old files lack; answers the text style record
  // opened for read, or null (no text style, or tolerant and it did not open).
  OdDbObjectPtr composeAfterLoad(OdDbObject* pObject, int format, int version, bool tolerant);
  // From the record's "AcadAnnotative" extended data.
  bool isAnnotative(const OdDbObject* pObject) const;

  void markChanged()
  {
    m_changed = true;
    ++m_changeCount;
  }

  // The variables in DWG form, after the record base's part.
  void readDwgData(OdDbDwgFiler* pFiler, OdDbDimStyleTableRecord* pRecord);
  void writeDwgData(OdDbDwgFiler* pFiler, const OdDbDimStyleTableRecord* pRecord) const;

  // Extended-data carriers of the variables R15 and R18 files cannot hold.
  void writeTextFillXData(OdDbObject* pObject) const;
  void readTextFillXData(OdDbObject* pObject);
  void writeDimExtEnabledXData(OdDbObject* pObject) const;
  void readDimExtEnabledXData(OdDbObject* pObject);
  void writeDimExtLengthXData(OdDbObject* pObject) const;
  void readDimExtLengthXData(OdDbObject* pObject);
  void writeJogAngleXData(OdDbObject* pObject) const;
  void readJogAngleXData(OdDbObject* pObject);
  void writeArcSymbolXData(OdDbObject* pObject) const;
  void readArcSymbolXData(OdDbObject* pObject);
  void writeDimLinetypeXData(OdDbObject* pObject) const;
  void readDimLinetypeXData(OdDbObject* pObject);
  void writeExt1LinetypeXData(OdDbObject* pObject) const;
  void readExt1LinetypeXData(OdDbObject* pObject);
  void writeExt2LinetypeXData(OdDbObject* pObject) const;
  void readExt2LinetypeXData(OdDbObject* pObject);

  // Parse one round-trip section starting at items[pos] (its 102 item);
  // answer the place after the section and whether it was well formed. They
  // never step past the end of the list.
  std::size_t readR14RoundTrip(const std::vector<OdResBufPtr>& items, std::size_t pos,
                               bool& wellFormed);
  std::size_t readR2010RoundTrip(const std::vector<OdResBufPtr>& items, std::size_t pos,
                                 bool& wellFormed);

  // Unchecked access, without open state or undo, for the carriers.
  bool dimfxlonRaw() const
  {
    return m_dimfxlon;
  }
  void setDimfxlonRaw(bool value)
  {
    m_dimfxlon = value;
  }
  double dimfxlRaw() const
  {
    return m_dimfxl;
  }
  void setDimfxlRaw(double value)
  {
    m_dimfxl = value;
  }
  OdInt16 dimarcsymRaw() const
  {
    return m_dimarcsym;
  }
  void setDimarcsymRaw(OdInt16 value)
  {
    m_dimarcsym = value;
  }
  double dimjogangRaw() const
  {
    return m_dimjogang;
  }
  void setDimjogangRaw(double value)
  {
    m_dimjogang = value;
  }
  OdDbObjectId dimltypeRaw() const
  {
    return m_dimltype;
  }
  void setDimltypeRaw(const OdDbObjectId& value)
  {
    m_dimltype = value;
  }
  OdDbObjectId dimltex1Raw() const
  {
    return m_dimltex1;
  }
  void setDimltex1Raw(const OdDbObjectId& value)
  {
    m_dimltex1 = value;
  }
  OdDbObjectId dimltex2Raw() const
  {
    return m_dimltex2;
  }
  void setDimltex2Raw(const OdDbObjectId& value)
  {
    m_dimltex2 = value;
  }
  void dimtfillRaw(OdInt16& fill, OdCmColor& color) const
  {
    fill = m_dimtfill;
    color = m_dimtfillclr;
  }
  void setDimtfillRaw(OdInt16 fill, const OdCmColor& color)
  {
    m_dimtfill = fill;
    m_dimtfillclr = color;
  }
  OdDbHandle dimblkHandle() const
  {
    return m_dimblk.getHandle();
  }
  OdDbHandle dimblk1Handle() const
  {
    return m_dimblk1.getHandle();
  }
  OdDbHandle dimblk2Handle() const
  {
    return m_dimblk2.getHandle();
  }
  OdDbHandle dimldrblkHandle() const
  {
    return m_dimldrblk.getHandle();
  }
  void setDimblkHandle(const OdDbHandle& handle)
  {
    m_dimblk = idOfHandle(handle);
  }
  void setDimblk1Handle(const OdDbHandle& handle)
  {
    m_dimblk1 = idOfHandle(handle);
  }
  void setDimblk2Handle(const OdDbHandle& handle)
  {
    m_dimblk2 = idOfHandle(handle);
  }
  void setDimldrblkHandle(const OdDbHandle& handle)
  {
    m_dimldrblk = idOfHandle(handle);
  }

  // Incremented by every change of the variables.
  OdInt32 m_changeCount = 0;
  // Set with the counter; cleared with the modified-notified state.
  bool m_changed = false;

 private:
  OdDbObjectId idOfHandle(const OdDbHandle& handle) const;
};

#endif  // OD_ODDBDIMSTYLETABLERECORDIMPL_H

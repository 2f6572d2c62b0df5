// The implementation record of table styles: legacy fields, the cell styles and their lookups.
#ifndef OD_ODDBTABLESTYLEIMPL_H
#define OD_ODDBTABLESTYLEIMPL_H

#include "OdArray.h"
#include "OdDbObjectImpl.h"
#include "OdDbTableStyle.h"
#include "OdTableFormatData.h"

class OdDbTableStyleImpl : public OdDbObjectImpl
{
 public:
  // Positions of the built-in cell styles in m_cellStyles.
  enum
  {
    kDataStyle = 0,
    kTitleStyle = 1,
    kHeaderStyle = 2,
    kNumBuiltInStyles = 3
  };
  // Bit of cellPropertyFlags: merge all cells (title), flow upward (table).
  static constexpr OdUInt32 kMergeAll = 0x8000;
  static constexpr OdUInt32 kFlowUpward = 0x10000;

  OdDbTableStyleImpl();

  static OdDbTableStyleImpl* getImpl(const OdDbTableStyle* pStyle)
  {
    return static_cast<OdDbTableStyleImpl*>(pStyle->impl());
  }

  // Before a save to an older version or to DXF: drops the style from files
  // that cannot hold it, refreshes the legacy margins and keeps the data
  // types and formats of the built-in styles in the round-trip xrecord.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  // After a load: takes the round-trip xrecord back, or fills the cell
  // styles from the legacy values.
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // The cell styles from the legacy fields of files before the cell-style
  // form (and of DXF); for newer DWG the legacy margins from the cell styles.
  void convertLegacyProperties(int saveType, int version);

  // Reports built-in cell styles whose text style does not open as a text
  // style record and, when fixing, gives them the first text style.
  void audit(OdAuditInfo* pAuditInfo) override;

  // Position of the built-in style of a single row type (1, 2, 4); -1 for any
  // other row type or a missing name.
  int rowTypeCellStyleIndex(OdInt32 rowType) const;
  OdTableFormatData* rowTypeCellStyle(OdInt32 rowType);
  const OdTableFormatData* rowTypeCellStyle(OdInt32 rowType) const;
  // Exact name search of m_cellStyles; -1 when missing.
  int findCellStyle(const OdString& name) const;
  // The table-level style for "Table" or an empty name, else the search.
  OdTableFormatData* cellStyleByName(const OdString& name);
  const OdTableFormatData* cellStyleByName(const OdString& name) const;
  // One more than the largest id, at least 101.
  OdInt32 nextCellStyleId() const;
  // Appends a new style with the defaults of added styles; pDb gives the
  // first text style and MEASUREMENT (none without database).
  OdTableFormatData& addCellStyle(const OdString& name, OdDbDatabase* pDb);
  // Copies the legacy margins into the table-level style's margins.
  void syncTableMargins();
  // Effective text height of a style: the fixed height of its text style when
  // it has one, else its own.
  static double effectiveTextHeight(const OdTableFormatData& style);

  OdString m_description;
  OdInt32 m_flowDirection = 0;
  OdUInt16 m_bitFlags = 0;
  double m_horzCellMargin = 0.06;
  double m_vertCellMargin = 0.06;
  bool m_titleSuppressed = false;
  bool m_headerSuppressed = false;
  OdArray<OdTableFormatData> m_cellStyles;
  OdTableFormatData m_tableCellStyle;
  OdInt8 m_dwgExtraFlag = 0;
  OdInt32 m_dwgExtraValue1 = 8;
  OdInt32 m_dwgExtraValue2 = 101;
  OdDbObjectId m_templateId;
};

// A cell style record as the table style makes it: record defaults, then the
// name, id and class, data, value type 4, cell-style kind and all grid
// entries set.
OdTableFormatData oddbTableStyleCellStyle(const OdString& name, OdInt32 id, OdInt32 cellClass);

#endif  // OD_ODDBTABLESTYLEIMPL_H

// OdDbMTextImpl: the data of an MText entity, its filing and its conversions for older file versions.
#ifndef OD_ODDBMTEXTIMPL_H
#define OD_ODDBMTEXTIMPL_H

#include "DbMTextLayout.h"
#include "OdArray.h"
#include "OdCmColor.h"
#include "OdCmTransparency.h"
#include "OdDbEntityImpl.h"
#include "OdDbMText.h"
#include "OdMTextRendererData.h"
#include "OdResBuf.h"
#include "TextStyleRef.h"

class OdDbDwgFiler;
class OdDbDxfFiler;
class OdDbFiler;

// The fragments of the last layout; empty until the next layout fills it.
struct OdDbMTextFragmentCache
{
  OdDbMTextFragmentArray fragments;
  // Set once a layout ran (a layout may give no fragments at all).
  bool laidOut = false;

  void clear()
  {
    fragments.clear();
    laidOut = false;
  }
  bool isEmpty() const { return !laidOut; }
};

class OdDbMTextImpl : public TextStyleRef<OdDbEntityImpl>, public OdMTextRendererData
{
 public:
  // Bits of the background flags.
  enum BackgroundFlags : OdUInt8
  {
    kBackgroundFill = 0x01,
    kUseDrawingBackground = 0x02,
    kTextFrame = 0x10
  };
  // The largest column count the setters take.
  static const int kMaxColumns = 100;

  static OdDbMTextImpl* getImpl(const OdDbMText* pMText)
  {
    return static_cast<OdDbMTextImpl*>(OdDbEntityImpl::getImpl(pMText));
  }

  OdDbMTextImpl();
  ~OdDbMTextImpl() override;

  // Empties the laid-out fragments; every change of the data calls it first.
  void clearCache();
  // The width the columns take: count × width + (count − 1) × gutter with
  // columns, else the reference width.
  double totalWidth() const;

  // Filing of the MText's own fields (the entity part is the caller's).
  void readDwgFields(OdDbDwgFiler* pFiler, OdDbMText* pMText);
  void writeDwgFields(OdDbDwgFiler* pFiler, const OdDbMText* pMText);
  void readDxfFields(OdDbDxfFiler* pFiler, OdDbMText* pMText);
  void writeDxfFields(OdDbDxfFiler* pFiler, const OdDbMText* pMText);
  // The column groups after group 101 "Embedded Object".
  void readDxfEmbeddedObject(OdDbDxfFiler* pFiler);
  void writeDxfEmbeddedObject(OdDbDxfFiler* pFiler) const;
  // After a file read: a text height of exactly 0 becomes the drawing's
  // TEXTSIZE (reported to the filer's audit when it carries one).
  void repairZeroHeight(OdDbFiler* pFiler, OdDbMText* pMText);

  // Conversions around older file versions.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // Applies one round-trip xrecord; true when the xrecord is to be erased.
  static bool readRoundTripXrecord(OdDbMTextImpl* pImpl, OdDbObject* pMText, OdResBufPtr pChain, int version,
                                   int format, bool& restored);
  // Brings the contents of the column entities of an older file back into
  // this MText and erases them (a column entity merges none of its own).
  void mergeColumnEntities(OdDbObject* pMText, int format, int version);
  // Re-decodes the contents of an old file.
  void convertTextAfterLoad(OdDbObject* pMText);
  // Decodes "\U+" escapes of the contents.
  void decodeUnicodeEscapes();

  // Round-trip records. The xrecord that keeps the contents before a
  // conversion, and the blocks of the "ACAD" extended data: each writer
  // appends to the chain (null: the object's "ACAD" data, else a new chain);
  // each reader starts on the begin marker, leaves the position after the
  // end marker (null when the chain ended) and throws OdError eInvalidResBuf
  // at a malformed item, the position standing on it.
  static void writeRoundTripXrecord(OdDbObject* pMText, const OdString& name, const OdString& contents,
                                    double checksum);
  void writeTextBordersBlock(const OdDbObject* pMText, OdResBufPtr& pChain, const OdDbObjectIdArray& borderIds) const;
  void writeColumnInfoBlock(const OdDbObject* pMText, OdResBufPtr& pChain) const;
  void writeColumnEntitiesBlock(const OdDbObject* pMText, OdResBufPtr& pChain) const;
  void writeLineSpacingBlock(const OdDbObject* pMText, OdResBufPtr& pChain) const;
  void writeBackgroundBlock(const OdDbObject* pMText, OdResBufPtr& pChain) const;
  void writeDefinedHeightBlock(const OdDbObject* pMText, OdResBufPtr& pChain) const;
  void readLineSpacingBlock(OdResBufPtr& pPos, bool apply);
  void readBackgroundBlock(OdResBufPtr& pPos, bool apply);
  void readColumnInfoBlock(OdResBufPtr& pPos, bool apply);
  void readColumnEntitiesBlock(OdDbObject* pMText, OdResBufPtr& pPos, bool apply);
  void readDefinedHeightBlock(OdResBufPtr& pPos, bool apply);
  void readTextBordersBlock(OdDbObject* pMText, OdResBufPtr& pPos, bool apply);

  // Sets the first record of the drawing's text style table.
  void useFirstTextStyle();
  // The drawing; OdError eNoDatabase without one.
  OdDbDatabase* databaseOrThrow() const;

  // The column settings back to their construction values.
  void resetColumns();

  // Background.
  double backgroundScaleFactor = 1.5;
  OdCmColor backgroundColor;
  OdCmTransparency backgroundTransparency;
  OdUInt8 backgroundFlags = 0;
  // Columns.
  double gutter = 0.0;
  double columnWidth = 0.0;
  double lastColumnHeight = 0.0;
  OdArray<double> columnHeights;
  OdArray<double> columnLayoutWidths;
  OdArray<double> columnLayoutHeights;
  OdDbObjectIdArray columnEntityIds;
  OdArray<OdString> columnContents;
  OdInt32 columnCount = 0;
  OdInt32 columnType = 0;
  bool columnAutoHeight = false;
  bool columnFlowReversed = false;
  // Laid-out pieces of the last layout.
  OdDbMTextFragmentCache fragmentCache;
  OdInt32 styleChangeStamp = 0;
  OdString convertedContents;
  // The R2018 column block, kept for saving again.
  OdDbObjectId columnDataOwnerId;
  OdInt16 columnDataVersion = 4;
  bool columnDataFlag = true;
};

#endif  // OD_ODDBMTEXTIMPL_H

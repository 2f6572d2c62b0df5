// OdDbTextStyleTableRecordImpl: the style value, font dependencies and last height behind a text style record.
#ifndef OD_ODDBTEXTSTYLETABLERECORDIMPL_H
#define OD_ODDBTEXTSTYLETABLERECORDIMPL_H

#include "OdFileDependencyHolder.h"
#include "Gi/OdGiTextStyle.h"
#include "OdDbSymbolTableRecordImpl.h"
#include "OdDbTextStyleTableRecord.h"

class OdDbDatabase;

class OdDbTextStyleTableRecordImpl : public OdDbSymbolTableRecordImpl, public OdGiTextStyle
{
 public:
  // Style flag bit of a shape-file style (the other bits are OdGiTextStyle's).
  static const OdUInt16 kShapeFileFlag = 0x01;
  // Generation flags of the files: 2 backwards, 4 upside down.
  static const OdUInt8 kGenBackwards = 2;
  static const OdUInt8 kGenUpsideDown = 4;

  // A font file the record counts in the drawing's file dependency list.
  typedef OdFileDependencyHolder Dependency;

  OdDbTextStyleTableRecordImpl();

  static OdDbTextStyleTableRecordImpl* getImpl(const OdDbTextStyleTableRecord* pRecord)
  {
    return static_cast<OdDbTextStyleTableRecordImpl*>(pRecord->impl());
  }

  void audit(OdAuditInfo* pAuditInfo) override;
  // After a file load: the TrueType description back from the "ACAD"
  // extended data (which a DWG object carries after its fields), then both
  // font dependencies.
  OdResult upgradeAfterLoad(OdDbObject* pObject, int saveType, int version,
                            OdAuditInfo* pAuditInfo = nullptr) override;
  // The common binding; a shape-file style still without xref block is then
  // marked erased on its id.
  void bindXrefBlockFromName(OdDbSymbolTable* pBlockTable) override;
  // DXF group 70: bit 0x01 the shape-file flag, bit 0x04 the vertical flag,
  // the rest the record's flags byte.
  OdUInt8 getFlags() const override;
  void setFlags(OdUInt8 flags) override;
  // A shape-file style keeps no name of its own in the files.
  void auditName(OdAuditInfo* pAuditInfo) override;
  // A shape-file style: any name passes; a clone loaded with an xref (record
  // cloning 3, context 4) is named "SHAPE|REF", other clones keep their name;
  // named from a source it gets no name. Other styles as every record.
  int validateName(const OdString& name, bool bAllowAnonymous) const override;
  bool adjustNameForClone(int context, int recordCloning, const OdString& sourceName, int count,
                          const OdString& prefix) override;
  void setNameFromSource(OdDbIdPair& idPair, OdDbIdMapping& idMap,
                         OdDbIdMapping& targetMapping) override;
  OdString getNameForDxf() const override;

  // Whether the record's "AcadAnnotative" extended data carries 1070 = 1.
  bool isAnnotative() const;

  bool isShapeFileStyle() const { return (flags() & kShapeFileFlag) != 0; }
  void setShapeFileStyle(bool on)
  {
    setFlags16(on ? OdUInt16(flags() | kShapeFileFlag) : OdUInt16(flags() & ~kShapeFileFlag));
  }
  OdUInt8 generationFlags() const
  {
    return OdUInt8((isBackward() ? kGenBackwards : 0) | (isUpsideDown() ? kGenUpsideDown : 0));
  }
  void setGenerationFlags(int generation)
  {
    setBackward((generation & kGenBackwards) != 0);
    setUpsideDown((generation & kGenUpsideDown) != 0);
  }

  // The defaults of a drawing's "Standard" style: no fixed height, width 1,
  // no slant, neither backwards nor upside down; the last height 2.5 in a
  // metric drawing, else 0.2. No write check, no undo.
  void initStandard(bool metric);

  // The TrueType description into the record's "ACAD" extended data (or that
  // data removed when there is none); pRecord is the record itself.
  void updateFontXData(OdDbObject* pRecord);
  // Typeface and description word back from the "ACAD" extended data.
  void readFontXData(const OdDbObject* pRecord);

  // The names the font dependencies take: the TrueType file found for the
  // description (else the font file), a shape font file with ".shx".
  OdString fontDependencyName() const;
  OdString bigFontDependencyName() const;
  void setDependency(Dependency& dependency, const OdString& name);
  void removeDependency(Dependency& dependency);
  void updateDependencies();

  // The TrueType description: typeface and the 32-bit description word (bits
  // 0-7 pitch and family, 8-15 character set, 24 italic, 25 bold). Kept beside
  // the font file names, which the style value cannot hold at the same time.
  const OdString& typefaceName() const { return m_typefaceName; }
  OdUInt32 fontWord() const { return m_fontWord; }
  void setTypefaceAndWord(const OdString& typeface, OdUInt32 word);

  void setFlags16(OdUInt16 value) { OdGiTextStyle::setFlags(value); }
  OdUInt16 flags() const { return OdGiTextStyle::flags(); }

  Dependency m_fontDependency{OdString(L"Acad:Text")};
  Dependency m_bigFontDependency{OdString(L"Acad:Text")};
  double m_priorSize = 0.2;
  OdString m_typefaceName;
  OdUInt32 m_fontWord = 0;
};

// Whether the object is a text style record.
bool oddbIsTextStyleRecord(const OdDbObject* pObject);

#endif  // OD_ODDBTEXTSTYLETABLERECORDIMPL_H

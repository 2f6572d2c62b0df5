// OdDbDimStyleTableRecord: a named set of dimension variables in the dimension style table.
#ifndef OD_ODDBDIMSTYLETABLERECORD_H
#define OD_ODDBDIMSTYLETABLERECORD_H

#include "OdCmColor.h"
#include "OdDbSymbolTableRecord.h"

// One complete set of dimension variables. Dimensions and leaders read their
// variables from the style they reference; the drawing's current style is the
// one DIMSTYLE names, and that one cannot be erased. Lengths are in drawing
// units, angles in radians. Getters need the record open for read
// (eNotOpenForRead), setters open for write (eNotOpenForWrite).
//
// Every setter checks its value first (not while undo replays a change):
// ranges, positive or not-negative lengths, lineweights, and ids that must be
// records of the block, text style or linetype table throw
// OdError_InvalidSysvarValue naming the variable ("Dimadec"), and nothing
// changes. A stored value marks the record changed (oddbDimStyleWasChanged).
class OdDbDimStyleTableRecord : public OdDbSymbolTableRecord
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDimStyleTableRecord);

  OdDbDimStyleTableRecord();
  ~OdDbDimStyleTableRecord() override;

  OdInt16 dimadec() const;
  void setDimadec(OdInt16 value);
  bool dimalt() const;
  void setDimalt(bool value);
  OdUInt16 dimaltd() const;
  void setDimaltd(OdUInt16 value);
  double dimaltf() const;
  void setDimaltf(double value);
  double dimaltrnd() const;
  void setDimaltrnd(double value);
  OdInt16 dimalttd() const;
  void setDimalttd(OdInt16 value);
  OdUInt8 dimalttz() const;
  void setDimalttz(OdUInt8 value);
  OdInt16 dimaltu() const;
  void setDimaltu(OdInt16 value);
  OdUInt8 dimaltz() const;
  void setDimaltz(OdUInt8 value);
  OdString dimapost() const;
  void setDimapost(const OdString& value);
  double dimasz() const;
  void setDimasz(double value);
  OdInt16 dimatfit() const;
  void setDimatfit(OdInt16 value);
  OdInt16 dimaunit() const;
  void setDimaunit(OdInt16 value);
  OdInt16 dimazin() const;
  void setDimazin(OdInt16 value);
  OdDbObjectId dimblk() const;
  void setDimblk(OdDbObjectId value);
  OdDbObjectId dimblk1() const;
  void setDimblk1(OdDbObjectId value);
  OdDbObjectId dimblk2() const;
  void setDimblk2(OdDbObjectId value);
  double dimcen() const;
  void setDimcen(double value);
  OdCmColor dimclrd() const;
  void setDimclrd(const OdCmColor& value);
  OdCmColor dimclre() const;
  void setDimclre(const OdCmColor& value);
  OdCmColor dimclrt() const;
  void setDimclrt(const OdCmColor& value);
  OdInt16 dimdec() const;
  void setDimdec(OdInt16 value);
  double dimdle() const;
  void setDimdle(double value);
  double dimdli() const;
  void setDimdli(double value);
  OdInt16 dimdsep() const;
  void setDimdsep(OdInt16 value);
  double dimexe() const;
  void setDimexe(double value);
  double dimexo() const;
  void setDimexo(double value);
  OdInt16 dimfrac() const;
  void setDimfrac(OdInt16 value);
  double dimgap() const;
  void setDimgap(double value);
  OdUInt16 dimjust() const;
  void setDimjust(OdUInt16 value);
  OdDbObjectId dimldrblk() const;
  void setDimldrblk(OdDbObjectId value);
  double dimlfac() const;
  void setDimlfac(double value);
  bool dimlim() const;
  void setDimlim(bool value);
  OdInt16 dimlunit() const;
  void setDimlunit(OdInt16 value);
  OdInt32 dimlwd() const;
  void setDimlwd(OdInt32 value);
  OdInt32 dimlwe() const;
  void setDimlwe(OdInt32 value);
  OdString dimpost() const;
  void setDimpost(const OdString& value);
  double dimrnd() const;
  void setDimrnd(double value);
  bool dimsah() const;
  void setDimsah(bool value);
  double dimscale() const;
  void setDimscale(double value);
  bool dimsd1() const;
  void setDimsd1(bool value);
  bool dimsd2() const;
  void setDimsd2(bool value);
  bool dimse1() const;
  void setDimse1(bool value);
  bool dimse2() const;
  void setDimse2(bool value);
  bool dimsoxd() const;
  void setDimsoxd(bool value);
  OdInt16 dimtad() const;
  void setDimtad(OdInt16 value);
  OdInt16 dimtdec() const;
  void setDimtdec(OdInt16 value);
  double dimtfac() const;
  void setDimtfac(double value);
  bool dimtih() const;
  void setDimtih(bool value);
  bool dimtix() const;
  void setDimtix(bool value);
  double dimtm() const;
  void setDimtm(double value);
  OdInt16 dimtmove() const;
  void setDimtmove(OdInt16 value);
  bool dimtofl() const;
  void setDimtofl(bool value);
  bool dimtoh() const;
  void setDimtoh(bool value);
  bool dimtol() const;
  void setDimtol(bool value);
  OdUInt8 dimtolj() const;
  void setDimtolj(OdUInt8 value);
  double dimtp() const;
  void setDimtp(double value);
  double dimtsz() const;
  void setDimtsz(double value);
  double dimtvp() const;
  void setDimtvp(double value);
  OdDbObjectId dimtxsty() const;
  void setDimtxsty(OdDbObjectId value);
  double dimtxt() const;
  void setDimtxt(double value);
  OdUInt8 dimtzin() const;
  void setDimtzin(OdUInt8 value);
  bool dimupt() const;
  void setDimupt(bool value);
  OdUInt8 dimzin() const;
  void setDimzin(OdUInt8 value);
  double dimfxl() const;
  void setDimfxl(double value);
  bool dimfxlon() const;
  void setDimfxlon(bool value);
  double dimjogang() const;
  void setDimjogang(double value);
  OdInt16 dimtfill() const;
  void setDimtfill(OdInt16 value);
  OdCmColor dimtfillclr() const;
  void setDimtfillclr(const OdCmColor& value);
  OdInt16 dimarcsym() const;
  void setDimarcsym(OdInt16 value);
  OdDbObjectId dimltype() const;
  void setDimltype(OdDbObjectId value);
  OdDbObjectId dimltex1() const;
  void setDimltex1(OdDbObjectId value);
  OdDbObjectId dimltex2() const;
  void setDimltex2(OdDbObjectId value);
  bool dimtxtdirection() const;
  void setDimtxtdirection(bool value);
  double dimmzf() const;
  void setDimmzf(double value);
  OdString dimmzs() const;
  void setDimmzs(const OdString& value);
  double dimaltmzf() const;
  void setDimaltmzf(double value);
  OdString dimaltmzs() const;
  void setDimaltmzs(const OdString& value);

  // Arrow blocks by name: the block of that name in the record's database,
  // else the one named with a leading '_', else a new arrow block. No further
  // check.
  void setDimblk(const OdString& arrowName);
  void setDimblk1(const OdString& arrowName);
  void setDimblk2(const OdString& arrowName);
  void setDimldrblk(const OdString& arrowName);

  // The arrow of end 0 or 1: the separate arrow of that end (Dimblk1,
  // Dimblk2) when Dimsah is set and it is not null, else Dimblk.
  OdDbObjectId arrowId(int arrowNumber) const;

  // Variables kept in the record's extended data, each under an application
  // of its own. Jog height factor: 1.5 when absent or within 1e-10 of zero.
  double dimjag() const;
  void setDimjag(double value);
  // Tolerance alignment: false when absent.
  bool dimtaln() const;
  void setDimtaln(bool value);
  // Break size: when absent 3.75 in a metric drawing (MEASUREMENT not 0),
  // else (and without a database) 0.125.
  double dimbreak() const;
  void setDimbreak(double value);

  // Erasing the current dimension style answers eObjectCantBeErased.
  OdResult subErase(bool erasing) override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  OdResult readDxfFieldsR12(OdDbDxfFiler* pFiler) override;
  void writeDxfFieldsR12(OdDbDxfFiler* pFiler) const override;

 protected:
  explicit OdDbDimStyleTableRecord(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbDimStyleTableRecord> OdDbDimStyleTableRecordPtr;

// Whether the object is a dimension style record whose variables changed
// since its modified state was last cleared; false for null and for objects
// of other classes. The checked form asserts the object open for read first.
bool oddbDimStyleWasChanged(const OdDbObject* pObject);
bool oddbDimStyleWasChangedChecked(const OdDbObject* pObject);

#endif  // OD_ODDBDIMSTYLETABLERECORD_H

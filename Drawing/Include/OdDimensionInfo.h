// OdDimensionInfo: the values of the 78 dimension variables that the drawing
// header and every dimension style hold.
#ifndef OD_ODDIMENSIONINFO_H
#define OD_ODDIMENSIONINFO_H

#include "OdCmColor.h"
#include "OdDbObjectId.h"
#include "OdString.h"

// Plain data. The setters store what they are given without range checks; the
// owners of a record (header setters, dimension styles, per-object overrides)
// validate, record undo and notify. Lengths are in drawing units, angles in
// radians; ids name blocks (arrowheads), a text style or linetypes; every
// colour defaults to by block, every id to null and every text to empty.
class OdDimensionInfo
{
 public:
  // Every variable at its imperial default.
  OdDimensionInfo();
  OdDimensionInfo(const OdDimensionInfo& source) = default;
  // Copies every variable and the leading flag; texts share their data.
  OdDimensionInfo& operator=(const OdDimensionInfo& source) = default;
  // Sets every variable to its metric (true) or imperial (false) default.
  virtual void setDefaults(bool metric);
  virtual ~OdDimensionInfo();

  // DIMFIT, kept as DIMTMOVE and DIMATFIT: 0-3 is DIMATFIT while DIMTMOVE is 0,
  // 4 and 5 stand for DIMTMOVE 1 and 2; either part out of range gives 3.
  int dimfit() const;
  // Values other than 0-5 store DIMTMOVE 0 and DIMATFIT 3.
  void setDimfit(int value);
  // DIMUNIT, kept as DIMLUNIT and DIMFRAC; either part out of range gives 2.
  int dimunit() const;
  // Values other than 1-8 store DIMFRAC 2 and DIMLUNIT 2.
  void setDimunit(int value);

  // One getter and one setter per variable, named after it.
  OdInt16 dimadec() const { return m_dimadec; }
  void setDimadec(OdInt16 value) { m_dimadec = value; }
  bool dimalt() const { return m_dimalt; }
  void setDimalt(bool value) { m_dimalt = value; }
  OdUInt16 dimaltd() const { return m_dimaltd; }
  void setDimaltd(OdUInt16 value) { m_dimaltd = value; }
  double dimaltf() const { return m_dimaltf; }
  void setDimaltf(double value) { m_dimaltf = value; }
  double dimaltrnd() const { return m_dimaltrnd; }
  void setDimaltrnd(double value) { m_dimaltrnd = value; }
  OdInt16 dimalttd() const { return m_dimalttd; }
  void setDimalttd(OdInt16 value) { m_dimalttd = value; }
  OdUInt8 dimalttz() const { return m_dimalttz; }
  void setDimalttz(OdUInt8 value) { m_dimalttz = value; }
  OdInt16 dimaltu() const { return m_dimaltu; }
  void setDimaltu(OdInt16 value) { m_dimaltu = value; }
  OdUInt8 dimaltz() const { return m_dimaltz; }
  void setDimaltz(OdUInt8 value) { m_dimaltz = value; }
  OdString dimapost() const { return m_dimapost; }
  void setDimapost(const OdString& value) { m_dimapost = value; }
  double dimasz() const { return m_dimasz; }
  void setDimasz(double value) { m_dimasz = value; }
  OdInt16 dimatfit() const { return m_dimatfit; }
  void setDimatfit(OdInt16 value) { m_dimatfit = value; }
  OdInt16 dimaunit() const { return m_dimaunit; }
  void setDimaunit(OdInt16 value) { m_dimaunit = value; }
  OdInt16 dimazin() const { return m_dimazin; }
  void setDimazin(OdInt16 value) { m_dimazin = value; }
  OdDbObjectId dimblk() const { return m_dimblk; }
  void setDimblk(const OdDbObjectId& value) { m_dimblk = value; }
  OdDbObjectId dimblk1() const { return m_dimblk1; }
  void setDimblk1(const OdDbObjectId& value) { m_dimblk1 = value; }
  OdDbObjectId dimblk2() const { return m_dimblk2; }
  void setDimblk2(const OdDbObjectId& value) { m_dimblk2 = value; }
  double dimcen() const { return m_dimcen; }
  void setDimcen(double value) { m_dimcen = value; }
  OdCmColor dimclrd() const { return m_dimclrd; }
  void setDimclrd(const OdCmColor& value) { m_dimclrd = value; }
  OdCmColor dimclre() const { return m_dimclre; }
  void setDimclre(const OdCmColor& value) { m_dimclre = value; }
  OdCmColor dimclrt() const { return m_dimclrt; }
  void setDimclrt(const OdCmColor& value) { m_dimclrt = value; }
  OdInt16 dimdec() const { return m_dimdec; }
  void setDimdec(OdInt16 value) { m_dimdec = value; }
  double dimdle() const { return m_dimdle; }
  void setDimdle(double value) { m_dimdle = value; }
  double dimdli() const { return m_dimdli; }
  void setDimdli(double value) { m_dimdli = value; }
  OdInt16 dimdsep() const { return m_dimdsep; }
  void setDimdsep(OdInt16 value) { m_dimdsep = value; }
  double dimexe() const { return m_dimexe; }
  void setDimexe(double value) { m_dimexe = value; }
  double dimexo() const { return m_dimexo; }
  void setDimexo(double value) { m_dimexo = value; }
  OdInt16 dimfrac() const { return m_dimfrac; }
  void setDimfrac(OdInt16 value) { m_dimfrac = value; }
  double dimgap() const { return m_dimgap; }
  void setDimgap(double value) { m_dimgap = value; }
  OdUInt16 dimjust() const { return m_dimjust; }
  void setDimjust(OdUInt16 value) { m_dimjust = value; }
  OdDbObjectId dimldrblk() const { return m_dimldrblk; }
  void setDimldrblk(const OdDbObjectId& value) { m_dimldrblk = value; }
  double dimlfac() const { return m_dimlfac; }
  void setDimlfac(double value) { m_dimlfac = value; }
  bool dimlim() const { return m_dimlim; }
  void setDimlim(bool value) { m_dimlim = value; }
  OdInt16 dimlunit() const { return m_dimlunit; }
  void setDimlunit(OdInt16 value) { m_dimlunit = value; }
  OdInt32 dimlwd() const { return m_dimlwd; }
  void setDimlwd(OdInt32 value) { m_dimlwd = value; }
  OdInt32 dimlwe() const { return m_dimlwe; }
  void setDimlwe(OdInt32 value) { m_dimlwe = value; }
  OdString dimpost() const { return m_dimpost; }
  void setDimpost(const OdString& value) { m_dimpost = value; }
  double dimrnd() const { return m_dimrnd; }
  void setDimrnd(double value) { m_dimrnd = value; }
  bool dimsah() const { return m_dimsah; }
  void setDimsah(bool value) { m_dimsah = value; }
  double dimscale() const { return m_dimscale; }
  void setDimscale(double value) { m_dimscale = value; }
  bool dimsd1() const { return m_dimsd1; }
  void setDimsd1(bool value) { m_dimsd1 = value; }
  bool dimsd2() const { return m_dimsd2; }
  void setDimsd2(bool value) { m_dimsd2 = value; }
  bool dimse1() const { return m_dimse1; }
  void setDimse1(bool value) { m_dimse1 = value; }
  bool dimse2() const { return m_dimse2; }
  void setDimse2(bool value) { m_dimse2 = value; }
  bool dimsoxd() const { return m_dimsoxd; }
  void setDimsoxd(bool value) { m_dimsoxd = value; }
  OdInt16 dimtad() const { return m_dimtad; }
  void setDimtad(OdInt16 value) { m_dimtad = value; }
  OdInt16 dimtdec() const { return m_dimtdec; }
  void setDimtdec(OdInt16 value) { m_dimtdec = value; }
  double dimtfac() const { return m_dimtfac; }
  void setDimtfac(double value) { m_dimtfac = value; }
  bool dimtih() const { return m_dimtih; }
  void setDimtih(bool value) { m_dimtih = value; }
  bool dimtix() const { return m_dimtix; }
  void setDimtix(bool value) { m_dimtix = value; }
  double dimtm() const { return m_dimtm; }
  void setDimtm(double value) { m_dimtm = value; }
  OdInt16 dimtmove() const { return m_dimtmove; }
  void setDimtmove(OdInt16 value) { m_dimtmove = value; }
  bool dimtofl() const { return m_dimtofl; }
  void setDimtofl(bool value) { m_dimtofl = value; }
  bool dimtoh() const { return m_dimtoh; }
  void setDimtoh(bool value) { m_dimtoh = value; }
  bool dimtol() const { return m_dimtol; }
  void setDimtol(bool value) { m_dimtol = value; }
  OdUInt8 dimtolj() const { return m_dimtolj; }
  void setDimtolj(OdUInt8 value) { m_dimtolj = value; }
  double dimtp() const { return m_dimtp; }
  void setDimtp(double value) { m_dimtp = value; }
  double dimtsz() const { return m_dimtsz; }
  void setDimtsz(double value) { m_dimtsz = value; }
  double dimtvp() const { return m_dimtvp; }
  void setDimtvp(double value) { m_dimtvp = value; }
  OdDbObjectId dimtxsty() const { return m_dimtxsty; }
  void setDimtxsty(const OdDbObjectId& value) { m_dimtxsty = value; }
  double dimtxt() const { return m_dimtxt; }
  void setDimtxt(double value) { m_dimtxt = value; }
  OdUInt8 dimtzin() const { return m_dimtzin; }
  void setDimtzin(OdUInt8 value) { m_dimtzin = value; }
  bool dimupt() const { return m_dimupt; }
  void setDimupt(bool value) { m_dimupt = value; }
  OdUInt8 dimzin() const { return m_dimzin; }
  void setDimzin(OdUInt8 value) { m_dimzin = value; }
  double dimfxl() const { return m_dimfxl; }
  void setDimfxl(double value) { m_dimfxl = value; }
  bool dimfxlon() const { return m_dimfxlon; }
  void setDimfxlon(bool value) { m_dimfxlon = value; }
  double dimjogang() const { return m_dimjogang; }
  void setDimjogang(double value) { m_dimjogang = value; }
  OdInt16 dimtfill() const { return m_dimtfill; }
  void setDimtfill(OdInt16 value) { m_dimtfill = value; }
  OdCmColor dimtfillclr() const { return m_dimtfillclr; }
  void setDimtfillclr(const OdCmColor& value) { m_dimtfillclr = value; }
  OdInt16 dimarcsym() const { return m_dimarcsym; }
  void setDimarcsym(OdInt16 value) { m_dimarcsym = value; }
  OdDbObjectId dimltype() const { return m_dimltype; }
  void setDimltype(const OdDbObjectId& value) { m_dimltype = value; }
  OdDbObjectId dimltex1() const { return m_dimltex1; }
  void setDimltex1(const OdDbObjectId& value) { m_dimltex1 = value; }
  OdDbObjectId dimltex2() const { return m_dimltex2; }
  void setDimltex2(const OdDbObjectId& value) { m_dimltex2 = value; }
  bool dimtxtdirection() const { return m_dimtxtdirection; }
  void setDimtxtdirection(bool value) { m_dimtxtdirection = value; }
  double dimmzf() const { return m_dimmzf; }
  void setDimmzf(double value) { m_dimmzf = value; }
  OdString dimmzs() const { return m_dimmzs; }
  void setDimmzs(const OdString& value) { m_dimmzs = value; }
  double dimaltmzf() const { return m_dimaltmzf; }
  void setDimaltmzf(double value) { m_dimaltmzf = value; }
  OdString dimaltmzs() const { return m_dimaltmzs; }
  void setDimaltmzs(const OdString& value) { m_dimaltmzs = value; }

  // The default of each variable: metric when measurement is not 0, else imperial.
  static OdInt16 defaultDimadec(int measurement);
  static bool defaultDimalt(int measurement);
  static OdUInt16 defaultDimaltd(int measurement);
  static double defaultDimaltf(int measurement);
  static double defaultDimaltrnd(int measurement);
  static OdInt16 defaultDimalttd(int measurement);
  static OdUInt8 defaultDimalttz(int measurement);
  static OdInt16 defaultDimaltu(int measurement);
  static OdUInt8 defaultDimaltz(int measurement);
  static OdString defaultDimapost(int measurement);
  static double defaultDimasz(int measurement);
  static OdInt16 defaultDimatfit(int measurement);
  static OdInt16 defaultDimaunit(int measurement);
  static OdInt16 defaultDimazin(int measurement);
  static OdDbObjectId defaultDimblk(int measurement);
  static OdDbObjectId defaultDimblk1(int measurement);
  static OdDbObjectId defaultDimblk2(int measurement);
  static double defaultDimcen(int measurement);
  static OdCmColor defaultDimclrd(int measurement);
  static OdCmColor defaultDimclre(int measurement);
  static OdCmColor defaultDimclrt(int measurement);
  static OdInt16 defaultDimdec(int measurement);
  static double defaultDimdle(int measurement);
  static double defaultDimdli(int measurement);
  static OdInt16 defaultDimdsep(int measurement);
  static double defaultDimexe(int measurement);
  static double defaultDimexo(int measurement);
  static OdInt16 defaultDimfrac(int measurement);
  static double defaultDimgap(int measurement);
  static OdUInt16 defaultDimjust(int measurement);
  static OdDbObjectId defaultDimldrblk(int measurement);
  static double defaultDimlfac(int measurement);
  static bool defaultDimlim(int measurement);
  static OdInt16 defaultDimlunit(int measurement);
  static OdInt32 defaultDimlwd(int measurement);
  static OdInt32 defaultDimlwe(int measurement);
  static OdString defaultDimpost(int measurement);
  static double defaultDimrnd(int measurement);
  static bool defaultDimsah(int measurement);
  static double defaultDimscale(int measurement);
  static bool defaultDimsd1(int measurement);
  static bool defaultDimsd2(int measurement);
  static bool defaultDimse1(int measurement);
  static bool defaultDimse2(int measurement);
  static bool defaultDimsoxd(int measurement);
  static OdInt16 defaultDimtad(int measurement);
  static OdInt16 defaultDimtdec(int measurement);
  static double defaultDimtfac(int measurement);
  static bool defaultDimtih(int measurement);
  static bool defaultDimtix(int measurement);
  static double defaultDimtm(int measurement);
  static OdInt16 defaultDimtmove(int measurement);
  static bool defaultDimtofl(int measurement);
  static bool defaultDimtoh(int measurement);
  static bool defaultDimtol(int measurement);
  static OdUInt8 defaultDimtolj(int measurement);
  static double defaultDimtp(int measurement);
  static double defaultDimtsz(int measurement);
  static double defaultDimtvp(int measurement);
  static OdDbObjectId defaultDimtxsty(int measurement);
  static double defaultDimtxt(int measurement);
  static OdUInt8 defaultDimtzin(int measurement);
  static bool defaultDimupt(int measurement);
  static OdUInt8 defaultDimzin(int measurement);
  static double defaultDimfxl(int measurement);
  static bool defaultDimfxlon(int measurement);
  static double defaultDimjogang(int measurement);
  static OdInt16 defaultDimtfill(int measurement);
  static OdCmColor defaultDimtfillclr(int measurement);
  static OdInt16 defaultDimarcsym(int measurement);
  static OdDbObjectId defaultDimltype(int measurement);
  static OdDbObjectId defaultDimltex1(int measurement);
  static OdDbObjectId defaultDimltex2(int measurement);
  static bool defaultDimtxtdirection(int measurement);
  static double defaultDimmzf(int measurement);
  static OdString defaultDimmzs(int measurement);
  static double defaultDimaltmzf(int measurement);
  static OdString defaultDimaltmzs(int measurement);

 protected:
  // Copied with the record; no operation here reads it or changes it otherwise.
  bool m_flag = false;

  // The variables in storage order, each with its DXF group code.
  OdInt16 m_dimadec;         // 179
  bool m_dimalt;             // 170
  OdUInt16 m_dimaltd;        // 171
  double m_dimaltf;          // 143
  double m_dimaltrnd;        // 148
  OdInt16 m_dimalttd;        // 274
  OdUInt8 m_dimalttz;        // 286
  OdInt16 m_dimaltu;         // 273
  OdUInt8 m_dimaltz;         // 285
  OdString m_dimapost;       // 4
  double m_dimasz;           // 41
  OdInt16 m_dimatfit;        // 289
  OdInt16 m_dimaunit;        // 275
  OdInt16 m_dimazin;         // 79
  OdDbObjectId m_dimblk;     // 342
  OdDbObjectId m_dimblk1;    // 343
  OdDbObjectId m_dimblk2;    // 344
  double m_dimcen;           // 141
  OdCmColor m_dimclrd;       // 176
  OdCmColor m_dimclre;       // 177
  OdCmColor m_dimclrt;       // 178
  OdInt16 m_dimdec;          // 271
  double m_dimdle;           // 46
  double m_dimdli;           // 43
  OdInt16 m_dimdsep;         // 278
  double m_dimexe;           // 44
  double m_dimexo;           // 42
  OdInt16 m_dimfrac;         // 276
  double m_dimgap;           // 147
  OdUInt16 m_dimjust;        // 280
  OdDbObjectId m_dimldrblk;  // 341
  double m_dimlfac;          // 144
  bool m_dimlim;             // 72
  OdInt16 m_dimlunit;        // 277
  OdInt32 m_dimlwd;          // 371
  OdInt32 m_dimlwe;          // 372
  OdString m_dimpost;        // 3
  double m_dimrnd;           // 45
  bool m_dimsah;             // 173
  double m_dimscale;         // 40
  bool m_dimsd1;             // 281
  bool m_dimsd2;             // 282
  bool m_dimse1;             // 75
  bool m_dimse2;             // 76
  bool m_dimsoxd;            // 175
  OdInt16 m_dimtad;          // 77
  OdInt16 m_dimtdec;         // 272
  double m_dimtfac;          // 146
  bool m_dimtih;             // 73
  bool m_dimtix;             // 174
  double m_dimtm;            // 48
  OdInt16 m_dimtmove;        // 279
  bool m_dimtofl;            // 172
  bool m_dimtoh;             // 74
  bool m_dimtol;             // 71
  OdUInt8 m_dimtolj;         // 283
  double m_dimtp;            // 47
  double m_dimtsz;           // 142
  double m_dimtvp;           // 145
  OdDbObjectId m_dimtxsty;   // 340
  double m_dimtxt;           // 140
  OdUInt8 m_dimtzin;         // 284
  bool m_dimupt;             // 288
  OdUInt8 m_dimzin;          // 78
  double m_dimfxl;           // 49
  bool m_dimfxlon;           // 290
  double m_dimjogang;        // 50
  OdInt16 m_dimtfill;        // 69
  OdCmColor m_dimtfillclr;   // 70
  OdInt16 m_dimarcsym;       // 90
  OdDbObjectId m_dimltype;   // 345
  OdDbObjectId m_dimltex1;   // 346
  OdDbObjectId m_dimltex2;   // 347
  bool m_dimtxtdirection;    // 294
  double m_dimmzf;           // 297
  OdString m_dimmzs;         // 298
  double m_dimaltmzf;        // 295
  OdString m_dimaltmzs;      // 296

 private:
  void applyDefaults(bool metric);
};

#endif  // OD_ODDIMENSIONINFO_H

// Defaults of the dimension variables and the legacy DIMFIT and DIMUNIT.
#include "OdDimensionInfo.h"

namespace
{
OdCmColor byBlock()
{
  OdCmColor color;
  color.setColorMethod(OdCmEntityColor::kByBlock);
  return color;
}
}  // namespace

OdDimensionInfo::OdDimensionInfo()
{
  applyDefaults(false);
}

OdDimensionInfo::~OdDimensionInfo() = default;

void OdDimensionInfo::setDefaults(bool metric)
{
  applyDefaults(metric);
}

void OdDimensionInfo::applyDefaults(bool metric)
{
  const int measurement = metric ? 1 : 0;
  m_dimadec = defaultDimadec(measurement);
  m_dimalt = defaultDimalt(measurement);
  m_dimaltd = defaultDimaltd(measurement);
  m_dimaltf = defaultDimaltf(measurement);
  m_dimaltrnd = defaultDimaltrnd(measurement);
  m_dimalttd = defaultDimalttd(measurement);
  m_dimalttz = defaultDimalttz(measurement);
  m_dimaltu = defaultDimaltu(measurement);
  m_dimaltz = defaultDimaltz(measurement);
  m_dimapost = defaultDimapost(measurement);
  m_dimasz = defaultDimasz(measurement);
  m_dimatfit = defaultDimatfit(measurement);
  m_dimaunit = defaultDimaunit(measurement);
  m_dimazin = defaultDimazin(measurement);
  m_dimblk = defaultDimblk(measurement);
  m_dimblk1 = defaultDimblk1(measurement);
  m_dimblk2 = defaultDimblk2(measurement);
  m_dimcen = defaultDimcen(measurement);
  m_dimclrd = defaultDimclrd(measurement);
  m_dimclre = defaultDimclre(measurement);
  m_dimclrt = defaultDimclrt(measurement);
  m_dimdec = defaultDimdec(measurement);
  m_dimdle = defaultDimdle(measurement);
  m_dimdli = defaultDimdli(measurement);
  m_dimdsep = defaultDimdsep(measurement);
  m_dimexe = defaultDimexe(measurement);
  m_dimexo = defaultDimexo(measurement);
  m_dimfrac = defaultDimfrac(measurement);
  m_dimgap = defaultDimgap(measurement);
  m_dimjust = defaultDimjust(measurement);
  m_dimldrblk = defaultDimldrblk(measurement);
  m_dimlfac = defaultDimlfac(measurement);
  m_dimlim = defaultDimlim(measurement);
  m_dimlunit = defaultDimlunit(measurement);
  m_dimlwd = defaultDimlwd(measurement);
  m_dimlwe = defaultDimlwe(measurement);
  m_dimpost = defaultDimpost(measurement);
  m_dimrnd = defaultDimrnd(measurement);
  m_dimsah = defaultDimsah(measurement);
  m_dimscale = defaultDimscale(measurement);
  m_dimsd1 = defaultDimsd1(measurement);
  m_dimsd2 = defaultDimsd2(measurement);
  m_dimse1 = defaultDimse1(measurement);
  m_dimse2 = defaultDimse2(measurement);
  m_dimsoxd = defaultDimsoxd(measurement);
  m_dimtad = defaultDimtad(measurement);
  m_dimtdec = defaultDimtdec(measurement);
  m_dimtfac = defaultDimtfac(measurement);
  m_dimtih = defaultDimtih(measurement);
  m_dimtix = defaultDimtix(measurement);
  m_dimtm = defaultDimtm(measurement);
  m_dimtmove = defaultDimtmove(measurement);
  m_dimtofl = defaultDimtofl(measurement);
  m_dimtoh = defaultDimtoh(measurement);
  m_dimtol = defaultDimtol(measurement);
  m_dimtolj = defaultDimtolj(measurement);
  m_dimtp = defaultDimtp(measurement);
  m_dimtsz = defaultDimtsz(measurement);
  m_dimtvp = defaultDimtvp(measurement);
  m_dimtxsty = defaultDimtxsty(measurement);
  m_dimtxt = defaultDimtxt(measurement);
  m_dimtzin = defaultDimtzin(measurement);
  m_dimupt = defaultDimupt(measurement);
  m_dimzin = defaultDimzin(measurement);
  m_dimfxl = defaultDimfxl(measurement);
  m_dimfxlon = defaultDimfxlon(measurement);
  m_dimjogang = defaultDimjogang(measurement);
  m_dimtfill = defaultDimtfill(measurement);
  m_dimtfillclr = defaultDimtfillclr(measurement);
  m_dimarcsym = defaultDimarcsym(measurement);
  m_dimltype = defaultDimltype(measurement);
  m_dimltex1 = defaultDimltex1(measurement);
  m_dimltex2 = defaultDimltex2(measurement);
  m_dimtxtdirection = defaultDimtxtdirection(measurement);
  m_dimmzf = defaultDimmzf(measurement);
  m_dimmzs = defaultDimmzs(measurement);
  m_dimaltmzf = defaultDimaltmzf(measurement);
  m_dimaltmzs = defaultDimaltmzs(measurement);
}

int OdDimensionInfo::dimfit() const
{
  if (m_dimtmove < 0 || m_dimtmove > 2 || m_dimatfit < 0 || m_dimatfit > 3) return 3;
  if (m_dimtmove == 1) return 4;
  if (m_dimtmove == 2) return 5;
  return m_dimatfit;
}

void OdDimensionInfo::setDimfit(int value)
{
  static const OdInt16 kMove[6] = {0, 0, 0, 0, 1, 2};
  static const OdInt16 kFit[6] = {0, 1, 2, 3, 3, 3};
  const bool known = value >= 0 && value <= 5;
  m_dimtmove = known ? kMove[value] : OdInt16(0);
  m_dimatfit = known ? kFit[value] : OdInt16(3);
}

int OdDimensionInfo::dimunit() const
{
  static const int kUnit[3][6] = {{1, 2, 3, 4, 5, 8}, {1, 2, 3, 4, 5, 8}, {1, 2, 3, 6, 7, 8}};
  if (m_dimfrac < 0 || m_dimfrac > 2 || m_dimlunit < 1 || m_dimlunit > 6) return 2;
  return kUnit[m_dimfrac][m_dimlunit - 1];
}

void OdDimensionInfo::setDimunit(int value)
{
  static const OdInt16 kFrac[8] = {0, 0, 0, 0, 0, 2, 2, 0};
  static const OdInt16 kLunit[8] = {1, 2, 3, 4, 5, 4, 5, 6};
  const bool known = value >= 1 && value <= 8;
  m_dimfrac = known ? kFrac[value - 1] : OdInt16(2);
  m_dimlunit = known ? kLunit[value - 1] : OdInt16(2);
}

OdInt16 OdDimensionInfo::defaultDimadec(int)
{
  return OdInt16(0);
}

bool OdDimensionInfo::defaultDimalt(int)
{
  return false;
}

OdUInt16 OdDimensionInfo::defaultDimaltd(int measurement)
{
  return measurement ? OdUInt16(3) : OdUInt16(2);
}

double OdDimensionInfo::defaultDimaltf(int measurement)
{
  // The metric factor is this decimal constant, not the quotient 1/25.4.
  return measurement ? 0.03937007874016 : 25.4;
}

double OdDimensionInfo::defaultDimaltrnd(int)
{
  return 0.0;
}

OdInt16 OdDimensionInfo::defaultDimalttd(int measurement)
{
  return measurement ? OdInt16(3) : OdInt16(2);
}

OdUInt8 OdDimensionInfo::defaultDimalttz(int)
{
  return OdUInt8(0);
}

OdInt16 OdDimensionInfo::defaultDimaltu(int)
{
  return OdInt16(2);
}

OdUInt8 OdDimensionInfo::defaultDimaltz(int)
{
  return OdUInt8(0);
}

OdString OdDimensionInfo::defaultDimapost(int)
{
  return OdString();
}

double OdDimensionInfo::defaultDimasz(int measurement)
{
  return measurement ? 2.5 : 0.18;
}

OdInt16 OdDimensionInfo::defaultDimatfit(int)
{
  return OdInt16(3);
}

OdInt16 OdDimensionInfo::defaultDimaunit(int)
{
  return OdInt16(0);
}

OdInt16 OdDimensionInfo::defaultDimazin(int)
{
  return OdInt16(0);
}

OdDbObjectId OdDimensionInfo::defaultDimblk(int)
{
  return OdDbObjectId();
}

OdDbObjectId OdDimensionInfo::defaultDimblk1(int)
{
  return OdDbObjectId();
}

OdDbObjectId OdDimensionInfo::defaultDimblk2(int)
{
  return OdDbObjectId();
}

double OdDimensionInfo::defaultDimcen(int measurement)
{
  return measurement ? 2.5 : 0.09;
}

OdCmColor OdDimensionInfo::defaultDimclrd(int)
{
  return byBlock();
}

OdCmColor OdDimensionInfo::defaultDimclre(int)
{
  return byBlock();
}

OdCmColor OdDimensionInfo::defaultDimclrt(int)
{
  return byBlock();
}

OdInt16 OdDimensionInfo::defaultDimdec(int measurement)
{
  return measurement ? OdInt16(2) : OdInt16(4);
}

double OdDimensionInfo::defaultDimdle(int)
{
  return 0.0;
}

double OdDimensionInfo::defaultDimdli(int measurement)
{
  return measurement ? 3.75 : 0.38;
}

OdInt16 OdDimensionInfo::defaultDimdsep(int measurement)
{
  // Character codes: '.' imperial, ',' metric.
  return measurement ? OdInt16(44) : OdInt16(46);
}

double OdDimensionInfo::defaultDimexe(int measurement)
{
  return measurement ? 1.25 : 0.18;
}

double OdDimensionInfo::defaultDimexo(int measurement)
{
  return measurement ? 0.625 : 0.0625;
}

OdInt16 OdDimensionInfo::defaultDimfrac(int)
{
  return OdInt16(0);
}

double OdDimensionInfo::defaultDimgap(int measurement)
{
  return measurement ? 0.625 : 0.09;
}

OdUInt16 OdDimensionInfo::defaultDimjust(int)
{
  return OdUInt16(0);
}

OdDbObjectId OdDimensionInfo::defaultDimldrblk(int)
{
  return OdDbObjectId();
}

double OdDimensionInfo::defaultDimlfac(int)
{
  return 1.0;
}

bool OdDimensionInfo::defaultDimlim(int)
{
  return false;
}

OdInt16 OdDimensionInfo::defaultDimlunit(int)
{
  return OdInt16(2);
}

OdInt32 OdDimensionInfo::defaultDimlwd(int)
{
  return -2;
}

OdInt32 OdDimensionInfo::defaultDimlwe(int)
{
  return -2;
}

OdString OdDimensionInfo::defaultDimpost(int)
{
  return OdString();
}

double OdDimensionInfo::defaultDimrnd(int)
{
  return 0.0;
}

bool OdDimensionInfo::defaultDimsah(int)
{
  return false;
}

double OdDimensionInfo::defaultDimscale(int)
{
  return 1.0;
}

bool OdDimensionInfo::defaultDimsd1(int)
{
  return false;
}

bool OdDimensionInfo::defaultDimsd2(int)
{
  return false;
}

bool OdDimensionInfo::defaultDimse1(int)
{
  return false;
}

bool OdDimensionInfo::defaultDimse2(int)
{
  return false;
}

bool OdDimensionInfo::defaultDimsoxd(int)
{
  return false;
}

OdInt16 OdDimensionInfo::defaultDimtad(int measurement)
{
  return measurement ? OdInt16(1) : OdInt16(0);
}

OdInt16 OdDimensionInfo::defaultDimtdec(int measurement)
{
  return measurement ? OdInt16(2) : OdInt16(4);
}

double OdDimensionInfo::defaultDimtfac(int)
{
  return 1.0;
}

bool OdDimensionInfo::defaultDimtih(int measurement)
{
  return measurement ? false : true;
}

bool OdDimensionInfo::defaultDimtix(int)
{
  return false;
}

double OdDimensionInfo::defaultDimtm(int)
{
  return 0.0;
}

OdInt16 OdDimensionInfo::defaultDimtmove(int)
{
  return OdInt16(0);
}

bool OdDimensionInfo::defaultDimtofl(int measurement)
{
  return measurement ? true : false;
}

bool OdDimensionInfo::defaultDimtoh(int measurement)
{
  return measurement ? false : true;
}

bool OdDimensionInfo::defaultDimtol(int)
{
  return false;
}

OdUInt8 OdDimensionInfo::defaultDimtolj(int measurement)
{
  return measurement ? OdUInt8(0) : OdUInt8(1);
}

double OdDimensionInfo::defaultDimtp(int)
{
  return 0.0;
}

double OdDimensionInfo::defaultDimtsz(int)
{
  return 0.0;
}

double OdDimensionInfo::defaultDimtvp(int)
{
  return 0.0;
}

OdDbObjectId OdDimensionInfo::defaultDimtxsty(int)
{
  return OdDbObjectId();
}

double OdDimensionInfo::defaultDimtxt(int measurement)
{
  return measurement ? 2.5 : 0.18;
}

OdUInt8 OdDimensionInfo::defaultDimtzin(int measurement)
{
  return measurement ? OdUInt8(8) : OdUInt8(0);
}

bool OdDimensionInfo::defaultDimupt(int)
{
  return false;
}

OdUInt8 OdDimensionInfo::defaultDimzin(int measurement)
{
  return measurement ? OdUInt8(8) : OdUInt8(0);
}

double OdDimensionInfo::defaultDimfxl(int)
{
  return 1.0;
}

bool OdDimensionInfo::defaultDimfxlon(int)
{
  return false;
}

double OdDimensionInfo::defaultDimjogang(int)
{
  // A quarter of pi.
  return 0.7853981633974483;
}

OdInt16 OdDimensionInfo::defaultDimtfill(int)
{
  return OdInt16(0);
}

OdCmColor OdDimensionInfo::defaultDimtfillclr(int)
{
  return byBlock();
}

OdInt16 OdDimensionInfo::defaultDimarcsym(int)
{
  return OdInt16(0);
}

OdDbObjectId OdDimensionInfo::defaultDimltype(int)
{
  return OdDbObjectId();
}

OdDbObjectId OdDimensionInfo::defaultDimltex1(int)
{
  return OdDbObjectId();
}

OdDbObjectId OdDimensionInfo::defaultDimltex2(int)
{
  return OdDbObjectId();
}

bool OdDimensionInfo::defaultDimtxtdirection(int)
{
  return false;
}

double OdDimensionInfo::defaultDimmzf(int)
{
  return 100.0;
}

OdString OdDimensionInfo::defaultDimmzs(int)
{
  return OdString();
}

double OdDimensionInfo::defaultDimaltmzf(int)
{
  return 100.0;
}

OdString OdDimensionInfo::defaultDimaltmzs(int)
{
  return OdString();
}

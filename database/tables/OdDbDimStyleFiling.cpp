// Dimension style records in DWG (the R14 and the R15-and-later layouts), DXF and R12 DXF form.
#include <cmath>
#include "../entities/base/DbEntityDxfLoadResolvers.h"

#include "DbAudit.h"
#include "DbDimStyleServices.h"
#include "DbTableRecordFiling.h"
#include "DimStyleDxfLoadResolver.h"
#include "OdAuditInfo.h"
#include "OdDbDatabase.h"
#include "OdDbDimStyleTableRecordImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbDxfFiler.h"
#include "OdDbSymbolTableImpl.h"
#include "OdResultMessages.h"
#include "RxObjectImpl.h"

namespace
{
const int kLastR14Version = 21;
const int kLastNarrowTextVersion = 26;
const int kFirstR21Version = 26;
const int kFirstR24Version = 28;
const wchar_t kRecordMarker[] = L"AcDbDimStyleTableRecord";

// Bits of the R14 flags byte.
enum R14Flags : OdUInt8
{
  kFlagDimtol = 0x80,
  kFlagDimlim = 0x40,
  kFlagDimtih = 0x20,
  kFlagDimtoh = 0x10,
  kFlagDimse1 = 0x08,
  kFlagDimse2 = 0x04,
  kFlagDimalt = 0x02,
  kFlagDimtofl = 0x01
};

OdDbDimStyleTableRecordImpl* dimImpl(const OdDbDimStyleTableRecord* pRecord)
{
  return OdDbDimStyleTableRecordImpl::getImpl(pRecord);
}

OdDbDatabase* recordDatabase(const OdDbFiler* pFiler, const OdDbDimStyleTableRecordImpl* pImpl)
{
  return pImpl->m_pDatabase ? pImpl->m_pDatabase : pFiler->database();
}

// A real of a file: NaN and infinities are refused (reported, the variable
// keeps its value), as the setters refuse them. Other filers carry the value.
template <class Filer>
void readReal(Filer* pFiler, const OdDbObject* pRecord, const wchar_t* name, double& field)
{
  const double value = pFiler->readDouble();
  if (std::isfinite(value) || pFiler->filerType() != OdDbFiler::kFileFiler)
  {
    field = value;
    return;
  }
  oddbReportReadProblem(pFiler, pRecord, odResultMessage(eMsgText2, name),
                        odResultMessage(eMsgInvalid), odResultMessage(eMsgIgnored));
}

// A colour index of DXF groups 176-178 and 70: 258 and above are reported
// and become by layer; a negative index is by block.
void readDxfColorIndex(OdDbDxfFiler* pFiler, const OdDbObject* pRecord, OdCmColor& color)
{
  OdInt16 index = pFiler->readInt16();
  if (index >= 258)
  {
    oddbReportReadProblem(pFiler, pRecord, odResultMessage(eMsgColorIndex, int(index)),
                          odResultMessage(eMsgInvalid), odResultMessage(eMsgSetToByLayer));
    index = 256;
  }
  if (index < 0) index = 0;
  color.setColorIndex(index);
}

OdString narrowText(const OdString& text, const OdDbDimStyleTableRecordImpl* pImpl,
                    const OdDbFiler* pFiler)
{
  return oddbTextToStyleCodepage(text, recordDatabase(pFiler, pImpl), pImpl->dimtxsty());
}
}  // namespace

// DWG -------------------------------------------------------------------------------

OdResult OdDbDimStyleTableRecord::readDwgFields(OdDbDwgFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbSymbolTableRecord::readDwgFields(pFiler);
  if (res != eOk) return res;
  OdDbDimStyleTableRecordImpl* pImpl = dimImpl(this);
  const OdDbFiler::FilerType kind = pFiler->filerType();
  if (kind == OdDbFiler::kFileFiler && pImpl->isDependent())
  {
    // The base keeps a dependent record only while VISRETAIN is on; a
    // dimension style of an external reference is not kept in the file.
    if (OdAuditInfo* pAuditInfo = pFiler->auditInfo())
    {
      pAuditInfo->errorsFixed(1);
      pAuditInfo->errorsFound(1);
      pAuditInfo->printError(this,
                             odResultMessage(eMsgDuplicateRecordName, pImpl->getName().c_str()),
                             odResultMessage(eMsgInvalid), odResultMessage(eMsgRemoved));
    }
    erase();
    return eObjectWasErased;
  }
  if (kind <= OdDbFiler::kBagFiler) pImpl->markChanged();
  pImpl->readDwgData(pFiler, this);
  return eOk;
}

void OdDbDimStyleTableRecord::writeDwgFields(OdDbDwgFiler* pFiler) const
{
  assertReadEnabled();
  OdDbSymbolTableRecord::writeDwgFields(pFiler);
  dimImpl(this)->writeDwgData(pFiler, this);
}

void OdDbDimStyleTableRecordImpl::readDwgData(OdDbDwgFiler* pFiler,
                                              OdDbDimStyleTableRecord* pRecord)
{
  const int version = pFiler->dwgVersion();
  OdDbDatabase* pDb = recordDatabase(pFiler, this);
  if (version <= kLastR14Version)
  {
    const OdUInt8 flags = pFiler->readUInt8();
    m_dimtol = (flags & kFlagDimtol) != 0;
    m_dimlim = (flags & kFlagDimlim) != 0;
    m_dimtih = (flags & kFlagDimtih) != 0;
    m_dimtoh = (flags & kFlagDimtoh) != 0;
    m_dimse1 = (flags & kFlagDimse1) != 0;
    m_dimse2 = (flags & kFlagDimse2) != 0;
    m_dimalt = (flags & kFlagDimalt) != 0;
    m_dimtofl = (flags & kFlagDimtofl) != 0;
    m_dimsah = pFiler->readBool();
    m_dimtix = pFiler->readBool();
    m_dimsoxd = pFiler->readBool();
    m_dimaltd = pFiler->readUInt8();
    m_dimzin = pFiler->readUInt8();
    m_dimsd1 = pFiler->readBool();
    m_dimsd2 = pFiler->readBool();
    m_dimtolj = pFiler->readUInt8();
    m_dimjust = pFiler->readUInt8();
    setDimfit(pFiler->readUInt8());
    m_dimupt = pFiler->readBool();
    m_dimtzin = pFiler->readUInt8();
    m_dimaltz = pFiler->readUInt8();
    m_dimalttz = pFiler->readUInt8();
    m_dimtad = pFiler->readUInt8();
    setDimunit(pFiler->readInt16());
    m_dimaunit = pFiler->readInt16();
    m_dimdec = pFiler->readInt16();
    m_dimtdec = pFiler->readInt16();
    m_dimaltu = pFiler->readInt16();
    m_dimalttd = pFiler->readInt16();
    const struct
    {
      const wchar_t* name;
      double OdDbDimStyleTableRecordImpl::*field;
    } reals[] = {{L"Dimscale", &OdDbDimStyleTableRecordImpl::m_dimscale},
                 {L"Dimasz", &OdDbDimStyleTableRecordImpl::m_dimasz},
                 {L"Dimexo", &OdDbDimStyleTableRecordImpl::m_dimexo},
                 {L"Dimdli", &OdDbDimStyleTableRecordImpl::m_dimdli},
                 {L"Dimexe", &OdDbDimStyleTableRecordImpl::m_dimexe},
                 {L"Dimrnd", &OdDbDimStyleTableRecordImpl::m_dimrnd},
                 {L"Dimdle", &OdDbDimStyleTableRecordImpl::m_dimdle},
                 {L"Dimtp", &OdDbDimStyleTableRecordImpl::m_dimtp},
                 {L"Dimtm", &OdDbDimStyleTableRecordImpl::m_dimtm},
                 {L"Dimtxt", &OdDbDimStyleTableRecordImpl::m_dimtxt},
                 {L"Dimcen", &OdDbDimStyleTableRecordImpl::m_dimcen},
                 {L"Dimtsz", &OdDbDimStyleTableRecordImpl::m_dimtsz},
                 {L"Dimaltf", &OdDbDimStyleTableRecordImpl::m_dimaltf},
                 {L"Dimlfac", &OdDbDimStyleTableRecordImpl::m_dimlfac},
                 {L"Dimtvp", &OdDbDimStyleTableRecordImpl::m_dimtvp},
                 {L"Dimtfac", &OdDbDimStyleTableRecordImpl::m_dimtfac},
                 {L"Dimgap", &OdDbDimStyleTableRecordImpl::m_dimgap}};
    for (const auto& real : reals) readReal(pFiler, pRecord, real.name, this->*real.field);
    m_dimpost = pFiler->readString();
    m_dimapost = pFiler->readString();
    OdDbObjectId* arrows[] = {&m_dimblk, &m_dimblk1, &m_dimblk2};
    for (OdDbObjectId* pArrow : arrows)
    {
      const OdString name = pFiler->readString();
      if (!name.isEmpty()) *pArrow = oddbGetOrCreateArrowBlock(name, pDb);
    }
    OdCmColor* colors[] = {&m_dimclrd, &m_dimclre, &m_dimclrt};
    for (OdCmColor* pColor : colors)
    {
      const OdInt16 index = pFiler->readInt16();
      pColor->setColorIndex(index < 0 ? OdInt16(0) : index);
    }
    pFiler->readBool();
    m_dimtxsty = pFiler->readSoftPointerId();
    return;
  }

  m_dimpost = pFiler->readString();
  m_dimapost = pFiler->readString();
  readReal(pFiler, pRecord, L"Dimscale", m_dimscale);
  readReal(pFiler, pRecord, L"Dimasz", m_dimasz);
  readReal(pFiler, pRecord, L"Dimexo", m_dimexo);
  readReal(pFiler, pRecord, L"Dimdli", m_dimdli);
  readReal(pFiler, pRecord, L"Dimexe", m_dimexe);
  readReal(pFiler, pRecord, L"Dimrnd", m_dimrnd);
  readReal(pFiler, pRecord, L"Dimdle", m_dimdle);
  readReal(pFiler, pRecord, L"Dimtp", m_dimtp);
  readReal(pFiler, pRecord, L"Dimtm", m_dimtm);
  if (version >= kFirstR21Version)
  {
    readReal(pFiler, pRecord, L"Dimfxl", m_dimfxl);
    readReal(pFiler, pRecord, L"Dimjogang", m_dimjogang);
    m_dimtfill = pFiler->readInt16();
    m_dimtfillclr.dwgIn(pFiler);
  }
  m_dimtol = pFiler->readBool();
  m_dimlim = pFiler->readBool();
  m_dimtih = pFiler->readBool();
  m_dimtoh = pFiler->readBool();
  m_dimse1 = pFiler->readBool();
  m_dimse2 = pFiler->readBool();
  m_dimtad = pFiler->readInt16();
  m_dimzin = OdUInt8(pFiler->readInt16());
  m_dimazin = pFiler->readInt16();
  if (version >= kFirstR21Version) m_dimarcsym = pFiler->readInt16();
  readReal(pFiler, pRecord, L"Dimtxt", m_dimtxt);
  readReal(pFiler, pRecord, L"Dimcen", m_dimcen);
  readReal(pFiler, pRecord, L"Dimtsz", m_dimtsz);
  readReal(pFiler, pRecord, L"Dimaltf", m_dimaltf);
  readReal(pFiler, pRecord, L"Dimlfac", m_dimlfac);
  readReal(pFiler, pRecord, L"Dimtvp", m_dimtvp);
  readReal(pFiler, pRecord, L"Dimtfac", m_dimtfac);
  readReal(pFiler, pRecord, L"Dimgap", m_dimgap);
  readReal(pFiler, pRecord, L"Dimaltrnd", m_dimaltrnd);
  m_dimalt = pFiler->readBool();
  m_dimaltd = OdUInt16(pFiler->readInt16());
  m_dimtofl = pFiler->readBool();
  m_dimsah = pFiler->readBool();
  m_dimtix = pFiler->readBool();
  m_dimsoxd = pFiler->readBool();
  m_dimclrd.dwgIn(pFiler);
  m_dimclre.dwgIn(pFiler);
  m_dimclrt.dwgIn(pFiler);
  m_dimadec = pFiler->readInt16();
  m_dimdec = pFiler->readInt16();
  m_dimtdec = pFiler->readInt16();
  m_dimaltu = pFiler->readInt16();
  m_dimalttd = pFiler->readInt16();
  m_dimaunit = pFiler->readInt16();
  m_dimfrac = pFiler->readInt16();
  m_dimlunit = pFiler->readInt16();
  m_dimdsep = pFiler->readInt16();
  m_dimtmove = pFiler->readInt16();
  m_dimjust = OdUInt16(pFiler->readInt16());
  m_dimsd1 = pFiler->readBool();
  m_dimsd2 = pFiler->readBool();
  m_dimtolj = OdUInt8(pFiler->readInt16());
  m_dimtzin = OdUInt8(pFiler->readInt16());
  m_dimaltz = OdUInt8(pFiler->readInt16());
  m_dimalttz = OdUInt8(pFiler->readInt16());
  m_dimupt = pFiler->readBool();
  m_dimatfit = pFiler->readInt16();
  if (version >= kFirstR21Version) m_dimfxlon = pFiler->readBool();
  if (version >= kFirstR24Version)
  {
    m_dimtxtdirection = pFiler->readBool();
    readReal(pFiler, pRecord, L"Dimaltmzf", m_dimaltmzf);
    m_dimaltmzs = pFiler->readString();
    readReal(pFiler, pRecord, L"Dimmzf", m_dimmzf);
    m_dimmzs = pFiler->readString();
  }
  m_dimlwd = OdInt32(pFiler->readInt16());
  m_dimlwe = OdInt32(pFiler->readInt16());
  pFiler->readBool();
  m_dimtxsty = pFiler->readSoftPointerId();
  m_dimldrblk = pFiler->readSoftPointerId();
  m_dimblk = pFiler->readSoftPointerId();
  m_dimblk1 = pFiler->readSoftPointerId();
  m_dimblk2 = pFiler->readSoftPointerId();
  if (version >= kFirstR21Version)
  {
    m_dimltype = pFiler->readSoftPointerId();
    m_dimltex1 = pFiler->readSoftPointerId();
    m_dimltex2 = pFiler->readSoftPointerId();
  }
}

void OdDbDimStyleTableRecordImpl::writeDwgData(OdDbDwgFiler* pFiler,
                                               const OdDbDimStyleTableRecord*) const
{
  const int version = pFiler->dwgVersion();
  if (version <= kLastR14Version)
  {
    OdUInt8 flags = 0;
    if (m_dimtol) flags |= kFlagDimtol;
    if (m_dimlim) flags |= kFlagDimlim;
    if (m_dimtih) flags |= kFlagDimtih;
    if (m_dimtoh) flags |= kFlagDimtoh;
    if (m_dimse1) flags |= kFlagDimse1;
    if (m_dimse2) flags |= kFlagDimse2;
    if (m_dimalt) flags |= kFlagDimalt;
    if (m_dimtofl) flags |= kFlagDimtofl;
    pFiler->writeUInt8(flags);
    pFiler->writeBool(m_dimsah);
    pFiler->writeBool(m_dimtix);
    pFiler->writeBool(m_dimsoxd);
    pFiler->writeUInt8(OdUInt8(m_dimaltd));
    pFiler->writeUInt8(m_dimzin);
    pFiler->writeBool(m_dimsd1);
    pFiler->writeBool(m_dimsd2);
    pFiler->writeUInt8(m_dimtolj);
    pFiler->writeUInt8(OdUInt8(m_dimjust));
    pFiler->writeUInt8(OdUInt8(dimfit()));
    pFiler->writeBool(m_dimupt);
    pFiler->writeUInt8(m_dimtzin);
    pFiler->writeUInt8(m_dimaltz);
    pFiler->writeUInt8(m_dimalttz);
    pFiler->writeUInt8(OdUInt8(m_dimtad));
    pFiler->writeInt16(OdInt16(dimunit()));
    pFiler->writeInt16(m_dimaunit);
    pFiler->writeInt16(m_dimdec);
    pFiler->writeInt16(m_dimtdec);
    pFiler->writeInt16(m_dimaltu);
    pFiler->writeInt16(m_dimalttd);
    for (double value :
         {m_dimscale, m_dimasz, m_dimexo, m_dimdli, m_dimexe, m_dimrnd, m_dimdle, m_dimtp, m_dimtm,
          m_dimtxt, m_dimcen, m_dimtsz, m_dimaltf, m_dimlfac, m_dimtvp, m_dimtfac, m_dimgap})
      pFiler->writeDouble(value);
    pFiler->writeString(narrowText(m_dimpost, this, pFiler));
    pFiler->writeString(narrowText(m_dimapost, this, pFiler));
    pFiler->writeString(oddbGetSymbolRecordName(m_dimblk));
    pFiler->writeString(oddbGetSymbolRecordName(m_dimblk1));
    pFiler->writeString(oddbGetSymbolRecordName(m_dimblk2));
    pFiler->writeInt16(m_dimclrd.colorIndex());
    pFiler->writeInt16(m_dimclre.colorIndex());
    pFiler->writeInt16(m_dimclrt.colorIndex());
    pFiler->writeBool(false);
    pFiler->writeHardPointerId(m_dimtxsty);
    return;
  }

  if (version <= kLastNarrowTextVersion)
  {
    pFiler->writeString(narrowText(m_dimpost, this, pFiler));
    pFiler->writeString(narrowText(m_dimapost, this, pFiler));
  }
  else
  {
    pFiler->writeString(m_dimpost);
    pFiler->writeString(m_dimapost);
  }
  for (double value :
       {m_dimscale, m_dimasz, m_dimexo, m_dimdli, m_dimexe, m_dimrnd, m_dimdle, m_dimtp, m_dimtm})
    pFiler->writeDouble(value);
  if (version >= kFirstR21Version)
  {
    pFiler->writeDouble(m_dimfxl);
    pFiler->writeDouble(m_dimjogang);
    pFiler->writeInt16(m_dimtfill);
    m_dimtfillclr.dwgOut(pFiler);
  }
  for (bool value : {m_dimtol, m_dimlim, m_dimtih, m_dimtoh, m_dimse1, m_dimse2})
    pFiler->writeBool(value);
  pFiler->writeInt16(m_dimtad);
  pFiler->writeInt16(OdInt16(m_dimzin));
  pFiler->writeInt16(m_dimazin);
  if (version >= kFirstR21Version) pFiler->writeInt16(m_dimarcsym);
  for (double value : {m_dimtxt, m_dimcen, m_dimtsz, m_dimaltf, m_dimlfac, m_dimtvp, m_dimtfac,
                       m_dimgap, m_dimaltrnd})
    pFiler->writeDouble(value);
  pFiler->writeBool(m_dimalt);
  pFiler->writeInt16(OdInt16(m_dimaltd));
  for (bool value : {m_dimtofl, m_dimsah, m_dimtix, m_dimsoxd}) pFiler->writeBool(value);
  m_dimclrd.dwgOut(pFiler);
  m_dimclre.dwgOut(pFiler);
  m_dimclrt.dwgOut(pFiler);
  for (OdInt16 value : {m_dimadec, m_dimdec, m_dimtdec, m_dimaltu, m_dimalttd, m_dimaunit,
                        m_dimfrac, m_dimlunit, m_dimdsep, m_dimtmove, OdInt16(m_dimjust)})
    pFiler->writeInt16(value);
  pFiler->writeBool(m_dimsd1);
  pFiler->writeBool(m_dimsd2);
  for (OdUInt8 value : {m_dimtolj, m_dimtzin, m_dimaltz, m_dimalttz})
    pFiler->writeInt16(OdInt16(value));
  pFiler->writeBool(m_dimupt);
  pFiler->writeInt16(m_dimatfit);
  if (version >= kFirstR21Version) pFiler->writeBool(m_dimfxlon);
  if (version >= kFirstR24Version)
  {
    pFiler->writeBool(m_dimtxtdirection);
    pFiler->writeDouble(m_dimaltmzf);
    pFiler->writeString(m_dimaltmzs);
    pFiler->writeDouble(m_dimmzf);
    pFiler->writeString(m_dimmzs);
  }
  pFiler->writeInt16(OdInt16(m_dimlwd));
  pFiler->writeInt16(OdInt16(m_dimlwe));
  pFiler->writeBool(false);
  for (const OdDbObjectId& id : {m_dimtxsty, m_dimldrblk, m_dimblk, m_dimblk1, m_dimblk2})
    pFiler->writeHardPointerId(id);
  if (version >= kFirstR21Version)
  {
    for (const OdDbObjectId& id : {m_dimltype, m_dimltex1, m_dimltex2})
      pFiler->writeHardPointerId(id);
  }
}

// DXF -------------------------------------------------------------------------------

namespace
{
// Groups 40-48 and 140-147 as the R12 and R13-R14 forms write them: always.
void writeR12Reals(OdDbDxfFiler* pFiler, const OdDbDimStyleTableRecordImpl* p)
{
  pFiler->writeDouble(40, p->dimscale());
  pFiler->writeDouble(41, p->dimasz());
  pFiler->writeDouble(42, p->dimexo());
  pFiler->writeDouble(43, p->dimdli());
  pFiler->writeDouble(44, p->dimexe());
  pFiler->writeDouble(45, p->dimrnd());
  pFiler->writeDouble(46, p->dimdle());
  pFiler->writeDouble(47, p->dimtp());
  pFiler->writeDouble(48, p->dimtm());
  pFiler->writeDouble(140, p->dimtxt());
  pFiler->writeDouble(141, p->dimcen());
  pFiler->writeDouble(142, p->dimtsz());
  pFiler->writeDouble(143, p->dimaltf());
  pFiler->writeDouble(144, p->dimlfac());
  pFiler->writeDouble(145, p->dimtvp());
  pFiler->writeDouble(146, p->dimtfac());
  pFiler->writeDouble(147, p->dimgap());
}

// Groups 71-78, 170-175 and 176-178, always.
void writeR12Flags(OdDbDxfFiler* pFiler, const OdDbDimStyleTableRecordImpl* p)
{
  pFiler->writeInt16(71, p->dimtol());
  pFiler->writeInt16(72, p->dimlim());
  pFiler->writeInt16(73, p->dimtih());
  pFiler->writeInt16(74, p->dimtoh());
  pFiler->writeInt16(75, p->dimse1());
  pFiler->writeInt16(76, p->dimse2());
  pFiler->writeInt16(77, p->dimtad());
  pFiler->writeInt16(78, p->dimzin());
  pFiler->writeInt16(170, p->dimalt());
  pFiler->writeInt16(171, OdInt16(p->dimaltd()));
  pFiler->writeInt16(172, p->dimtofl());
  pFiler->writeInt16(173, p->dimsah());
  pFiler->writeInt16(174, p->dimtix());
  pFiler->writeInt16(175, p->dimsoxd());
  pFiler->writeInt16(176, p->dimclrd().colorIndex());
  pFiler->writeInt16(177, p->dimclre().colorIndex());
  pFiler->writeInt16(178, p->dimclrt().colorIndex());
}

void writeArrowNames(OdDbDxfFiler* pFiler, const OdDbDimStyleTableRecordImpl* p)
{
  pFiler->writeString(5, oddbArrowBlockName(p->dimblk()));
  pFiler->writeString(6, oddbArrowBlockName(p->dimblk1()));
  pFiler->writeString(7, oddbArrowBlockName(p->dimblk2()));
}

void writeColorIfNotByBlock(OdDbDxfFiler* pFiler, int code, const OdCmColor& color, bool always)
{
  if (always || !color.isByBlock() || pFiler->includesDefaultValues())
    pFiler->writeInt16(code, color.colorIndex());
}
}  // namespace

void OdDbDimStyleTableRecord::writeDxfFields(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbSymbolTableRecord::writeDxfFields(pFiler);
  const OdDbDimStyleTableRecordImpl* p = dimImpl(this);
  const int version = pFiler->dwgVersion();
  const bool bBag = pFiler->filerType() == OdDbFiler::kBagFiler;
  if (version <= kLastR14Version)
  {
    pFiler->writeString(3, narrowText(p->dimpost(), p, pFiler));
    pFiler->writeString(4, narrowText(p->dimapost(), p, pFiler));
    writeArrowNames(pFiler, p);
    writeR12Reals(pFiler, p);
    writeR12Flags(pFiler, p);
    pFiler->writeInt16IfNotDefault(179, p->dimadec(), 0);
    pFiler->writeInt16(270, OdInt16(p->dimunit()));
    pFiler->writeInt16(271, p->dimdec());
    pFiler->writeInt16(272, p->dimtdec());
    pFiler->writeInt16(273, p->dimaltu());
    pFiler->writeInt16(274, p->dimalttd());
    pFiler->writeObjectId(340, p->dimtxsty());
    pFiler->writeInt16(275, p->dimaunit());
    pFiler->writeUInt8(280, OdUInt8(p->dimjust()));
    pFiler->writeUInt8(281, p->dimsd1());
    pFiler->writeUInt8(282, p->dimsd2());
    pFiler->writeUInt8(283, p->dimtolj());
    pFiler->writeUInt8(284, p->dimtzin());
    pFiler->writeUInt8(285, p->dimaltz());
    pFiler->writeUInt8(286, p->dimalttz());
    pFiler->writeUInt8IfNotDefault(287, OdUInt8(p->dimfit()), 0);
    pFiler->writeUInt8(288, p->dimupt());
    return;
  }

  const bool bWideText = version > kLastNarrowTextVersion;
  pFiler->writeStringIfNotEmpty(3, bWideText ? p->dimpost() : narrowText(p->dimpost(), p, pFiler));
  pFiler->writeStringIfNotEmpty(4,
                                bWideText ? p->dimapost() : narrowText(p->dimapost(), p, pFiler));
  if (bBag) writeArrowNames(pFiler, p);
  pFiler->writeDoubleIfNotDefault(40, p->dimscale(), 1.0);
  pFiler->writeDoubleIfNotDefault(41, p->dimasz(), 0.18);
  pFiler->writeDoubleIfNotDefault(42, p->dimexo(), 0.0625);
  pFiler->writeDoubleIfNotDefault(43, p->dimdli(), 0.38);
  pFiler->writeDoubleIfNotDefault(44, p->dimexe(), 0.18);
  pFiler->writeDoubleIfNotDefault(45, p->dimrnd(), 0.0);
  pFiler->writeDoubleIfNotDefault(46, p->dimdle(), 0.0);
  pFiler->writeDoubleIfNotDefault(47, p->dimtp(), 0.0);
  pFiler->writeDoubleIfNotDefault(48, p->dimtm(), 0.0);
  if (version >= kFirstR21Version)
  {
    pFiler->writeDoubleIfNotDefault(49, p->dimfxl(), 1.0);
    pFiler->writeDoubleIfNotDefault(50, p->dimjogang(), 0.7853981633974483);
    pFiler->writeInt16IfNotDefault(69, p->dimtfill(), 0);
    if (p->dimtfill() != 0) pFiler->writeInt16(70, p->dimtfillclr().colorIndex());
    pFiler->writeInt32IfNotDefault(90, p->dimarcsym(), 0);
    pFiler->writeBoolIfNotDefault(290, p->dimfxlon(), false);
  }
  pFiler->writeInt16IfNotDefault(71, p->dimtol(), 0);
  pFiler->writeInt16IfNotDefault(72, p->dimlim(), 0);
  pFiler->writeInt16IfNotDefault(73, p->dimtih(), 1);
  pFiler->writeInt16IfNotDefault(74, p->dimtoh(), 1);
  pFiler->writeInt16IfNotDefault(75, p->dimse1(), 0);
  pFiler->writeInt16IfNotDefault(76, p->dimse2(), 0);
  pFiler->writeInt16IfNotDefault(77, p->dimtad(), 0);
  pFiler->writeInt16IfNotDefault(78, p->dimzin(), 0);
  pFiler->writeInt16IfNotDefault(79, p->dimazin(), 0);
  pFiler->writeDoubleIfNotDefault(140, p->dimtxt(), 0.18);
  pFiler->writeDoubleIfNotDefault(141, p->dimcen(), 0.09);
  pFiler->writeDoubleIfNotDefault(142, p->dimtsz(), 0.0);
  pFiler->writeDoubleIfNotDefault(143, p->dimaltf(), 25.4);
  pFiler->writeDoubleIfNotDefault(144, p->dimlfac(), 1.0);
  pFiler->writeDoubleIfNotDefault(145, p->dimtvp(), 0.0);
  pFiler->writeDoubleIfNotDefault(146, p->dimtfac(), 1.0);
  pFiler->writeDoubleIfNotDefault(147, p->dimgap(), 0.09);
  pFiler->writeDoubleIfNotDefault(148, p->dimaltrnd(), 0.0);
  pFiler->writeInt16IfNotDefault(170, p->dimalt(), 0);
  pFiler->writeInt16IfNotDefault(171, OdInt16(p->dimaltd()), 2);
  pFiler->writeInt16IfNotDefault(172, p->dimtofl(), 0);
  pFiler->writeInt16IfNotDefault(173, p->dimsah(), 0);
  pFiler->writeInt16IfNotDefault(174, p->dimtix(), 0);
  pFiler->writeInt16IfNotDefault(175, p->dimsoxd(), 0);
  writeColorIfNotByBlock(pFiler, 176, p->dimclrd(), bBag);
  writeColorIfNotByBlock(pFiler, 177, p->dimclre(), bBag);
  writeColorIfNotByBlock(pFiler, 178, p->dimclrt(), bBag);
  pFiler->writeInt16IfNotDefault(179, p->dimadec(), 0);
  if (bBag) pFiler->writeInt16(270, OdInt16(p->dimunit()));
  pFiler->writeInt16IfNotDefault(271, p->dimdec(), 4);
  pFiler->writeInt16IfNotDefault(272, p->dimtdec(), 4);
  pFiler->writeInt16IfNotDefault(273, p->dimaltu(), 2);
  pFiler->writeInt16IfNotDefault(274, p->dimalttd(), 2);
  pFiler->writeInt16IfNotDefault(275, p->dimaunit(), 0);
  pFiler->writeInt16IfNotDefault(276, p->dimfrac(), 0);
  pFiler->writeInt16IfNotDefault(277, p->dimlunit(), 2);
  pFiler->writeInt16IfNotDefault(278, p->dimdsep(), 46);
  pFiler->writeInt16IfNotDefault(279, p->dimtmove(), 0);
  pFiler->writeUInt8IfNotDefault(280, OdUInt8(p->dimjust()), 0);
  pFiler->writeUInt8IfNotDefault(281, p->dimsd1(), 0);
  pFiler->writeUInt8IfNotDefault(282, p->dimsd2(), 0);
  pFiler->writeUInt8IfNotDefault(283, p->dimtolj(), 1);
  pFiler->writeUInt8IfNotDefault(284, p->dimtzin(), 0);
  pFiler->writeUInt8IfNotDefault(285, p->dimaltz(), 0);
  pFiler->writeUInt8IfNotDefault(286, p->dimalttz(), 0);
  pFiler->writeUInt8IfNotDefault(288, p->dimupt(), 0);
  pFiler->writeUInt8IfNotDefault(289, OdUInt8(p->dimatfit()), 3);
  pFiler->writeObjectId(340, p->dimtxsty());
  pFiler->writeObjectIdIfNotNull(341, p->dimldrblk());
  pFiler->writeObjectIdIfNotNull(342, p->dimblk());
  pFiler->writeObjectIdIfNotNull(343, p->dimblk1());
  pFiler->writeObjectIdIfNotNull(344, p->dimblk2());
  pFiler->writeInt16IfNotDefault(371, OdInt16(p->dimlwd()), -2);
  pFiler->writeInt16IfNotDefault(372, OdInt16(p->dimlwe()), -2);
  if (version >= kFirstR21Version)
  {
    pFiler->writeObjectIdIfNotNull(345, p->dimltype());
    pFiler->writeObjectIdIfNotNull(346, p->dimltex1());
    pFiler->writeObjectIdIfNotNull(347, p->dimltex2());
  }
}

void OdDbDimStyleTableRecord::writeDxfFieldsR12(OdDbDxfFiler* pFiler) const
{
  assertReadEnabled();
  OdDbSymbolTableRecord::writeDxfFieldsR12(pFiler);
  const OdDbDimStyleTableRecordImpl* p = dimImpl(this);
  pFiler->writeString(3, narrowText(p->dimpost(), p, pFiler));
  pFiler->writeString(4, narrowText(p->dimapost(), p, pFiler));
  writeArrowNames(pFiler, p);
  writeR12Reals(pFiler, p);
  writeR12Flags(pFiler, p);
}

namespace
{
// The groups that the R12 and the later readers share; false for a group
// that is not one of them.
bool readCommonGroup(OdDbDxfFiler* pFiler, int code, OdDbDimStyleTableRecord* pRecord,
                     OdDbDimStyleTableRecordImpl* p)
{
  static const struct
  {
    int code;
    const wchar_t* name;
    double OdDbDimStyleTableRecordImpl::*field;
  } kReals[] = {{40, L"Dimscale", &OdDbDimStyleTableRecordImpl::m_dimscale},
                {41, L"Dimasz", &OdDbDimStyleTableRecordImpl::m_dimasz},
                {42, L"Dimexo", &OdDbDimStyleTableRecordImpl::m_dimexo},
                {43, L"Dimdli", &OdDbDimStyleTableRecordImpl::m_dimdli},
                {44, L"Dimexe", &OdDbDimStyleTableRecordImpl::m_dimexe},
                {45, L"Dimrnd", &OdDbDimStyleTableRecordImpl::m_dimrnd},
                {46, L"Dimdle", &OdDbDimStyleTableRecordImpl::m_dimdle},
                {47, L"Dimtp", &OdDbDimStyleTableRecordImpl::m_dimtp},
                {48, L"Dimtm", &OdDbDimStyleTableRecordImpl::m_dimtm},
                {140, L"Dimtxt", &OdDbDimStyleTableRecordImpl::m_dimtxt},
                {141, L"Dimcen", &OdDbDimStyleTableRecordImpl::m_dimcen},
                {142, L"Dimtsz", &OdDbDimStyleTableRecordImpl::m_dimtsz},
                {143, L"Dimaltf", &OdDbDimStyleTableRecordImpl::m_dimaltf},
                {144, L"Dimlfac", &OdDbDimStyleTableRecordImpl::m_dimlfac},
                {145, L"Dimtvp", &OdDbDimStyleTableRecordImpl::m_dimtvp},
                {146, L"Dimtfac", &OdDbDimStyleTableRecordImpl::m_dimtfac},
                {147, L"Dimgap", &OdDbDimStyleTableRecordImpl::m_dimgap}};
  for (const auto& real : kReals)
  {
    if (real.code != code) continue;
    readReal(pFiler, pRecord, real.name, p->*real.field);
    return true;
  }
  switch (code)
  {
    case 2:
      p->setNameRaw(pFiler->readString());
      return true;
    case 3:
      p->m_dimpost = pFiler->readString();
      return true;
    case 4:
      p->m_dimapost = pFiler->readString();
      return true;
    case 70:
      p->setFlags(OdUInt8(pFiler->readInt16() & 0xFF));
      return true;
    case 71:
      p->m_dimtol = pFiler->readInt16() != 0;
      return true;
    case 72:
      p->m_dimlim = pFiler->readInt16() != 0;
      return true;
    case 73:
      p->m_dimtih = pFiler->readInt16() != 0;
      return true;
    case 74:
      p->m_dimtoh = pFiler->readInt16() != 0;
      return true;
    case 75:
      p->m_dimse1 = pFiler->readInt16() != 0;
      return true;
    case 76:
      p->m_dimse2 = pFiler->readInt16() != 0;
      return true;
    case 77:
      p->m_dimtad = pFiler->readInt16();
      return true;
    case 78:
      p->m_dimzin = OdUInt8(pFiler->readInt16());
      return true;
    case 170:
      p->m_dimalt = pFiler->readInt16() != 0;
      return true;
    case 171:
      p->m_dimaltd = OdUInt16(pFiler->readInt16());
      return true;
    case 172:
      p->m_dimtofl = pFiler->readInt16() != 0;
      return true;
    case 173:
      p->m_dimsah = pFiler->readInt16() != 0;
      return true;
    case 174:
      p->m_dimtix = pFiler->readInt16() != 0;
      return true;
    case 175:
      p->m_dimsoxd = pFiler->readInt16() != 0;
      return true;
    case 176:
      readDxfColorIndex(pFiler, pRecord, p->m_dimclrd);
      return true;
    case 177:
      readDxfColorIndex(pFiler, pRecord, p->m_dimclre);
      return true;
    case 178:
      readDxfColorIndex(pFiler, pRecord, p->m_dimclrt);
      return true;
    default:
      return false;
  }
}
}  // namespace

OdResult OdDbDimStyleTableRecord::readDxfFields(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  const OdResult res = OdDbSymbolTableRecord::readDxfFields(pFiler);
  if (res != eOk) return res;
  if (!pFiler->atSubclassMarker(OdString(kRecordMarker))) return eOk;
  OdDbDimStyleTableRecordImpl* p = dimImpl(this);
  p->markChanged();
  OdDbDatabase* pDb = recordDatabase(pFiler, p);
  const bool bHasBlockTable = pDb && !pDb->getBlockTableId().isNull();
  bool bTextStyleRead = false;
  bool bNameKept = false;
  OdString keptNames[3];
  OdDbObjectId* arrows[] = {&p->m_dimblk, &p->m_dimblk1, &p->m_dimblk2};
  while (!pFiler->atEndOfSubclass())
  {
    const int code = pFiler->nextGroupCode();
    if (readCommonGroup(pFiler, code, this, p)) continue;
    switch (code)
    {
      case 5:
      case 6:
      case 7:
      {
        const OdString name = pFiler->readString();
        if (bHasBlockTable)
        {
          *arrows[code - 5] = oddbGetOrCreateArrowBlock(name, pDb);
        }
        else
        {
          keptNames[code - 5] = name;
          bNameKept = bNameKept || !name.isEmpty();
        }
        break;
      }
      case 49:
        readReal(pFiler, this, L"Dimfxl", p->m_dimfxl);
        break;
      case 50:
        readReal(pFiler, this, L"Dimjogang", p->m_dimjogang);
        break;
      case 69:
        p->m_dimtfill = pFiler->readInt16();
        // The fill colour follows as its own groups from 70 on.
        if (pFiler->nextGroupCode() == 70)
        {
          pFiler->pushBackItem();
          p->m_dimtfillclr.dxfIn(pFiler, 8);
          if (p->m_dimtfillclr.colorMethod() == OdCmEntityColor::kByACI &&
              p->m_dimtfillclr.colorIndex() >= 258)
            p->m_dimtfillclr.setColorIndex(256);
        }
        else
        {
          pFiler->pushBackItem();
        }
        break;
      case 79:
        p->m_dimazin = pFiler->readInt16();
        break;
      case 90:
        p->m_dimarcsym = OdInt16(pFiler->readInt32());
        break;
      case 148:
        readReal(pFiler, this, L"Dimaltrnd", p->m_dimaltrnd);
        break;
      case 179:
        p->m_dimadec = pFiler->readInt16();
        break;
      case 270:
        p->setDimunit(pFiler->readInt16());
        break;
      case 271:
        p->m_dimdec = pFiler->readInt16();
        break;
      case 272:
        p->m_dimtdec = pFiler->readInt16();
        break;
      case 273:
        p->m_dimaltu = pFiler->readInt16();
        break;
      case 274:
        p->m_dimalttd = pFiler->readInt16();
        break;
      case 275:
        p->m_dimaunit = pFiler->readInt16();
        break;
      case 276:
        p->m_dimfrac = pFiler->readInt16();
        break;
      case 277:
        p->m_dimlunit = pFiler->readInt16();
        break;
      case 278:
        p->m_dimdsep = pFiler->readInt16();
        break;
      case 279:
        p->m_dimtmove = pFiler->readInt16();
        break;
      case 280:
        p->m_dimjust = pFiler->readUInt8();
        break;
      case 281:
        p->m_dimsd1 = pFiler->readUInt8() != 0;
        break;
      case 282:
        p->m_dimsd2 = pFiler->readUInt8() != 0;
        break;
      case 283:
        p->m_dimtolj = pFiler->readUInt8();
        break;
      case 284:
        p->m_dimtzin = pFiler->readUInt8();
        break;
      case 285:
        p->m_dimaltz = pFiler->readUInt8();
        break;
      case 286:
        p->m_dimalttz = pFiler->readUInt8();
        break;
      case 287:
        p->setDimfit(pFiler->readUInt8());
        break;
      case 288:
        p->m_dimupt = pFiler->readUInt8() != 0;
        break;
      case 289:
        p->m_dimatfit = pFiler->readInt16();
        break;
      case 290:
        p->m_dimfxlon = pFiler->readBool();
        break;
      case 340:
        p->m_dimtxsty = pFiler->readObjectId();
        bTextStyleRead = true;
        break;
      case 341:
        p->m_dimldrblk = pFiler->readObjectId();
        break;
      case 342:
        p->m_dimblk = pFiler->readObjectId();
        break;
      case 343:
        p->m_dimblk1 = pFiler->readObjectId();
        break;
      case 344:
        p->m_dimblk2 = pFiler->readObjectId();
        break;
      case 345:
        p->m_dimltype = pFiler->readObjectId();
        break;
      case 346:
        p->m_dimltex1 = pFiler->readObjectId();
        break;
      case 347:
        p->m_dimltex2 = pFiler->readObjectId();
        break;
      case 371:
        p->m_dimlwd = pFiler->readInt16();
        break;
      case 372:
        p->m_dimlwe = pFiler->readInt16();
        break;
      default:
        break;
    }
  }
  if (!bTextStyleRead || bNameKept)
  {
    OdSmartPtr<DimStyleDxfLoadResolver> pResolver(
        new OdRxObjectImpl<DimStyleDxfLoadResolver>(objectId(),
                                                    bTextStyleRead
                                                        ? DimStyleDxfLoadResolver::kKeepTextStyle
                                                        : DimStyleDxfLoadResolver::kFirstTextStyle,
                                                    keptNames[0], keptNames[1], keptNames[2]),
        kOdRxObjAttach);
    oddbQueueOnDxfLoaderOnly(pResolver, pFiler);
  }
  return eOk;
}

OdResult OdDbDimStyleTableRecord::readDxfFieldsR12(OdDbDxfFiler* pFiler)
{
  assertWriteEnabled();
  OdDbDimStyleTableRecordImpl* p = dimImpl(this);
  OdString keptNames[3];
  while (!pFiler->atEndOfObject() && !pFiler->atExtendedData())
  {
    const int code = pFiler->nextGroupCode();
    if (code >= 5 && code <= 7)
      keptNames[code - 5] = pFiler->readString();
    else
      readCommonGroup(pFiler, code, this, p);
  }
  OdSmartPtr<DimStyleDxfLoadResolver> pResolver(
      new OdRxObjectImpl<DimStyleDxfLoadResolver>(objectId(),
                                                  DimStyleDxfLoadResolver::kCurrentTextStyle,
                                                  keptNames[0], keptNames[1], keptNames[2]),
      kOdRxObjAttach);
  oddbQueueOnDxfLoaderOnly(pResolver, pFiler);
  return eOk;
}

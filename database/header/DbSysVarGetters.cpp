// The getter callbacks of the system variable registry: each reads one
// variable of a database into a new result buffer of the variable's type.
#include <cmath>

#include "DbAnnotationScaleSysVars.h"
#include "DbHostSysVarRegistry.h"
#include "DbHostSysVarSetters.h"
#include "DbSysVarConverters.h"
#include "DbSysVarRegistryImpl.h"
#include "DbSysVarSetters.h"
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdCmColor.h"
#include "OdCmTransparency.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdError.h"
#include "OdJulianDateTime.h"
#include "OdResBuf.h"
#include "OdString.h"

namespace
{
// The group codes of the types that have no run-time type code of their own.
const int kCodeBool = 290;
const int kCodeInt8 = 280;
const int kCodeInt64 = 160;
const int kCodeSoftPointerId = 330;
}  // namespace

void oddbSetResBufBool(OdUInt8 value, OdResBuf* pRb)
{
  pRb->setRestype(kCodeBool);
  pRb->setBool(value != 0);
}

void oddbSetResBufInt8(OdInt8 value, OdResBuf* pRb)
{
  pRb->setRestype(kCodeInt8);
  pRb->setInt8(value);
}

void oddbSetResBufInt16(OdInt16 value, OdResBuf* pRb)
{
  pRb->setRestype(OdResBuf::kRtShort);
  pRb->setInt16(value);
}

void oddbSetResBufInt32(OdInt32 value, OdResBuf* pRb)
{
  pRb->setRestype(OdResBuf::kRtLong);
  pRb->setInt32(value);
}

void oddbSetResBufInt64(OdInt64 value, OdResBuf* pRb)
{
  pRb->setRestype(kCodeInt64);
  pRb->setInt64(value);
}

void oddbSetResBufDouble(double value, OdResBuf* pRb)
{
  pRb->setRestype(OdResBuf::kRtDouble);
  pRb->setDouble(value);
}

void oddbSetResBufAngle(double value, OdResBuf* pRb)
{
  pRb->setRestype(OdResBuf::kRtOrient);
  pRb->setDouble(value);
}

void oddbSetResBufDate(const OdJulianDateTime& value, OdResBuf* pRb)
{
  pRb->setRestype(OdResBuf::kRtDouble);
  pRb->setDouble(value.julianDate());
}

void oddbSetResBufString(const OdString& value, OdResBuf* pRb)
{
  pRb->setRestype(OdResBuf::kRtString);
  pRb->setString(value);
}

void oddbSetResBufTransparency(OdUInt32 value, OdResBuf* pRb)
{
  OdString text;
  switch (value >> 24)
  {
    case 0:
      text = L"ByLayer";
      break;
    case 1:
      text = L"ByBlock";
      break;
    case 3:
      text = L".";
      break;
    case 2:
    {
      // The alpha as a percentage, rounded half up, shown as transparency.
      const int percent = int(std::floor(double(value & 0xFF) / 255.0 * 100.0 + 0.5));
      text.format(L"%d", 100 - percent);
      break;
    }
    default:
      break;
  }
  oddbSetResBufString(text, pRb);
}

void oddbSetResBufPoint2d(const OdGePoint2d& value, OdResBuf* pRb)
{
  pRb->setRestype(OdResBuf::kRtPoint);
  pRb->setPoint3d(OdGePoint3d(value.x, value.y, 0.0));
}

void oddbSetResBufObjectId(const OdDbObjectId& value, OdResBuf* pRb)
{
  pRb->setRestype(kCodeSoftPointerId);
  pRb->setObjectId(value);
}

void oddbSetResBufColor(const OdCmColor& value, OdResBuf* pRb)
{
  pRb->setRestype(OdResBuf::kRtColor);
  pRb->setColor(value);
}

namespace
{
// One callback: no database, no buffer; otherwise a new buffer that the
// helper types and fills from the source. A source that throws leaves no
// buffer behind.
#define CX_SYSVAR_GET(NAME, HELPER, SOURCE)                   \
  OdResBufPtr oddbSysVarGet##NAME(const OdDbDatabase* pDb)    \
  {                                                           \
    if (!pDb) return OdResBufPtr();                           \
    OdResBufPtr pRb = OdResBuf::newResBuf(OdResBuf::kRtNone); \
    HELPER(SOURCE, pRb.get());                                \
    return pRb;                                               \
  }

CX_SYSVAR_GET(DIMADEC, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMADEC()))
CX_SYSVAR_GET(DIMALT, oddbSetResBufBool, OdUInt8(pDb->getDIMALT()))
CX_SYSVAR_GET(DIMALTD, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMALTD()))
CX_SYSVAR_GET(DIMALTF, oddbSetResBufDouble, pDb->getDIMALTF())
CX_SYSVAR_GET(DIMALTRND, oddbSetResBufDouble, pDb->getDIMALTRND())
CX_SYSVAR_GET(DIMALTTD, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMALTTD()))
CX_SYSVAR_GET(DIMALTTZ, oddbSetResBufInt8, static_cast<OdInt8>(pDb->getDIMALTTZ()))
CX_SYSVAR_GET(DIMALTU, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMALTU()))
CX_SYSVAR_GET(DIMALTZ, oddbSetResBufInt8, static_cast<OdInt8>(pDb->getDIMALTZ()))
CX_SYSVAR_GET(DIMAPOST, oddbSetResBufString, pDb->getDIMAPOST())
CX_SYSVAR_GET(DIMASZ, oddbSetResBufDouble, pDb->getDIMASZ())
CX_SYSVAR_GET(DIMATFIT, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMATFIT()))
CX_SYSVAR_GET(DIMAUNIT, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMAUNIT()))
CX_SYSVAR_GET(DIMAZIN, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMAZIN()))
CX_SYSVAR_GET(DIMBLK, oddbSetResBufObjectId, pDb->getDIMBLK())
CX_SYSVAR_GET(DIMBLK1, oddbSetResBufObjectId, pDb->getDIMBLK1())
CX_SYSVAR_GET(DIMBLK2, oddbSetResBufObjectId, pDb->getDIMBLK2())
CX_SYSVAR_GET(DIMCEN, oddbSetResBufDouble, pDb->getDIMCEN())
CX_SYSVAR_GET(DIMCLRD, oddbSetResBufColor, pDb->getDIMCLRD())
CX_SYSVAR_GET(DIMCLRE, oddbSetResBufColor, pDb->getDIMCLRE())
CX_SYSVAR_GET(DIMCLRT, oddbSetResBufColor, pDb->getDIMCLRT())
CX_SYSVAR_GET(DIMDEC, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMDEC()))
CX_SYSVAR_GET(DIMDLE, oddbSetResBufDouble, pDb->getDIMDLE())
CX_SYSVAR_GET(DIMDLI, oddbSetResBufDouble, pDb->getDIMDLI())
CX_SYSVAR_GET(DIMDSEP, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMDSEP()))
CX_SYSVAR_GET(DIMEXE, oddbSetResBufDouble, pDb->getDIMEXE())
CX_SYSVAR_GET(DIMEXO, oddbSetResBufDouble, pDb->getDIMEXO())
CX_SYSVAR_GET(DIMFRAC, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMFRAC()))
CX_SYSVAR_GET(DIMGAP, oddbSetResBufDouble, pDb->getDIMGAP())
CX_SYSVAR_GET(DIMJUST, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMJUST()))
CX_SYSVAR_GET(DIMLDRBLK, oddbSetResBufObjectId, pDb->getDIMLDRBLK())
CX_SYSVAR_GET(DIMLFAC, oddbSetResBufDouble, pDb->getDIMLFAC())
CX_SYSVAR_GET(DIMLIM, oddbSetResBufBool, OdUInt8(pDb->getDIMLIM()))
CX_SYSVAR_GET(DIMLUNIT, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMLUNIT()))
CX_SYSVAR_GET(DIMLWD, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMLWD()))
CX_SYSVAR_GET(DIMLWE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMLWE()))
CX_SYSVAR_GET(DIMPOST, oddbSetResBufString, pDb->getDIMPOST())
CX_SYSVAR_GET(DIMRND, oddbSetResBufDouble, pDb->getDIMRND())
CX_SYSVAR_GET(DIMSAH, oddbSetResBufBool, OdUInt8(pDb->getDIMSAH()))
CX_SYSVAR_GET(DIMSCALE, oddbSetResBufDouble, pDb->getDIMSCALE())
CX_SYSVAR_GET(DIMSD1, oddbSetResBufBool, OdUInt8(pDb->getDIMSD1()))
CX_SYSVAR_GET(DIMSD2, oddbSetResBufBool, OdUInt8(pDb->getDIMSD2()))
CX_SYSVAR_GET(DIMSE1, oddbSetResBufBool, OdUInt8(pDb->getDIMSE1()))
CX_SYSVAR_GET(DIMSE2, oddbSetResBufBool, OdUInt8(pDb->getDIMSE2()))
CX_SYSVAR_GET(DIMSOXD, oddbSetResBufBool, OdUInt8(pDb->getDIMSOXD()))
CX_SYSVAR_GET(DIMTAD, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMTAD()))
CX_SYSVAR_GET(DIMTDEC, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMTDEC()))
CX_SYSVAR_GET(DIMTFAC, oddbSetResBufDouble, pDb->getDIMTFAC())
CX_SYSVAR_GET(DIMTIH, oddbSetResBufBool, OdUInt8(pDb->getDIMTIH()))
CX_SYSVAR_GET(DIMTIX, oddbSetResBufBool, OdUInt8(pDb->getDIMTIX()))
CX_SYSVAR_GET(DIMTM, oddbSetResBufDouble, pDb->getDIMTM())
CX_SYSVAR_GET(DIMTMOVE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMTMOVE()))
CX_SYSVAR_GET(DIMTOFL, oddbSetResBufBool, OdUInt8(pDb->getDIMTOFL()))
CX_SYSVAR_GET(DIMTOH, oddbSetResBufBool, OdUInt8(pDb->getDIMTOH()))
CX_SYSVAR_GET(DIMTOL, oddbSetResBufBool, OdUInt8(pDb->getDIMTOL()))
CX_SYSVAR_GET(DIMTOLJ, oddbSetResBufInt8, static_cast<OdInt8>(pDb->getDIMTOLJ()))
CX_SYSVAR_GET(DIMTP, oddbSetResBufDouble, pDb->getDIMTP())
CX_SYSVAR_GET(DIMTSZ, oddbSetResBufDouble, pDb->getDIMTSZ())
CX_SYSVAR_GET(DIMTVP, oddbSetResBufDouble, pDb->getDIMTVP())
CX_SYSVAR_GET(DIMTXSTY, oddbSetResBufObjectId, pDb->getDIMTXSTY())
CX_SYSVAR_GET(DIMTXT, oddbSetResBufDouble, pDb->getDIMTXT())
CX_SYSVAR_GET(DIMTZIN, oddbSetResBufInt8, static_cast<OdInt8>(pDb->getDIMTZIN()))
CX_SYSVAR_GET(DIMUPT, oddbSetResBufBool, OdUInt8(pDb->getDIMUPT()))
CX_SYSVAR_GET(DIMZIN, oddbSetResBufInt8, static_cast<OdInt8>(pDb->getDIMZIN()))
CX_SYSVAR_GET(DIMFXL, oddbSetResBufDouble, pDb->getDIMFXL())
CX_SYSVAR_GET(DIMFXLON, oddbSetResBufBool, OdUInt8(pDb->getDIMFXLON()))
CX_SYSVAR_GET(DIMJOGANG, oddbSetResBufAngle, pDb->getDIMJOGANG())
CX_SYSVAR_GET(DIMTFILL, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMTFILL()))
CX_SYSVAR_GET(DIMTFILLCLR, oddbSetResBufColor, pDb->getDIMTFILLCLR())
CX_SYSVAR_GET(DIMARCSYM, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMARCSYM()))
CX_SYSVAR_GET(DIMLTYPE, oddbSetResBufObjectId, pDb->getDIMLTYPE())
CX_SYSVAR_GET(DIMLTEX1, oddbSetResBufObjectId, pDb->getDIMLTEX1())
CX_SYSVAR_GET(DIMLTEX2, oddbSetResBufObjectId, pDb->getDIMLTEX2())
CX_SYSVAR_GET(DIMTXTDIRECTION, oddbSetResBufBool, OdUInt8(pDb->getDIMTXTDIRECTION()))
CX_SYSVAR_GET(DIMMZF, oddbSetResBufDouble, pDb->getDIMMZF())
CX_SYSVAR_GET(DIMMZS, oddbSetResBufString, pDb->getDIMMZS())
CX_SYSVAR_GET(DIMALTMZF, oddbSetResBufDouble, pDb->getDIMALTMZF())
CX_SYSVAR_GET(DIMALTMZS, oddbSetResBufString, pDb->getDIMALTMZS())
CX_SYSVAR_GET(ANGBASE, oddbSetResBufAngle, pDb->getANGBASE())
CX_SYSVAR_GET(ANGDIR, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getANGDIR())))
CX_SYSVAR_GET(ORTHOMODE, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getORTHOMODE())))
CX_SYSVAR_GET(REGENMODE, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getREGENMODE())))
CX_SYSVAR_GET(FILLMODE, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getFILLMODE())))
CX_SYSVAR_GET(QTEXTMODE, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getQTEXTMODE())))
CX_SYSVAR_GET(MIRRTEXT, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getMIRRTEXT())))
CX_SYSVAR_GET(LTSCALE, oddbSetResBufDouble, pDb->getLTSCALE())
CX_SYSVAR_GET(ATTMODE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getATTMODE()))
CX_SYSVAR_GET(TRACEWID, oddbSetResBufDouble, pDb->getTRACEWID())
CX_SYSVAR_GET(CLAYER, oddbSetResBufObjectId, pDb->getCLAYER())
CX_SYSVAR_GET(CELTYPE, oddbSetResBufObjectId, pDb->getCELTYPE())
CX_SYSVAR_GET(CECOLOR, oddbSetResBufColor, pDb->getCECOLOR())
CX_SYSVAR_GET(CELTSCALE, oddbSetResBufDouble, pDb->getCELTSCALE())
CX_SYSVAR_GET(CHAMFERA, oddbSetResBufDouble, pDb->getCHAMFERA())
CX_SYSVAR_GET(CHAMFERB, oddbSetResBufDouble, pDb->getCHAMFERB())
CX_SYSVAR_GET(CHAMFERC, oddbSetResBufDouble, pDb->getCHAMFERC())
CX_SYSVAR_GET(CHAMFERD, oddbSetResBufAngle, pDb->getCHAMFERD())
CX_SYSVAR_GET(DISPSILH, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getDISPSILH())))
CX_SYSVAR_GET(DIMSTYLE, oddbSetResBufObjectId, pDb->getDIMSTYLE())
CX_SYSVAR_GET(DIMASO, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getDIMASO())))
CX_SYSVAR_GET(DIMSHO, oddbSetResBufBool, OdUInt8(pDb->getDIMSHO()))
CX_SYSVAR_GET(LUNITS, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getLUNITS()))
CX_SYSVAR_GET(LUPREC, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getLUPREC()))
CX_SYSVAR_GET(SKETCHINC, oddbSetResBufDouble, pDb->getSKETCHINC())
CX_SYSVAR_GET(FILLETRAD, oddbSetResBufDouble, pDb->getFILLETRAD())
CX_SYSVAR_GET(AUNITS, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getAUNITS()))
CX_SYSVAR_GET(AUPREC, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getAUPREC()))
CX_SYSVAR_GET(THICKNESS, oddbSetResBufDouble, pDb->getTHICKNESS())
CX_SYSVAR_GET(SKPOLY, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getSKPOLY())))
CX_SYSVAR_GET(TDUCREATE, oddbSetResBufDate, pDb->getTDUCREATE())
CX_SYSVAR_GET(TDUUPDATE, oddbSetResBufDate, pDb->getTDUUPDATE())
CX_SYSVAR_GET(TDINDWG, oddbSetResBufDate, pDb->getTDINDWG())
CX_SYSVAR_GET(TDUSRTIMER, oddbSetResBufDate, pDb->getTDUSRTIMER())
CX_SYSVAR_GET(PDMODE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getPDMODE()))
CX_SYSVAR_GET(PDSIZE, oddbSetResBufDouble, pDb->getPDSIZE())
CX_SYSVAR_GET(PLINEWID, oddbSetResBufDouble, pDb->getPLINEWID())
CX_SYSVAR_GET(SPLFRAME, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getSPLFRAME())))
CX_SYSVAR_GET(SPLINETYPE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getSPLINETYPE()))
CX_SYSVAR_GET(SPLINESEGS, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getSPLINESEGS()))
CX_SYSVAR_GET(SURFTAB1, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getSURFTAB1()))
CX_SYSVAR_GET(SURFTAB2, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getSURFTAB2()))
CX_SYSVAR_GET(SURFTYPE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getSURFTYPE()))
CX_SYSVAR_GET(SURFU, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getSURFU()))
CX_SYSVAR_GET(SURFV, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getSURFV()))
CX_SYSVAR_GET(USERI1, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getUSERI1()))
CX_SYSVAR_GET(USERI2, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getUSERI2()))
CX_SYSVAR_GET(USERI3, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getUSERI3()))
CX_SYSVAR_GET(USERI4, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getUSERI4()))
CX_SYSVAR_GET(USERI5, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getUSERI5()))
CX_SYSVAR_GET(USERR1, oddbSetResBufDouble, pDb->getUSERR1())
CX_SYSVAR_GET(USERR2, oddbSetResBufDouble, pDb->getUSERR2())
CX_SYSVAR_GET(USERR3, oddbSetResBufDouble, pDb->getUSERR3())
CX_SYSVAR_GET(USERR4, oddbSetResBufDouble, pDb->getUSERR4())
CX_SYSVAR_GET(USERR5, oddbSetResBufDouble, pDb->getUSERR5())
CX_SYSVAR_GET(WORLDVIEW, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getWORLDVIEW())))
CX_SYSVAR_GET(SHADEDGE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getSHADEDGE()))
CX_SYSVAR_GET(SHADEDIF, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getSHADEDIF()))
CX_SYSVAR_GET(TILEMODE, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getTILEMODE())))
CX_SYSVAR_GET(MAXACTVP, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getMAXACTVP()))
CX_SYSVAR_GET(UNITMODE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getUNITMODE()))
CX_SYSVAR_GET(VISRETAIN, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getVISRETAIN())))
CX_SYSVAR_GET(PLINEGEN, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getPLINEGEN())))
CX_SYSVAR_GET(PSLTSCALE, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getPSLTSCALE())))
CX_SYSVAR_GET(TREEDEPTH, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getTREEDEPTH()))
CX_SYSVAR_GET(CMLSTYLE, oddbSetResBufObjectId, pDb->getCMLSTYLE())
CX_SYSVAR_GET(CMLJUST, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getCMLJUST()))
CX_SYSVAR_GET(CMLSCALE, oddbSetResBufDouble, pDb->getCMLSCALE())
CX_SYSVAR_GET(PROXYGRAPHICS, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getPROXYGRAPHICS()))
CX_SYSVAR_GET(MEASUREMENT, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getMEASUREMENT()))
CX_SYSVAR_GET(CELWEIGHT, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getCELWEIGHT()))
CX_SYSVAR_GET(LWDISPLAY, oddbSetResBufBool, OdUInt8(pDb->getLWDISPLAY()))
CX_SYSVAR_GET(INSUNITS, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getINSUNITS()))
CX_SYSVAR_GET(TSTACKALIGN, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getTSTACKALIGN()))
CX_SYSVAR_GET(TSTACKSIZE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getTSTACKSIZE()))
CX_SYSVAR_GET(HYPERLINKBASE, oddbSetResBufString, pDb->getHYPERLINKBASE())
CX_SYSVAR_GET(XEDIT, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getXEDIT())))
CX_SYSVAR_GET(PSTYLEMODE, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getPSTYLEMODE())))
CX_SYSVAR_GET(EXTNAMES, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getEXTNAMES())))
CX_SYSVAR_GET(PSVPSCALE, oddbSetResBufDouble, pDb->getPSVPSCALE())
CX_SYSVAR_GET(OLESTARTUP, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getOLESTARTUP())))
CX_SYSVAR_GET(PELLIPSE, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getPELLIPSE())))
CX_SYSVAR_GET(ISOLINES, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getISOLINES()))
CX_SYSVAR_GET(TEXTQLTY, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getTEXTQLTY()))
CX_SYSVAR_GET(FACETRES, oddbSetResBufDouble, pDb->getFACETRES())
CX_SYSVAR_GET(PUCSBASE, oddbSetResBufObjectId, pDb->getPUCSBASE())
CX_SYSVAR_GET(UCSBASE, oddbSetResBufObjectId, pDb->getUCSBASE())
CX_SYSVAR_GET(DWGCODEPAGE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDWGCODEPAGE()))
CX_SYSVAR_GET(CTABLESTYLE, oddbSetResBufObjectId, pDb->getCTABLESTYLE())
CX_SYSVAR_GET(CMLEADERSTYLE, oddbSetResBufObjectId, pDb->getCMLEADERSTYLE())
CX_SYSVAR_GET(ANNOTATIVEDWG, oddbSetResBufInt8, static_cast<OdInt8>(pDb->getANNOTATIVEDWG()))
CX_SYSVAR_GET(MSLTSCALE, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getMSLTSCALE())))
CX_SYSVAR_GET(LAYEREVAL, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getLAYEREVAL()))
CX_SYSVAR_GET(LAYERNOTIFY, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getLAYERNOTIFY()))
CX_SYSVAR_GET(LIGHTINGUNITS, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getLIGHTINGUNITS()))
CX_SYSVAR_GET(LIGHTSINBLOCKS, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getLIGHTSINBLOCKS()))
CX_SYSVAR_GET(DBCSTATE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDBCSTATE()))
CX_SYSVAR_GET(INTERSECTIONCOLOR, oddbSetResBufInt16,
              static_cast<OdInt16>(pDb->getINTERSECTIONCOLOR()))
CX_SYSVAR_GET(INTERSECTIONDISPLAY, oddbSetResBufBool, OdUInt8(pDb->getINTERSECTIONDISPLAY()))
CX_SYSVAR_GET(HALOGAP, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getHALOGAP()))
CX_SYSVAR_GET(OBSCUREDCOLOR, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getOBSCUREDCOLOR()))
CX_SYSVAR_GET(OBSCUREDLTYPE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getOBSCUREDLTYPE()))
CX_SYSVAR_GET(INDEXCTL, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getINDEXCTL()))
CX_SYSVAR_GET(PROJECTNAME, oddbSetResBufString, pDb->getPROJECTNAME())
CX_SYSVAR_GET(SORTENTS, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getSORTENTS()))
CX_SYSVAR_GET(DIMASSOC, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDIMASSOC()))
CX_SYSVAR_GET(HIDETEXT, oddbSetResBufBool, OdUInt8(pDb->getHIDETEXT()))
CX_SYSVAR_GET(DRAWORDERCTL, oddbSetResBufInt8, static_cast<OdInt8>(pDb->getDRAWORDERCTL()))
CX_SYSVAR_GET(HPINHERIT, oddbSetResBufInt16, static_cast<OdInt16>(OdUInt8(pDb->getHPINHERIT())))
CX_SYSVAR_GET(HPORIGIN, oddbSetResBufPoint2d, pDb->getHPORIGIN())
CX_SYSVAR_GET(FIELDEVAL, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getFIELDEVAL()))
CX_SYSVAR_GET(MSOLESCALE, oddbSetResBufDouble, pDb->getMSOLESCALE())
CX_SYSVAR_GET(UPDATETHUMBNAIL, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getUPDATETHUMBNAIL()))
CX_SYSVAR_GET(SOLIDHIST, oddbSetResBufInt8, static_cast<OdInt8>(pDb->getSOLIDHIST()))
CX_SYSVAR_GET(SHOWHIST, oddbSetResBufInt8, static_cast<OdInt8>(pDb->getSHOWHIST()))
CX_SYSVAR_GET(PSOLWIDTH, oddbSetResBufDouble, pDb->getPSOLWIDTH())
CX_SYSVAR_GET(LOFTPARAM, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getLOFTPARAM()))
CX_SYSVAR_GET(LOFTNORMALS, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getLOFTNORMALS()))
CX_SYSVAR_GET(LOFTANG1, oddbSetResBufAngle, pDb->getLOFTANG1())
CX_SYSVAR_GET(LOFTANG2, oddbSetResBufAngle, pDb->getLOFTANG2())
CX_SYSVAR_GET(LOFTMAG1, oddbSetResBufDouble, pDb->getLOFTMAG1())
CX_SYSVAR_GET(LOFTMAG2, oddbSetResBufDouble, pDb->getLOFTMAG2())
CX_SYSVAR_GET(LATITUDE, oddbSetResBufAngle, pDb->getLATITUDE())
CX_SYSVAR_GET(LONGITUDE, oddbSetResBufAngle, pDb->getLONGITUDE())
CX_SYSVAR_GET(NORTHDIRECTION, oddbSetResBufAngle, pDb->getNORTHDIRECTION())
CX_SYSVAR_GET(TIMEZONE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getTIMEZONE()))
CX_SYSVAR_GET(LIGHTGLYPHDISPLAY, oddbSetResBufInt8,
              static_cast<OdInt8>(pDb->getLIGHTGLYPHDISPLAY()))
CX_SYSVAR_GET(TILEMODELIGHTSYNCH, oddbSetResBufInt8,
              static_cast<OdInt8>(pDb->getTILEMODELIGHTSYNCH()))
CX_SYSVAR_GET(INTERFERECOLOR, oddbSetResBufColor, pDb->getINTERFERECOLOR())
CX_SYSVAR_GET(INTERFEREOBJVS, oddbSetResBufObjectId, pDb->getINTERFEREOBJVS())
CX_SYSVAR_GET(INTERFEREVPVS, oddbSetResBufObjectId, pDb->getINTERFEREVPVS())
CX_SYSVAR_GET(DRAGVS, oddbSetResBufObjectId, pDb->getDRAGVS())
CX_SYSVAR_GET(CSHADOW, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getCSHADOW()))
CX_SYSVAR_GET(SHADOWPLANELOCATION, oddbSetResBufDouble, pDb->getSHADOWPLANELOCATION())
CX_SYSVAR_GET(CAMERADISPLAY, oddbSetResBufInt16,
              static_cast<OdInt16>(OdUInt8(pDb->getCAMERADISPLAY())))
CX_SYSVAR_GET(CAMERAHEIGHT, oddbSetResBufDouble, pDb->getCAMERAHEIGHT())
CX_SYSVAR_GET(STEPSPERSEC, oddbSetResBufDouble, pDb->getSTEPSPERSEC())
CX_SYSVAR_GET(STEPSIZE, oddbSetResBufDouble, pDb->getSTEPSIZE())
CX_SYSVAR_GET(3DDWFPREC, oddbSetResBufDouble, pDb->get3DDWFPREC())
CX_SYSVAR_GET(PSOLHEIGHT, oddbSetResBufDouble, pDb->getPSOLHEIGHT())
CX_SYSVAR_GET(CMATERIAL, oddbSetResBufObjectId, pDb->getCMATERIAL())
CX_SYSVAR_GET(REALWORLDSCALE, oddbSetResBufBool, OdUInt8(pDb->getREALWORLDSCALE()))
CX_SYSVAR_GET(DXEVAL, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getDXEVAL()))
CX_SYSVAR_GET(GEOLATLONGFORMAT, oddbSetResBufInt16,
              static_cast<OdInt16>(pDb->getGEOLATLONGFORMAT()))
CX_SYSVAR_GET(GEOMARKERVISIBILITY, oddbSetResBufInt16,
              static_cast<OdInt16>(pDb->getGEOMARKERVISIBILITY()))
CX_SYSVAR_GET(PREVIEWTYPE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getPREVIEWTYPE()))
CX_SYSVAR_GET(EXPORTMODELSPACE, oddbSetResBufInt16,
              static_cast<OdInt16>(pDb->getEXPORTMODELSPACE()))
CX_SYSVAR_GET(EXPORTPAPERSPACE, oddbSetResBufInt16,
              static_cast<OdInt16>(pDb->getEXPORTPAPERSPACE()))
CX_SYSVAR_GET(EXPORTPAGESETUP, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getEXPORTPAGESETUP()))
CX_SYSVAR_GET(MESHTYPE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getMESHTYPE()))
CX_SYSVAR_GET(SKYSTATUS, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getSKYSTATUS()))
CX_SYSVAR_GET(HPLAYER, oddbSetResBufString, pDb->getHPLAYER())
CX_SYSVAR_GET(MIRRHATCH, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getMIRRHATCH()))
CX_SYSVAR_GET(HPTRANSPARENCY, oddbSetResBufTransparency, pDb->getHPTRANSPARENCY().serializeOut())
CX_SYSVAR_GET(HPCOLOR, oddbSetResBufColor, pDb->getHPCOLOR())
CX_SYSVAR_GET(HPBACKGROUNDCOLOR, oddbSetResBufColor, pDb->getHPBACKGROUNDCOLOR())
CX_SYSVAR_GET(REQUIREDVERSIONS, oddbSetResBufInt64, pDb->getREQUIREDVERSIONS())
CX_SYSVAR_GET(CETRANSPARENCY, oddbSetResBufTransparency, pDb->getCETRANSPARENCY().serializeOut())
CX_SYSVAR_GET(CVIEWDETAILSTYLE, oddbSetResBufObjectId, pDb->getCVIEWDETAILSTYLE())
CX_SYSVAR_GET(CVIEWSECTIONSTYLE, oddbSetResBufObjectId, pDb->getCVIEWSECTIONSTYLE())
CX_SYSVAR_GET(MLEADERSCALE, oddbSetResBufDouble, pDb->getMLEADERSCALE())
CX_SYSVAR_GET(DYNCONSTRAINTDISPLAY, oddbSetResBufInt16,
              static_cast<OdInt16>(OdUInt8(pDb->getDYNCONSTRAINTDISPLAY())))
CX_SYSVAR_GET(VIEWUPDATEAUTO, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getVIEWUPDATEAUTO()))
CX_SYSVAR_GET(VSACURVATUREHIGH, oddbSetResBufDouble, pDb->getVSACURVATUREHIGH())
CX_SYSVAR_GET(VSACURVATURELOW, oddbSetResBufDouble, pDb->getVSACURVATURELOW())
CX_SYSVAR_GET(VSACURVATURETYPE, oddbSetResBufInt16,
              static_cast<OdInt16>(pDb->getVSACURVATURETYPE()))
CX_SYSVAR_GET(VSADRAFTANGLEHIGH, oddbSetResBufDouble, pDb->getVSADRAFTANGLEHIGH())
CX_SYSVAR_GET(VSADRAFTANGLELOW, oddbSetResBufDouble, pDb->getVSADRAFTANGLELOW())
CX_SYSVAR_GET(VSAZEBRACOLOR1, oddbSetResBufString, pDb->getVSAZEBRACOLOR1())
CX_SYSVAR_GET(VSAZEBRACOLOR2, oddbSetResBufString, pDb->getVSAZEBRACOLOR2())
CX_SYSVAR_GET(VSAZEBRADIRECTION, oddbSetResBufInt16,
              static_cast<OdInt16>(pDb->getVSAZEBRADIRECTION()))
CX_SYSVAR_GET(VSAZEBRASIZE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getVSAZEBRASIZE()))
CX_SYSVAR_GET(VSAZEBRATYPE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getVSAZEBRATYPE()))
CX_SYSVAR_GET(GEOMARKPOSITIONSIZE, oddbSetResBufDouble, pDb->getGEOMARKPOSITIONSIZE())
CX_SYSVAR_GET(POINTCLOUDPOINTSIZE, oddbSetResBufInt16,
              static_cast<OdInt16>(pDb->getPOINTCLOUDPOINTSIZE()))
CX_SYSVAR_GET(DIMLAYER, oddbSetResBufObjectId, pDb->getDIMLAYER())
CX_SYSVAR_GET(SECTIONOFFSETINC, oddbSetResBufDouble, pDb->getSECTIONOFFSETINC())
CX_SYSVAR_GET(SECTIONTHICKNESSINC, oddbSetResBufDouble, pDb->getSECTIONTHICKNESSINC())
CX_SYSVAR_GET(XREFOVERRIDE, oddbSetResBufInt16, static_cast<OdInt16>(pDb->getXREFOVERRIDE()))
CX_SYSVAR_GET(CENTERCROSSGAP, oddbSetResBufString, pDb->getCENTERCROSSGAP())
CX_SYSVAR_GET(CENTERCROSSSIZE, oddbSetResBufString, pDb->getCENTERCROSSSIZE())
CX_SYSVAR_GET(CENTEREXE, oddbSetResBufDouble, pDb->getCENTEREXE())
CX_SYSVAR_GET(CENTERLAYER, oddbSetResBufString, pDb->getCENTERLAYER())
CX_SYSVAR_GET(CENTERLTSCALE, oddbSetResBufDouble, pDb->getCENTERLTSCALE())
CX_SYSVAR_GET(CENTERLTYPE, oddbSetResBufString, pDb->getCENTERLTYPE())
CX_SYSVAR_GET(CENTERLTYPEFILE, oddbSetResBufString, pDb->getCENTERLTYPEFILE())
CX_SYSVAR_GET(CENTERMARKEXE, oddbSetResBufInt16,
              static_cast<OdInt16>(OdUInt8(pDb->getCENTERMARKEXE())))

// Kept by the database record itself, without getter.
CX_SYSVAR_GET(UNDOMARKS, oddbSetResBufInt32, pDb->getUNDOMARKS())
CX_SYSVAR_GET(USERS1, oddbSetResBufString, OdDbDatabaseImpl::getImpl(pDb)->m_USERS1)
CX_SYSVAR_GET(USERS2, oddbSetResBufString, OdDbDatabaseImpl::getImpl(pDb)->m_USERS2)
CX_SYSVAR_GET(USERS3, oddbSetResBufString, OdDbDatabaseImpl::getImpl(pDb)->m_USERS3)
CX_SYSVAR_GET(USERS4, oddbSetResBufString, OdDbDatabaseImpl::getImpl(pDb)->m_USERS4)
CX_SYSVAR_GET(USERS5, oddbSetResBufString, OdDbDatabaseImpl::getImpl(pDb)->m_USERS5)
CX_SYSVAR_GET(BINDTYPE, oddbSetResBufInt16, OdDbDatabaseImpl::getImpl(pDb)->m_BINDTYPE)

#undef CX_SYSVAR_GET

// A settable variable whose setter callback is not there yet (the database
// has no typed setter for it, or the value lives where nothing can write it
// yet) reports so; read-only variables keep no setter at all.
void setNotYetAvailable(OdDbDatabase* pDb, const OdResBuf*)
{
  if (pDb) throw OdError(eNotImplementedYet);
}

struct Entry
{
  const wchar_t* name;
  OdSysVarGetFn getFn;
  bool settable;
  // The setter of a variable kept outside the typed header setters.
  OdSysVarSetFn setFn = nullptr;
};

const Entry kDimensionVars[] = {
    {L"DIMADEC", &oddbSysVarGetDIMADEC, true},
    {L"DIMALT", &oddbSysVarGetDIMALT, true},
    {L"DIMALTD", &oddbSysVarGetDIMALTD, true},
    {L"DIMALTF", &oddbSysVarGetDIMALTF, true},
    {L"DIMALTRND", &oddbSysVarGetDIMALTRND, true},
    {L"DIMALTTD", &oddbSysVarGetDIMALTTD, true},
    {L"DIMALTTZ", &oddbSysVarGetDIMALTTZ, true},
    {L"DIMALTU", &oddbSysVarGetDIMALTU, true},
    {L"DIMALTZ", &oddbSysVarGetDIMALTZ, true},
    {L"DIMAPOST", &oddbSysVarGetDIMAPOST, true},
    {L"DIMASZ", &oddbSysVarGetDIMASZ, true},
    {L"DIMATFIT", &oddbSysVarGetDIMATFIT, true},
    {L"DIMAUNIT", &oddbSysVarGetDIMAUNIT, true},
    {L"DIMAZIN", &oddbSysVarGetDIMAZIN, true},
    {L"DIMBLK", &oddbSysVarGetDIMBLK, true},
    {L"DIMBLK1", &oddbSysVarGetDIMBLK1, true},
    {L"DIMBLK2", &oddbSysVarGetDIMBLK2, true},
    {L"DIMCEN", &oddbSysVarGetDIMCEN, true},
    {L"DIMCLRD", &oddbSysVarGetDIMCLRD, true},
    {L"DIMCLRE", &oddbSysVarGetDIMCLRE, true},
    {L"DIMCLRT", &oddbSysVarGetDIMCLRT, true},
    {L"DIMDEC", &oddbSysVarGetDIMDEC, true},
    {L"DIMDLE", &oddbSysVarGetDIMDLE, true},
    {L"DIMDLI", &oddbSysVarGetDIMDLI, true},
    {L"DIMDSEP", &oddbSysVarGetDIMDSEP, true},
    {L"DIMEXE", &oddbSysVarGetDIMEXE, true},
    {L"DIMEXO", &oddbSysVarGetDIMEXO, true},
    {L"DIMFRAC", &oddbSysVarGetDIMFRAC, true},
    {L"DIMGAP", &oddbSysVarGetDIMGAP, true},
    {L"DIMJUST", &oddbSysVarGetDIMJUST, true},
    {L"DIMLDRBLK", &oddbSysVarGetDIMLDRBLK, true},
    {L"DIMLFAC", &oddbSysVarGetDIMLFAC, true},
    {L"DIMLIM", &oddbSysVarGetDIMLIM, true},
    {L"DIMLUNIT", &oddbSysVarGetDIMLUNIT, true},
    {L"DIMLWD", &oddbSysVarGetDIMLWD, true},
    {L"DIMLWE", &oddbSysVarGetDIMLWE, true},
    {L"DIMPOST", &oddbSysVarGetDIMPOST, true},
    {L"DIMRND", &oddbSysVarGetDIMRND, true},
    {L"DIMSAH", &oddbSysVarGetDIMSAH, true},
    {L"DIMSCALE", &oddbSysVarGetDIMSCALE, true},
    {L"DIMSD1", &oddbSysVarGetDIMSD1, true},
    {L"DIMSD2", &oddbSysVarGetDIMSD2, true},
    {L"DIMSE1", &oddbSysVarGetDIMSE1, true},
    {L"DIMSE2", &oddbSysVarGetDIMSE2, true},
    {L"DIMSOXD", &oddbSysVarGetDIMSOXD, true},
    {L"DIMTAD", &oddbSysVarGetDIMTAD, true},
    {L"DIMTDEC", &oddbSysVarGetDIMTDEC, true},
    {L"DIMTFAC", &oddbSysVarGetDIMTFAC, true},
    {L"DIMTIH", &oddbSysVarGetDIMTIH, true},
    {L"DIMTIX", &oddbSysVarGetDIMTIX, true},
    {L"DIMTM", &oddbSysVarGetDIMTM, true},
    {L"DIMTMOVE", &oddbSysVarGetDIMTMOVE, true},
    {L"DIMTOFL", &oddbSysVarGetDIMTOFL, true},
    {L"DIMTOH", &oddbSysVarGetDIMTOH, true},
    {L"DIMTOL", &oddbSysVarGetDIMTOL, true},
    {L"DIMTOLJ", &oddbSysVarGetDIMTOLJ, true},
    {L"DIMTP", &oddbSysVarGetDIMTP, true},
    {L"DIMTSZ", &oddbSysVarGetDIMTSZ, true},
    {L"DIMTVP", &oddbSysVarGetDIMTVP, true},
    {L"DIMTXSTY", &oddbSysVarGetDIMTXSTY, true},
    {L"DIMTXT", &oddbSysVarGetDIMTXT, true},
    {L"DIMTZIN", &oddbSysVarGetDIMTZIN, true},
    {L"DIMUPT", &oddbSysVarGetDIMUPT, true},
    {L"DIMZIN", &oddbSysVarGetDIMZIN, true},
    {L"DIMFXL", &oddbSysVarGetDIMFXL, true},
    {L"DIMFXLON", &oddbSysVarGetDIMFXLON, true},
    {L"DIMJOGANG", &oddbSysVarGetDIMJOGANG, true},
    {L"DIMTFILL", &oddbSysVarGetDIMTFILL, true},
    {L"DIMTFILLCLR", &oddbSysVarGetDIMTFILLCLR, true},
    {L"DIMARCSYM", &oddbSysVarGetDIMARCSYM, true},
    {L"DIMLTYPE", &oddbSysVarGetDIMLTYPE, true},
    {L"DIMLTEX1", &oddbSysVarGetDIMLTEX1, true},
    {L"DIMLTEX2", &oddbSysVarGetDIMLTEX2, true},
    {L"DIMTXTDIRECTION", &oddbSysVarGetDIMTXTDIRECTION, true},
    {L"DIMMZF", &oddbSysVarGetDIMMZF, true},
    {L"DIMMZS", &oddbSysVarGetDIMMZS, true},
    {L"DIMALTMZF", &oddbSysVarGetDIMALTMZF, true},
    {L"DIMALTMZS", &oddbSysVarGetDIMALTMZS, true},
};

const Entry kHeaderVars[] = {
    {L"ANGBASE", &oddbSysVarGetANGBASE, true},
    {L"ANGDIR", &oddbSysVarGetANGDIR, true},
    {L"ORTHOMODE", &oddbSysVarGetORTHOMODE, true},
    {L"REGENMODE", &oddbSysVarGetREGENMODE, true},
    {L"FILLMODE", &oddbSysVarGetFILLMODE, true},
    {L"QTEXTMODE", &oddbSysVarGetQTEXTMODE, true},
    {L"MIRRTEXT", &oddbSysVarGetMIRRTEXT, true},
    {L"LTSCALE", &oddbSysVarGetLTSCALE, true},
    {L"ATTMODE", &oddbSysVarGetATTMODE, true},
    {L"TRACEWID", &oddbSysVarGetTRACEWID, true},
    {L"CLAYER", &oddbSysVarGetCLAYER, true},
    {L"CELTYPE", &oddbSysVarGetCELTYPE, true},
    {L"CECOLOR", &oddbSysVarGetCECOLOR, true},
    {L"CELTSCALE", &oddbSysVarGetCELTSCALE, true},
    {L"CHAMFERA", &oddbSysVarGetCHAMFERA, true},
    {L"CHAMFERB", &oddbSysVarGetCHAMFERB, true},
    {L"CHAMFERC", &oddbSysVarGetCHAMFERC, true},
    {L"CHAMFERD", &oddbSysVarGetCHAMFERD, true},
    {L"DISPSILH", &oddbSysVarGetDISPSILH, true},
    {L"DIMSTYLE", &oddbSysVarGetDIMSTYLE, true},
    {L"DIMASO", &oddbSysVarGetDIMASO, true},
    {L"DIMSHO", &oddbSysVarGetDIMSHO, true},
    {L"LUNITS", &oddbSysVarGetLUNITS, true},
    {L"LUPREC", &oddbSysVarGetLUPREC, true},
    {L"SKETCHINC", &oddbSysVarGetSKETCHINC, true},
    {L"FILLETRAD", &oddbSysVarGetFILLETRAD, true},
    {L"AUNITS", &oddbSysVarGetAUNITS, true},
    {L"AUPREC", &oddbSysVarGetAUPREC, true},
    {L"THICKNESS", &oddbSysVarGetTHICKNESS, true},
    {L"SKPOLY", &oddbSysVarGetSKPOLY, true},
    {L"TDUCREATE", &oddbSysVarGetTDUCREATE, false},
    {L"TDUUPDATE", &oddbSysVarGetTDUUPDATE, false},
    {L"TDINDWG", &oddbSysVarGetTDINDWG, false},
    {L"TDUSRTIMER", &oddbSysVarGetTDUSRTIMER, false},
    {L"PDMODE", &oddbSysVarGetPDMODE, true},
    {L"PDSIZE", &oddbSysVarGetPDSIZE, true},
    {L"PLINEWID", &oddbSysVarGetPLINEWID, true},
    {L"SPLFRAME", &oddbSysVarGetSPLFRAME, true},
    {L"SPLINETYPE", &oddbSysVarGetSPLINETYPE, true},
    {L"SPLINESEGS", &oddbSysVarGetSPLINESEGS, true},
    {L"SURFTAB1", &oddbSysVarGetSURFTAB1, true},
    {L"SURFTAB2", &oddbSysVarGetSURFTAB2, true},
    {L"SURFTYPE", &oddbSysVarGetSURFTYPE, true},
    {L"SURFU", &oddbSysVarGetSURFU, true},
    {L"SURFV", &oddbSysVarGetSURFV, true},
    {L"USERI1", &oddbSysVarGetUSERI1, true},
    {L"USERI2", &oddbSysVarGetUSERI2, true},
    {L"USERI3", &oddbSysVarGetUSERI3, true},
    {L"USERI4", &oddbSysVarGetUSERI4, true},
    {L"USERI5", &oddbSysVarGetUSERI5, true},
    {L"USERR1", &oddbSysVarGetUSERR1, true},
    {L"USERR2", &oddbSysVarGetUSERR2, true},
    {L"USERR3", &oddbSysVarGetUSERR3, true},
    {L"USERR4", &oddbSysVarGetUSERR4, true},
    {L"USERR5", &oddbSysVarGetUSERR5, true},
    {L"WORLDVIEW", &oddbSysVarGetWORLDVIEW, true},
    {L"SHADEDGE", &oddbSysVarGetSHADEDGE, true},
    {L"SHADEDIF", &oddbSysVarGetSHADEDIF, true},
    {L"TILEMODE", &oddbSysVarGetTILEMODE, true},
    {L"MAXACTVP", &oddbSysVarGetMAXACTVP, true},
    {L"UNITMODE", &oddbSysVarGetUNITMODE, true},
    {L"VISRETAIN", &oddbSysVarGetVISRETAIN, true},
    {L"PLINEGEN", &oddbSysVarGetPLINEGEN, true},
    {L"PSLTSCALE", &oddbSysVarGetPSLTSCALE, true},
    {L"TREEDEPTH", &oddbSysVarGetTREEDEPTH, true},
    {L"CMLSTYLE", &oddbSysVarGetCMLSTYLE, true},
    {L"CMLJUST", &oddbSysVarGetCMLJUST, true},
    {L"CMLSCALE", &oddbSysVarGetCMLSCALE, true},
    {L"PROXYGRAPHICS", &oddbSysVarGetPROXYGRAPHICS, true},
    {L"MEASUREMENT", &oddbSysVarGetMEASUREMENT, true},
    {L"CELWEIGHT", &oddbSysVarGetCELWEIGHT, true},
    {L"LWDISPLAY", &oddbSysVarGetLWDISPLAY, true},
    {L"INSUNITS", &oddbSysVarGetINSUNITS, true},
    {L"TSTACKALIGN", &oddbSysVarGetTSTACKALIGN, true},
    {L"TSTACKSIZE", &oddbSysVarGetTSTACKSIZE, true},
    {L"HYPERLINKBASE", &oddbSysVarGetHYPERLINKBASE, true},
    {L"XEDIT", &oddbSysVarGetXEDIT, true},
    {L"PSTYLEMODE", &oddbSysVarGetPSTYLEMODE, false},
    {L"EXTNAMES", &oddbSysVarGetEXTNAMES, true},
    {L"PSVPSCALE", &oddbSysVarGetPSVPSCALE, true},
    {L"OLESTARTUP", &oddbSysVarGetOLESTARTUP, true},
    {L"PELLIPSE", &oddbSysVarGetPELLIPSE, true},
    {L"ISOLINES", &oddbSysVarGetISOLINES, true},
    {L"TEXTQLTY", &oddbSysVarGetTEXTQLTY, true},
    {L"FACETRES", &oddbSysVarGetFACETRES, true},
    {L"PUCSBASE", &oddbSysVarGetPUCSBASE, true},
    {L"UCSBASE", &oddbSysVarGetUCSBASE, true},
    {L"DWGCODEPAGE", &oddbSysVarGetDWGCODEPAGE, false},
    {L"CTABLESTYLE", &oddbSysVarGetCTABLESTYLE, true},
    {L"CMLEADERSTYLE", &oddbSysVarGetCMLEADERSTYLE, true},
    {L"CANNOSCALE", &oddbSysVarGetCANNOSCALE, true, &oddbSysVarSetCANNOSCALE},
    {L"ANNOTATIVEDWG", &oddbSysVarGetANNOTATIVEDWG, true},
    {L"MSLTSCALE", &oddbSysVarGetMSLTSCALE, true},
    {L"LAYEREVAL", &oddbSysVarGetLAYEREVAL, true},
    {L"LAYERNOTIFY", &oddbSysVarGetLAYERNOTIFY, true},
    {L"LIGHTINGUNITS", &oddbSysVarGetLIGHTINGUNITS, true},
    {L"LIGHTSINBLOCKS", &oddbSysVarGetLIGHTSINBLOCKS, true},
    {L"DBCSTATE", &oddbSysVarGetDBCSTATE, true},
    {L"INTERSECTIONCOLOR", &oddbSysVarGetINTERSECTIONCOLOR, true},
    {L"INTERSECTIONDISPLAY", &oddbSysVarGetINTERSECTIONDISPLAY, true},
    {L"HALOGAP", &oddbSysVarGetHALOGAP, true},
    {L"OBSCUREDCOLOR", &oddbSysVarGetOBSCUREDCOLOR, true},
    {L"OBSCUREDLTYPE", &oddbSysVarGetOBSCUREDLTYPE, true},
    {L"INDEXCTL", &oddbSysVarGetINDEXCTL, true},
    {L"PROJECTNAME", &oddbSysVarGetPROJECTNAME, true},
    {L"SORTENTS", &oddbSysVarGetSORTENTS, true},
    {L"DIMASSOC", &oddbSysVarGetDIMASSOC, true},
    {L"HIDETEXT", &oddbSysVarGetHIDETEXT, true},
    {L"DRAWORDERCTL", &oddbSysVarGetDRAWORDERCTL, true},
    {L"HPINHERIT", &oddbSysVarGetHPINHERIT, true},
    {L"HPORIGIN", &oddbSysVarGetHPORIGIN, true},
    {L"FIELDEVAL", &oddbSysVarGetFIELDEVAL, true},
    {L"MSOLESCALE", &oddbSysVarGetMSOLESCALE, true},
    {L"UPDATETHUMBNAIL", &oddbSysVarGetUPDATETHUMBNAIL, true},
    {L"SOLIDHIST", &oddbSysVarGetSOLIDHIST, true},
    {L"SHOWHIST", &oddbSysVarGetSHOWHIST, true},
    {L"PSOLWIDTH", &oddbSysVarGetPSOLWIDTH, true},
    {L"LOFTPARAM", &oddbSysVarGetLOFTPARAM, true},
    {L"LOFTNORMALS", &oddbSysVarGetLOFTNORMALS, true},
    {L"LOFTANG1", &oddbSysVarGetLOFTANG1, true},
    {L"LOFTANG2", &oddbSysVarGetLOFTANG2, true},
    {L"LOFTMAG1", &oddbSysVarGetLOFTMAG1, true},
    {L"LOFTMAG2", &oddbSysVarGetLOFTMAG2, true},
    {L"LATITUDE", &oddbSysVarGetLATITUDE, true},
    {L"LONGITUDE", &oddbSysVarGetLONGITUDE, true},
    {L"NORTHDIRECTION", &oddbSysVarGetNORTHDIRECTION, true},
    {L"TIMEZONE", &oddbSysVarGetTIMEZONE, true},
    {L"LIGHTGLYPHDISPLAY", &oddbSysVarGetLIGHTGLYPHDISPLAY, true},
    {L"TILEMODELIGHTSYNCH", &oddbSysVarGetTILEMODELIGHTSYNCH, true},
    {L"INTERFERECOLOR", &oddbSysVarGetINTERFERECOLOR, true},
    {L"INTERFEREOBJVS", &oddbSysVarGetINTERFEREOBJVS, true},
    {L"INTERFEREVPVS", &oddbSysVarGetINTERFEREVPVS, true},
    {L"DRAGVS", &oddbSysVarGetDRAGVS, true},
    {L"CSHADOW", &oddbSysVarGetCSHADOW, true},
    {L"SHADOWPLANELOCATION", &oddbSysVarGetSHADOWPLANELOCATION, true},
    {L"CAMERADISPLAY", &oddbSysVarGetCAMERADISPLAY, true},
    {L"CAMERAHEIGHT", &oddbSysVarGetCAMERAHEIGHT, true},
    {L"STEPSPERSEC", &oddbSysVarGetSTEPSPERSEC, true},
    {L"STEPSIZE", &oddbSysVarGetSTEPSIZE, true},
    {L"3DDWFPREC", &oddbSysVarGet3DDWFPREC, true},
    {L"PSOLHEIGHT", &oddbSysVarGetPSOLHEIGHT, true},
    {L"CMATERIAL", &oddbSysVarGetCMATERIAL, true},
    {L"REALWORLDSCALE", &oddbSysVarGetREALWORLDSCALE, true},
    {L"DXEVAL", &oddbSysVarGetDXEVAL, true},
    {L"GEOLATLONGFORMAT", &oddbSysVarGetGEOLATLONGFORMAT, true},
    {L"GEOMARKERVISIBILITY", &oddbSysVarGetGEOMARKERVISIBILITY, true},
    {L"PREVIEWTYPE", &oddbSysVarGetPREVIEWTYPE, true},
    {L"EXPORTMODELSPACE", &oddbSysVarGetEXPORTMODELSPACE, true},
    {L"EXPORTPAPERSPACE", &oddbSysVarGetEXPORTPAPERSPACE, true},
    {L"EXPORTPAGESETUP", &oddbSysVarGetEXPORTPAGESETUP, true},
    {L"MESHTYPE", &oddbSysVarGetMESHTYPE, true},
    {L"SKYSTATUS", &oddbSysVarGetSKYSTATUS, true},
    {L"HPLAYER", &oddbSysVarGetHPLAYER, true},
    {L"MIRRHATCH", &oddbSysVarGetMIRRHATCH, true},
    {L"HPTRANSPARENCY", &oddbSysVarGetHPTRANSPARENCY, true},
    {L"HPCOLOR", &oddbSysVarGetHPCOLOR, true},
    {L"HPBACKGROUNDCOLOR", &oddbSysVarGetHPBACKGROUNDCOLOR, true},
    {L"REQUIREDVERSIONS", &oddbSysVarGetREQUIREDVERSIONS, false},
    {L"CETRANSPARENCY", &oddbSysVarGetCETRANSPARENCY, true},
    {L"CVIEWDETAILSTYLE", &oddbSysVarGetCVIEWDETAILSTYLE, true},
    {L"CVIEWSECTIONSTYLE", &oddbSysVarGetCVIEWSECTIONSTYLE, true},
    {L"MLEADERSCALE", &oddbSysVarGetMLEADERSCALE, true},
    {L"DYNCONSTRAINTDISPLAY", &oddbSysVarGetDYNCONSTRAINTDISPLAY, true},
    {L"VIEWUPDATEAUTO", &oddbSysVarGetVIEWUPDATEAUTO, true},
    {L"VSACURVATUREHIGH", &oddbSysVarGetVSACURVATUREHIGH, true},
    {L"VSACURVATURELOW", &oddbSysVarGetVSACURVATURELOW, true},
    {L"VSACURVATURETYPE", &oddbSysVarGetVSACURVATURETYPE, true},
    {L"VSADRAFTANGLEHIGH", &oddbSysVarGetVSADRAFTANGLEHIGH, true},
    {L"VSADRAFTANGLELOW", &oddbSysVarGetVSADRAFTANGLELOW, true},
    {L"VSAZEBRACOLOR1", &oddbSysVarGetVSAZEBRACOLOR1, true},
    {L"VSAZEBRACOLOR2", &oddbSysVarGetVSAZEBRACOLOR2, true},
    {L"VSAZEBRADIRECTION", &oddbSysVarGetVSAZEBRADIRECTION, true},
    {L"VSAZEBRASIZE", &oddbSysVarGetVSAZEBRASIZE, true},
    {L"VSAZEBRATYPE", &oddbSysVarGetVSAZEBRATYPE, true},
    {L"GEOMARKPOSITIONSIZE", &oddbSysVarGetGEOMARKPOSITIONSIZE, true},
    {L"POINTCLOUDPOINTSIZE", &oddbSysVarGetPOINTCLOUDPOINTSIZE, true},
    {L"DIMLAYER", &oddbSysVarGetDIMLAYER, true},
    {L"SECTIONOFFSETINC", &oddbSysVarGetSECTIONOFFSETINC, true},
    {L"SECTIONTHICKNESSINC", &oddbSysVarGetSECTIONTHICKNESSINC, true},
    {L"XREFOVERRIDE", &oddbSysVarGetXREFOVERRIDE, true},
    {L"CENTERCROSSGAP", &oddbSysVarGetCENTERCROSSGAP, true},
    {L"CENTERCROSSSIZE", &oddbSysVarGetCENTERCROSSSIZE, true},
    {L"CENTEREXE", &oddbSysVarGetCENTEREXE, true},
    {L"CENTERLAYER", &oddbSysVarGetCENTERLAYER, true},
    {L"CENTERLTSCALE", &oddbSysVarGetCENTERLTSCALE, true},
    {L"CENTERLTYPE", &oddbSysVarGetCENTERLTYPE, true},
    {L"CENTERLTYPEFILE", &oddbSysVarGetCENTERLTYPEFILE, true},
    {L"CENTERMARKEXE", &oddbSysVarGetCENTERMARKEXE, true},
};

// After the application variables of the host services: the variables kept
// outside the header and the local creation and update times.
const Entry kFurtherVars[] = {
    {L"TDCREATE", &oddbSysVarGetTDCREATE, false},
    {L"TDUPDATE", &oddbSysVarGetTDUPDATE, false},
    {L"UNDOMARKS", &oddbSysVarGetUNDOMARKS, false},
    {L"USERS1", &oddbSysVarGetUSERS1, true},
    {L"USERS2", &oddbSysVarGetUSERS2, true},
    {L"USERS3", &oddbSysVarGetUSERS3, true},
    {L"USERS4", &oddbSysVarGetUSERS4, true},
    {L"USERS5", &oddbSysVarGetUSERS5, true},
    {L"BINDTYPE", &oddbSysVarGetBINDTYPE, true},
};

template <size_t N>
void registerAll(const Entry (&entries)[N])
{
  for (const Entry& entry : entries)
  {
    OdSysVarSetFn setFn = entry.setFn;
    if (entry.settable && !setFn)
    {
      setFn = oddbHeaderSysVarSetter(entry.name);
      if (!setFn) setFn = &setNotYetAvailable;
    }
    oddbRegisterSysVar(OdString(entry.name), entry.getFn, setFn,
                       oddbHeaderSysVarConverter(entry.name));
  }
}
}  // namespace

void oddbRegisterDimSysVars()
{
  registerAll(kDimensionVars);
}

void oddbRegisterHeaderSysVars()
{
  registerAll(kHeaderVars);
  oddbRegisterHostSysVars();
  registerAll(kFurtherVars);
}

// The header variable getters of the drawing database: one read of the stored
// value each.
#include "Ge/OdGePoint2d.h"
#include "Ge/OdGeVector3d.h"
#include "OdCmColor.h"
#include "OdCmTransparency.h"
#include "OdDbDatabase.h"
#include "OdDbDatabaseImpl.h"
#include "OdJulianDateTime.h"

double OdDbDatabase::getANGBASE() const
{
  return impl()->m_ANGBASE;
}

bool OdDbDatabase::getANGDIR() const
{
  return impl()->m_ANGDIR;
}

OdGePoint3d OdDbDatabase::getINSBASE() const
{
  return impl()->m_INSBASE;
}

OdGePoint3d OdDbDatabase::getEXTMIN() const
{
  return impl()->m_EXTMIN;
}

OdGePoint3d OdDbDatabase::getEXTMAX() const
{
  return impl()->m_EXTMAX;
}

OdGePoint2d OdDbDatabase::getLIMMIN() const
{
  return impl()->m_LIMMIN;
}

OdGePoint2d OdDbDatabase::getLIMMAX() const
{
  return impl()->m_LIMMAX;
}

bool OdDbDatabase::getORTHOMODE() const
{
  return impl()->m_ORTHOMODE;
}

bool OdDbDatabase::getREGENMODE() const
{
  return impl()->m_REGENMODE;
}

bool OdDbDatabase::getFILLMODE() const
{
  return impl()->m_FILLMODE;
}

bool OdDbDatabase::getQTEXTMODE() const
{
  return impl()->m_QTEXTMODE;
}

bool OdDbDatabase::getMIRRTEXT() const
{
  return impl()->m_MIRRTEXT;
}

double OdDbDatabase::getLTSCALE() const
{
  return impl()->m_LTSCALE;
}

OdInt16 OdDbDatabase::getATTMODE() const
{
  return impl()->m_ATTMODE;
}

double OdDbDatabase::getTEXTSIZE() const
{
  return impl()->m_TEXTSIZE;
}

double OdDbDatabase::getTRACEWID() const
{
  return impl()->m_TRACEWID;
}

OdDbObjectId OdDbDatabase::getTEXTSTYLE() const
{
  return impl()->m_TEXTSTYLE;
}

OdDbObjectId OdDbDatabase::getCLAYER() const
{
  return impl()->m_CLAYER;
}

OdDbObjectId OdDbDatabase::getCELTYPE() const
{
  return impl()->m_CELTYPE;
}

OdCmColor OdDbDatabase::getCECOLOR() const
{
  return impl()->m_CECOLOR;
}

double OdDbDatabase::getCELTSCALE() const
{
  return impl()->m_CELTSCALE;
}

double OdDbDatabase::getCHAMFERA() const
{
  return impl()->m_CHAMFERA;
}

double OdDbDatabase::getCHAMFERB() const
{
  return impl()->m_CHAMFERB;
}

double OdDbDatabase::getCHAMFERC() const
{
  return impl()->m_CHAMFERC;
}

double OdDbDatabase::getCHAMFERD() const
{
  return impl()->m_CHAMFERD;
}

bool OdDbDatabase::getDISPSILH() const
{
  return impl()->m_DISPSILH;
}

OdDbObjectId OdDbDatabase::getDIMSTYLE() const
{
  return impl()->m_DIMSTYLE;
}

bool OdDbDatabase::getDIMASO() const
{
  return impl()->m_DIMASO;
}

bool OdDbDatabase::getDIMSHO() const
{
  return impl()->m_DIMSHO;
}

OdInt16 OdDbDatabase::getLUNITS() const
{
  return impl()->m_LUNITS;
}

OdInt16 OdDbDatabase::getLUPREC() const
{
  return impl()->m_LUPREC;
}

double OdDbDatabase::getSKETCHINC() const
{
  return impl()->m_SKETCHINC;
}

double OdDbDatabase::getFILLETRAD() const
{
  return impl()->m_FILLETRAD;
}

OdInt16 OdDbDatabase::getAUNITS() const
{
  return impl()->m_AUNITS;
}

OdInt16 OdDbDatabase::getAUPREC() const
{
  return impl()->m_AUPREC;
}

OdString OdDbDatabase::getMENUNAME() const
{
  return impl()->m_MENUNAME;
}

double OdDbDatabase::getELEVATION() const
{
  return impl()->m_ELEVATION;
}

double OdDbDatabase::getPELEVATION() const
{
  return impl()->m_PELEVATION;
}

double OdDbDatabase::getTHICKNESS() const
{
  return impl()->m_THICKNESS;
}

bool OdDbDatabase::getLIMCHECK() const
{
  return impl()->m_LIMCHECK;
}

bool OdDbDatabase::getSKPOLY() const
{
  return impl()->m_SKPOLY;
}

OdJulianDateTime OdDbDatabase::getTDUCREATE() const
{
  return impl()->m_TDUCREATE;
}

OdJulianDateTime OdDbDatabase::getTDUUPDATE() const
{
  return impl()->m_TDUUPDATE;
}

OdJulianDateTime OdDbDatabase::getTDINDWG() const
{
  return impl()->m_TDINDWG;
}

OdJulianDateTime OdDbDatabase::getTDUSRTIMER() const
{
  return impl()->m_TDUSRTIMER;
}

bool OdDbDatabase::getUSRTIMER() const
{
  return impl()->m_USRTIMER;
}

OdInt16 OdDbDatabase::getPDMODE() const
{
  return impl()->m_PDMODE;
}

double OdDbDatabase::getPDSIZE() const
{
  return impl()->m_PDSIZE;
}

double OdDbDatabase::getPLINEWID() const
{
  return impl()->m_PLINEWID;
}

bool OdDbDatabase::getSPLFRAME() const
{
  return impl()->m_SPLFRAME;
}

OdInt16 OdDbDatabase::getSPLINETYPE() const
{
  return impl()->m_SPLINETYPE;
}

OdInt16 OdDbDatabase::getSPLINESEGS() const
{
  return impl()->m_SPLINESEGS;
}

OdInt16 OdDbDatabase::getSURFTAB1() const
{
  return impl()->m_SURFTAB1;
}

OdInt16 OdDbDatabase::getSURFTAB2() const
{
  return impl()->m_SURFTAB2;
}

OdInt16 OdDbDatabase::getSURFTYPE() const
{
  return impl()->m_SURFTYPE;
}

OdInt16 OdDbDatabase::getSURFU() const
{
  return impl()->m_SURFU;
}

OdInt16 OdDbDatabase::getSURFV() const
{
  return impl()->m_SURFV;
}

OdInt16 OdDbDatabase::getUSERI1() const
{
  return impl()->m_USERI1;
}

OdInt16 OdDbDatabase::getUSERI2() const
{
  return impl()->m_USERI2;
}

OdInt16 OdDbDatabase::getUSERI3() const
{
  return impl()->m_USERI3;
}

OdInt16 OdDbDatabase::getUSERI4() const
{
  return impl()->m_USERI4;
}

OdInt16 OdDbDatabase::getUSERI5() const
{
  return impl()->m_USERI5;
}

double OdDbDatabase::getUSERR1() const
{
  return impl()->m_USERR1;
}

double OdDbDatabase::getUSERR2() const
{
  return impl()->m_USERR2;
}

double OdDbDatabase::getUSERR3() const
{
  return impl()->m_USERR3;
}

double OdDbDatabase::getUSERR4() const
{
  return impl()->m_USERR4;
}

double OdDbDatabase::getUSERR5() const
{
  return impl()->m_USERR5;
}

bool OdDbDatabase::getWORLDVIEW() const
{
  return impl()->m_WORLDVIEW;
}

OdInt16 OdDbDatabase::getSHADEDGE() const
{
  return impl()->m_SHADEDGE;
}

OdInt16 OdDbDatabase::getSHADEDIF() const
{
  return impl()->m_SHADEDIF;
}

bool OdDbDatabase::getTILEMODE() const
{
  return impl()->m_TILEMODE;
}

OdInt16 OdDbDatabase::getMAXACTVP() const
{
  return impl()->m_MAXACTVP;
}

OdGePoint3d OdDbDatabase::getPINSBASE() const
{
  return impl()->m_PINSBASE;
}

bool OdDbDatabase::getPLIMCHECK() const
{
  return impl()->m_PLIMCHECK;
}

OdGePoint3d OdDbDatabase::getPEXTMIN() const
{
  return impl()->m_PEXTMIN;
}

OdGePoint3d OdDbDatabase::getPEXTMAX() const
{
  return impl()->m_PEXTMAX;
}

OdGePoint2d OdDbDatabase::getPLIMMIN() const
{
  return impl()->m_PLIMMIN;
}

OdGePoint2d OdDbDatabase::getPLIMMAX() const
{
  return impl()->m_PLIMMAX;
}

OdDbObjectId OdDbDatabase::getUCSNAME() const
{
  return impl()->m_UCSNAME;
}

OdDbObjectId OdDbDatabase::getPUCSNAME() const
{
  return impl()->m_PUCSNAME;
}

OdInt16 OdDbDatabase::getUNITMODE() const
{
  return impl()->m_UNITMODE;
}

bool OdDbDatabase::getVISRETAIN() const
{
  return impl()->m_VISRETAIN;
}

bool OdDbDatabase::getPLINEGEN() const
{
  return impl()->m_PLINEGEN;
}

bool OdDbDatabase::getPSLTSCALE() const
{
  return impl()->m_PSLTSCALE;
}

OdInt16 OdDbDatabase::getTREEDEPTH() const
{
  return impl()->m_TREEDEPTH;
}

OdDbObjectId OdDbDatabase::getCMLSTYLE() const
{
  return impl()->m_CMLSTYLE;
}

OdInt16 OdDbDatabase::getCMLJUST() const
{
  return impl()->m_CMLJUST;
}

double OdDbDatabase::getCMLSCALE() const
{
  return impl()->m_CMLSCALE;
}

OdInt16 OdDbDatabase::getPROXYGRAPHICS() const
{
  return impl()->m_PROXYGRAPHICS;
}

OdInt32 OdDbDatabase::getMEASUREMENT() const
{
  return impl()->m_MEASUREMENT;
}

OdInt32 OdDbDatabase::getCELWEIGHT() const
{
  return impl()->m_CELWEIGHT;
}

OdInt32 OdDbDatabase::getENDCAPS() const
{
  return impl()->m_ENDCAPS;
}

OdInt32 OdDbDatabase::getJOINSTYLE() const
{
  return impl()->m_JOINSTYLE;
}

bool OdDbDatabase::getLWDISPLAY() const
{
  return impl()->m_LWDISPLAY;
}

OdInt32 OdDbDatabase::getINSUNITS() const
{
  return impl()->m_INSUNITS;
}

OdUInt16 OdDbDatabase::getTSTACKALIGN() const
{
  return static_cast<OdUInt16>(impl()->m_TSTACKALIGN);
}

OdUInt16 OdDbDatabase::getTSTACKSIZE() const
{
  return static_cast<OdUInt16>(impl()->m_TSTACKSIZE);
}

OdString OdDbDatabase::getHYPERLINKBASE() const
{
  return impl()->m_HYPERLINKBASE;
}

OdString OdDbDatabase::getSTYLESHEET() const
{
  return impl()->m_STYLESHEET;
}

bool OdDbDatabase::getXEDIT() const
{
  return impl()->m_XEDIT;
}

OdInt32 OdDbDatabase::getCEPSNTYPE() const
{
  return impl()->m_CEPSNTYPE;
}

OdDbObjectId OdDbDatabase::getCEPSNID() const
{
  return impl()->m_CEPSNID;
}

bool OdDbDatabase::getPSTYLEMODE() const
{
  return impl()->m_PSTYLEMODE;
}

OdString OdDbDatabase::getFINGERPRINTGUID() const
{
  return impl()->m_FINGERPRINTGUID;
}

OdString OdDbDatabase::getVERSIONGUID() const
{
  return impl()->m_VERSIONGUID;
}

bool OdDbDatabase::getEXTNAMES() const
{
  return impl()->m_EXTNAMES;
}

double OdDbDatabase::getPSVPSCALE() const
{
  return impl()->m_PSVPSCALE;
}

bool OdDbDatabase::getOLESTARTUP() const
{
  return impl()->m_OLESTARTUP;
}

bool OdDbDatabase::getPELLIPSE() const
{
  return impl()->m_PELLIPSE;
}

OdUInt16 OdDbDatabase::getISOLINES() const
{
  return static_cast<OdUInt16>(impl()->m_ISOLINES);
}

OdUInt16 OdDbDatabase::getTEXTQLTY() const
{
  return static_cast<OdUInt16>(impl()->m_TEXTQLTY);
}

double OdDbDatabase::getFACETRES() const
{
  return impl()->m_FACETRES;
}

OdGePoint3d OdDbDatabase::getUCSORG() const
{
  return impl()->m_UCSORG;
}

OdGeVector3d OdDbDatabase::getUCSXDIR() const
{
  return OdGeVector3d(impl()->m_UCSXDIR.x, impl()->m_UCSXDIR.y, impl()->m_UCSXDIR.z);
}

OdGeVector3d OdDbDatabase::getUCSYDIR() const
{
  return OdGeVector3d(impl()->m_UCSYDIR.x, impl()->m_UCSYDIR.y, impl()->m_UCSYDIR.z);
}

OdDbObjectId OdDbDatabase::getPUCSBASE() const
{
  return impl()->m_PUCSBASE;
}

OdGePoint3d OdDbDatabase::getPUCSORG() const
{
  return impl()->m_PUCSORG;
}

OdGeVector3d OdDbDatabase::getPUCSXDIR() const
{
  return OdGeVector3d(impl()->m_PUCSXDIR.x, impl()->m_PUCSXDIR.y, impl()->m_PUCSXDIR.z);
}

OdGeVector3d OdDbDatabase::getPUCSYDIR() const
{
  return OdGeVector3d(impl()->m_PUCSYDIR.x, impl()->m_PUCSYDIR.y, impl()->m_PUCSYDIR.z);
}

OdInt16 OdDbDatabase::getPUCSORTHOVIEW() const
{
  return impl()->m_PUCSORTHOVIEW;
}

OdGePoint3d OdDbDatabase::getPUCSORGTOP() const
{
  return impl()->m_PUCSORGTOP;
}

OdGePoint3d OdDbDatabase::getPUCSORGBOTTOM() const
{
  return impl()->m_PUCSORGBOTTOM;
}

OdGePoint3d OdDbDatabase::getPUCSORGLEFT() const
{
  return impl()->m_PUCSORGLEFT;
}

OdGePoint3d OdDbDatabase::getPUCSORGRIGHT() const
{
  return impl()->m_PUCSORGRIGHT;
}

OdGePoint3d OdDbDatabase::getPUCSORGFRONT() const
{
  return impl()->m_PUCSORGFRONT;
}

OdGePoint3d OdDbDatabase::getPUCSORGBACK() const
{
  return impl()->m_PUCSORGBACK;
}

OdDbObjectId OdDbDatabase::getUCSBASE() const
{
  return impl()->m_UCSBASE;
}

OdInt16 OdDbDatabase::getUCSORTHOVIEW() const
{
  return impl()->m_UCSORTHOVIEW;
}

OdGePoint3d OdDbDatabase::getUCSORGTOP() const
{
  return impl()->m_UCSORGTOP;
}

OdGePoint3d OdDbDatabase::getUCSORGBOTTOM() const
{
  return impl()->m_UCSORGBOTTOM;
}

OdGePoint3d OdDbDatabase::getUCSORGLEFT() const
{
  return impl()->m_UCSORGLEFT;
}

OdGePoint3d OdDbDatabase::getUCSORGRIGHT() const
{
  return impl()->m_UCSORGRIGHT;
}

OdGePoint3d OdDbDatabase::getUCSORGFRONT() const
{
  return impl()->m_UCSORGFRONT;
}

OdGePoint3d OdDbDatabase::getUCSORGBACK() const
{
  return impl()->m_UCSORGBACK;
}

OdDbObjectId OdDbDatabase::getCTABLESTYLE() const
{
  return impl()->m_CTABLESTYLE;
}

OdDbObjectId OdDbDatabase::getCMLEADERSTYLE() const
{
  return impl()->m_CMLEADERSTYLE;
}

bool OdDbDatabase::getANNOALLVISIBLE() const
{
  return impl()->m_ANNOALLVISIBLE != 0;
}

OdInt8 OdDbDatabase::getANNOTATIVEDWG() const
{
  return impl()->m_ANNOTATIVEDWG;
}

bool OdDbDatabase::getMSLTSCALE() const
{
  return impl()->m_MSLTSCALE != 0;
}

OdInt16 OdDbDatabase::getLAYEREVAL() const
{
  return impl()->m_LAYEREVAL;
}

OdInt16 OdDbDatabase::getLAYERNOTIFY() const
{
  return impl()->m_LAYERNOTIFY;
}

OdInt16 OdDbDatabase::getLIGHTINGUNITS() const
{
  return impl()->m_LIGHTINGUNITS;
}

OdInt16 OdDbDatabase::getLIGHTSINBLOCKS() const
{
  return impl()->m_LIGHTSINBLOCKS;
}

OdInt16 OdDbDatabase::getDBCSTATE() const
{
  return impl()->m_DBCSTATE;
}

OdInt16 OdDbDatabase::getINTERSECTIONCOLOR() const
{
  return impl()->m_INTERSECTIONCOLOR;
}

bool OdDbDatabase::getINTERSECTIONDISPLAY() const
{
  return impl()->m_INTERSECTIONDISPLAY != 0;
}

OdInt16 OdDbDatabase::getHALOGAP() const
{
  return impl()->m_HALOGAP;
}

OdInt16 OdDbDatabase::getOBSCUREDCOLOR() const
{
  return impl()->m_OBSCUREDCOLOR;
}

OdInt16 OdDbDatabase::getOBSCUREDLTYPE() const
{
  return impl()->m_OBSCUREDLTYPE;
}

OdInt16 OdDbDatabase::getINDEXCTL() const
{
  return impl()->m_INDEXCTL;
}

OdString OdDbDatabase::getPROJECTNAME() const
{
  return impl()->m_PROJECTNAME;
}

OdInt16 OdDbDatabase::getSORTENTS() const
{
  return impl()->m_SORTENTS;
}

OdInt16 OdDbDatabase::getDIMASSOC() const
{
  return impl()->m_DIMASSOC;
}

bool OdDbDatabase::getHIDETEXT() const
{
  return impl()->m_HIDETEXT != 0;
}

OdInt8 OdDbDatabase::getDRAWORDERCTL() const
{
  return impl()->m_DRAWORDERCTL;
}

bool OdDbDatabase::getHPINHERIT() const
{
  return impl()->m_HPINHERIT != 0;
}

OdGePoint2d OdDbDatabase::getHPORIGIN() const
{
  return impl()->m_HPORIGIN;
}

OdInt16 OdDbDatabase::getFIELDEVAL() const
{
  return impl()->m_FIELDEVAL;
}

double OdDbDatabase::getMSOLESCALE() const
{
  return impl()->m_MSOLESCALE;
}

OdInt16 OdDbDatabase::getUPDATETHUMBNAIL() const
{
  return impl()->m_UPDATETHUMBNAIL;
}

OdInt8 OdDbDatabase::getSOLIDHIST() const
{
  return impl()->m_SOLIDHIST;
}

OdInt8 OdDbDatabase::getSHOWHIST() const
{
  return impl()->m_SHOWHIST;
}

double OdDbDatabase::getPSOLWIDTH() const
{
  return impl()->m_PSOLWIDTH;
}

OdInt32 OdDbDatabase::getLOFTPARAM() const
{
  return impl()->m_LOFTPARAM;
}

OdInt32 OdDbDatabase::getLOFTNORMALS() const
{
  return impl()->m_LOFTNORMALS;
}

double OdDbDatabase::getLOFTANG1() const
{
  return impl()->m_LOFTANG1;
}

double OdDbDatabase::getLOFTANG2() const
{
  return impl()->m_LOFTANG2;
}

double OdDbDatabase::getLOFTMAG1() const
{
  return impl()->m_LOFTMAG1;
}

double OdDbDatabase::getLOFTMAG2() const
{
  return impl()->m_LOFTMAG2;
}

double OdDbDatabase::getLATITUDE() const
{
  return impl()->m_LATITUDE;
}

double OdDbDatabase::getLONGITUDE() const
{
  return impl()->m_LONGITUDE;
}

double OdDbDatabase::getNORTHDIRECTION() const
{
  return impl()->m_NORTHDIRECTION;
}

OdInt32 OdDbDatabase::getTIMEZONE() const
{
  return impl()->m_TIMEZONE;
}

OdInt8 OdDbDatabase::getLIGHTGLYPHDISPLAY() const
{
  return impl()->m_LIGHTGLYPHDISPLAY;
}

OdInt8 OdDbDatabase::getTILEMODELIGHTSYNCH() const
{
  return impl()->m_TILEMODELIGHTSYNCH;
}

OdCmColor OdDbDatabase::getINTERFERECOLOR() const
{
  return impl()->m_INTERFERECOLOR;
}

OdDbObjectId OdDbDatabase::getINTERFEREOBJVS() const
{
  return impl()->m_INTERFEREOBJVS;
}

OdDbObjectId OdDbDatabase::getINTERFEREVPVS() const
{
  return impl()->m_INTERFEREVPVS;
}

OdDbObjectId OdDbDatabase::getDRAGVS() const
{
  return impl()->m_DRAGVS;
}

OdInt32 OdDbDatabase::getCSHADOW() const
{
  return impl()->m_CSHADOW;
}

double OdDbDatabase::getSHADOWPLANELOCATION() const
{
  return impl()->m_SHADOWPLANELOCATION;
}

bool OdDbDatabase::getCAMERADISPLAY() const
{
  return impl()->m_CAMERADISPLAY;
}

double OdDbDatabase::getLENSLENGTH() const
{
  return impl()->m_LENSLENGTH;
}

double OdDbDatabase::getCAMERAHEIGHT() const
{
  return impl()->m_CAMERAHEIGHT;
}

double OdDbDatabase::getSTEPSPERSEC() const
{
  return impl()->m_STEPSPERSEC;
}

double OdDbDatabase::getSTEPSIZE() const
{
  return impl()->m_STEPSIZE;
}

double OdDbDatabase::get3DDWFPREC() const
{
  return impl()->m_3DDWFPREC;
}

double OdDbDatabase::getPSOLHEIGHT() const
{
  return impl()->m_PSOLHEIGHT;
}

OdDbObjectId OdDbDatabase::getCMATERIAL() const
{
  return impl()->m_CMATERIAL;
}

OdUInt8 OdDbDatabase::getDWFFRAME() const
{
  return static_cast<OdUInt8>(impl()->m_DWFFRAME);
}

OdUInt8 OdDbDatabase::getDGNFRAME() const
{
  return static_cast<OdUInt8>(impl()->m_DGNFRAME);
}

bool OdDbDatabase::getREALWORLDSCALE() const
{
  return impl()->m_REALWORLDSCALE != 0;
}

OdInt16 OdDbDatabase::getDXEVAL() const
{
  return impl()->m_DXEVAL;
}

OdInt16 OdDbDatabase::getGEOLATLONGFORMAT() const
{
  return impl()->m_GEOLATLONGFORMAT;
}

OdInt16 OdDbDatabase::getGEOMARKERVISIBILITY() const
{
  return impl()->m_GEOMARKERVISIBILITY;
}

OdInt16 OdDbDatabase::getPREVIEWTYPE() const
{
  return impl()->m_PREVIEWTYPE;
}

OdInt16 OdDbDatabase::getEXPORTMODELSPACE() const
{
  return impl()->m_EXPORTMODELSPACE;
}

OdInt16 OdDbDatabase::getEXPORTPAPERSPACE() const
{
  return impl()->m_EXPORTPAPERSPACE;
}

OdInt16 OdDbDatabase::getEXPORTPAGESETUP() const
{
  return impl()->m_EXPORTPAGESETUP;
}

OdInt16 OdDbDatabase::getFRAME() const
{
  return impl()->m_FRAME;
}

OdInt16 OdDbDatabase::getPDFFRAME() const
{
  return impl()->m_PDFFRAME;
}

OdInt16 OdDbDatabase::getXCLIPFRAME() const
{
  return impl()->m_XCLIPFRAME;
}

OdInt16 OdDbDatabase::getMESHTYPE() const
{
  return impl()->m_MESHTYPE;
}

OdInt16 OdDbDatabase::getSKYSTATUS() const
{
  return impl()->m_SKYSTATUS;
}

OdString OdDbDatabase::getHPLAYER() const
{
  return impl()->m_HPLAYER;
}

OdInt16 OdDbDatabase::getMIRRHATCH() const
{
  return impl()->m_MIRRHATCH;
}

OdCmTransparency OdDbDatabase::getHPTRANSPARENCY() const
{
  return OdCmTransparency(static_cast<OdUInt32>(impl()->m_HPTRANSPARENCY));
}

OdCmColor OdDbDatabase::getHPCOLOR() const
{
  return impl()->m_HPCOLOR;
}

OdCmColor OdDbDatabase::getHPBACKGROUNDCOLOR() const
{
  return impl()->m_HPBACKGROUNDCOLOR;
}

OdInt64 OdDbDatabase::getREQUIREDVERSIONS() const
{
  return impl()->m_REQUIREDVERSIONS;
}

OdCmTransparency OdDbDatabase::getCETRANSPARENCY() const
{
  return OdCmTransparency(static_cast<OdUInt32>(impl()->m_CETRANSPARENCY));
}

OdDbObjectId OdDbDatabase::getCVIEWDETAILSTYLE() const
{
  return impl()->m_CVIEWDETAILSTYLE;
}

OdDbObjectId OdDbDatabase::getCVIEWSECTIONSTYLE() const
{
  return impl()->m_CVIEWSECTIONSTYLE;
}

OdInt16 OdDbDatabase::getWIPEOUTFRAME() const
{
  return impl()->m_WIPEOUTFRAME;
}

OdInt16 OdDbDatabase::getPOINTCLOUDCLIPFRAME() const
{
  return impl()->m_POINTCLOUDCLIPFRAME;
}

double OdDbDatabase::getMLEADERSCALE() const
{
  return impl()->m_MLEADERSCALE;
}

bool OdDbDatabase::getDYNCONSTRAINTDISPLAY() const
{
  return impl()->m_DYNCONSTRAINTDISPLAY != 0;
}

OdInt16 OdDbDatabase::getVIEWUPDATEAUTO() const
{
  return impl()->m_VIEWUPDATEAUTO;
}

double OdDbDatabase::getVSACURVATUREHIGH() const
{
  return impl()->m_VSACURVATUREHIGH;
}

double OdDbDatabase::getVSACURVATURELOW() const
{
  return impl()->m_VSACURVATURELOW;
}

OdInt16 OdDbDatabase::getVSACURVATURETYPE() const
{
  return impl()->m_VSACURVATURETYPE;
}

double OdDbDatabase::getVSADRAFTANGLEHIGH() const
{
  return impl()->m_VSADRAFTANGLEHIGH;
}

double OdDbDatabase::getVSADRAFTANGLELOW() const
{
  return impl()->m_VSADRAFTANGLELOW;
}

OdString OdDbDatabase::getVSAZEBRACOLOR1() const
{
  return impl()->m_VSAZEBRACOLOR1;
}

OdString OdDbDatabase::getVSAZEBRACOLOR2() const
{
  return impl()->m_VSAZEBRACOLOR2;
}

OdInt16 OdDbDatabase::getVSAZEBRADIRECTION() const
{
  return impl()->m_VSAZEBRADIRECTION;
}

OdInt16 OdDbDatabase::getVSAZEBRASIZE() const
{
  return impl()->m_VSAZEBRASIZE;
}

OdInt16 OdDbDatabase::getVSAZEBRATYPE() const
{
  return impl()->m_VSAZEBRATYPE;
}

double OdDbDatabase::getGEOMARKPOSITIONSIZE() const
{
  return impl()->m_GEOMARKPOSITIONSIZE;
}

OdInt16 OdDbDatabase::getPOINTCLOUDPOINTSIZE() const
{
  return impl()->m_POINTCLOUDPOINTSIZE;
}

OdDbObjectId OdDbDatabase::getDIMLAYER() const
{
  return impl()->m_DIMLAYER;
}

double OdDbDatabase::getSECTIONOFFSETINC() const
{
  return impl()->m_SECTIONOFFSETINC;
}

double OdDbDatabase::getSECTIONTHICKNESSINC() const
{
  return impl()->m_SECTIONTHICKNESSINC;
}

OdInt16 OdDbDatabase::getXREFOVERRIDE() const
{
  return impl()->m_XREFOVERRIDE;
}

OdString OdDbDatabase::getCENTERCROSSGAP() const
{
  return impl()->m_CENTERCROSSGAP;
}

OdString OdDbDatabase::getCENTERCROSSSIZE() const
{
  return impl()->m_CENTERCROSSSIZE;
}

double OdDbDatabase::getCENTEREXE() const
{
  return impl()->m_CENTEREXE;
}

OdString OdDbDatabase::getCENTERLAYER() const
{
  return impl()->m_CENTERLAYER;
}

double OdDbDatabase::getCENTERLTSCALE() const
{
  return impl()->m_CENTERLTSCALE;
}

OdString OdDbDatabase::getCENTERLTYPE() const
{
  return impl()->m_CENTERLTYPE;
}

OdString OdDbDatabase::getCENTERLTYPEFILE() const
{
  return impl()->m_CENTERLTYPEFILE;
}

bool OdDbDatabase::getCENTERMARKEXE() const
{
  return impl()->m_CENTERMARKEXE != 0;
}

OdInt16 OdDbDatabase::getDIMADEC() const
{
  return impl()->dimadec();
}

bool OdDbDatabase::getDIMALT() const
{
  return impl()->dimalt();
}

OdUInt16 OdDbDatabase::getDIMALTD() const
{
  return impl()->dimaltd();
}

double OdDbDatabase::getDIMALTF() const
{
  return impl()->dimaltf();
}

double OdDbDatabase::getDIMALTRND() const
{
  return impl()->dimaltrnd();
}

OdInt16 OdDbDatabase::getDIMALTTD() const
{
  return impl()->dimalttd();
}

OdUInt8 OdDbDatabase::getDIMALTTZ() const
{
  return impl()->dimalttz();
}

OdInt16 OdDbDatabase::getDIMALTU() const
{
  return impl()->dimaltu();
}

OdUInt8 OdDbDatabase::getDIMALTZ() const
{
  return impl()->dimaltz();
}

OdString OdDbDatabase::getDIMAPOST() const
{
  return impl()->dimapost();
}

double OdDbDatabase::getDIMASZ() const
{
  return impl()->dimasz();
}

OdInt16 OdDbDatabase::getDIMATFIT() const
{
  return impl()->dimatfit();
}

OdInt16 OdDbDatabase::getDIMAUNIT() const
{
  return impl()->dimaunit();
}

OdInt16 OdDbDatabase::getDIMAZIN() const
{
  return impl()->dimazin();
}

OdDbObjectId OdDbDatabase::getDIMBLK() const
{
  return impl()->dimblk();
}

OdDbObjectId OdDbDatabase::getDIMBLK1() const
{
  return impl()->dimblk1();
}

OdDbObjectId OdDbDatabase::getDIMBLK2() const
{
  return impl()->dimblk2();
}

double OdDbDatabase::getDIMCEN() const
{
  return impl()->dimcen();
}

OdCmColor OdDbDatabase::getDIMCLRD() const
{
  return impl()->dimclrd();
}

OdCmColor OdDbDatabase::getDIMCLRE() const
{
  return impl()->dimclre();
}

OdCmColor OdDbDatabase::getDIMCLRT() const
{
  return impl()->dimclrt();
}

OdInt16 OdDbDatabase::getDIMDEC() const
{
  return impl()->dimdec();
}

double OdDbDatabase::getDIMDLE() const
{
  return impl()->dimdle();
}

double OdDbDatabase::getDIMDLI() const
{
  return impl()->dimdli();
}

OdInt16 OdDbDatabase::getDIMDSEP() const
{
  return impl()->dimdsep();
}

double OdDbDatabase::getDIMEXE() const
{
  return impl()->dimexe();
}

double OdDbDatabase::getDIMEXO() const
{
  return impl()->dimexo();
}

OdInt16 OdDbDatabase::getDIMFRAC() const
{
  return impl()->dimfrac();
}

double OdDbDatabase::getDIMGAP() const
{
  return impl()->dimgap();
}

OdUInt16 OdDbDatabase::getDIMJUST() const
{
  return impl()->dimjust();
}

OdDbObjectId OdDbDatabase::getDIMLDRBLK() const
{
  return impl()->dimldrblk();
}

double OdDbDatabase::getDIMLFAC() const
{
  return impl()->dimlfac();
}

bool OdDbDatabase::getDIMLIM() const
{
  return impl()->dimlim();
}

OdInt16 OdDbDatabase::getDIMLUNIT() const
{
  return impl()->dimlunit();
}

OdInt32 OdDbDatabase::getDIMLWD() const
{
  return impl()->dimlwd();
}

OdInt32 OdDbDatabase::getDIMLWE() const
{
  return impl()->dimlwe();
}

OdString OdDbDatabase::getDIMPOST() const
{
  return impl()->dimpost();
}

double OdDbDatabase::getDIMRND() const
{
  return impl()->dimrnd();
}

bool OdDbDatabase::getDIMSAH() const
{
  return impl()->dimsah();
}

double OdDbDatabase::getDIMSCALE() const
{
  return impl()->dimscale();
}

bool OdDbDatabase::getDIMSD1() const
{
  return impl()->dimsd1();
}

bool OdDbDatabase::getDIMSD2() const
{
  return impl()->dimsd2();
}

bool OdDbDatabase::getDIMSE1() const
{
  return impl()->dimse1();
}

bool OdDbDatabase::getDIMSE2() const
{
  return impl()->dimse2();
}

bool OdDbDatabase::getDIMSOXD() const
{
  return impl()->dimsoxd();
}

OdInt16 OdDbDatabase::getDIMTAD() const
{
  return impl()->dimtad();
}

OdInt16 OdDbDatabase::getDIMTDEC() const
{
  return impl()->dimtdec();
}

double OdDbDatabase::getDIMTFAC() const
{
  return impl()->dimtfac();
}

bool OdDbDatabase::getDIMTIH() const
{
  return impl()->dimtih();
}

bool OdDbDatabase::getDIMTIX() const
{
  return impl()->dimtix();
}

double OdDbDatabase::getDIMTM() const
{
  return impl()->dimtm();
}

OdInt16 OdDbDatabase::getDIMTMOVE() const
{
  return impl()->dimtmove();
}

bool OdDbDatabase::getDIMTOFL() const
{
  return impl()->dimtofl();
}

bool OdDbDatabase::getDIMTOH() const
{
  return impl()->dimtoh();
}

bool OdDbDatabase::getDIMTOL() const
{
  return impl()->dimtol();
}

OdUInt8 OdDbDatabase::getDIMTOLJ() const
{
  return impl()->dimtolj();
}

double OdDbDatabase::getDIMTP() const
{
  return impl()->dimtp();
}

double OdDbDatabase::getDIMTSZ() const
{
  return impl()->dimtsz();
}

double OdDbDatabase::getDIMTVP() const
{
  return impl()->dimtvp();
}

OdDbObjectId OdDbDatabase::getDIMTXSTY() const
{
  return impl()->dimtxsty();
}

double OdDbDatabase::getDIMTXT() const
{
  return impl()->dimtxt();
}

OdUInt8 OdDbDatabase::getDIMTZIN() const
{
  return impl()->dimtzin();
}

bool OdDbDatabase::getDIMUPT() const
{
  return impl()->dimupt();
}

OdUInt8 OdDbDatabase::getDIMZIN() const
{
  return impl()->dimzin();
}

double OdDbDatabase::getDIMFXL() const
{
  return impl()->dimfxl();
}

bool OdDbDatabase::getDIMFXLON() const
{
  return impl()->dimfxlon();
}

double OdDbDatabase::getDIMJOGANG() const
{
  return impl()->dimjogang();
}

OdInt16 OdDbDatabase::getDIMTFILL() const
{
  return impl()->dimtfill();
}

OdCmColor OdDbDatabase::getDIMTFILLCLR() const
{
  return impl()->dimtfillclr();
}

OdInt16 OdDbDatabase::getDIMARCSYM() const
{
  return impl()->dimarcsym();
}

OdDbObjectId OdDbDatabase::getDIMLTYPE() const
{
  return impl()->dimltype();
}

OdDbObjectId OdDbDatabase::getDIMLTEX1() const
{
  return impl()->dimltex1();
}

OdDbObjectId OdDbDatabase::getDIMLTEX2() const
{
  return impl()->dimltex2();
}

bool OdDbDatabase::getDIMTXTDIRECTION() const
{
  return impl()->dimtxtdirection();
}

double OdDbDatabase::getDIMMZF() const
{
  return impl()->dimmzf();
}

OdString OdDbDatabase::getDIMMZS() const
{
  return impl()->dimmzs();
}

double OdDbDatabase::getDIMALTMZF() const
{
  return impl()->dimaltmzf();
}

OdString OdDbDatabase::getDIMALTMZS() const
{
  return impl()->dimaltmzs();
}

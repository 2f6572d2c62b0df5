// Imperial and metric defaults of the header variables.
#include "DbHeaderVars.h"

#include "OdRxSystemServices.h"

namespace
{
OdCmColor colorOf(OdCmEntityColor::ColorMethod method)
{
  OdCmColor color;
  color.setColorMethod(method);
  return color;
}

// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" in lower case from the system
// services; empty while the run time has no services (nothing to draw random
// bits from).
OdString newGuidText()
{
  OdRxSystemServices* pServices = odrxGetSystemServices();
  return pServices ? pServices->createGuidString() : OdString();
}
}  // namespace

OdDbHeaderVars::OdDbHeaderVars()
{
  setHeaderDefaults(false);
  // A database is born without a code page; only a reset of the defaults
  // gives it one.
  m_DWGCODEPAGE = 0;
}

void OdDbHeaderVars::setHeaderDefaults(bool metric)
{
  m_ANGBASE = 0.0;
  m_ANGDIR = false;
  m_INSBASE = OdGePoint3d(0, 0, 0);
  m_EXTMIN = OdGePoint3d(1e20, 1e20, 1e20);
  m_EXTMAX = OdGePoint3d(-1e20, -1e20, -1e20);
  m_LIMMIN = OdGePoint2d(0, 0);
  m_LIMMAX = metric ? OdGePoint2d(420, 297) : OdGePoint2d(12, 9);
  m_ORTHOMODE = false;
  m_REGENMODE = true;
  m_FILLMODE = true;
  m_QTEXTMODE = false;
  m_MIRRTEXT = true;
  m_LTSCALE = 1.0;
  m_ATTMODE = OdInt16(1);
  m_TEXTSIZE = metric ? 2.5 : 0.2;
  m_TRACEWID = metric ? 1.0 : 0.05;
  m_TEXTSTYLE = OdDbObjectId();
  m_CLAYER = OdDbObjectId();
  m_CELTYPE = OdDbObjectId();
  m_CECOLOR = colorOf(OdCmEntityColor::kByLayer);
  m_CELTSCALE = 1.0;
  m_CHAMFERA = 0.0;
  m_CHAMFERB = 0.0;
  m_CHAMFERC = 0.0;
  m_CHAMFERD = 0.0;
  m_DISPSILH = false;
  m_DIMSTYLE = OdDbObjectId();
  m_DIMASO = true;
  m_DIMSHO = true;
  m_LUNITS = OdInt16(2);
  m_LUPREC = OdInt16(4);
  m_SKETCHINC = metric ? 1.0 : 0.1;
  m_FILLETRAD = metric ? 10.0 : 0.5;
  m_AUNITS = OdInt16(0);
  m_AUPREC = OdInt16(0);
  m_MENUNAME = OdString(L".");
  m_ELEVATION = 0.0;
  m_PELEVATION = 0.0;
  m_THICKNESS = 0.0;
  m_LIMCHECK = false;
  m_SKPOLY = false;
  m_TDUCREATE = OdJulianDateTime();
  m_TDUUPDATE = OdJulianDateTime();
  m_TDINDWG = OdJulianDateTime();
  m_TDUSRTIMER = OdJulianDateTime();
  m_USRTIMER = true;
  m_PDMODE = OdInt16(0);
  m_PDSIZE = 0.0;
  m_PLINEWID = 0.0;
  m_SPLFRAME = false;
  m_SPLINETYPE = OdInt16(6);
  m_SPLINESEGS = OdInt16(8);
  m_SURFTAB1 = OdInt16(6);
  m_SURFTAB2 = OdInt16(6);
  m_SURFTYPE = OdInt16(6);
  m_SURFU = OdInt16(6);
  m_SURFV = OdInt16(6);
  m_USERI1 = OdInt16(0);
  m_USERI2 = OdInt16(0);
  m_USERI3 = OdInt16(0);
  m_USERI4 = OdInt16(0);
  m_USERI5 = OdInt16(0);
  m_USERR1 = 0.0;
  m_USERR2 = 0.0;
  m_USERR3 = 0.0;
  m_USERR4 = 0.0;
  m_USERR5 = 0.0;
  m_WORLDVIEW = true;
  m_SHADEDGE = OdInt16(3);
  m_SHADEDIF = OdInt16(70);
  m_TILEMODE = true;
  m_MAXACTVP = OdInt16(64);
  m_PINSBASE = OdGePoint3d(0, 0, 0);
  m_PLIMCHECK = false;
  m_PEXTMIN = OdGePoint3d(1e20, 1e20, 1e20);
  m_PEXTMAX = OdGePoint3d(-1e20, -1e20, -1e20);
  m_PLIMMIN = OdGePoint2d(0, 0);
  m_PLIMMAX = metric ? OdGePoint2d(420, 297) : OdGePoint2d(12, 9);
  m_UCSNAME = OdDbObjectId();
  m_PUCSNAME = OdDbObjectId();
  m_UNITMODE = OdInt16(0);
  m_VISRETAIN = true;
  m_PLINEGEN = false;
  m_PSLTSCALE = true;
  m_TREEDEPTH = OdInt16(3020);
  m_CMLSTYLE = OdDbObjectId();
  m_CMLJUST = OdInt16(0);
  m_CMLSCALE = metric ? 20.0 : 1.0;
  m_PROXYGRAPHICS = OdInt16(1);
  m_MEASUREMENT = metric ? 1 : 0;
  m_CELWEIGHT = -1;
  m_ENDCAPS = 0;
  m_JOINSTYLE = 0;
  m_LWDISPLAY = false;
  m_INSUNITS = metric ? 4 : 1;
  m_TSTACKALIGN = OdInt16(1);
  m_TSTACKSIZE = OdInt16(70);
  m_HYPERLINKBASE = OdString();
  m_STYLESHEET = OdString();
  m_XEDIT = true;
  m_CEPSNTYPE = 0;
  m_CEPSNID = OdDbObjectId();
  m_PSTYLEMODE = true;
  m_FINGERPRINTGUID = newGuidText();
  m_VERSIONGUID = OdString(L"{FAEB1C32-E019-11D5-929B-00C0DF256EC4}");
  m_EXTNAMES = true;
  m_PSVPSCALE = 0.0;
  m_OLESTARTUP = false;
  m_PELLIPSE = false;
  m_ISOLINES = OdInt16(4);
  m_TEXTQLTY = OdInt16(50);
  m_FACETRES = 0.5;
  m_UCSORG = OdGePoint3d(0, 0, 0);
  m_UCSXDIR = OdGePoint3d(1, 0, 0);
  m_UCSYDIR = OdGePoint3d(0, 1, 0);
  m_PUCSBASE = OdDbObjectId();
  m_PUCSORG = OdGePoint3d(0, 0, 0);
  m_PUCSXDIR = OdGePoint3d(1, 0, 0);
  m_PUCSYDIR = OdGePoint3d(0, 1, 0);
  m_PUCSORTHOVIEW = OdInt16(0);
  m_PUCSORGTOP = OdGePoint3d(0, 0, 0);
  m_PUCSORGBOTTOM = OdGePoint3d(0, 0, 0);
  m_PUCSORGLEFT = OdGePoint3d(0, 0, 0);
  m_PUCSORGRIGHT = OdGePoint3d(0, 0, 0);
  m_PUCSORGFRONT = OdGePoint3d(0, 0, 0);
  m_PUCSORGBACK = OdGePoint3d(0, 0, 0);
  m_UCSBASE = OdDbObjectId();
  m_UCSORTHOVIEW = OdInt16(0);
  m_UCSORGTOP = OdGePoint3d(0, 0, 0);
  m_UCSORGBOTTOM = OdGePoint3d(0, 0, 0);
  m_UCSORGLEFT = OdGePoint3d(0, 0, 0);
  m_UCSORGRIGHT = OdGePoint3d(0, 0, 0);
  m_UCSORGFRONT = OdGePoint3d(0, 0, 0);
  m_UCSORGBACK = OdGePoint3d(0, 0, 0);
  m_DWGCODEPAGE = 30;  // for either measurement; see the constructor
  m_CTABLESTYLE = OdDbObjectId();
  m_CMLEADERSTYLE = OdDbObjectId();
  m_ANNOALLVISIBLE = OdInt8(1);
  m_ANNOTATIVEDWG = OdInt8(0);
  m_MSLTSCALE = OdInt8(1);
  m_LAYEREVAL = OdInt16(1);
  m_LAYERNOTIFY = OdInt16(15);
  m_LIGHTINGUNITS = OdInt16(2);
  m_LIGHTSINBLOCKS = OdInt16(1);
  m_DBCSTATE = OdInt16(0);
  m_INTERSECTIONCOLOR = OdInt16(257);
  m_INTERSECTIONDISPLAY = OdInt8(0);
  m_HALOGAP = OdInt16(0);
  m_OBSCUREDCOLOR = OdInt16(257);
  m_OBSCUREDLTYPE = OdInt16(0);
  m_INDEXCTL = OdInt16(0);
  m_PROJECTNAME = OdString();
  m_SORTENTS = OdInt16(127);
  m_DIMASSOC = OdInt16(2);
  m_HIDETEXT = OdInt8(1);
  m_DRAWORDERCTL = OdInt8(3);
  m_HPINHERIT = OdInt8(0);
  m_HPORIGIN = OdGePoint2d(0, 0);
  m_FIELDEVAL = OdInt16(31);
  m_MSOLESCALE = 1.0;
  m_UPDATETHUMBNAIL = OdInt16(15);
  m_SOLIDHIST = OdInt8(0);
  m_SHOWHIST = OdInt8(1);
  m_PSOLWIDTH = metric ? 5.0 : 0.25;
  m_LOFTPARAM = 7;
  m_LOFTNORMALS = 1;
  m_LOFTANG1 = 1.5707963267948966;
  m_LOFTANG2 = 1.5707963267948966;
  m_LOFTMAG1 = 0.0;
  m_LOFTMAG2 = 0.0;
  m_LATITUDE = 37.795;
  m_LONGITUDE = -122.394;
  m_NORTHDIRECTION = 0.0;
  m_TIMEZONE = -8000;
  m_LIGHTGLYPHDISPLAY = OdInt8(1);
  m_TILEMODELIGHTSYNCH = OdInt8(1);
  m_INTERFERECOLOR = colorOf(OdCmEntityColor::kByLayer);
  m_INTERFEREOBJVS = OdDbObjectId();
  m_INTERFEREVPVS = OdDbObjectId();
  m_DRAGVS = OdDbObjectId();
  m_CSHADOW = 0;
  m_SHADOWPLANELOCATION = 0.0;
  m_CAMERADISPLAY = false;
  m_LENSLENGTH = 50.0;
  m_CAMERAHEIGHT = 0.0;
  m_STEPSPERSEC = 2.0;
  m_STEPSIZE = 6.0;
  m_3DDWFPREC = 2.0;
  m_PSOLHEIGHT = metric ? 80.0 : 4.0;
  m_CMATERIAL = OdDbObjectId();
  m_DWFFRAME = OdInt8(2);
  m_DGNFRAME = OdInt8(2);
  m_REALWORLDSCALE = OdInt8(1);
  m_DXEVAL = OdInt16(12);
  m_GEOLATLONGFORMAT = OdInt16(1);
  m_GEOMARKERVISIBILITY = OdInt16(1);
  m_PREVIEWTYPE = OdInt16(0);
  m_EXPORTMODELSPACE = OdInt16(0);
  m_EXPORTPAPERSPACE = OdInt16(0);
  m_EXPORTPAGESETUP = OdInt16(0);
  m_FRAME = OdInt16(3);
  m_PDFFRAME = OdInt16(1);
  m_XCLIPFRAME = OdInt16(2);
  m_MESHTYPE = OdInt16(1);
  m_SKYSTATUS = OdInt16(0);
  m_HPLAYER = OdString(L".");
  m_MIRRHATCH = OdInt16(0);
  m_HPTRANSPARENCY = 0x03000000;
  m_HPCOLOR = colorOf(OdCmEntityColor::kNone);
  m_HPBACKGROUNDCOLOR = colorOf(OdCmEntityColor::kNone);
  m_REQUIREDVERSIONS = 0;
  m_CETRANSPARENCY = 0;
  m_CVIEWDETAILSTYLE = OdDbObjectId();
  m_CVIEWSECTIONSTYLE = OdDbObjectId();
  m_WIPEOUTFRAME = OdInt16(1);
  m_POINTCLOUDCLIPFRAME = OdInt16(2);
  m_MLEADERSCALE = 1.0;
  m_DYNCONSTRAINTDISPLAY = OdInt8(0);
  m_VIEWUPDATEAUTO = OdInt16(1);
  m_VSACURVATUREHIGH = 1.0;
  m_VSACURVATURELOW = -1.0;
  m_VSACURVATURETYPE = OdInt16(0);
  m_VSADRAFTANGLEHIGH = 3.0;
  m_VSADRAFTANGLELOW = -3.0;
  m_VSAZEBRACOLOR1 = OdString(L"RGB:255,255,255");
  m_VSAZEBRACOLOR2 = OdString(L"RGB:0,0,0");
  m_VSAZEBRADIRECTION = OdInt16(90);
  m_VSAZEBRASIZE = OdInt16(45);
  m_VSAZEBRATYPE = OdInt16(1);
  m_GEOMARKPOSITIONSIZE = 1.0;
  m_POINTCLOUDPOINTSIZE = OdInt16(2);
  m_DIMLAYER = OdDbObjectId();
  m_SECTIONOFFSETINC = 6.0;
  m_SECTIONTHICKNESSINC = 1.0;
  m_XREFOVERRIDE = OdInt16(0);
  m_CENTERCROSSGAP = OdString(L"0.05x");
  m_CENTERCROSSSIZE = OdString(L"0.1x");
  m_CENTEREXE = metric ? 3.5 : 0.12;
  m_CENTERLAYER = OdString(L".");
  m_CENTERLTSCALE = 1.0;
  m_CENTERLTYPE = OdString(L"CENTER2");
  m_CENTERLTYPEFILE = metric ? OdString(L"acadiso.lin") : OdString(L"acad.lin");
  m_CENTERMARKEXE = OdInt8(1);
}

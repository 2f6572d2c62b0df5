// OdDbHeaderVars: the plain values of a drawing database record (cached ids,
// header variables, spare values, versions, handle seed) with their defaults.
#ifndef OD_DBHEADERVARS_H
#define OD_DBHEADERVARS_H

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "OdAnsiString.h"
#include "OdCmColor.h"
#include "OdDbHandle.h"
#include "OdDbObjectId.h"
#include "OdJulianDateTime.h"
#include "OdString.h"

// The database implementation record holds these fields beside its objects
// (handle map, class dictionary, reactors, undo state). The dimension
// variables are not here: they are the record's OdDimensionInfo part.
// Construction gives every header variable its imperial default with
// DWGCODEPAGE 0; setHeaderDefaults switches between the imperial and the
// metric set.
struct OdDbHeaderVars
{
  OdDbHeaderVars();

  // Stores every header variable, ANGBASE to CENTERMARKEXE, with its metric
  // (true) or imperial (false) default: null ids, the default colour methods,
  // day 0 for the dates, a new FINGERPRINTGUID and DWGCODEPAGE 30. The cached
  // ids, spare values, versions and every other field stay as they are. The
  // current annotation scale is the database record's to release.
  void setHeaderDefaults(bool metric);

  // Cached ids, null until their getters find the objects or a file fills them.
  OdDbObjectId m_namedObjectsDictionaryId;
  OdDbObjectId m_groupDictionaryId;          // "ACAD_GROUP"
  OdDbObjectId m_mlineStyleDictionaryId;     // "ACAD_MLINESTYLE"
  OdDbObjectId m_layoutDictionaryId;         // "ACAD_LAYOUT"
  OdDbObjectId m_plotSettingsDictionaryId;   // "ACAD_PLOTSETTINGS"
  OdDbObjectId m_colorDictionaryId;          // "ACAD_COLOR"
  OdDbObjectId m_materialDictionaryId;       // "ACAD_MATERIAL"
  OdDbObjectId m_visualStyleDictionaryId;    // "ACAD_VISUALSTYLE"
  OdDbObjectId m_tableStyleDictionaryId;     // "ACAD_TABLESTYLE"
  OdDbObjectId m_mleaderStyleDictionaryId;   // "ACAD_MLEADERSTYLE"
  OdDbObjectId m_plotStyleNameDictionaryId;  // "ACAD_PLOTSTYLENAME"
  OdDbObjectId m_scaleListDictionaryId;      // "ACAD_SCALELIST"
  OdDbObjectId m_unnamedDictionaryId;
  OdDbObjectId m_detailViewStyleDictionaryId;   // "ACAD_DETAILVIEWSTYLE"
  OdDbObjectId m_sectionViewStyleDictionaryId;  // "ACAD_SECTIONVIEWSTYLE"
  OdDbObjectId m_pointCloudDictionaryId;        // "ACAD_POINTCLOUD_DICT"
  OdDbObjectId m_blockTableId;
  OdDbObjectId m_dimStyleTableId;
  OdDbObjectId m_layerTableId;
  OdDbObjectId m_linetypeTableId;
  OdDbObjectId m_textStyleTableId;
  OdDbObjectId m_ucsTableId;
  OdDbObjectId m_viewTableId;
  OdDbObjectId m_viewportTableId;
  OdDbObjectId m_regAppTableId;
  OdDbObjectId m_vxTableId;
  OdDbObjectId m_modelSpaceBlockId;
  OdDbObjectId m_regAppAcadId;  // registered application "ACAD"
  OdDbObjectId m_standardTextStyleId;
  OdDbObjectId m_standardDimStyleId;
  OdDbObjectId m_layerZeroId;
  OdDbObjectId m_linetypeByLayerId;
  OdDbObjectId m_linetypeByBlockId;
  OdDbObjectId m_linetypeContinuousId;
  // The standard materials, filled together on first use.
  OdDbObjectId m_materialByLayerId;
  OdDbObjectId m_materialByBlockId;
  OdDbObjectId m_materialGlobalId;
  OdDbObjectId m_headerSpareRef;  // kept from a file and written back
  OdDbObjectId m_UCSORTHOREF;
  OdDbObjectId m_PUCSORTHOREF;

  // Four texts of the record, empty.
  OdString m_texts[4];

  // The header variables in record order.
  double m_ANGBASE;  // radians, counter-clockwise from the x axis
  bool m_ANGDIR;
  OdGePoint3d m_INSBASE;
  OdGePoint3d m_EXTMIN;  // EXTMIN above EXTMAX: empty extents
  OdGePoint3d m_EXTMAX;
  OdGePoint2d m_LIMMIN;
  OdGePoint2d m_LIMMAX;
  bool m_ORTHOMODE;
  bool m_REGENMODE;
  bool m_FILLMODE;
  bool m_QTEXTMODE;
  bool m_MIRRTEXT;
  double m_LTSCALE;
  OdInt16 m_ATTMODE;
  double m_TEXTSIZE;
  double m_TRACEWID;
  OdDbObjectId m_TEXTSTYLE;
  OdDbObjectId m_CLAYER;
  OdDbObjectId m_CELTYPE;
  OdCmColor m_CECOLOR;
  double m_CELTSCALE;
  double m_CHAMFERA;
  double m_CHAMFERB;
  double m_CHAMFERC;
  double m_CHAMFERD;
  bool m_DISPSILH;
  OdDbObjectId m_DIMSTYLE;
  bool m_DIMASO;
  bool m_DIMSHO;
  OdInt16 m_LUNITS;
  OdInt16 m_LUPREC;
  double m_SKETCHINC;
  double m_FILLETRAD;
  OdInt16 m_AUNITS;
  OdInt16 m_AUPREC;
  OdString m_MENUNAME;
  double m_ELEVATION;
  double m_PELEVATION;
  double m_THICKNESS;
  bool m_LIMCHECK;
  bool m_SKPOLY;
  OdJulianDateTime m_TDUCREATE;   // universal time
  OdJulianDateTime m_TDUUPDATE;   // universal time
  OdJulianDateTime m_TDINDWG;     // a duration: days and milliseconds
  OdJulianDateTime m_TDUSRTIMER;  // a duration: days and milliseconds
  bool m_USRTIMER;
  OdInt16 m_PDMODE;
  double m_PDSIZE;
  double m_PLINEWID;
  bool m_SPLFRAME;
  OdInt16 m_SPLINETYPE;
  OdInt16 m_SPLINESEGS;
  OdInt16 m_SURFTAB1;
  OdInt16 m_SURFTAB2;
  OdInt16 m_SURFTYPE;
  OdInt16 m_SURFU;
  OdInt16 m_SURFV;
  OdInt16 m_USERI1;
  OdInt16 m_USERI2;
  OdInt16 m_USERI3;
  OdInt16 m_USERI4;
  OdInt16 m_USERI5;
  double m_USERR1;
  double m_USERR2;
  double m_USERR3;
  double m_USERR4;
  double m_USERR5;
  bool m_WORLDVIEW;
  OdInt16 m_SHADEDGE;
  OdInt16 m_SHADEDIF;
  bool m_TILEMODE;
  OdInt16 m_MAXACTVP;
  OdGePoint3d m_PINSBASE;
  bool m_PLIMCHECK;
  OdGePoint3d m_PEXTMIN;
  OdGePoint3d m_PEXTMAX;
  OdGePoint2d m_PLIMMIN;
  OdGePoint2d m_PLIMMAX;
  OdDbObjectId m_UCSNAME;
  OdDbObjectId m_PUCSNAME;
  OdInt16 m_UNITMODE;
  bool m_VISRETAIN;
  bool m_PLINEGEN;
  bool m_PSLTSCALE;
  OdInt16 m_TREEDEPTH;
  OdDbObjectId m_CMLSTYLE;
  OdInt16 m_CMLJUST;
  double m_CMLSCALE;
  OdInt16 m_PROXYGRAPHICS;
  OdInt32 m_MEASUREMENT;  // 0 imperial, 1 metric
  OdInt32 m_CELWEIGHT;    // lineweight, hundredths of a millimetre; -1 by layer
  OdInt32 m_ENDCAPS;
  OdInt32 m_JOINSTYLE;
  bool m_LWDISPLAY;
  OdInt32 m_INSUNITS;  // 1 inches, 4 millimetres
  OdInt16 m_TSTACKALIGN;
  OdInt16 m_TSTACKSIZE;
  OdString m_HYPERLINKBASE;
  OdString m_STYLESHEET;
  bool m_XEDIT;
  OdInt32 m_CEPSNTYPE;
  OdDbObjectId m_CEPSNID;
  bool m_PSTYLEMODE;
  OdString m_FINGERPRINTGUID;
  OdString m_VERSIONGUID;
  bool m_EXTNAMES;
  double m_PSVPSCALE;
  bool m_OLESTARTUP;
  bool m_PELLIPSE;
  OdInt16 m_ISOLINES;
  OdInt16 m_TEXTQLTY;
  double m_FACETRES;
  OdGePoint3d m_UCSORG;
  OdGePoint3d m_UCSXDIR;
  OdGePoint3d m_UCSYDIR;
  OdDbObjectId m_PUCSBASE;
  OdGePoint3d m_PUCSORG;
  OdGePoint3d m_PUCSXDIR;
  OdGePoint3d m_PUCSYDIR;
  OdInt16 m_PUCSORTHOVIEW;
  OdGePoint3d m_PUCSORGTOP;
  OdGePoint3d m_PUCSORGBOTTOM;
  OdGePoint3d m_PUCSORGLEFT;
  OdGePoint3d m_PUCSORGRIGHT;
  OdGePoint3d m_PUCSORGFRONT;
  OdGePoint3d m_PUCSORGBACK;
  OdDbObjectId m_UCSBASE;
  OdInt16 m_UCSORTHOVIEW;
  OdGePoint3d m_UCSORGTOP;
  OdGePoint3d m_UCSORGBOTTOM;
  OdGePoint3d m_UCSORGLEFT;
  OdGePoint3d m_UCSORGRIGHT;
  OdGePoint3d m_UCSORGFRONT;
  OdGePoint3d m_UCSORGBACK;
  OdInt32 m_DWGCODEPAGE;  // code page id
  OdDbObjectId m_CTABLESTYLE;
  OdDbObjectId m_CMLEADERSTYLE;
  OdInt8 m_ANNOALLVISIBLE;
  OdInt8 m_ANNOTATIVEDWG;
  OdInt8 m_MSLTSCALE;
  OdInt16 m_LAYEREVAL;
  OdInt16 m_LAYERNOTIFY;
  OdInt16 m_LIGHTINGUNITS;
  OdInt16 m_LIGHTSINBLOCKS;
  OdInt16 m_DBCSTATE;
  OdInt16 m_INTERSECTIONCOLOR;
  OdInt8 m_INTERSECTIONDISPLAY;
  OdInt16 m_HALOGAP;
  OdInt16 m_OBSCUREDCOLOR;
  OdInt16 m_OBSCUREDLTYPE;
  OdInt16 m_INDEXCTL;
  OdString m_PROJECTNAME;
  OdInt16 m_SORTENTS;
  OdInt16 m_DIMASSOC;
  OdInt8 m_HIDETEXT;
  OdInt8 m_DRAWORDERCTL;
  OdInt8 m_HPINHERIT;
  OdGePoint2d m_HPORIGIN;
  OdInt16 m_FIELDEVAL;
  double m_MSOLESCALE;
  OdInt16 m_UPDATETHUMBNAIL;
  OdInt8 m_SOLIDHIST;
  OdInt8 m_SHOWHIST;
  double m_PSOLWIDTH;
  OdInt32 m_LOFTPARAM;
  OdInt32 m_LOFTNORMALS;
  double m_LOFTANG1;
  double m_LOFTANG2;
  double m_LOFTMAG1;
  double m_LOFTMAG2;
  double m_LATITUDE;   // degrees
  double m_LONGITUDE;  // degrees
  double m_NORTHDIRECTION;
  OdInt32 m_TIMEZONE;  // time zone code
  OdInt8 m_LIGHTGLYPHDISPLAY;
  OdInt8 m_TILEMODELIGHTSYNCH;
  OdCmColor m_INTERFERECOLOR;
  OdDbObjectId m_INTERFEREOBJVS;
  OdDbObjectId m_INTERFEREVPVS;
  OdDbObjectId m_DRAGVS;
  OdInt32 m_CSHADOW;
  double m_SHADOWPLANELOCATION;
  bool m_CAMERADISPLAY;
  double m_LENSLENGTH;
  double m_CAMERAHEIGHT;
  double m_STEPSPERSEC;
  double m_STEPSIZE;
  double m_3DDWFPREC;
  double m_PSOLHEIGHT;
  OdDbObjectId m_CMATERIAL;
  OdInt8 m_DWFFRAME;
  OdInt8 m_DGNFRAME;
  OdInt8 m_REALWORLDSCALE;
  OdInt16 m_DXEVAL;
  OdInt16 m_GEOLATLONGFORMAT;
  OdInt16 m_GEOMARKERVISIBILITY;
  OdInt16 m_PREVIEWTYPE;
  OdInt16 m_EXPORTMODELSPACE;
  OdInt16 m_EXPORTPAPERSPACE;
  OdInt16 m_EXPORTPAGESETUP;
  OdInt16 m_FRAME;
  OdInt16 m_PDFFRAME;
  OdInt16 m_XCLIPFRAME;
  OdInt16 m_MESHTYPE;
  OdInt16 m_SKYSTATUS;
  OdString m_HPLAYER;
  OdInt16 m_MIRRHATCH;
  OdInt32 m_HPTRANSPARENCY;  // transparency word
  OdCmColor m_HPCOLOR;
  OdCmColor m_HPBACKGROUNDCOLOR;
  OdInt64 m_REQUIREDVERSIONS;
  OdInt32 m_CETRANSPARENCY;
  OdDbObjectId m_CVIEWDETAILSTYLE;
  OdDbObjectId m_CVIEWSECTIONSTYLE;
  OdInt16 m_WIPEOUTFRAME;
  OdInt16 m_POINTCLOUDCLIPFRAME;
  double m_MLEADERSCALE;
  OdInt8 m_DYNCONSTRAINTDISPLAY;
  OdInt16 m_VIEWUPDATEAUTO;
  double m_VSACURVATUREHIGH;
  double m_VSACURVATURELOW;
  OdInt16 m_VSACURVATURETYPE;
  double m_VSADRAFTANGLEHIGH;
  double m_VSADRAFTANGLELOW;
  OdString m_VSAZEBRACOLOR1;
  OdString m_VSAZEBRACOLOR2;
  OdInt16 m_VSAZEBRADIRECTION;
  OdInt16 m_VSAZEBRASIZE;
  OdInt16 m_VSAZEBRATYPE;
  double m_GEOMARKPOSITIONSIZE;
  OdInt16 m_POINTCLOUDPOINTSIZE;
  OdDbObjectId m_DIMLAYER;
  double m_SECTIONOFFSETINC;
  double m_SECTIONTHICKNESSINC;
  OdInt16 m_XREFOVERRIDE;
  OdString m_CENTERCROSSGAP;
  OdString m_CENTERCROSSSIZE;
  double m_CENTEREXE;
  OdString m_CENTERLAYER;
  double m_CENTERLTSCALE;
  OdString m_CENTERLTYPE;
  OdString m_CENTERLTYPEFILE;
  OdInt8 m_CENTERMARKEXE;

  // Values a file carries that nothing interprets; read and written back unchanged.
  double m_headerSpareReal1 = 412148564080.0;
  double m_headerSpareReal2 = 1.0;
  double m_headerSpareReal3 = 1.0;
  double m_headerSpareReal4 = 1.0;
  OdString m_headerSpareText1 = OdString(L"m");
  OdString m_headerSpareText2;
  OdString m_headerSpareText3;
  OdString m_headerSpareText4;
  OdInt32 m_headerSpareLong1 = 0;
  OdInt32 m_headerSpareLong2 = 0;
  OdInt16 m_headerSpareShort = 0;

  // The paper space block record id a file named.
  OdDbObjectId m_filePaperSpaceId;

  // File versions, as numbers (33 is "AC1032"), each with its maintenance release.
  OdInt32 m_lastSavedAsVersion = 0;
  OdInt32 m_lastSavedAsMaintenanceVersion = 0;
  // The version of the file the database was read from; a new database's is 33/4.
  OdInt32 m_originalFileVersion = 33;
  OdInt32 m_originalFileMaintenanceVersion = 4;
  OdInt32 m_originalFileSavedByVersion = 0;
  OdInt32 m_originalFileSavedByMaintenanceVersion = 0;

  // HANDSEED: the next handle to give out.
  OdDbHandle m_HANDSEED;
  // The version the contents follow (changed with undo recording).
  OdInt32 m_version = 33;
  OdInt32 m_maintenanceVersion = 4;

  // The application that wrote the file, filled by the loader after the header.
  OdUInt8 m_appMajorVersion = 0;
  OdUInt8 m_appMinorVersion = 0;
  OdUInt8 m_appBuildVersion = 0;
  OdUInt8 m_appRevisionVersion = 0;
  OdAnsiString m_appName;

  OdString m_USERS1;
  OdString m_USERS2;
  OdString m_USERS3;
  OdString m_USERS4;
  OdString m_USERS5;
  OdInt16 m_BINDTYPE = 0;
};

#endif  // OD_DBHEADERVARS_H

// The lists of the drawing database's header and dimension variables, from
// which the database's setters, the reactors' per-variable notifications and
// the undo replay are generated.
#ifndef OD_ODDBHEADERVARLIST_H
#define OD_ODDBHEADERVARLIST_H

// Every header variable in the order of its getter. S(NAME) stands for a
// variable that can be set (it has a will-change and a changed notification),
// R(NAME) for a read-only one (a changed notification only).
#define ODDB_HEADER_VARS(S, R)                                                                    \
  S(ANGBASE) S(ANGDIR) S(INSBASE) S(EXTMIN) S(EXTMAX) S(LIMMIN) S(LIMMAX) S(ORTHOMODE)             \
  S(REGENMODE) S(FILLMODE) S(QTEXTMODE) S(MIRRTEXT) S(LTSCALE) S(ATTMODE) S(TEXTSIZE) S(TRACEWID) \
  S(TEXTSTYLE) S(CLAYER) S(CELTYPE) S(CECOLOR) S(CELTSCALE) S(CHAMFERA) S(CHAMFERB) S(CHAMFERC)   \
  S(CHAMFERD) S(DISPSILH) S(DIMSTYLE) S(DIMASO) S(DIMSHO) S(LUNITS) S(LUPREC) S(SKETCHINC)        \
  S(FILLETRAD) S(AUNITS) S(AUPREC) S(MENUNAME) S(ELEVATION) S(PELEVATION) S(THICKNESS)            \
  S(LIMCHECK) S(SKPOLY) R(TDUCREATE) R(TDUUPDATE) R(TDINDWG) R(TDUSRTIMER) S(USRTIMER) S(PDMODE)  \
  S(PDSIZE) S(PLINEWID) S(SPLFRAME) S(SPLINETYPE) S(SPLINESEGS) S(SURFTAB1) S(SURFTAB2)           \
  S(SURFTYPE) S(SURFU) S(SURFV) S(USERI1) S(USERI2) S(USERI3) S(USERI4) S(USERI5) S(USERR1)       \
  S(USERR2) S(USERR3) S(USERR4) S(USERR5) S(WORLDVIEW) S(SHADEDGE) S(SHADEDIF) S(TILEMODE)        \
  S(MAXACTVP) S(PINSBASE) S(PLIMCHECK) S(PEXTMIN) S(PEXTMAX) S(PLIMMIN) S(PLIMMAX) S(UCSNAME)     \
  S(PUCSNAME) S(UNITMODE) S(VISRETAIN) S(PLINEGEN) S(PSLTSCALE) S(TREEDEPTH) S(CMLSTYLE)          \
  S(CMLJUST) S(CMLSCALE) S(PROXYGRAPHICS) S(MEASUREMENT) S(CELWEIGHT) S(ENDCAPS) S(JOINSTYLE)     \
  S(LWDISPLAY) S(INSUNITS) S(TSTACKALIGN) S(TSTACKSIZE) S(HYPERLINKBASE) S(STYLESHEET) S(XEDIT)   \
  S(CEPSNTYPE) S(CEPSNID) R(PSTYLEMODE) S(FINGERPRINTGUID) S(VERSIONGUID) S(EXTNAMES)             \
  S(PSVPSCALE) S(OLESTARTUP) S(PELLIPSE) S(ISOLINES) S(TEXTQLTY) S(FACETRES) R(UCSORG)            \
  R(UCSXDIR) R(UCSYDIR) S(PUCSBASE) R(PUCSORG) R(PUCSXDIR) R(PUCSYDIR) S(PUCSORTHOVIEW)           \
  S(PUCSORGTOP) S(PUCSORGBOTTOM) S(PUCSORGLEFT) S(PUCSORGRIGHT) S(PUCSORGFRONT) S(PUCSORGBACK)    \
  S(UCSBASE) S(UCSORTHOVIEW) S(UCSORGTOP) S(UCSORGBOTTOM) S(UCSORGLEFT) S(UCSORGRIGHT)            \
  S(UCSORGFRONT) S(UCSORGBACK) R(DWGCODEPAGE) S(CTABLESTYLE) S(CMLEADERSTYLE) S(CANNOSCALE)       \
  S(ANNOALLVISIBLE) S(ANNOTATIVEDWG) S(MSLTSCALE) S(LAYEREVAL) S(LAYERNOTIFY) S(LIGHTINGUNITS)    \
  S(LIGHTSINBLOCKS) S(DBCSTATE) S(INTERSECTIONCOLOR) S(INTERSECTIONDISPLAY) S(HALOGAP)            \
  S(OBSCUREDCOLOR) S(OBSCUREDLTYPE) S(INDEXCTL) S(PROJECTNAME) S(SORTENTS) S(DIMASSOC)            \
  S(HIDETEXT) S(DRAWORDERCTL) S(HPINHERIT) S(HPORIGIN) S(FIELDEVAL) S(MSOLESCALE)                 \
  S(UPDATETHUMBNAIL) S(SOLIDHIST) S(SHOWHIST) S(PSOLWIDTH) S(LOFTPARAM) S(LOFTNORMALS)            \
  S(LOFTANG1) S(LOFTANG2) S(LOFTMAG1) S(LOFTMAG2) S(LATITUDE) S(LONGITUDE) S(NORTHDIRECTION)      \
  S(TIMEZONE) S(LIGHTGLYPHDISPLAY) S(TILEMODELIGHTSYNCH) S(INTERFERECOLOR) S(INTERFEREOBJVS)      \
  S(INTERFEREVPVS) S(DRAGVS) S(CSHADOW) S(SHADOWPLANELOCATION) S(CAMERADISPLAY) S(LENSLENGTH)     \
  S(CAMERAHEIGHT) S(STEPSPERSEC) S(STEPSIZE) S(3DDWFPREC) S(PSOLHEIGHT) S(CMATERIAL) S(DWFFRAME)  \
  S(DGNFRAME) S(REALWORLDSCALE) S(DXEVAL) S(GEOLATLONGFORMAT) S(GEOMARKERVISIBILITY)              \
  S(PREVIEWTYPE) S(EXPORTMODELSPACE) S(EXPORTPAPERSPACE) S(EXPORTPAGESETUP) S(FRAME) S(PDFFRAME)  \
  S(XCLIPFRAME) S(MESHTYPE) S(SKYSTATUS) S(HPLAYER) S(MIRRHATCH) S(HPTRANSPARENCY) S(HPCOLOR)     \
  S(HPBACKGROUNDCOLOR) R(REQUIREDVERSIONS) S(CETRANSPARENCY) S(CVIEWDETAILSTYLE)                  \
  S(CVIEWSECTIONSTYLE) S(WIPEOUTFRAME) S(POINTCLOUDCLIPFRAME) S(MLEADERSCALE)                     \
  S(DYNCONSTRAINTDISPLAY) S(VIEWUPDATEAUTO) S(VSACURVATUREHIGH) S(VSACURVATURELOW)                \
  S(VSACURVATURETYPE) S(VSADRAFTANGLEHIGH) S(VSADRAFTANGLELOW) S(VSAZEBRACOLOR1)                  \
  S(VSAZEBRACOLOR2) S(VSAZEBRADIRECTION) S(VSAZEBRASIZE) S(VSAZEBRATYPE) S(GEOMARKPOSITIONSIZE)   \
  S(POINTCLOUDPOINTSIZE) S(DIMLAYER) S(SECTIONOFFSETINC) S(SECTIONTHICKNESSINC) S(XREFOVERRIDE)   \
  S(CENTERCROSSGAP) S(CENTERCROSSSIZE) S(CENTEREXE) S(CENTERLAYER) S(CENTERLTSCALE)               \
  S(CENTERLTYPE) S(CENTERLTYPEFILE) S(CENTERMARKEXE)

// The dimension variables in the order of their getter and setter pairs.
#define ODDB_DIM_VARS(X)                                                                          \
  X(DIMADEC) X(DIMALT) X(DIMALTD) X(DIMALTF) X(DIMALTRND) X(DIMALTTD) X(DIMALTTZ) X(DIMALTU)      \
  X(DIMALTZ) X(DIMAPOST) X(DIMASZ) X(DIMATFIT) X(DIMAUNIT) X(DIMAZIN) X(DIMBLK) X(DIMBLK1)        \
  X(DIMBLK2) X(DIMCEN) X(DIMCLRD) X(DIMCLRE) X(DIMCLRT) X(DIMDEC) X(DIMDLE) X(DIMDLI) X(DIMDSEP)  \
  X(DIMEXE) X(DIMEXO) X(DIMFRAC) X(DIMGAP) X(DIMJUST) X(DIMLDRBLK) X(DIMLFAC) X(DIMLIM)           \
  X(DIMLUNIT) X(DIMLWD) X(DIMLWE) X(DIMPOST) X(DIMRND) X(DIMSAH) X(DIMSCALE) X(DIMSD1) X(DIMSD2)  \
  X(DIMSE1) X(DIMSE2) X(DIMSOXD) X(DIMTAD) X(DIMTDEC) X(DIMTFAC) X(DIMTIH) X(DIMTIX) X(DIMTM)     \
  X(DIMTMOVE) X(DIMTOFL) X(DIMTOH) X(DIMTOL) X(DIMTOLJ) X(DIMTP) X(DIMTSZ) X(DIMTVP) X(DIMTXSTY)  \
  X(DIMTXT) X(DIMTZIN) X(DIMUPT) X(DIMZIN) X(DIMFXL) X(DIMFXLON) X(DIMJOGANG) X(DIMTFILL)         \
  X(DIMTFILLCLR) X(DIMARCSYM) X(DIMLTYPE) X(DIMLTEX1) X(DIMLTEX2) X(DIMTXTDIRECTION) X(DIMMZF)    \
  X(DIMMZS) X(DIMALTMZF) X(DIMALTMZS)

// The parameter types of the typed setters by value kind.
#define ODDB_SETTER_PARAM_Bool bool
#define ODDB_SETTER_PARAM_Int8 OdInt8
#define ODDB_SETTER_PARAM_Int16 OdInt16
#define ODDB_SETTER_PARAM_Int32 OdInt32
#define ODDB_SETTER_PARAM_Double double
#define ODDB_SETTER_PARAM_Point2d OdGePoint2d
#define ODDB_SETTER_PARAM_Point3d OdGePoint3d
#define ODDB_SETTER_PARAM_String const OdString&
#define ODDB_SETTER_PARAM_Id OdDbObjectId
#define ODDB_SETTER_PARAM_Transparency const OdCmTransparency&
#define ODDB_SETTER_PARAM_Color const OdCmColor&

// The typed setters of the general header variables, one row each, in the
// order of the database's virtual operations:
//   X(NAME, KIND, UNDO CODE, FORM, CHECK)
// KIND names the value kind (the parameter type above, the comparison and the
// undo record's value). The undo code names the variable in the database's
// undo records. FORM is General for a setter that is the common protocol with
// its check and nothing more, Own for one written out by hand. CHECK is the
// value check, an expression the setter definitions interpret: any() checks
// nothing, range(lo, hi) an integer range (limits in the error), realRange
// the same for doubles, above/atLeast a lower bound without limits in the
// error, the id checks name the table or dictionary the id must belong to.
// Not here: TILEMODE (set through the current layout), CANNOSCALE (an
// annotation scale) and the compound UCS setters.
#define ODDB_HEADER_SETTERS(X)                                                            \
  X(ANGBASE, Double, 17, General, any())                                                  \
  X(ANGDIR, Bool, 18, General, any())                                                     \
  X(INSBASE, Point3d, 19, General, any())                                                 \
  X(EXTMIN, Point3d, 20, General, any())                                                  \
  X(EXTMAX, Point3d, 21, General, any())                                                  \
  X(LIMMIN, Point2d, 22, General, any())                                                  \
  X(LIMMAX, Point2d, 23, General, any())                                                  \
  X(ORTHOMODE, Bool, 24, General, any())                                                  \
  X(REGENMODE, Bool, 25, General, any())                                                  \
  X(FILLMODE, Bool, 26, General, any())                                                   \
  X(QTEXTMODE, Bool, 27, General, any())                                                  \
  X(MIRRTEXT, Bool, 28, General, any())                                                   \
  X(LTSCALE, Double, 29, General, above(0.0))                                             \
  X(ATTMODE, Int16, 30, General, range(0, 2))                                             \
  X(TEXTSIZE, Double, 10, Own, above(0.0))                                                \
  X(TRACEWID, Double, 31, General, atLeast(0.0))                                          \
  X(TEXTSTYLE, Id, 9, Own, tableRecord(kTextStyleTable))                                  \
  X(CLAYER, Id, 32, General, tableRecord(kLayerTable))                                    \
  X(CELTYPE, Id, 33, General, tableRecord(kLinetypeTable))                                \
  X(CECOLOR, Color, 34, General, colorNotNone())                                          \
  X(CELTSCALE, Double, 35, General, above(0.0))                                           \
  X(CHAMFERA, Double, 36, General, atLeast(0.0))                                          \
  X(CHAMFERB, Double, 37, General, atLeast(0.0))                                          \
  X(CHAMFERC, Double, 38, General, atLeast(0.0))                                          \
  X(CHAMFERD, Double, 39, General, any())                                                 \
  X(DISPSILH, Bool, 40, General, any())                                                   \
  X(DIMSTYLE, Id, 41, General, tableRecord(kDimStyleTable))                               \
  X(DIMASO, Bool, 42, General, any())                                                     \
  X(DIMSHO, Bool, 43, General, any())                                                     \
  X(LUNITS, Int16, 44, General, range(1, 5))                                              \
  X(LUPREC, Int16, 45, General, range(0, 8))                                              \
  X(SKETCHINC, Double, 46, General, any())                                                \
  X(FILLETRAD, Double, 47, General, atLeast(0.0))                                         \
  X(AUNITS, Int16, 48, General, range(0, 4))                                              \
  X(AUPREC, Int16, 49, General, range(0, 8))                                              \
  X(MENUNAME, String, 50, General, any())                                                 \
  X(ELEVATION, Double, 51, General, any())                                                \
  X(PELEVATION, Double, 52, General, any())                                               \
  X(THICKNESS, Double, 53, General, any())                                                \
  X(LIMCHECK, Bool, 54, General, any())                                                   \
  X(SKPOLY, Bool, 55, General, any())                                                     \
  X(USRTIMER, Bool, 56, General, any())                                                   \
  X(PDMODE, Int16, 57, General, pointDisplayMode())                                       \
  X(PDSIZE, Double, 58, General, any())                                                   \
  X(PLINEWID, Double, 59, General, any())                                                 \
  X(SPLFRAME, Bool, 60, General, any())                                                   \
  X(SPLINETYPE, Int16, 61, General, range(5, 6))                                          \
  X(SPLINESEGS, Int16, 62, General, notZero())                                            \
  X(SURFTAB1, Int16, 63, General, any())                                                  \
  X(SURFTAB2, Int16, 64, General, any())                                                  \
  X(SURFTYPE, Int16, 65, General, range(5, 8))                                            \
  X(SURFU, Int16, 66, General, range(0, 200))                                             \
  X(SURFV, Int16, 67, General, range(0, 200))                                             \
  X(USERI1, Int16, 68, General, any())                                                    \
  X(USERI2, Int16, 69, General, any())                                                    \
  X(USERI3, Int16, 70, General, any())                                                    \
  X(USERI4, Int16, 71, General, any())                                                    \
  X(USERI5, Int16, 72, General, any())                                                    \
  X(USERR1, Double, 73, General, any())                                                   \
  X(USERR2, Double, 74, General, any())                                                   \
  X(USERR3, Double, 75, General, any())                                                   \
  X(USERR4, Double, 76, General, any())                                                   \
  X(USERR5, Double, 77, General, any())                                                   \
  X(WORLDVIEW, Bool, 78, General, any())                                                  \
  X(SHADEDGE, Int16, 79, General, range(0, 3))                                            \
  X(SHADEDIF, Int16, 80, General, range(0, 100))                                          \
  X(MAXACTVP, Int16, 81, General, range(2, 64))                                           \
  X(PINSBASE, Point3d, 82, General, any())                                                \
  X(PLIMCHECK, Bool, 83, General, any())                                                  \
  X(PEXTMIN, Point3d, 84, General, any())                                                 \
  X(PEXTMAX, Point3d, 85, General, any())                                                 \
  X(PLIMMIN, Point2d, 86, General, any())                                                 \
  X(PLIMMAX, Point2d, 87, General, any())                                                 \
  X(UCSNAME, Id, 88, General, ucsRecord())                                                \
  X(PUCSNAME, Id, 89, General, ucsRecord())                                               \
  X(UNITMODE, Int16, 90, General, range(0, 1))                                            \
  X(VISRETAIN, Bool, 91, General, any())                                                  \
  X(PLINEGEN, Bool, 92, General, any())                                                   \
  X(PSLTSCALE, Bool, 93, General, any())                                                  \
  X(TREEDEPTH, Int16, 94, General, any())                                                 \
  X(CMLSTYLE, Id, 95, General, dictionaryEntry(kMLineStyleDictionary))                    \
  X(CMLJUST, Int16, 96, General, range(0, 2))                                             \
  X(CMLSCALE, Double, 97, General, any())                                                 \
  X(PROXYGRAPHICS, Int16, 98, General, range(0, 1))                                       \
  X(MEASUREMENT, Int32, 99, General, range(0, 1))                                         \
  X(CELWEIGHT, Int32, 100, General, lineWeight())                                         \
  X(ENDCAPS, Int32, 101, General, range(0, 3))                                            \
  X(JOINSTYLE, Int32, 102, General, range(0, 3))                                          \
  X(LWDISPLAY, Bool, 103, General, any())                                                 \
  X(INSUNITS, Int32, 104, General, range(0, 20))                                          \
  X(TSTACKALIGN, Int16, 105, General, range(0, 2))                                        \
  X(TSTACKSIZE, Int16, 106, General, range(25, 125))                                      \
  X(HYPERLINKBASE, String, 107, General, any())                                           \
  X(STYLESHEET, String, 108, General, any())                                              \
  X(XEDIT, Bool, 109, General, any())                                                     \
  X(CEPSNTYPE, Int32, 110, General, any())                                                \
  X(CEPSNID, Id, 111, General, dictionaryEntry(kPlotStyleNameDictionary))                 \
  X(FINGERPRINTGUID, String, 112, General, any())                                         \
  X(VERSIONGUID, String, 113, General, any())                                             \
  X(EXTNAMES, Bool, 114, General, any())                                                  \
  X(PSVPSCALE, Double, 115, General, atLeast(0.0))                                        \
  X(OLESTARTUP, Bool, 116, General, any())                                                \
  X(PELLIPSE, Bool, 117, General, any())                                                  \
  X(ISOLINES, Int16, 118, General, range(0, 2047))                                        \
  X(TEXTQLTY, Int16, 119, General, range(0, 100))                                         \
  X(FACETRES, Double, 120, General, realRange(0.01, 10.0))                                \
  X(PUCSBASE, Id, 121, General, ucsRecord())                                              \
  X(PUCSORTHOVIEW, Int16, 122, General, range(0, 6))                                      \
  X(PUCSORGTOP, Point3d, 123, General, any())                                             \
  X(PUCSORGBOTTOM, Point3d, 124, General, any())                                          \
  X(PUCSORGLEFT, Point3d, 125, General, any())                                            \
  X(PUCSORGRIGHT, Point3d, 126, General, any())                                           \
  X(PUCSORGFRONT, Point3d, 127, General, any())                                           \
  X(PUCSORGBACK, Point3d, 128, General, any())                                            \
  X(UCSBASE, Id, 129, General, ucsRecord())                                               \
  X(UCSORTHOVIEW, Int16, 130, General, range(0, 6))                                       \
  X(UCSORGTOP, Point3d, 131, General, any())                                              \
  X(UCSORGBOTTOM, Point3d, 132, General, any())                                           \
  X(UCSORGLEFT, Point3d, 133, General, any())                                             \
  X(UCSORGRIGHT, Point3d, 134, General, any())                                            \
  X(UCSORGFRONT, Point3d, 135, General, any())                                            \
  X(UCSORGBACK, Point3d, 136, General, any())                                             \
  X(CTABLESTYLE, Id, 137, General, dictionaryEntry(kTableStyleDictionary))                \
  X(CMLEADERSTYLE, Id, 138, Own, dictionaryEntry(kMLeaderStyleDictionary))                \
  X(ANNOALLVISIBLE, Bool, 140, General, any())                                            \
  X(ANNOTATIVEDWG, Int8, 141, General, annotativeDrawing())                               \
  X(MSLTSCALE, Bool, 142, General, any())                                                 \
  X(LAYEREVAL, Int16, 143, General, range(0, 2))                                          \
  X(LAYERNOTIFY, Int16, 144, General, range(-63, 63))                                     \
  X(LIGHTINGUNITS, Int16, 145, General, range(0, 2))                                      \
  X(LIGHTSINBLOCKS, Int16, 146, General, range(0, 1))                                     \
  X(DBCSTATE, Int16, 147, General, range(0, 1))                                           \
  X(INTERSECTIONCOLOR, Int16, 148, General, range(0, 257))                                \
  X(INTERSECTIONDISPLAY, Bool, 149, General, any())                                       \
  X(HALOGAP, Int16, 150, General, any())                                                  \
  X(OBSCUREDCOLOR, Int16, 151, General, range(0, 257))                                    \
  X(OBSCUREDLTYPE, Int16, 152, General, range(0, 11))                                     \
  X(INDEXCTL, Int16, 153, General, range(0, 3))                                           \
  X(PROJECTNAME, String, 154, General, any())                                             \
  X(SORTENTS, Int16, 155, General, range(0, 127))                                         \
  X(DIMASSOC, Int16, 156, General, range(0, 2))                                           \
  X(HIDETEXT, Bool, 157, General, any())                                                  \
  X(DRAWORDERCTL, Int8, 158, General, range(0, 3))                                        \
  X(HPINHERIT, Bool, 159, General, any())                                                 \
  X(HPORIGIN, Point2d, 160, General, any())                                               \
  X(FIELDEVAL, Int16, 161, General, range(0, 31))                                         \
  X(MSOLESCALE, Double, 162, General, atLeast(0.0))                                       \
  X(UPDATETHUMBNAIL, Int16, 163, General, range(0, 31))                                   \
  X(SOLIDHIST, Int8, 164, General, range(0, 1))                                           \
  X(SHOWHIST, Int8, 165, General, range(0, 2))                                            \
  X(PSOLWIDTH, Double, 166, General, realRange(2.2250738585072014e-308, 1.7976931348623157e+308)) \
  X(LOFTPARAM, Int32, 167, General, range(0, 15))                                         \
  X(LOFTNORMALS, Int32, 168, General, range(0, 6))                                        \
  X(LOFTANG1, Double, 169, General, realRange(0.0, 6.283185307179586))                    \
  X(LOFTANG2, Double, 170, General, realRange(0.0, 6.283185307179586))                    \
  X(LOFTMAG1, Double, 171, General, realRange(0.0, 1e+100))                               \
  X(LOFTMAG2, Double, 172, General, realRange(0.0, 1e+100))                               \
  X(LATITUDE, Double, 173, General, realRange(-90.0, 90.0))                               \
  X(LONGITUDE, Double, 174, General, realRange(-180.0, 180.0))                            \
  X(NORTHDIRECTION, Double, 175, General, any())                                          \
  X(TIMEZONE, Int32, 176, General, range(-12000, 13000))                                  \
  X(LIGHTGLYPHDISPLAY, Int8, 177, General, range(0, 1))                                   \
  X(TILEMODELIGHTSYNCH, Int8, 178, General, range(0, 1))                                  \
  X(INTERFERECOLOR, Color, 179, General, colorIndexInRange())                             \
  X(INTERFEREOBJVS, Id, 180, General, dictionaryEntryOrNull(kVisualStyleDictionary))      \
  X(INTERFEREVPVS, Id, 181, General, dictionaryEntryOrNull(kVisualStyleDictionary))       \
  X(DRAGVS, Id, 182, General, dictionaryEntryOrNull(kVisualStyleDictionary))              \
  X(CSHADOW, Int32, 183, General, range(0, 3))                                            \
  X(SHADOWPLANELOCATION, Double, 184, General, any())                                     \
  X(CAMERADISPLAY, Bool, 185, General, any())                                             \
  X(LENSLENGTH, Double, 186, General, any())                                              \
  X(CAMERAHEIGHT, Double, 187, General, any())                                            \
  X(STEPSPERSEC, Double, 188, General, realRange(1.0, 30.0))                              \
  X(STEPSIZE, Double, 189, General, realRange(0.000001, 1000000.0))                       \
  X(3DDWFPREC, Double, 190, General, realRange(1.0, 6.0))                                 \
  X(PSOLHEIGHT, Double, 191, General, any())                                              \
  X(CMATERIAL, Id, 192, General, dictionaryEntry(kMaterialDictionary))                    \
  X(DWFFRAME, Int8, 193, General, range(0, 2))                                            \
  X(DGNFRAME, Int8, 194, General, range(0, 2))                                            \
  X(REALWORLDSCALE, Bool, 195, General, any())                                            \
  X(DXEVAL, Int16, 196, General, range(0, 511))                                           \
  X(GEOLATLONGFORMAT, Int16, 197, General, range(0, 1))                                   \
  X(GEOMARKERVISIBILITY, Int16, 198, General, range(0, 1))                                \
  X(PREVIEWTYPE, Int16, 199, General, range(0, 1))                                        \
  X(EXPORTMODELSPACE, Int16, 200, General, range(0, 2))                                   \
  X(EXPORTPAPERSPACE, Int16, 201, General, range(0, 1))                                   \
  X(EXPORTPAGESETUP, Int16, 202, General, range(0, 1))                                    \
  X(FRAME, Int16, 203, General, range(0, 3))                                              \
  X(PDFFRAME, Int16, 204, General, range(0, 2))                                           \
  X(XCLIPFRAME, Int16, 205, General, range(0, 2))                                         \
  X(MESHTYPE, Int16, 206, General, range(0, 1))                                           \
  X(SKYSTATUS, Int16, 207, General, range(0, 2))                                          \
  X(HPLAYER, String, 208, General, any())                                                 \
  X(MIRRHATCH, Int16, 209, General, range(0, 1))                                          \
  X(HPTRANSPARENCY, Transparency, 210, General, any())                                    \
  X(HPCOLOR, Color, 211, General, colorIndexInRange())                                    \
  X(HPBACKGROUNDCOLOR, Color, 212, General, colorIndexInRange())                          \
  X(CETRANSPARENCY, Transparency, 213, General, transparencyNotMethod3())                 \
  X(CVIEWDETAILSTYLE, Id, 214, General, dictionaryEntry(kDetailViewStyleDictionary))      \
  X(CVIEWSECTIONSTYLE, Id, 215, General, dictionaryEntry(kSectionViewStyleDictionary))    \
  X(WIPEOUTFRAME, Int16, 216, General, range(0, 2))                                       \
  X(POINTCLOUDCLIPFRAME, Int16, 217, General, range(0, 2))                                \
  X(MLEADERSCALE, Double, 218, General, mleaderScale())                                   \
  X(DYNCONSTRAINTDISPLAY, Bool, 219, General, any())                                      \
  X(VIEWUPDATEAUTO, Int16, 220, General, range(0, 1))                                     \
  X(VSACURVATUREHIGH, Double, 221, General, any())                                        \
  X(VSACURVATURELOW, Double, 222, General, any())                                         \
  X(VSACURVATURETYPE, Int16, 223, General, range(0, 3))                                   \
  X(VSADRAFTANGLEHIGH, Double, 224, General, draftAngle())                                \
  X(VSADRAFTANGLELOW, Double, 225, General, draftAngle())                                 \
  X(VSAZEBRACOLOR1, String, 226, General, any())                                          \
  X(VSAZEBRACOLOR2, String, 227, General, any())                                          \
  X(VSAZEBRADIRECTION, Int16, 228, General, range(0, 90))                                 \
  X(VSAZEBRASIZE, Int16, 229, General, range(-32768, 32767))                              \
  X(VSAZEBRATYPE, Int16, 230, General, range(0, 1))                                       \
  X(GEOMARKPOSITIONSIZE, Double, 231, General, atLeast(0.0))                              \
  X(POINTCLOUDPOINTSIZE, Int16, 232, General, range(1, 10))                               \
  X(DIMLAYER, Id, 233, General, tableRecordOrNull(kLayerTable))                           \
  X(SECTIONOFFSETINC, Double, 234, General, any())                                        \
  X(SECTIONTHICKNESSINC, Double, 235, General, any())                                     \
  X(XREFOVERRIDE, Int16, 236, General, range(0, 1))                                       \
  X(CENTERCROSSGAP, String, 237, General, any())                                          \
  X(CENTERCROSSSIZE, String, 238, General, any())                                         \
  X(CENTEREXE, Double, 239, General, any())                                               \
  X(CENTERLAYER, String, 240, General, any())                                             \
  X(CENTERLTSCALE, Double, 241, General, above(0.0))                                      \
  X(CENTERLTYPE, String, 242, General, any())                                             \
  X(CENTERLTYPEFILE, String, 243, General, any())                                         \
  X(CENTERMARKEXE, Bool, 244, General, any())

#endif  // OD_ODDBHEADERVARLIST_H

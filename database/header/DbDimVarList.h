// The 78 dimension variables in their fixed order, as one list: X(NAME, field,
// Field, Type) with the variable's name, its getter and (capitalised) setter
// name in OdDimensionInfo, and its value type.
#ifndef OD_DBDIMVARLIST_H
#define OD_DBDIMVARLIST_H

#define CX_DIMENSION_VARIABLES(X)                     \
  X(DIMADEC, dimadec, Dimadec, OdInt16)               \
  X(DIMALT, dimalt, Dimalt, bool)                     \
  X(DIMALTD, dimaltd, Dimaltd, OdUInt16)              \
  X(DIMALTF, dimaltf, Dimaltf, double)                \
  X(DIMALTRND, dimaltrnd, Dimaltrnd, double)          \
  X(DIMALTTD, dimalttd, Dimalttd, OdInt16)            \
  X(DIMALTTZ, dimalttz, Dimalttz, OdUInt8)            \
  X(DIMALTU, dimaltu, Dimaltu, OdInt16)               \
  X(DIMALTZ, dimaltz, Dimaltz, OdUInt8)               \
  X(DIMAPOST, dimapost, Dimapost, OdString)           \
  X(DIMASZ, dimasz, Dimasz, double)                   \
  X(DIMATFIT, dimatfit, Dimatfit, OdInt16)            \
  X(DIMAUNIT, dimaunit, Dimaunit, OdInt16)            \
  X(DIMAZIN, dimazin, Dimazin, OdInt16)               \
  X(DIMBLK, dimblk, Dimblk, OdDbObjectId)             \
  X(DIMBLK1, dimblk1, Dimblk1, OdDbObjectId)          \
  X(DIMBLK2, dimblk2, Dimblk2, OdDbObjectId)          \
  X(DIMCEN, dimcen, Dimcen, double)                   \
  X(DIMCLRD, dimclrd, Dimclrd, OdCmColor)             \
  X(DIMCLRE, dimclre, Dimclre, OdCmColor)             \
  X(DIMCLRT, dimclrt, Dimclrt, OdCmColor)             \
  X(DIMDEC, dimdec, Dimdec, OdInt16)                  \
  X(DIMDLE, dimdle, Dimdle, double)                   \
  X(DIMDLI, dimdli, Dimdli, double)                   \
  X(DIMDSEP, dimdsep, Dimdsep, OdInt16)               \
  X(DIMEXE, dimexe, Dimexe, double)                   \
  X(DIMEXO, dimexo, Dimexo, double)                   \
  X(DIMFRAC, dimfrac, Dimfrac, OdInt16)               \
  X(DIMGAP, dimgap, Dimgap, double)                   \
  X(DIMJUST, dimjust, Dimjust, OdUInt16)              \
  X(DIMLDRBLK, dimldrblk, Dimldrblk, OdDbObjectId)    \
  X(DIMLFAC, dimlfac, Dimlfac, double)                \
  X(DIMLIM, dimlim, Dimlim, bool)                     \
  X(DIMLUNIT, dimlunit, Dimlunit, OdInt16)            \
  X(DIMLWD, dimlwd, Dimlwd, OdInt32)                  \
  X(DIMLWE, dimlwe, Dimlwe, OdInt32)                  \
  X(DIMPOST, dimpost, Dimpost, OdString)              \
  X(DIMRND, dimrnd, Dimrnd, double)                   \
  X(DIMSAH, dimsah, Dimsah, bool)                     \
  X(DIMSCALE, dimscale, Dimscale, double)             \
  X(DIMSD1, dimsd1, Dimsd1, bool)                     \
  X(DIMSD2, dimsd2, Dimsd2, bool)                     \
  X(DIMSE1, dimse1, Dimse1, bool)                     \
  X(DIMSE2, dimse2, Dimse2, bool)                     \
  X(DIMSOXD, dimsoxd, Dimsoxd, bool)                  \
  X(DIMTAD, dimtad, Dimtad, OdInt16)                  \
  X(DIMTDEC, dimtdec, Dimtdec, OdInt16)               \
  X(DIMTFAC, dimtfac, Dimtfac, double)                \
  X(DIMTIH, dimtih, Dimtih, bool)                     \
  X(DIMTIX, dimtix, Dimtix, bool)                     \
  X(DIMTM, dimtm, Dimtm, double)                      \
  X(DIMTMOVE, dimtmove, Dimtmove, OdInt16)            \
  X(DIMTOFL, dimtofl, Dimtofl, bool)                  \
  X(DIMTOH, dimtoh, Dimtoh, bool)                     \
  X(DIMTOL, dimtol, Dimtol, bool)                     \
  X(DIMTOLJ, dimtolj, Dimtolj, OdUInt8)               \
  X(DIMTP, dimtp, Dimtp, double)                      \
  X(DIMTSZ, dimtsz, Dimtsz, double)                   \
  X(DIMTVP, dimtvp, Dimtvp, double)                   \
  X(DIMTXSTY, dimtxsty, Dimtxsty, OdDbObjectId)       \
  X(DIMTXT, dimtxt, Dimtxt, double)                   \
  X(DIMTZIN, dimtzin, Dimtzin, OdUInt8)               \
  X(DIMUPT, dimupt, Dimupt, bool)                     \
  X(DIMZIN, dimzin, Dimzin, OdUInt8)                  \
  X(DIMFXL, dimfxl, Dimfxl, double)                   \
  X(DIMFXLON, dimfxlon, Dimfxlon, bool)               \
  X(DIMJOGANG, dimjogang, Dimjogang, double)          \
  X(DIMTFILL, dimtfill, Dimtfill, OdInt16)            \
  X(DIMTFILLCLR, dimtfillclr, Dimtfillclr, OdCmColor) \
  X(DIMARCSYM, dimarcsym, Dimarcsym, OdInt16)         \
  X(DIMLTYPE, dimltype, Dimltype, OdDbObjectId)       \
  X(DIMLTEX1, dimltex1, Dimltex1, OdDbObjectId)       \
  X(DIMLTEX2, dimltex2, Dimltex2, OdDbObjectId)       \
  X(DIMTXTDIRECTION, dimtxtdirection, Dimtxtdirection, bool) \
  X(DIMMZF, dimmzf, Dimmzf, double)                   \
  X(DIMMZS, dimmzs, Dimmzs, OdString)                 \
  X(DIMALTMZF, dimaltmzf, Dimaltmzf, double)          \
  X(DIMALTMZS, dimaltmzs, Dimaltmzs, OdString)

#endif  // OD_DBDIMVARLIST_H

// OdMTextRendererData: what the MText layout reads and the results it writes back.
#ifndef OD_ODMTEXTRENDERERDATA_H
#define OD_ODMTEXTRENDERERDATA_H

#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdAnsiString.h"
#include "OdString.h"

class OdDbAuditInfo;
class OdDbObject;
class OdGeMatrix3d;
class OdRxObject;

// Copied by value: the layout may run on a copy that carries the values of
// another annotation scale. Multi-line attributes and reactive text fill
// one as well.
class OdMTextRendererData
{
 public:
  // The reference rectangle; a width of 0 does not wrap.
  double width = 0.0;
  double definedHeight = 0.0;
  double textHeight = 0.0;
  // 0.25 to 4.
  double lineSpacingFactor = 1.0;
  // Results of the layout; files carry the two sizes.
  double actualHeight = 0.0;
  double actualWidth = 0.0;
  double firstLineAscent = 0.0;
  double lastLineDescent = 0.0;
  // The contents checksum taken when a file was loaded.
  double loadedContentsChecksum = 0.0;
  OdGePoint3d location;
  // The box of the last layout, in the unrotated frame around the location.
  OdGePoint3d extentsMin;
  OdGePoint3d extentsMax;
  OdGeVector3d direction = OdGeVector3d::kXAxis;
  OdGeVector3d normal = OdGeVector3d::kZAxis;
  OdString contents;
  OdAnsiString ansiContents;
  // An object whose transformation turns the world axes (not owned).
  const OdRxObject* axesSource = nullptr;
  OdUInt8 useWorldAxes = 1;
  OdUInt8 overrideAxes = 0;
  // Columns the layout produced.
  OdInt32 layoutColumnCount = 1;
  // 1 at least, 2 exact.
  OdInt16 lineSpacingStyle = 1;
  // 1 to 9, top left to bottom right row by row.
  OdUInt8 attachment = 1;
  // 1 and 2 horizontal, 3 and 4 vertical, 5 and above by the text style.
  OdUInt8 flowDirection = 1;
  OdUInt8 iteratorOption = 0;
  OdUInt8 verticalLayout = 0;
  OdUInt8 splitLongWords = 0;
  OdUInt8 columnLayout = 0;

  // The column of the attachment: 0 left, 1 centre, 2 right; the row: 3 top,
  // 2 middle, 1 bottom. Attachments outside 1-9 read as top left.
  int horizontalMode() const;
  int verticalMode() const;
  // The attachment with its column or row changed.
  static int attachmentWithHorizontalMode(int attachment, int mode);
  static int attachmentWithVerticalMode(int attachment, int mode);

  // X, Y and Z axes of the layout.
  void axes(OdGeVector3d& xAxis, OdGeVector3d& yAxis, OdGeVector3d& zAxis) const;

  // A direction read from a file: a (near) zero vector becomes (1, 0, 0), a
  // vector whose length is not 1 is normalised; each repair is reported to
  // the audit when one is given.
  void setDirectionChecked(const OdGeVector3d& direction, OdDbAuditInfo* pAuditInfo, const OdDbObject* pObject);
  // A normal read from a file, checked and repaired by the shared normal check.
  void setCheckedNormal(const OdGeVector3d& normal, OdDbAuditInfo* pAuditInfo, const OdDbObject* pObject);
};

#endif  // OD_ODMTEXTRENDERERDATA_H

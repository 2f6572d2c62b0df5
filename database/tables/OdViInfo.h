// OdViInfo: the block of view data that view records, viewport records and viewport entities share.
#ifndef OD_ODVIINFO_H
#define OD_ODVIINFO_H

#include "Ge/OdGePoint2d.h"
#include "Ge/OdGePoint3d.h"
#include "Ge/OdGeVector3d.h"
#include "OdCmColor.h"
#include "OdDbObjectId.h"
#include "OdUCSInfo.h"

class OdAuditInfo;
class OdDbDwgFiler;
class OdDbObject;

// The view's UCS (the base part), then the view fields in the order the
// records keep them. Angles are radians; the centre lies in view-plane
// coordinates measured from the projected target.
class OdViInfo : public OdUCSInfo
{
 public:
  // Bits of the view mode flags.
  enum ViewMode : OdUInt8
  {
    kPerspective = 0x01,
    kFrontClip = 0x02,
    kBackClip = 0x04,
    kUcsFollow = 0x08,
    kFrontClipAtEye = 0x10
  };
  // Render modes run from 0 to this.
  static const OdUInt8 kLastRenderMode = 6;

  OdGePoint2d m_center;
  OdGeVector3d m_viewDirection = OdGeVector3d::kZAxis;
  OdGePoint3d m_target;
  double m_height = 1.0;
  double m_lensLength = 50.0;
  double m_frontClip = 0.0;
  double m_backClip = 0.0;
  double m_twist = 0.0;
  OdUInt8 m_renderMode = 0;
  OdDbObjectId m_backgroundId;
  OdDbObjectId m_visualStyleId;
  bool m_defaultLightingOn = true;
  OdUInt8 m_defaultLightingType = 1;
  double m_brightness = 0.0;
  double m_contrast = 0.0;
  OdCmColor m_ambientColor;
  OdDbObjectId m_sunId;
  OdInt16 m_gridMajor = 5;
  OdUInt8 m_viewMode = kFrontClipAtEye;

  bool hasViewMode(OdUInt8 bit) const { return (m_viewMode & bit) != 0; }
  void setViewMode(OdUInt8 bit, bool on)
  {
    m_viewMode = OdUInt8(on ? (m_viewMode | bit) : (m_viewMode & ~bit));
  }

  // The DWG form: centre, target, view direction, twist, lens length, the
  // clip distances, the four view mode bits, then by version the render mode
  // (above 21; older files leave it 0) and the lighting part (above 25). For
  // versions 17 to 25 the sun is handed to the filer's reference list so that
  // it is still saved.
  void dwgIn(OdDbDwgFiler* pFiler);
  void dwgOut(OdDbDwgFiler* pFiler) const;

  // Reports through the audit info (the object named) height and lens length
  // not above 1e-10, a zero or huge view direction, view mode flags above 31,
  // a render mode above 6 and a huge twist, repairing them in fix mode;
  // counts the errors found and fixed.
  void audit(const OdDbObject* pObject, OdAuditInfo* pAuditInfo);

  // Without a visual style, for an object in a database: the visual style
  // dictionary's entry that the render mode names (versions up to 25), or
  // "2dWireframe" with render mode 0 (later versions).
  void visualStyleFromRenderMode(OdDbObject* pObject, int version);
};

#endif  // OD_ODVIINFO_H

// OdDbHelixImpl: the implementation of helixes, a spline with the parameters its curve is built from.
#ifndef OD_ODDBHELIXIMPL_H
#define OD_ODDBHELIXIMPL_H

#include "Ge/OdGePoint3d.h"
#include "OdDbSplineImpl.h"

class OdDbHelix;

class OdDbHelixImpl : public OdDbSplineImpl
{
 public:
  // Helix flags.
  enum : OdInt32
  {
    kTwist = 1,
    kBuilt = 2
  };

  static OdDbHelixImpl* getImpl(const OdDbHelix* pHelix);

  double baseRadius() const { return m_axisPoint.distanceTo(m_startPoint); }
  double height() const { return m_turns * m_turnHeight; }

  // Rebuilds the curve from the parameters; nothing while kBuilt is clear.
  // Turn counts that give fewer than 2 points, or values that are not
  // finite, leave the curve as it is.
  void buildSpline();

  // The control polygon, in the "Continuous" linetype, when the drawing's
  // SPLFRAME is set.
  void drawFrame(const OdDbSpline* pSpline, OdGiWorldDraw* pWd) const override;
  // Saving to a DXF file of AC1010 to AC1014 puts a spline in the helix's place.
  OdResult downgradeForSave(OdDbObject* pObject, int saveType, int version) override;

  OdInt32 m_majorVersion = 27;
  OdInt32 m_maintVersion = 1;
  OdGePoint3d m_axisPoint;
  OdGePoint3d m_startPoint;
  OdGeVector3d m_axisVector = OdGeVector3d(0.0, 0.0, 1.0);
  double m_topRadius = 1.0;
  double m_turns = 1.0;
  double m_turnHeight = 1.0;
  OdInt32 m_constrain = 0;
  OdInt32 m_helixFlags = kTwist;
};

#endif  // OD_ODDBHELIXIMPL_H

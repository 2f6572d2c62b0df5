// What the section geometry manager asks of section objects, their settings and
// the section manager, which the database does not have yet: one stand-in.
#ifndef OD_DBSECTIONSTANDIN_H
#define OD_DBSECTIONSTANDIN_H

#include "Ge/OdGePoint3dArray.h"
#include "Ge/OdGeVector3d.h"
#include "Gi/OdGiDrawable.h"
#include "OdDbObjectId.h"

class OdDbDatabase;
class OdDbEntity;
class OdDbObject;
class OdGeMatrix3d;
struct OdGiSectionGeometry;

// Until section objects exist nothing is a section: the answers are "not a
// section", null ids, and eNotImplementedYet for making one.
class OdDbSectionStandIn
{
 public:
  // The plane data of a section: its state (1 plane, 2 boundary, 4 volume),
  // vertices, vertical direction, normal and viewing direction.
  struct PlaneData
  {
    OdInt32 state = 0;
    OdGePoint3dArray vertices;
    OdGeVector3d verticalDirection;
    OdGeVector3d normal;
    OdGeVector3d viewingDirection;
  };

  // False when the object is no section.
  static bool planeData(const OdRxObject* pObject, PlaneData& data);
  // The section's live-section flag; false for anything else.
  static bool isLiveSection(const OdRxObject* pObject);
  // The live section of the section manager object and that section's
  // settings id; null when the manager has none. OdError_NotThatKindOfClass
  // when the object is no section manager.
  static OdDbObjectId liveSectionOfManager(const OdDbObject* pManager, OdDbObjectId& settingsId);
  // A transient live section made from the points (heights optional).
  static OdGiDrawablePtr createTransientSection(OdDbDatabase* pDb, const OdGePoint3dArray& points,
                                                const OdGeVector3d& verticalDirection,
                                                const double* pTopHeight, const double* pBottomHeight);
  // Sections the entity (transformed by xform) and fills the record's four
  // lists and transparencies; false when it cannot.
  static bool sectionEntity(const OdRxObject* pSection, const OdDbEntity* pEntity,
                            const OdGeMatrix3d& xform, OdGiSectionGeometry& geometry);
};

#endif  // OD_DBSECTIONSTANDIN_H

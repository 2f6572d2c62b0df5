// OdDbFiler: the base of every filer through which objects file their data.
#ifndef OD_ODDBFILER_H
#define OD_ODDBFILER_H

#include "OdResult.h"
#include "RxObject.h"

class OdAuditInfo;
class OdDbDatabase;
class OdDbFilerController;

// A filer tells its kind through filerType; objects choose what to file by it.
class OdDbFiler : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbFiler);

  // Kinds of filer, as filerType answers them.
  enum FilerType
  {
    kFileFiler = 0,
    kCopyFiler = 1,
    kUndoFiler = 2,
    kBagFiler = 3,
    kIdXlateFiler = 4,
    kPageFiler = 5,
    kDeepCloneFiler = 6,
    kIdFiler = 7,
    kPurgeFiler = 8,
    kWblockCloneFiler = 9
  };

  // The filer's status and its reset; the base throws OdError eNotApplicable (4).
  virtual OdResult filerStatus() const;
  virtual void resetFilerStatus();
  virtual FilerType filerType() const = 0;
  // The controller's database, or null without a controller.
  virtual OdDbDatabase* database() const;
  // The version number of the data (23 "AC1015", 25 "AC1018", 27 "AC1021", 33
  // "AC1032" ...) and, when pMaintReleaseVer is not null, the maintenance release.
  // Without a controller: 33 with release 4.
  virtual int dwgVersion(int* pMaintReleaseVer = nullptr) const;
  // The base throws OdError eNotApplicable (4).
  virtual void setController(OdDbFilerController* pController);
  // The base has none.
  virtual OdDbFilerController* controller() const;

  // The audit info of the controller; null without a controller or outside
  // recover mode.
  OdAuditInfo* auditInfo() const;
};

#endif  // OD_ODDBFILER_H

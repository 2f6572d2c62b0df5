// The file version in which an object files its data, and the after-load conversion of objects.
#ifndef OD_DBSAVEVERSION_H
#define OD_DBSAVEVERSION_H

class OdAuditInfo;
class OdDbFiler;
class OdDbObject;

// The filer's version and maintenance release; for an object that asks to be
// saved at least at its class's version (object flag bit 6) and a filer below
// that version, the class's version and maintenance release. pMaintVer may be
// null.
int oddbObjectSaveVersion(const OdDbObject* pObject, const OdDbFiler* pFiler, int* pMaintVer = nullptr);

// Runs the object's after-load conversion once: nothing when its stub is
// already marked converted (stub flag 0x800), else the mark is set first.
// saveType 0 is DWG, anything else DXF; version is the file's version number.
void oddbUpgradeObjectAfterLoad(OdDbObject* pObject, int saveType, int version, OdAuditInfo* pAuditInfo);

#endif  // OD_DBSAVEVERSION_H

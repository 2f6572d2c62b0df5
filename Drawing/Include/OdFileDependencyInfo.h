// OdFileDependencyInfo: one entry of a drawing's list of the outside files it depends on.
#ifndef OD_ODFILEDEPENDENCYINFO_H
#define OD_ODFILEDEPENDENCYINFO_H

#include "OdSmartPtr.h"
#include "OdString.h"
#include "RxObject.h"

// One file a drawing depends on, for one feature (the kind of dependency, such
// as "Acad:XRef", "Acad:Text" or "Acad:Image"). The fields are public: the DWG
// writers read them directly. A new entry has empty texts, both flags false and
// every number 0. Registered as "OdFileDependencyInfo" (parent OdRxObject);
// createObject makes counted entries through the class.
class OdFileDependencyInfo : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdFileDependencyInfo);

  // Copies every field of another entry; OdError_NotThatKindOfClass for any
  // other kind of object.
  void copyFrom(const OdRxObject* pSource) override;

  // Where the file is: foundPath followed by fileName when foundPath is set,
  // else fullFileName.
  OdString location() const;

  // The file name as the drawing references it.
  OdString fullFileName;
  // Bare name of the file where it was found (after the last "/"); empty until
  // the entry is resolved.
  OdString fileName;
  // Directory where the file was found, with its trailing "/"; empty when the
  // file was found at exactly fullFileName.
  OdString foundPath;
  // FINGERPRINTGUID and VERSIONGUID of a referenced drawing.
  OdString fingerprintGuid;
  OdString versionGuid;
  OdString feature;
  // Changed since it was last updated.
  bool isModified = false;
  // The dependency changes what the drawing shows.
  bool affectsGraphics = false;
  // Index of the entry in its manager (above 65536 for a copy taken from the
  // list of a referenced drawing).
  OdInt32 index = 0;
  // Time stamp of the file as the system services report it.
  OdInt32 timestamp = 0;
  // Size in bytes; -1 when the file cannot be examined.
  OdInt32 fileSize = 0;
  // Number of uses; changed only by atomic adds.
  OdInt32 referenceCount = 0;
};

typedef OdSmartPtr<OdFileDependencyInfo> OdFileDependencyInfoPtr;

#endif  // OD_ODFILEDEPENDENCYINFO_H

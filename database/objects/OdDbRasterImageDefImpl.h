// The implementation records of image definitions and their reactors, and the file dependency they
// keep.
#ifndef OD_ODDBRASTERIMAGEDEFIMPL_H
#define OD_ODDBRASTERIMAGEDEFIMPL_H

#include "Ge/OdGeVector2d.h"
#include "Gi/OdGiRasterImage.h"
#include "OdDbObjectImpl.h"
#include "OdDbRasterImageDef.h"
#include "OdDbRasterImageDefReactor.h"
#include "OdFileDependencyHolder.h"
#include "OdMutex.h"

class OdDbRasterImageDefImpl : public OdDbObjectImpl
{
 public:
  OdDbRasterImageDefImpl();

  static OdDbRasterImageDefImpl* getImpl(const OdDbRasterImageDef* pDef)
  {
    return static_cast<OdDbRasterImageDefImpl*>(pDef->impl());
  }

  // Reports a class version above 127 and sets it to 0 when fixing.
  void audit(OdAuditInfo* pAuditInfo) override;

  // Takes the image (see OdDbRasterImageDef::setImage), without checks.
  void takeImage(OdGiRasterImage* pImage);
  // Whether the per-object lock is needed now (several threads running and
  // the database in multi-threading mode 1).
  bool needsLock() const;

  OdGeVector2d m_size;
  OdGeVector2d m_pixelSize;
  OdUInt8 m_resolutionUnits = 0;
  bool m_loaded = true;
  OdGiRasterImagePtr m_pImage;
  bool m_loadFailed = false;
  OdInt32 m_classVersion = 0;
  // Keeps the drawing's file dependency list informed of the source file.
  OdFileDependencyHolder m_fileDependency;
  OdString m_activeFileName;
  // Set while the name a load looks for (the active file name, or the source
  // file name when that is empty) is one the host services answered or a
  // caller gave; clear while it is a name read from a drawing, which is then
  // looked for by its plain file name only.
  bool m_activeNameFromHost = false;
  OdMutex m_loadMutex;
};

class OdDbRasterImageDefReactorImpl : public OdDbObjectImpl
{
 public:
  OdInt32 m_classVersion = 2;
};

#endif  // OD_ODDBRASTERIMAGEDEFIMPL_H

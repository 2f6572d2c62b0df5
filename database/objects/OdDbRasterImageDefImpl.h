// The implementation records of image definitions and their reactors, and the file dependency they
// keep.
#ifndef OD_ODDBRASTERIMAGEDEFIMPL_H
#define OD_ODDBRASTERIMAGEDEFIMPL_H

#include "Ge/OdGeVector2d.h"
#include "Gi/OdGiRasterImage.h"
#include "OdDbObjectImpl.h"
#include "OdDbRasterImageDef.h"
#include "OdDbRasterImageDefReactor.h"
#include "OdMutex.h"

// The entry of a drawing's file dependency list that one definition keeps in
// step with its source file name: the name, the feature name and whether the
// entry is in the list.
class OdDbImageFileDependency
{
 public:
  explicit OdDbImageFileDependency(const OdString& feature) : m_feature(feature) {}

  const OdString& fileName() const { return m_fileName; }
  bool isRegistered() const { return m_registered; }
  // Adds the entry once, when there is a name and it is not listed yet.
  void registerOnClose(OdDbDatabase* pDb);
  // Without updateNow only the name changes (the entry counts as listed);
  // with it the old name's entry goes and the new one's comes.
  void setFileName(const OdString& name, OdDbDatabase* pDb, bool updateNow);
  // Erasing removes the entry, unerasing adds it again.
  void updateOnErase(bool erasing, OdDbDatabase* pDb);

 private:
  OdString m_fileName;
  OdString m_feature;
  bool m_registered = false;
};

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
  OdDbImageFileDependency m_fileDependency;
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

// OdDbCommonDxfFilerImpl: what the DXF file filers and the bag filer share.
#ifndef OD_ODDBCOMMONDXFFILERIMPL_H
#define OD_ODDBCOMMONDXFFILERIMPL_H

#include "OdDbDxfFiler.h"

class OdStreamBuf;

// Holds the controller (not counted) through which the filer reaches the
// database, the stream and the file version.
class OdDbCommonDxfFilerImpl : public OdDbDxfFiler
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbCommonDxfFilerImpl);

  // kFileFiler.
  FilerType filerType() const override;
  void setController(OdDbFilerController* pController) override;
  OdDbFilerController* controller() const override;
  // The controller's stream position; OdError eNotApplicable without a stream.
  OdUInt64 tell() const override;

  // Lines read so far; 0 for filers that do not count lines.
  virtual OdInt64 lineNumber() const;
  virtual void setLineNumber(OdInt64 lineNumber);

  // For ownership references read from a file: records the object being read
  // as the owner of an id that has none yet, and loads the object once.
  // Answers the id unchanged.
  OdDbObjectId resolveOwnedId(OdDxfCodeType type, const OdDbObjectId& id);

 protected:
  OdDbCommonDxfFilerImpl() = default;
  // The controller's stream; OdError eNotApplicable without one.
  OdStreamBuf* stream() const;
  // An owned object met while writing is queued on the controller for the file
  // writer, at most once.
  void queueOwnedObject(OdDxfCodeType type, const OdDbObjectId& id);

 private:
  OdDbFilerController* m_pController = nullptr;
};

#endif  // OD_ODDBCOMMONDXFFILERIMPL_H

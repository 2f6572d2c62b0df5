// OdDbRasterImageDefReactor: the link from an image definition back to one raster image entity.
#ifndef OD_ODDBRASTERIMAGEDEFREACTOR_H
#define OD_ODDBRASTERIMAGEDEFREACTOR_H

#include "OdDbObject.h"

// Owned by its raster image entity and attached to the definition as a
// persistent reactor: a change of the definition marks the entity modified,
// so that the entity's close sends its own notifications. Registered as
// "AcDbRasterImageDefReactor", DXF "IMAGEDEF_REACTOR".
class OdDbRasterImageDefReactor : public OdDbObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbRasterImageDefReactor);

  OdDbRasterImageDefReactor();
  ~OdDbRasterImageDefReactor() override;

  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;
  OdResult readDxfFields(OdDbDxfFiler* pFiler) override;
  void writeDxfFields(OdDbDxfFiler* pFiler) const override;
  // Ignored.
  void erased(const OdDbObject* pObject, bool erasing = true) override;
  // Marks the owning entity modified.
  void openedForModify(const OdDbObject* pObject) override;

  // Answers 0 and changes nothing.
  virtual int reserved();

 protected:
  explicit OdDbRasterImageDefReactor(OdDbObjectImpl* pImpl);
};

typedef OdSmartPtr<OdDbRasterImageDefReactor> OdDbRasterImageDefReactorPtr;

#endif  // OD_ODDBRASTERIMAGEDEFREACTOR_H

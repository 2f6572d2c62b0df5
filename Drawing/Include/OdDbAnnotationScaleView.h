// OdDbAnnotationScaleView: an annotation scale as a context of the view collection.
#ifndef OD_ODDBANNOTATIONSCALEVIEW_H
#define OD_ODDBANNOTATIONSCALEVIEW_H

#include "OdDbAnnotationScale.h"

// The same scale for the collection "ACDB_ANNOTATIONSCALE_VIEW_COLLECTION".
class OdDbAnnotationScaleView : public OdDbAnnotationScale
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAnnotationScaleView);

  OdDbAnnotationScaleView();
  ~OdDbAnnotationScaleView() override;

  // "ACDB_ANNOTATIONSCALE_VIEW_COLLECTION".
  OdString collectionName() const override;
};

typedef OdSmartPtr<OdDbAnnotationScaleView> OdDbAnnotationScaleViewPtr;

#endif  // OD_ODDBANNOTATIONSCALEVIEW_H

// OdDbBaseVisualStylePEImpl: the drawing database's answer to the generic visual style interface.
#ifndef OD_ODDBBASEVISUALSTYLEPEIMPL_H
#define OD_ODDBBASEVISUALSTYLEPEIMPL_H

#include "OdDbBaseVisualStylePE.h"

// Attached to OdDbVisualStyle. A null style answers an empty name and type
// 0; another object throws OdError_NotThatKindOfClass.
class OdDbBaseVisualStylePEImpl : public OdBaseVisualStylePEImpl
{
 public:
  // The key of the style in its owner dictionary: OdError eInvalidOwnerObject
  // when the owner id is null or erased; the owner is opened with the
  // throwing open (OdError_WithId).
  OdString name(const OdRxObject* pVisualStyle) const override;
  OdInt32 visualStyleType(const OdRxObject* pVisualStyle) const override;
};

#endif  // OD_ODDBBASEVISUALSTYLEPEIMPL_H

// OdGiVisualStyleTraits: the traits through which a drawable hands a visual
// style to the vectorizer.
#ifndef OD_ODGIVISUALSTYLETRAITS_H
#define OD_ODGIVISUALSTYLETRAITS_H

#include "Gi/OdGiDrawableTraits.h"

class OdGiVisualStyle;

// Keeps the address of a style it does not own; the caller keeps the style
// alive while the traits refer to it.
class OdGiVisualStyleTraits : public OdGiDrawableTraits
{
  ODRX_DECLARE_MEMBERS(OdGiVisualStyleTraits);

 public:
  OdGiVisualStyleTraits() : m_pVisualStyle(nullptr) {}

  virtual void setVisualStyle(const OdGiVisualStyle& visualStyle);
  // The style last set; null before any.
  virtual const OdGiVisualStyle* visualStyle() const;

 private:
  const OdGiVisualStyle* m_pVisualStyle;
};

typedef OdSmartPtr<OdGiVisualStyleTraits> OdGiVisualStyleTraitsPtr;

#endif  // OD_ODGIVISUALSTYLETRAITS_H

// OdDbDgnLSModifiersPE: the protocol extension for the DGN line-style modifiers of an entity.
#ifndef OD_ODDBDGNLSMODIFIERSPE_H
#define OD_ODDBDGNLSMODIFIERSPE_H

#include "RxObject.h"

class OdDbEntity;
class OdGiSubEntityTraits;

// No class of the library implements it; the DGN line-style module may
// attach one to entity classes. Entities ask applyModifiers when they hand
// their traits to the drawing.
class OdDbDgnLSModifiersPE : public OdRxObject
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbDgnLSModifiersPE);

  // Whether the entity's extended data carries modifiers.
  virtual bool hasModifiers(const OdDbEntity* pEntity) const = 0;
  // Drops the entity's modifiers.
  virtual void clearModifiers(OdDbEntity* pEntity) const = 0;
  // Applies the entity's modifiers to the traits; true when it has any.
  virtual bool applyModifiers(const OdDbEntity* pEntity, OdGiSubEntityTraits* pTraits) const = 0;
  // Copies the modifiers of one entity to another.
  virtual void copyModifiers(const OdDbEntity* pSource, OdDbEntity* pDestination) const = 0;
  // Scales the modifiers with the entity.
  virtual void scaleModifiers(OdDbEntity* pEntity, double scale) const = 0;
};

typedef OdSmartPtr<OdDbDgnLSModifiersPE> OdDbDgnLSModifiersPEPtr;

#endif  // OD_ODDBDGNLSMODIFIERSPE_H

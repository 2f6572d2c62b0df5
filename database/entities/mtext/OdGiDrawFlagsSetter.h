// OdGiDrawFlagsSetter: adds draw flags to sub-entity traits for a scope and puts the old flags back at its end.
#ifndef CX_ODGIDRAWFLAGSSETTER_H
#define CX_ODGIDRAWFLAGSSETTER_H

#include "Gi/OdGiSubEntityTraits.h"

// Built empty; set() changes the traits only when some of the flags are not
// yet set, and only then does the destructor restore them.
class OdGiDrawFlagsSetter
{
 public:
  OdGiDrawFlagsSetter() = default;
  OdGiDrawFlagsSetter(const OdGiDrawFlagsSetter&) = delete;
  OdGiDrawFlagsSetter& operator=(const OdGiDrawFlagsSetter&) = delete;
  ~OdGiDrawFlagsSetter()
  {
    if (m_pTraits) m_pTraits->setDrawFlags(m_oldFlags);
  }

  void set(OdGiSubEntityTraits& traits, OdUInt32 flags)
  {
    const OdUInt32 old = traits.drawFlags();
    if ((old & flags) == flags) return;
    if (!m_pTraits)
    {
      m_pTraits = &traits;
      m_oldFlags = old;
    }
    traits.setDrawFlags(old | flags);
  }

 private:
  OdGiSubEntityTraits* m_pTraits = nullptr;
  OdUInt32 m_oldFlags = 0;
};

#endif  // CX_ODGIDRAWFLAGSSETTER_H

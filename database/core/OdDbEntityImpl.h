// OdDbEntityImpl: the implementation record behind every entity.
#ifndef OD_ODDBENTITYIMPL_H
#define OD_ODDBENTITYIMPL_H

#include "OdBinaryData.h"
#include "OdDbEntity.h"
#include "OdDbObjectImpl.h"
#include "OdSharedPtr.h"
#include "PlotStyleRef.h"

// The ids of the entities before and after an entity in the entity chain of
// an R13-R15 block.
struct OdDbEntityLinks
{
  OdDbObjectId m_prevId;
  OdDbObjectId m_nextId;
};

// Entity implementation classes derive from this record.
class OdDbEntityImpl : public PlotStyleRef<OdDbObjectImpl>
{
public:
  // A new entity record is marked modified.
  OdDbEntityImpl();
  ~OdDbEntityImpl() override;

  static OdDbEntityImpl* getImpl(const OdDbEntity* pEntity)
  {
    return static_cast<OdDbEntityImpl*>(pEntity->impl());
  }

  // The graphics data block a DWG file stores with the entity. Sizes the
  // buffer to n bytes (bytes added are not initialised, the first ones are
  // kept) and answers its first byte, private to this entity so that the
  // caller may write; null for 0. OdError eOutOfMemory leaves it unchanged.
  virtual OdUInt8* resizeValueArray(OdUInt32 n);
  // The buffer's first byte, its length stored through pLength.
  virtual const OdUInt8* valueArray(OdUInt32* pLength) const;

  // Entities without a thickness of their own answer 0.0 and ignore setting
  // one.
  virtual double thickness() const { return 0.0; }
  virtual void setThickness(double) {}

  // True while the entity holds no chain links.
  bool hasNoEntityLinks() const { return m_entityLinks.isNull(); }
  // Stores the chain neighbours; when both are null an existing link record is
  // dropped instead.
  void setEntityLinks(const OdDbObjectId& prevId, const OdDbObjectId& nextId);
  // Hands the link record out; the entity holds none afterwards.
  OdSharedPtr<OdDbEntityLinks> takeEntityLinks();
  // The chain neighbours; null ids without a link record.
  OdDbObjectId prevEntityId() const;
  OdDbObjectId nextEntityId() const;

private:
  // Kept only between reading or writing the R13-R15 layout and the use the
  // owning block makes of the chain.
  OdSharedPtr<OdDbEntityLinks> m_entityLinks;
  OdBinaryData m_graphicsData;
};

#endif  // OD_ODDBENTITYIMPL_H

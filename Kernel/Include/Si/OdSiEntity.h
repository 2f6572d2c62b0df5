// OdSiEntity: anything a spatial index can hold, known to it by its box.
#ifndef OD_SI_ODSIENTITY_H
#define OD_SI_ODSIENTITY_H

class OdGeExtents3d;

// The index stores plain pointers to entities: it neither counts references nor
// deletes them, so an entity must outlive its membership.
class OdSiEntity
{
public:
  // Fills ext with the entity's axis-aligned box (ext arrives empty); false when
  // the entity has no extents.
  virtual bool extents(OdGeExtents3d& ext) const = 0;

protected:
  ~OdSiEntity() = default;
};

#endif  // OD_SI_ODSIENTITY_H

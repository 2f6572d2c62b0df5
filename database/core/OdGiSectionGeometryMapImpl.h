// OdGiSectionGeometryMapImpl: section geometry kept per section and per drawable path.
#ifndef OD_ODGISECTIONGEOMETRYMAPIMPL_H
#define OD_ODGISECTIONGEOMETRYMAPIMPL_H

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Gi/OdGiSectionGeometry.h"
#include "Gi/OdGiSectionGeometryMap.h"
#include "OdMutex.h"

class OdGiSectionGeometryManager;

// Sections are keyed by their database stub when persistent, else by their
// address; within a section, entities reached by a path of one drawable by
// that drawable's stub, longer paths by the chain of stubs from the outermost.
// Each entry is computed once; a failure is kept as null until clear().
class OdGiSectionGeometryMapImpl : public OdGiSectionGeometryMap
{
 public:
  // The manager computes missing entries; it is not counted.
  explicit OdGiSectionGeometryMapImpl(OdGiSectionGeometryManager* pManager = nullptr);
  ~OdGiSectionGeometryMapImpl() override;

  const OdGiSectionGeometry* getSectionGeometry(const OdGiDrawable* pSection,
                                                const OdGiPathNode* pPath,
                                                const OdGiDrawable* pEntity,
                                                const OdGeMatrix3d& xform) override;
  void clear() override;

  void setManager(OdGiSectionGeometryManager* pManager) { m_pManager = pManager; }

 private:
  struct Entry
  {
    OdMutexAux mutex;
    std::unique_ptr<OdGiSectionGeometry> pGeometry;
  };
  struct SectionCache
  {
    std::map<std::uintptr_t, std::unique_ptr<Entry> > byId;
    // Lexicographic by address, a prefix before its extensions.
    std::map<std::vector<std::uintptr_t>, std::unique_ptr<Entry> > byPath;
    OdMutexAux byIdMutex;
    OdMutexAux byPathMutex;
  };

  SectionCache& sectionCache(const OdGiDrawable* pSection);
  template <class Map, class Key>
  const OdGiSectionGeometry* findOrCompute(Map& entries, OdMutexAux& mutex, const Key& key,
                                           const OdGiDrawable* pSection,
                                           const OdGiDrawable* pEntity, const OdGeMatrix3d& xform);

  std::map<std::uintptr_t, std::unique_ptr<SectionCache> > m_persistent;
  std::map<std::uintptr_t, std::unique_ptr<SectionCache> > m_transient;
  OdGiSectionGeometryManager* m_pManager;
  OdMutexAux m_mutex;
};

#endif  // OD_ODGISECTIONGEOMETRYMAPIMPL_H

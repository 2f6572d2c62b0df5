// Entities: the material mapper cached from and stored in the entity's extended data.
#ifndef OD_DBENTITYMATERIALMAPPER_H
#define OD_DBENTITYMATERIALMAPPER_H

class OdDbEntity;
class OdGiMapper;
class OdResBuf;

// The entity's material mapper, read from its "ACAD_MATERIAL_MAPPER" (and
// "ACAD_MATERIAL_MAPPER_2") extended data on first use and cached until the
// entity changes; null without. Data that does not parse gives null and a
// warning to the host (the cache stays empty, so the next call reads again);
// it never throws. No access check.
const OdGiMapper* oddbEntityMaterialMapper(const OdDbEntity* pEntity);

// Parses the two chains (each starting at its 1001 item; the second may be
// null) into the mapper. False, with the mapper left as it was, when the
// first chain does not have the form of a mapper.
bool oddbParseMaterialMapper(const OdResBuf* pMapper, const OdResBuf* pTiling, OdGiMapper& mapper);

#endif  // OD_DBENTITYMATERIALMAPPER_H

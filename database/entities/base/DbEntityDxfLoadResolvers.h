// The queue of DXF load resolvers and the entity resolvers for missing layers and colour-book names.
#ifndef OD_DBENTITYDXFLOADRESOLVERS_H
#define OD_DBENTITYDXFLOADRESOLVERS_H

#include "OdCmEntityColor.h"
#include "OdDbDxfLoader.h"
#include "OdDbObjectId.h"
#include "OdString.h"

class OdCmColor;
class OdDbDatabase;
class OdDbEntity;
class OdDbEntityImpl;
class OdDbFiler;
class OdDbObject;

typedef OdSmartPtr<DxfLoadResolver> DxfLoadResolverPtr;

// Hands a resolver to the DXF loader that controls the filer, which runs it
// after the whole file is read (the newest first) and keeps a reference until
// then. Without a DXF loader (no controller, a controller of another class,
// or no loader library) the resolver gets the filer and runs at once; its
// errors then pass to the caller.
void oddbQueueDxfLoadResolver(DxfLoadResolver* pResolver, OdDbFiler* pFiler);

// Hands a resolver to the DXF loader that controls the filer; answers false,
// leaving the resolver alone, when no DXF loader controls it.
bool oddbQueueOnDxfLoaderOnly(DxfLoadResolver* pResolver, OdDbFiler* pFiler);

// How the queue reaches the DXF loader, which lives in the file library that
// the database library does not link: the function answers false when the
// controller is not a DXF loader, else queues the resolver there. The file
// library installs it with its classes (null uninstalls); answers the
// function installed before.
typedef bool (*OdDbDxfResolverQueueFn)(OdDbFilerController* pController, DxfLoadResolver* pResolver);
OdDbDxfResolverQueueFn oddbSetDxfResolverQueue(OdDbDxfResolverQueueFn pQueue);

// Puts an entity whose DXF layer is not in the layer table on that layer,
// creating the layer with default properties when the first resolver of the
// name runs. In a recover load the name is taken as it stands; otherwise an
// invalid name is refused. A null or erased entity is left alone.
//
// Whatever goes wrong (the entity cannot be opened, the name is refused, the
// table is damaged) stays inside the resolver: the entity is put on layer "0"
// when it can be opened, the host is warned, and the load goes on with the
// other resolvers.
class MissingLayerReferenceResolver : public DxfLoadResolver
{
 public:
  static DxfLoadResolverPtr createObject(const OdDbObjectId& entityId, const OdString& layerName);
  void resolve() override;

  OdString m_layerName;
  OdDbObjectId m_entityId;
};

// Binds an entity's colour-book name ("book$colour", the book "UNNAMED" when
// empty) to the named colour of the drawing (oddbBindEntityColorName). A null
// or erased entity is left alone; an error loses the link (the colour value
// stays) and warns the host, and the load goes on.
class ColorNameDxfLoadResolver : public DxfLoadResolver
{
 public:
  static DxfLoadResolverPtr createObject(const OdDbObjectId& entityId, const OdString& colorName);
  void resolve() override;

  OdDbObjectId m_entityId;
  OdString m_colorName;
};

// Links the entity to the named colour of its database under the key when
// that colour holds the entity's colour value (a true colour missing from
// the dictionary is added first); any other case clears the link. Names
// without "$" do nothing. The entity's colour value is never changed.
void oddbBindEntityColorName(OdDbEntityImpl* pEntityImpl, const OdString& colorName);

// The id of the named colour under the key in the colour dictionary
// ("ACAD_COLOR"), null when there is none. With a colour given the
// dictionary is created when missing, and a missing entry is added when the
// colour is a true colour (kByColor): OdError eNotInitializedYet when the
// named colour class ("AcDbColor") is not registered.
OdDbObjectId oddbGetOrCreateNamedColor(OdDbDatabase* pDb, const OdString& colorName,
                                       const OdCmEntityColor* pColor);

// The members the resolvers need: the entity's layer setter (all
// sub-entities too), its stored colour and colour-book link, and the value of
// a named colour object. The entity entries are the entity base's raw
// members; the named colour entries stand in for the colour object class
// (OdDbColor), not in the library yet: they set nothing and answer a colour
// by layer. Each entry may be replaced.
struct OdDbEntityResolverStandIns
{
  void (*setEntityLayer)(OdDbEntity* pEntity, const OdDbObjectId& layerId);
  OdCmEntityColor (*entityColor)(const OdDbEntityImpl* pEntityImpl);
  void (*setEntityColorBookId)(OdDbEntityImpl* pEntityImpl, const OdDbObjectId& colorId);
  OdCmEntityColor (*namedColorValue)(const OdDbObject* pNamedColor);
  void (*setNamedColorValue)(OdDbObject* pNamedColor, const OdCmColor& color);
};
OdDbEntityResolverStandIns& oddbEntityResolverStandIns();

#endif  // OD_DBENTITYDXFLOADRESOLVERS_H

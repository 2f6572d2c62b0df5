// How readers in the database library queue their DXF load resolvers on the DXF loader.
#ifndef OD_DXFRESOLVERQUEUE_H
#define OD_DXFRESOLVERQUEUE_H

class DxfLoadResolver;
class OdDbFilerController;

// False when the controller is not a DXF loader; else adds the resolver to
// the loader's list (OdDbDxfLoader::addResolver) and answers true. Installed
// for the database library with oddbSetDxfResolverQueue.
bool oddbQueueOnDxfLoader(OdDbFilerController* pController, DxfLoadResolver* pResolver);

#endif  // OD_DXFRESOLVERQUEUE_H

// How a database reaches the choice of file loader, which lives in the file
// library that the database library does not link.
#ifndef OD_DBLOADERCREATIONHOOK_H
#define OD_DBLOADERCREATIONHOOK_H

#include "OdSmartPtr.h"

class OdDbFilerController;
class OdStreamBuf;

typedef OdSmartPtr<OdDbFilerController> (*OdDbLoaderCreationFn)(OdStreamBuf* pStream, bool recover);

// Installs the function that makes the controller reading a stream (the file
// library installs its oddbCreateLoader when its classes are registered;
// null uninstalls). Answers the function installed before.
OdDbLoaderCreationFn oddbSetLoaderCreation(OdDbLoaderCreationFn pCreate);

// The installed function's controller for the stream. OdError
// eNotInitializedYet when none is installed.
OdSmartPtr<OdDbFilerController> oddbCreateInstalledLoader(OdStreamBuf* pStream, bool recover);

#endif  // OD_DBLOADERCREATIONHOOK_H

// OdDbRootModuleObject: the module "VE_DoVori.dll" that brings up what the
// drawing and DGN databases share (fonts, font services, host-services base,
// default drawing context, base protocol extensions, OLE items, view access,
// hyperlinks, units formatter base, underlay items).
#ifndef OD_ODDBROOTMODULEOBJECT_H
#define OD_ODDBROOTMODULEOBJECT_H

#include "OdRxModule.h"
#include "OdString.h"

class OdDbRootModuleObject : public OdRxModule
{
 public:
  // Registers the shared classes and puts the TrueType engine
  // ("TT_FONT_ENGINE") and the font services ("OdDbFontServices") into the
  // system registry; a class registered twice stops the start there.
  void initApp() override;
  // The reverse of initApp.
  void uninitApp() override;
};

// Entry function of the static module: the module object under moduleName.
OdRxModule* odrxCreateDbRootModuleObject(const OdString& moduleName);

// Starts the root module when it is not running, then holds it once more.
void oddbInitDbRoot();
// Drops one hold; the last one unloads the module. OdError(eNotInitializedYet)
// when the module is not running.
void oddbUninitDbRoot();

#endif  // OD_ODDBROOTMODULEOBJECT_H

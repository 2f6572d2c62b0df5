// OdDbMlnDxfFilerImpl and LStyleFilerController: the DXF filer and the filer
// controller of multiline style text.
#ifndef OD_ODDBMLNDXFFILERIMPL_H
#define OD_ODDBMLNDXFFILERIMPL_H

#include "OdDbAsciiDxfFilerImpl.h"
#include "OdDbFilerController.h"
#include "RxObjectImpl.h"

// The ASCII DXF filer with string values read without their leading blanks.
// Create with OdRxObjectImpl<OdDbMlnDxfFilerImpl, OdDbMlnDxfFilerImpl>.
class OdDbMlnDxfFilerImpl : public OdDbAsciiDxfFilerImpl
{
 public:
  OdDbMlnDxfFilerImpl() = default;
  ~OdDbMlnDxfFilerImpl() override;

  void readStringValue(OdString& value) override;
};

// The controller of a multiline style text read or write: file version 33,
// maintenance release 4; nothing is loaded on demand.
class LStyleFilerController : public OdRxObjectImpl<OdDbFilerController, OdDbFilerController>
{
 public:
  LStyleFilerController();
  ~LStyleFilerController() override;

  OdRxObjectPtr loadObject() override;
};

#endif  // OD_ODDBMLNDXFFILERIMPL_H

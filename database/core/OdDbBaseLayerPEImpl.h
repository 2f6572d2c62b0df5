// OdDbBaseLayerPEImpl: the drawing database's answer to the generic layer interface.
#ifndef OD_ODDBBASELAYERPEIMPL_H
#define OD_ODDBBASELAYERPEIMPL_H

#include "OdDbBaseLayerPE.h"

class OdDbLinetypeTableRecord;

// Attached to OdDbLayerTableRecord. A null layer answers an empty name,
// false, or does nothing; another object throws OdError_NotThatKindOfClass.
class OdDbBaseLayerPEImpl : public OdBaseLayerPEImpl
{
 public:
  OdString name(const OdRxObject* pLayer) const override;
  bool isLayerOff(const OdRxObject* pLayer) const override;
  bool isLayerFrozen(const OdRxObject* pLayer) const override;
  // The record's setter (write check and undo); a layer open for read is
  // opened for write for the change and left open for read again.
  void setLayerOff(OdRxObject* pLayer, bool off) const override;
  void setLayerFrozen(OdRxObject* pLayer, bool frozen) const override;
  // The pattern of the layer's linetype, unscaled; the ByLayer and ByBlock
  // bits of the description stay as they are. A linetype that does not open
  // empties the pattern and answers false; another class of object throws
  // OdError_NotThatKindOfClass.
  bool layerLinetype(const OdRxObject* pLayer, OdGiLinetype& linetype) const override;
};

// Fills the pattern of a linetype record into a description: its length and
// dashes (lengths, shape scales and offsets divided by scale; dash flag
// kRotationAbsolute as the record's), the pattern-length bit cleared. A record
// without dashes gives length 0 and no dashes. The ByLayer and ByBlock bits
// are left to the caller.
void oddbFillLinetypeDescription(const OdDbLinetypeTableRecord* pRecord, double scale,
                                 OdGiLinetype& linetype);

#endif  // OD_ODDBBASELAYERPEIMPL_H

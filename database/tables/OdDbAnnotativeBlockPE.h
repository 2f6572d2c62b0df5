// OdDbAnnotativeBlockPE: the annotative extension of block records, which keeps the block's references in line.
#ifndef OD_ODDBANNOTATIVEBLOCKPE_H
#define OD_ODDBANNOTATIVEBLOCKPE_H

#include "OdDbAnnotativeObjectPEImpl.h"

// One static instance serves every block record.
class OdDbAnnotativeBlockPE : public OdDbAnnotativeObjectPEImpl
{
 public:
  ODRX_DECLARE_MEMBERS(OdDbAnnotativeBlockPE);

  // eNoDatabase (answered) for a block outside a database. Otherwise the
  // block's "AcadAnnotative" data take the state, the database's count of
  // annotative objects goes up (on) or down (off), and every direct
  // reference follows: on, it gets the current annotation scale as a
  // context; off, it takes its properties back from that scale's context
  // data and loses its annotation-scale context data. A reference that does
  // not open for write throws OdError_WithId, an entry that is no block
  // reference OdError_NotThatKindOfClass; references handled before keep
  // their change.
  OdResult setAnnotative(OdDbObject* pBlock, bool annotative) override;
};

// The module's start and stop: the annotative extension's classes, and the
// block record's instance attached to OdDbBlockTableRecord.
void oddbRegisterAnnotativeBlockClasses();
void oddbUnregisterAnnotativeBlockClasses();

#endif  // OD_ODDBANNOTATIVEBLOCKPE_H

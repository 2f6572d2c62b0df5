// Stand-ins for what reading a drawing asks of subsystems not built yet.
#include "DbOpenPending.h"

void oddbStartReadHistory(OdDbDatabase* /*pDb*/) {}
void oddbRegisterReadHistoryObjects(OdDbDatabase* /*pDb*/) {}
void oddbFinishBlockTableLoading(OdDbDatabase* /*pDb*/, bool /*fromDwg*/) {}
void oddbRebuildBlockEntityLists(OdDbDatabase* /*pDb*/, OdAuditInfo* /*pAuditInfo*/) {}
void oddbRepairReadLayouts(OdDbDatabase* /*pDb*/) {}
void oddbSyncReadAnnotationScales(OdDbDatabase* /*pDb*/, const OdDbObjectId& /*scaleListId*/) {}
void oddbRecomposeReadAnnotativeAttributes(OdDbDatabase* /*pDb*/) {}
void oddbTakeModelSpaceSnapshot(OdDbDatabase* /*pDb*/) {}
void oddbClearDataStorageRecords(OdDbDatabase* /*pDb*/) {}
int oddbWipeoutDisplayFrame(OdDbDatabase* /*pDb*/)
{
  return -1;
}
void oddbWarnMissingCodePage(OdDbDatabase* /*pDb*/) {}

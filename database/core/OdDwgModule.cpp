// The database module: start and stop of the drawing database's classes.
#include "OdDwgModule.h"

#include <vector>

#include "DbBasePEAttachment.h"
#include "DbBlockLinetypeLayerClasses.h"
#include "OdDbAnnotativeBlockPE.h"
#include "DbAnnotationScaleClasses.h"
#include "DbBuiltInClasses.h"
#include "../entities/base/DbCurveBaseClasses.h"
#include "../entities/polylines/DbPolylineDxfClasses.h"
#include "../entities/base/DbJoinEntityClasses.h"
#include "../entities/base/DbEntityHyperlinks.h"
#include "DbDwgClassMapHolder.h"
#include "DbImageMaterialClasses.h"
#include "DbProxyClassesRegistration.h"
#include "DbFileDependencyAndUnitsClasses.h"
#include "DbProxyGraphicsRegistration.h"
#include "OdDbProxyExtensions.h"
#include "DbRootModuleAccess.h"
#include "DbSysVarRegistry.h"
#include "DbStreamClassesHook.h"
#include "DbStyleObjectClasses.h"
#include "DbLinkedDataClasses.h"
#include "DbLinkedTableDataClasses.h"
#include "DbFormattedTableDataClasses.h"
#include "DbTableStyleClasses.h"
#include "DbSymbolNameRepair.h"
#include "OdDbAbstractPlotData.h"
#include "OdDbDatabase.h"
#include "OdDbDatabasePE.h"
#include "OdDbThreadsCounterReactor.h"
#include "OdDbDatabaseReactor.h"
#include "OdDbDatabaseSummaryInfo.h"
#include "OdDbDeepCloneFiler.h"
#include "OdDbDictionary.h"
#include "OdDbDictionaryIterator.h"
#include "OdDbDictionaryVar.h"
#include "OdDbDictionaryWithDefault.h"
#include "OdDbFilter.h"
#include "OdDbGroupIterator.h"
#include "OdDbIdBuffer.h"
#include "OdDbIdBufferIterator.h"
#include "OdDbIndex.h"
#include "OdDbLayerFilter.h"
#include "OdDbPageController.h"
#include "OdDbSpatialFilter.h"
#include "OdDbSpatialIndex.h"
#include "OdDbBlockChangeIteratorImpl.h"
#include "OdDbDwgFiler.h"
#include "OdDbSymbolTable.h"
#include "OdDbSymbolTableIterator.h"
#include "OdDbSymbolTableRecord.h"
#include "OdDbAbstractViewTable.h"
#include "OdDbAbstractViewTableRecord.h"
#include "OdDbAbstractViewportDataForDbVpTabRec.h"
#include "OdDbTextStyleTable.h"
#include "OdDbRegAppTable.h"
#include "OdDbRegAppTableRecord.h"
#include "OdDbUCSTable.h"
#include "OdDbViewTable.h"
#include "OdDbDimStyleTable.h"
#include "OdDbTransactionReactor.h"
#include "OdDbWblockCloneFiler.h"
#include "OdDbXDataSymbolTables.h"
#include "OdRxEvent.h"
#include "OdRxEventReactor.h"
#include "DbServiceClasses.h"
#include "OdEditorImpl.h"
#include "DbSymbolTableXData.h"
#include "DbSplineClasses.h"
#include "DbArcAlignedTextClasses.h"
#include "RxObjectImpl.h"
#include "RxSystemRegistry.h"
#include "OdDbDxfFiler.h"
#include "OdDbCommonDxfFilerImpl.h"
#include "OdDbFilerController.h"
#include "OdDbCurve.h"
#include "OdDbVertex.h"
#include "OdDbIdMappingIter.h"
#include "OdDbIdMappingImpl.h"
#include "OdDbXlateFilerImpl.h"
#include "OdBagFiler.h"
#include "OdDbEntity.h"
#include "OdDbFiler.h"
#include "OdDbGraphNode.h"
#include "OdDbHostAppServices.h"
#include "OdDbHyperlinkCollection.h"
#include "OdDbIdMapping.h"
#include "OdDbMatchProperties.h"
#include "OdDbObject.h"
#include "OdDbObjectIdGraphNode.h"
#include "OdDbObjectIterator.h"
#include "OdDbObjectOverrule.h"
#include "OdDbObjectReactor.h"
#include "OdDbPlaceHolder.h"
#include "OdDbPropertiesOverrule.h"
#include "OdDbSectionablePE.h"
#include "OdDbSelectionSet.h"
#include "OdDbSummaryInfoImpl.h"
#include "OdDbXrecord.h"
#include "OdDbXrecordIterator.h"
#include "OdError.h"
#include "OdModelerTools.h"
#include "OdResBuf.h"
#include "../entities/DbMLeaderClasses.h"
#include "../fields/DbValueClasses.h"
#include "OdRxStaticModule.h"
#include "../entities/base/DbEntityBaseClasses.h"
#include "../entities/hatch/DbHatchClasses.h"
#include "../entities/hatch/DbHatchRoundTrip.h"
#include "../entities/hatch/DbHatchAssociativityClasses.h"
#include "OdXDataIterator.h"
#include "RxDefineMembers.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbMatchProperties, OdRxObject)
ODRX_NO_CONS_DEFINE_MEMBERS(OdDbSectionablePE, OdRxObject)

OdDwgModule* g_dwgModule = nullptr;

namespace
{
OdDbClassesRegistrationFn g_pRegisterStreamClasses = nullptr;
OdDbClassesRegistrationFn g_pUnregisterStreamClasses = nullptr;
// What the running start registered the stream classes with, for its stop.
OdDbClassesRegistrationFn g_pStreamClassesInUse = nullptr;

void registerStreamClasses()
{
  if (g_pRegisterStreamClasses) g_pRegisterStreamClasses();
  g_pStreamClassesInUse = g_pRegisterStreamClasses ? g_pUnregisterStreamClasses : nullptr;
}

void unregisterStreamClasses()
{
  OdDbClassesRegistrationFn pUnregister = g_pStreamClassesInUse;
  g_pStreamClassesInUse = nullptr;
  if (pUnregister) pUnregister();
}

// Extended data finds and creates its registered applications through the
// symbol tables once they exist.
void installXDataSymbolTables()
{
  odSetXDataSymbolTables(oddbSymbolTableXDataHook());
}

void removeXDataSymbolTables()
{
  odSetXDataSymbolTables(nullptr);
}

struct Step
{
  void (*run)();
  void (*undo)();
};
#define CX_DB_CLASS(ClassName) {&ClassName::registerClass, &ClassName::unregisterClass}

// The start, in order. The classes, services and extensions of the start that
// this library does not have yet are left out; each comment names the group.
const Step kStartSteps[] = {
    {&oddbAcquireRootModule, &oddbReleaseRootModule},
    // Not yet here: the graphics-interface module "RU_Zi.dll" and the
    // modules around the editor. The event classes and the one event service
    // under "OdEditor" and "OdRxEvent".
    {&oddbStartEventService, &oddbStopEventService},

    // The abstract bases and the parents of the built-in classes. Not yet here:
    // the symbol table bases, plot settings and their validator,
    // the abstract view table bases, vertices, dimensions, frames, id buffers.
    CX_DB_CLASS(OdDbObject), CX_DB_CLASS(OdDbEntity), CX_DB_CLASS(OdDbCurve), CX_DB_CLASS(OdDbSymbolTable),
    CX_DB_CLASS(OdDbSymbolTableRecord), CX_DB_CLASS(OdDbAbstractViewTable),
    CX_DB_CLASS(OdDbAbstractViewTableRecord),
    // The vertex base, parent of the built-in vertex classes.
    CX_DB_CLASS(OdDbVertex),

    // The built-in classes of the fixed DWG object types, from the table into
    // the entries of the DWG class map (rows not built yet are only named).
    {&oddbRegisterDbClasses, &oddbUnregisterDbClasses},

    // The remaining database classes, filers and services. Not yet here: the
    // DXF entities, modeler, image, table, field, render, underlay, surface,
    // geographic and layer filter classes, the file loaders and writers and
    // the other filers and iterators of the full list.
    CX_DB_CLASS(OdDbFiler), CX_DB_CLASS(OdDbDwgFiler), CX_DB_CLASS(OdModelerTools), CX_DB_CLASS(OdDbDxfFiler),
    CX_DB_CLASS(OdDbCommonDxfFilerImpl), CX_DB_CLASS(OdDbDictionaryIterator),
    CX_DB_CLASS(OdDbDictionaryWithDefault), CX_DB_CLASS(OdDbGroupIterator),
    CX_DB_CLASS(OdDbBlockChangeIteratorImpl), CX_DB_CLASS(OdDbObjectReactor),
    CX_DB_CLASS(OdDbXrecordIterator), CX_DB_CLASS(OdDbFilerController),
    {&registerStreamClasses, &unregisterStreamClasses},
    CX_DB_CLASS(OdDbDeepCloneFiler), CX_DB_CLASS(OdDbWblockCloneFiler),
    CX_DB_CLASS(OdDbIndex), CX_DB_CLASS(OdDbFilter), CX_DB_CLASS(OdDbSpatialIndex),
    CX_DB_CLASS(OdDbSpatialFilter), CX_DB_CLASS(OdDbLayerFilter),
    CX_DB_CLASS(OdDbSymbolTableIterator), CX_DB_CLASS(OdRxEventReactor),
    CX_DB_CLASS(OdDbTransactionReactor), {&installXDataSymbolTables, &removeXDataSymbolTables},
    CX_DB_CLASS(OdDbDatabase), CX_DB_CLASS(OdDbDatabaseReactor),
    CX_DB_CLASS(OdDbGraphNode), CX_DB_CLASS(OdDbObjectIdGraphNode), CX_DB_CLASS(OdDbIdMapping),
    CX_DB_CLASS(OdDbIdMappingIter), CX_DB_CLASS(OdDbIdMappingImpl), CX_DB_CLASS(OdDbIdMappingIterImpl),
    CX_DB_CLASS(OdDbXlateFilerImpl), CX_DB_CLASS(OdBagFiler),
    CX_DB_CLASS(OdDbObjectIterator), CX_DB_CLASS(OdDbSelectionSet),
    CX_DB_CLASS(OdDbDatabaseSummaryInfo), CX_DB_CLASS(OdDbSummaryInfoImpl),
    CX_DB_CLASS(OdXDataIterator), CX_DB_CLASS(OdDbHostAppServices), CX_DB_CLASS(OdResBuf),
    CX_DB_CLASS(OdDbDictionaryVar), CX_DB_CLASS(OdDbAbstractPlotData),
    // The id buffers and the page controller interface.
    CX_DB_CLASS(OdDbIdBuffer), CX_DB_CLASS(OdDbIdBufferIterator), CX_DB_CLASS(OdDbPageController),

    // Not yet here: the viewport and plot data extensions and their hosts; the
    // proxy classes and their extensions; the entity hyperlink extension's
    // object; the graphics data extension.
    // The proxy classes, long transactions and the long-transaction manager.
    {&oddbRegisterProxyClasses, &oddbUnregisterProxyClasses},

    // The overrules that exist. Not yet here: the grip, osnap, transform,
    // subentity, highlight, visibility and geometry overrules, the grip point
    // and watcher extensions; the hatch, curve, field, render, background and
    // selection classes; the "FieldEngine" entry; the header-variable registry;
    // the annotation and object-context classes with their extensions; the
    // long-transaction manager; the base extensions of group B.
    CX_DB_CLASS(OdDbObjectOverrule), CX_DB_CLASS(OdDbPropertiesOverrule),

    // Not yet here: break data, compound ids, layer states, data storage, view
    // styles, the spline, join and solid extensions, the geographic
    // extensions and the thread-counter reactor.
    CX_DB_CLASS(OdDbMatchProperties), CX_DB_CLASS(OdDbHyperlinkCollection),
    CX_DB_CLASS(OdDbSectionablePE),
    // The generic database interface of the graphics side, on OdDbDatabase.
    {&oddbAddDatabaseProtocolExtensions, &oddbRemoveDatabaseProtocolExtensions},

    // The classes of each later area, one line under its comment (stopped in the reverse order).
    // Section geometry manager, position marker, multileader and visual styles.
    {&oddbRegisterStyleObjectClasses, &oddbUnregisterStyleObjectClasses},
    // Viewport table and records, VX table.
    {&oddbRegisterViewportClasses, &oddbUnregisterViewportClasses},
    // Dimension style records.
    // Blocks, linetypes and layers.
    {&oddbRegisterBlockLinetypeLayerClasses, &oddbUnregisterBlockLinetypeLayerClasses},
    // Annotation scales, context data and draw order.
    {&oddbRegisterAnnotationScaleClasses, &oddbUnregisterAnnotationScaleClasses},
    // Raster image definitions, multiline styles and materials.
    {&oddbRegisterImageMaterialClasses, &oddbUnregisterImageMaterialClasses},
    // Proxy graphics and proxy entities.
    {&oddbRegisterProxyGraphicsClasses, &oddbUnregisterProxyGraphicsClasses},
    // Text style, UCS and view records.
    // Table styles and their cell styles.
    {&oddbRegisterTableStyleClasses, &oddbUnregisterTableStyleClasses},
    // Multileader entities.
    {&oddbRegisterMLeaderClasses, &oddbUnregisterMLeaderClasses},
    // Typed values of fields and table cells.
    {&oddbRegisterValueClasses, &oddbUnregisterValueClasses},
    // Linked data, data tables, columns and cells.
    {&oddbRegisterLinkedDataClasses, &oddbUnregisterLinkedDataClasses},
    // Linked table data: rows, columns, cells and contents.
    {&oddbRegisterLinkedTableDataClasses, &oddbUnregisterLinkedTableDataClasses},
    // Formatted table data, table content and table templates.
    {&oddbRegisterFormattedTableDataClasses, &oddbUnregisterFormattedTableDataClasses},
    // Annotative blocks and their extension.
    {&oddbRegisterAnnotativeBlockClasses, &oddbUnregisterAnnotativeBlockClasses},
    // The generic interfaces of layers, visual styles, blocks, draw order, long transactions and materials.
    {&oddbAttachBaseProtocolExtensions, &oddbDetachBaseProtocolExtensions},
    // The drawing context class and the threads counter reactor.
    {&oddbRegisterDatabaseStatics, &oddbUnregisterDatabaseStatics},
    // The proxy extensions of proxy entities and proxy objects.
    {&oddbRegisterProxyExtensions, &oddbUnregisterProxyExtensions},
    // The curve base: the curve protocol extension class.
    {&oddbRegisterCurveBaseClasses, &oddbUnregisterCurveBaseClasses},
    // Database services: editor reactors, variable errors, command context, geographic classes, database collection.
    {&oddbRegisterDatabaseServiceClasses, &oddbUnregisterDatabaseServiceClasses},
    // The entity overrules and the entity protocol extensions.
    {&oddbRegisterEntityBaseClasses, &oddbUnregisterEntityBaseClasses},
    // File dependency list and holders, the database units formatter.
    {&oddbRegisterFileDependencyAndUnitsClasses, &oddbUnregisterFileDependencyAndUnitsClasses},
    // The join protocol extension interface.
    {&oddbRegisterJoinEntityClasses, &oddbUnregisterJoinEntityClasses},
    // Entity hyperlinks: the hyperlink extension of entities, fields and block table records.
    {&oddbRegisterEntityRemainderClasses, &oddbUnregisterEntityRemainderClasses},
    // Splines and helixes: the helix class and the spline protocol extension class.
    {&oddbRegisterSplineClasses, &oddbUnregisterSplineClasses},
    // Entities around older file versions: the hatch round-trip filer class.
    {&oddbRegisterHatchRoundTripClasses, &oddbUnregisterHatchRoundTripClasses},
    // The DXF placeholders of polylines and their vertices.
    {&oddbRegisterPolylineDxfClasses, &oddbUnregisterPolylineDxfClasses},
    // Arc-aligned text.
    {&oddbRegisterArcAlignedTextClasses, &oddbUnregisterArcAlignedTextClasses},
    // Hatches: the protocol extension and the pattern manager classes.
    {&oddbRegisterHatchClasses, &oddbUnregisterHatchClasses},
    // Hatch associativity: the hatch watcher protocol extension class.
    {&oddbRegisterHatchWatcherClass, &oddbUnregisterHatchWatcherClass},
    // The system variable registry, shared by every database of the process.
    {&oddbBuildDimSysVarRegistry, &oddbFreeSysVarRegistry}};

// The stop, in its own order (not quite the reverse of the start).
void (*const kStopSteps[])() = {
    // Arc-aligned text.
    &oddbUnregisterArcAlignedTextClasses,
    // Hatches: the protocol extension and the pattern manager classes.
    &oddbUnregisterHatchClasses,
    // Hatch associativity: the hatch watcher protocol extension class.
    &oddbUnregisterHatchWatcherClass,
    // Entity hyperlinks: the hyperlink extension of entities, fields and block table records.
    &oddbUnregisterEntityRemainderClasses,
    // Splines and helixes: the helix class and the spline protocol extension class.
    &oddbUnregisterSplineClasses,
    // Entities around older file versions: the hatch round-trip filer class.
    &oddbUnregisterHatchRoundTripClasses,
    // The DXF placeholders of polylines and their vertices.
    &oddbUnregisterPolylineDxfClasses,
    // The join protocol extension interface.
    &oddbUnregisterJoinEntityClasses,
    // The curve base: the curve protocol extension class.
    &oddbUnregisterCurveBaseClasses,
    // Database services: editor reactors, variable errors, command context, geographic classes, database collection.
    &oddbUnregisterDatabaseServiceClasses,
    // The entity overrules and the entity protocol extensions.
    &oddbUnregisterEntityBaseClasses,
    // File dependency list and holders, the database units formatter.
    &oddbUnregisterFileDependencyAndUnitsClasses,
    // The proxy extensions of proxy entities and proxy objects.
    &oddbUnregisterProxyExtensions,
    // The drawing context class and the threads counter reactor.
    &oddbUnregisterDatabaseStatics,
    // Symbol name repair: its counters start again at 1.
    &oddbResetSymbolRepairCounters,
    // The generic interfaces of layers, visual styles, blocks, draw order, long transactions and materials.
    &oddbDetachBaseProtocolExtensions,
    // Annotative blocks and their extension.
    &oddbUnregisterAnnotativeBlockClasses,
    // Formatted table data, table content and table templates.
    &oddbUnregisterFormattedTableDataClasses,
    // Linked table data: rows, columns, cells and contents.
    &oddbUnregisterLinkedTableDataClasses,
    // Linked data, data tables, columns and cells.
    &oddbUnregisterLinkedDataClasses,
    // Typed values of fields and table cells.
    &oddbUnregisterValueClasses,
    // Multileader entities.
    &oddbUnregisterMLeaderClasses,
    // Table styles and their cell styles.
    &oddbUnregisterTableStyleClasses,
    // Text style, UCS and view records.
    // Proxy graphics and proxy entities.
    &oddbUnregisterProxyGraphicsClasses,
    // Raster image definitions, multiline styles and materials.
    &oddbUnregisterImageMaterialClasses,
    // Annotation scales, context data and draw order.
    &oddbUnregisterAnnotationScaleClasses,
    // Blocks, linetypes and layers.
    &oddbUnregisterBlockLinetypeLayerClasses,
    // Dimension style records.
    // Viewport table and records, VX table.
    &oddbUnregisterViewportClasses,
    // Section geometry manager, position marker, multileader and visual styles.
    &oddbUnregisterStyleObjectClasses,
    &oddbRemoveDatabaseProtocolExtensions,
    &oddbUnregisterProxyClasses,
    &OdDbHyperlinkCollection::unregisterClass, &OdDbMatchProperties::unregisterClass,
    &OdDbPropertiesOverrule::unregisterClass, &OdDbObjectOverrule::unregisterClass,
    &OdDbAbstractPlotData::unregisterClass,
    &OdDbPageController::unregisterClass, &OdDbIdBufferIterator::unregisterClass,
    &OdDbIdBuffer::unregisterClass,
    &OdDbDictionaryIterator::unregisterClass, &OdDbDictionaryWithDefault::unregisterClass,
    &OdDbGroupIterator::unregisterClass, &OdDbBlockChangeIteratorImpl::unregisterClass,
    &OdDbObjectReactor::unregisterClass, &OdDbXrecordIterator::unregisterClass,
    &OdBagFiler::unregisterClass, &OdDbXlateFilerImpl::unregisterClass,
    &OdDbDwgFiler::unregisterClass, &OdModelerTools::unregisterClass, &unregisterStreamClasses,
    &OdDbFilerController::unregisterClass,
    &OdDbCommonDxfFilerImpl::unregisterClass, &OdDbDxfFiler::unregisterClass,
    &removeXDataSymbolTables, &OdDbTransactionReactor::unregisterClass,
    &OdRxEventReactor::unregisterClass, &OdDbSymbolTableIterator::unregisterClass,
    &OdDbWblockCloneFiler::unregisterClass, &OdDbDeepCloneFiler::unregisterClass,
    &OdDbLayerFilter::unregisterClass, &OdDbSpatialIndex::unregisterClass,
    &OdDbSpatialFilter::unregisterClass, &OdDbIndex::unregisterClass, &OdDbFilter::unregisterClass,
    &OdDbDatabase::unregisterClass,
    &OdDbDatabaseReactor::unregisterClass, &OdDbFiler::unregisterClass,
    &OdDbObjectIdGraphNode::unregisterClass, &OdDbGraphNode::unregisterClass,
    &OdDbIdMappingIterImpl::unregisterClass, &OdDbIdMappingImpl::unregisterClass,
    &OdDbIdMappingIter::unregisterClass, &OdDbIdMapping::unregisterClass, &OdDbObjectIterator::unregisterClass,
    &OdDbSelectionSet::unregisterClass, &OdDbDatabaseSummaryInfo::unregisterClass,
    &OdDbSummaryInfoImpl::unregisterClass, &OdXDataIterator::unregisterClass,
    &OdDbHostAppServices::unregisterClass, &OdResBuf::unregisterClass,
    &OdDbDictionaryVar::unregisterClass,
    // The built-in classes in their type order, then the bases.
    &oddbUnregisterDbClasses, &OdDbVertex::unregisterClass, &OdDbAbstractViewTableRecord::unregisterClass,
    &OdDbAbstractViewTable::unregisterClass,
    &OdDbSymbolTableRecord::unregisterClass, &OdDbSymbolTable::unregisterClass,
    &OdDbEntity::unregisterClass, &OdDbCurve::unregisterClass, &OdDbObject::unregisterClass,
    &OdDbSectionablePE::unregisterClass, &oddbStopEventService, &oddbReleaseRootModule,
    // The system variable registry.
    &oddbFreeSysVarRegistry};
}  // namespace

void oddbSetStreamClassesRegistration(OdDbClassesRegistrationFn pRegister,
                                      OdDbClassesRegistrationFn pUnregister)
{
  g_pRegisterStreamClasses = pRegister;
  g_pUnregisterStreamClasses = pUnregister;
}

OdDwgModule::OdDwgModule()
{
  g_dwgClassMap = &m_classMap;
}

OdDwgModule::~OdDwgModule()
{
  if (g_dwgClassMap == &m_classMap) g_dwgClassMap = nullptr;
}

void OdDwgModule::initApp()
{
  g_dwgModule = this;
  // A start that fails part way undoes what it did: the dynamic linker
  // destroys a module whose start failed, and a later start must not find
  // classes of this one still registered.
  std::vector<void (*)()> undo;
  try
  {
    for (const Step& step : kStartSteps)
    {
      step.run();
      undo.push_back(step.undo);
    }
  }
  catch (...)
  {
    for (auto step = undo.rbegin(); step != undo.rend(); ++step)
    {
      try
      {
        (*step)();
      }
      catch (const OdError&)
      {
      }
    }
    g_dwgModule = nullptr;
    throw;
  }
}

void OdDwgModule::uninitApp()
{
  for (auto step : kStopSteps) step();
  g_dwgModule = nullptr;
}

OdRxModule* OdDwgModule::createModule(const OdString& moduleName)
{
  return new OdRxStaticModule<OdDwgModule, OdDwgModule>(moduleName);
}

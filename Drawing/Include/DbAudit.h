// Texts that audit reports use to name objects and ids, the names generated
// for records an audit or a recovery has to create, and the standard names.
#ifndef OD_DBAUDIT_H
#define OD_DBAUDIT_H

#include "OdDbObjectId.h"
#include "OdString.h"

class OdDbHostAppServices;
class OdDbObject;

// "(" + the handle in hexadecimal + ")"; "(0)" for a null id.
OdString oddbIdToString(const OdDbObjectId& id);

// The object's class name followed by oddbIdToString of its id; "Null" for no
// object.
OdString oddbObjectToString(const OdDbObject* pObject);

// The prefix of generated record names: message 494 of the services (so a
// host may change it), "$ZU_AUDIT_GENERATED" without services.
OdString oddbAuditGeneratedPrefix(OdDbHostAppServices* pServices);
// The prefix, "_" and oddbIdToString of the id.
OdString oddbAuditGeneratedName(const OdDbObjectId& id, OdDbHostAppServices* pServices);
// The prefix, "_" and the number in decimal.
OdString oddbAuditGeneratedNameForIndex(unsigned int n, OdDbHostAppServices* pServices);

// The record names and dictionary keys the database code shares, in this
// order. Each text is made once, on first use, and lives until the program
// ends.
enum OdDbStandardName
{
  kStdAcad,                          // "ACAD"
  kStdModelSpace,                    // "*Model_Space"
  kStdModelSpaceR12,                 // "$MODEL_SPACE"
  kStdPaperSpace,                    // "*Paper_Space"
  kStdPaperSpaceR12,                 // "$PAPER_SPACE"
  kStdDefpoints,                     // "Defpoints"
  kStdLayerZero,                     // "0"
  kStdAdskConstraints,               // "*ADSK_CONSTRAINTS"
  kStdAdskSystemLights,              // "*ADSK_SYSTEM_LIGHTS"
  kStdByBlock,                       // "ByBlock"
  kStdByLayer,                       // "ByLayer"
  kStdContinuous,                    // "Continuous"
  kStdStandard,                      // "Standard"
  kStdImperial24,                    // "Imperial24"
  kStdMetric50,                      // "Metric50"
  kStdIso25,                         // "ISO-25"
  kStdActive,                        // "*Active"
  kStdNormal,                        // "Normal"
  kStdGlobal,                        // "Global"
  kStdBackgroundDict,                // "ACAD_BACKGROUND"
  kStdGroupDict,                     // "ACAD_GROUP"
  kStdPlotStyleNameDict,             // "ACAD_PLOTSTYLENAME"
  kStdLayoutDict,                    // "ACAD_LAYOUT"
  kStdMlineStyleDict,                // "ACAD_MLINESTYLE"
  kStdPlotSettingsDict,              // "ACAD_PLOTSETTINGS"
  kStdColorDict,                     // "ACAD_COLOR"
  kStdMaterialDict,                  // "ACAD_MATERIAL"
  kStdTableStyleDict,                // "ACAD_TABLESTYLE"
  kStdMLeaderStyleDict,              // "ACAD_MLEADERSTYLE"
  kStdVisualStyleDict,               // "ACAD_VISUALSTYLE"
  kStdDetailViewStyleDict,           // "ACAD_DETAILVIEWSTYLE"
  kStdSectionViewStyleDict,          // "ACAD_SECTIONVIEWSTYLE"
  kStdSectionManager,                // "ACAD_SECTION_MANAGER"
  kStdScaleListDict,                 // "ACAD_SCALELIST"
  kStdRenderSettings,                // "ACAD_RENDER_SETTINGS"
  kStdRenderPlotSettings,            // "ACAD_RENDER_PLOT_SETTINGS"
  kStdRenderGlobal,                  // "ACAD_RENDER_GLOBAL"
  kStdRenderEnvironment,             // "ACAD_RENDER_ENVIRONMENT"
  kStdRenderActiveSettings,          // "ACAD_RENDER_ACTIVE_SETTINGS"
  kStdRenderEntries,                 // "ACAD_RENDER_ENTRIES"
  kStdRenderRapidRtSettings,         // "ACAD_RENDER_RAPIDRT_SETTINGS"
  kStdRenderActiveRapidRtSettings,   // "ACAD_RENDER_ACTIVE_RAPIDRT_SETTINGS"
  kStdVba,                           // "ACAD_VBA"
  kStdImageDict,                     // "ACAD_IMAGE_DICT"
  kStdWipeoutVars,                   // "ACAD_WIPEOUT_VARS"
  kStdImageVars,                     // "ACAD_IMAGE_VARS"
  kStdMaterialMapper,                // "ACAD_MATERIAL_MAPPER"
  kStdMaterialMapper2,               // "ACAD_MATERIAL_MAPPER_2"
  kStdAnnotationScales,              // "ACDB_ANNOTATIONSCALES"
  kStdAnnotationScaleViewCollection, // "ACDB_ANNOTATIONSCALE_VIEW_COLLECTION"
  kStdNamedPath,                     // "ACAD_NAMEDPATH"
  kStdMotion,                        // "ACAD_MOTION"
  kStdRecomposeData,                 // "ACDB_RECOMPOSE_DATA"
  kStdBlockRepBTag,                  // "AcDbBlockRepBTag"
  kStdPointCloudDict,                // "ACAD_POINTCLOUD_DICT"
  kStdPerSubentMgr,                  // "ACAD_PERSUBENTMGR"
  kStdAssocPersSubentManager,        // "ACAD_ASSOCPERSSUBENTMANAGER"
  kStdContextDataManager,            // "AcDbContextDataManager"
  kStdLayoutThumbnail,               // "ADSK_XREC_LAYOUTTHUMBNAIL"
  kStdLayoutSelfRef,                 // "ACAD_LAYOUTSELFREF"
  kStdPointCloudExDict,              // "ACAD_POINTCLOUD_EX_DICT"
  kStdNameCount
};

// The standard name; an index out of range gives the empty text.
const OdString& oddbStandardName(int index);

#endif  // OD_DBAUDIT_H

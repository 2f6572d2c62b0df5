// The root classes of the run-time start-up, and placeholders for those whose
// subsystems are not part of the run time.
#include "RxRootClasses.h"

#include <cstddef>

#include "FilePx.h"
#include "Gi/OdGiCommonDraw.h"
#include "Gi/OdGiContext.h"
#include "Gi/OdGiDisplayStyle.h"
#include "Gi/OdGiDrawableOverrule.h"
#include "Gi/OdGiDrawableTraits.h"
#include "Gi/OdGiEdgeStyle.h"
#include "Gi/OdGiFaceStyle.h"
#include "Gi/OdGiFill.h"
#include "Gi/OdGiGeometry.h"
#include "Gi/OdGiHatchPattern.h"
#include "Gi/OdGiLayerTraits.h"
#include "Gi/OdGiLinetypeTraits.h"
#include "Gi/OdGiMetafile.h"
#include "Gi/OdGiPhotographicExposureParameters.h"
#include "Gi/OdGiRasterImage.h"
#include "Gi/OdGiRasterImageParam.h"
#include "Gi/OdGiSelfGdiDrawable.h"
#include "Gi/OdGiSubEntityTraits.h"
#include "Gi/OdGiToneOperatorParameters.h"
#include "Gi/OdGiViewport.h"
#include "Gi/OdGiViewportDraw.h"
#include "Gi/OdGiViewportGeometry.h"
#include "Gi/OdGiViewportTraits.h"
#include "Gi/OdGiVisualStyle.h"
#include "Gi/OdGiVisualStyleTraits.h"
#include "Gi/OdGiWorldDraw.h"
#include "Gi/OdGiWorldGeometry.h"
#include "Gs/OdGsCache.h"
#include "Gs/OdGsDevice.h"
#include "Gs/OdGsLight.h"
#include "Gs/OdGsModel.h"
#include "Gs/OdGsModule.h"
#include "Gs/OdGsView.h"
#include "OdEdCommandContext.h"
#include "OdEdCommandStack.h"
#include "OdFlatMemStream.h"
#include "OdFont.h"
#include "OdFontServices.h"
#include "OdGiVariant.h"
#include "OdMemoryStream.h"
#include "OdPsPlotStyle.h"
#include "OdPsPlotStyleServices.h"
#include "OdPsPlotStyleTable.h"
#include "OdRasterConvertPE.h"
#include "OdRasterProcessingServices.h"
#include "OdRxOverrule.h"
#include "OdRxProtocolReactor.h"
#include "OdRxProtocolReactorIterator.h"
#include "OdRxProtocolReactorList.h"
#include "OdRxProtocolReactorListIterator.h"
#include "OdRxProtocolReactorManager.h"
#include "OdRxProtocolReactorManagerFactory.h"
#include "OdRxThreadPoolService.h"
#include "OdSelectionSet.h"
#include "OdSelectionSetIterator.h"
#include "OdStreamBuf.h"
#include "OdString.h"
#include "OdTfIOFactory.h"
#include "OdTfReader.h"
#include "OdTfStorage.h"
#include "OdTfWriter.h"
#include "OdUnitsFormatter.h"
#include "RxDefineMembers.h"
#include "RxFS.h"
#include "TFSQL.h"

// Inside this namespace a class name means the placeholder below when there is
// one, else the real class. A subsystem that brings the real class deletes its
// placeholder line and adds its header above; the lists stay as they are.
namespace rootclasses
{
// A run-time class known by name and parent only: a descriptor without
// pseudo-constructor, registered and unregistered like a real class.
#define ODRX_ROOT_PLACEHOLDER(ClassName, ParentClass)                                            \
  struct ClassName                                                                               \
  {                                                                                              \
    static inline OdRxClass* g_pDesc = nullptr;                                                  \
    static OdRxClass* classDesc() { return g_pDesc; }                                            \
    static void registerClass()                                                                  \
    {                                                                                            \
      g_pDesc = odrxRegisterClassDesc(g_pDesc, ODRX_WIDEN(#ClassName), ParentClass::classDesc(), \
                                      nullptr, 0, 0, 0, L"", L"", nullptr, 0);                   \
    }                                                                                            \
    static void unregisterClass() { odrxUnregisterClassDesc(g_pDesc); }                          \
  };

// clang-format off
ODRX_ROOT_PLACEHOLDER(OdEdCommand, OdRxObject)
ODRX_ROOT_PLACEHOLDER(OdEdCommandStackReactor, OdRxObject)
ODRX_ROOT_PLACEHOLDER(GroupHolder, OdRxObject)
ODRX_ROOT_PLACEHOLDER(OdEdUserIO, OdRxObject)
ODRX_ROOT_PLACEHOLDER(OdEdBaseUserIO, OdRxObject)
ODRX_ROOT_PLACEHOLDER(OdEdInputTracker, OdRxObject)
ODRX_ROOT_PLACEHOLDER(OdEdIntegerTracker, OdEdInputTracker)
ODRX_ROOT_PLACEHOLDER(OdEdRealTracker, OdEdInputTracker)
ODRX_ROOT_PLACEHOLDER(OdEdStringTracker, OdEdInputTracker)
ODRX_ROOT_PLACEHOLDER(OdEdPointTracker, OdEdInputTracker)
ODRX_ROOT_PLACEHOLDER(OdEdPointDefTracker, OdEdInputTracker)
ODRX_ROOT_PLACEHOLDER(OdEdColorTracker, OdEdInputTracker)
ODRX_ROOT_PLACEHOLDER(OdSSetTracker, OdEdInputTracker)
ODRX_ROOT_PLACEHOLDER(GsDrawable, OdRxObject)
ODRX_ROOT_PLACEHOLDER(OdGiMaterialTraits, OdGiDrawableTraits)
ODRX_ROOT_PLACEHOLDER(OdGiTextStyleTraits, OdGiDrawableTraits)
ODRX_ROOT_PLACEHOLDER(OdGiLightTraits, OdGiDrawableTraits)
ODRX_ROOT_PLACEHOLDER(OdGiStandardLightTraits, OdGiLightTraits)
ODRX_ROOT_PLACEHOLDER(OdGiPointLightTraits, OdGiStandardLightTraits)
ODRX_ROOT_PLACEHOLDER(OdGiSpotLightTraits, OdGiStandardLightTraits)
ODRX_ROOT_PLACEHOLDER(OdGiDistantLightTraits, OdGiStandardLightTraits)
ODRX_ROOT_PLACEHOLDER(OdGiWebLightTraits, OdGiPointLightTraits)
ODRX_ROOT_PLACEHOLDER(OdGiRenderEnvironmentTraits, OdGiDrawableTraits)
ODRX_ROOT_PLACEHOLDER(OdGiRenderSettingsTraits, OdGiDrawableTraits)
ODRX_ROOT_PLACEHOLDER(OdGiMentalRayRenderSettingsTraits, OdGiRenderSettingsTraits)
ODRX_ROOT_PLACEHOLDER(OdGiRapidRTRenderSettingsTraits, OdGiRenderSettingsTraits)
ODRX_ROOT_PLACEHOLDER(OdGiSolidBackgroundTraits, OdGiDrawableTraits)
ODRX_ROOT_PLACEHOLDER(OdGiGradientBackgroundTraits, OdGiDrawableTraits)
ODRX_ROOT_PLACEHOLDER(OdGiImageBackgroundTraits, OdGiDrawableTraits)
ODRX_ROOT_PLACEHOLDER(OdGiGroundPlaneBackgroundTraits, OdGiDrawableTraits)
ODRX_ROOT_PLACEHOLDER(OdGiSkyBackgroundTraits, OdGiDrawableTraits)
ODRX_ROOT_PLACEHOLDER(OdGiIBLBackgroundTraits, OdGiDrawableTraits)
ODRX_ROOT_PLACEHOLDER(OdGiMaterialTexture, OdRxObject)
ODRX_ROOT_PLACEHOLDER(OdGiImageTexture, OdGiMaterialTexture)
ODRX_ROOT_PLACEHOLDER(OdGiImageFileTexture, OdGiImageTexture)
ODRX_ROOT_PLACEHOLDER(OdGiRasterImageTexture, OdGiImageTexture)
ODRX_ROOT_PLACEHOLDER(OdGiProceduralTexture, OdGiMaterialTexture)
ODRX_ROOT_PLACEHOLDER(OdGiWoodTexture, OdGiProceduralTexture)
ODRX_ROOT_PLACEHOLDER(OdGiMarbleTexture, OdGiProceduralTexture)
ODRX_ROOT_PLACEHOLDER(OdGiGenericTexture, OdGiProceduralTexture)
ODRX_ROOT_PLACEHOLDER(OdEdLispEngineReactor, OdRxObject)
ODRX_ROOT_PLACEHOLDER(OdEdLispEngine, OdRxObject)
ODRX_ROOT_PLACEHOLDER(OdEdLispModule, OdRxModule)
ODRX_ROOT_PLACEHOLDER(ExRasterModule, OdRxModule)
ODRX_ROOT_PLACEHOLDER(OdGiLightTraitsVpDep, OdGiDrawableTraits)
// clang-format on

#undef ODRX_ROOT_PLACEHOLDER

typedef void (*ClassStep)();
#define REG(ClassName) &ClassName::registerClass
#define UNREG(ClassName) &ClassName::unregisterClass

// clang-format off
const ClassStep kCommandClasses[] = {
    REG(OD::RxFS), REG(OdEdCommandContext), REG(OdEdCommand), REG(OdEdCommandStackReactor),
    REG(GroupHolder), REG(OdEdCommandStack), REG(OdEdUserIO), REG(OdEdBaseUserIO),
    REG(OdEdInputTracker), REG(OdEdIntegerTracker), REG(OdEdRealTracker),
    REG(OdEdStringTracker), REG(OdEdPointTracker), REG(OdEdPointDefTracker),
    REG(OdEdColorTracker), REG(OdSSetTracker)};
const ClassStep kInterfaceClasses[] = {
    REG(OdGiContext), REG(OdGiMetafile), REG(OdGiRasterImage), REG(OdGiRasterImageParam),
    REG(OdRasterConvertPE), REG(OdRasterProcessingServices), REG(OdGiCommonDraw),
    REG(OdGiWorldDraw), REG(OdGiViewportDraw), REG(OdGiGeometry), REG(OdGiViewportGeometry),
    REG(OdGiWorldGeometry), REG(GsDrawable), REG(OdGiDrawableTraits), REG(OdGiSubEntityTraits),
    REG(OdGiMaterialTraits), REG(OdGiLayerTraits), REG(OdGiLinetypeTraits),
    REG(OdGiTextStyleTraits), REG(OdGiLightTraits), REG(OdGiViewportTraits),
    REG(OdGiVisualStyleTraits), REG(OdGiStandardLightTraits), REG(OdGiPointLightTraits),
    REG(OdGiSpotLightTraits), REG(OdGiDistantLightTraits), REG(OdGiWebLightTraits),
    REG(OdGiRenderEnvironmentTraits), REG(OdGiRenderSettingsTraits),
    REG(OdGiMentalRayRenderSettingsTraits), REG(OdGiRapidRTRenderSettingsTraits),
    REG(OdGiSolidBackgroundTraits), REG(OdGiGradientBackgroundTraits),
    REG(OdGiImageBackgroundTraits), REG(OdGiGroundPlaneBackgroundTraits),
    REG(OdGiSkyBackgroundTraits), REG(OdGiIBLBackgroundTraits), REG(OdGiViewport),
    REG(OdGsDevice), REG(OdGsView), REG(OdGsModel), REG(OdGsCache), REG(OdGiSelfGdiDrawable),
    REG(OdStreamBuf), REG(OdMemoryStream), REG(OdFlatMemStream), REG(OdFont),
    REG(OdGiMaterialTexture), REG(OdGiImageTexture), REG(OdGiImageFileTexture),
    REG(OdGiRasterImageTexture), REG(OdGiProceduralTexture), REG(OdGiWoodTexture),
    REG(OdGiMarbleTexture), REG(OdGiVariant), REG(OdGiGenericTexture), REG(OdGiFaceStyle),
    REG(OdGiEdgeStyle), REG(OdGiDisplayStyle), REG(OdGiVisualStyle),
    REG(OdGiToneOperatorParameters), REG(OdGiPhotographicExposureParameters), REG(OdGiFill),
    REG(OdGiHatchPattern), REG(OdGsLight), REG(OdGsModule), REG(OdPsPlotStyleServices),
    REG(OdPsPlotStyleTable), REG(OdPsPlotStyle), REG(OdEdLispEngineReactor),
    REG(OdEdLispEngine), REG(OdEdLispModule), REG(OdRxProtocolReactor),
    REG(OdRxProtocolReactorIterator), REG(OdRxProtocolReactorList),
    REG(OdRxProtocolReactorListIterator), REG(OdRxProtocolReactorManager),
    REG(OdRxProtocolReactorManagerFactory)};
const ClassStep kServiceClasses[] = {
    REG(ExRasterModule), REG(OdRxOverrule), REG(OdGiDrawableOverrule),
    REG(OdRxThreadPoolService), REG(OdSelectionSetIterator), REG(OdSelectionSet),
    REG(OdFontServices), REG(OdTfWriter), REG(OdTfReader), REG(OdTfIOFactory), REG(OdTfStorage),
    REG(OdUnitsFormatter), REG(OdGiLightTraitsVpDep)};
const ClassStep kServiceClassesDown[] = {
    UNREG(OdUnitsFormatter), UNREG(OdTfWriter), UNREG(OdTfReader), UNREG(OdTfIOFactory),
    UNREG(OdTfStorage), UNREG(OdFontServices), UNREG(OdSelectionSet),
    UNREG(OdSelectionSetIterator), UNREG(OdGiDrawableOverrule), UNREG(OdRxOverrule),
    UNREG(OdRxThreadPoolService), UNREG(ExRasterModule)};
const ClassStep kProtocolReactorClassesDown[] = {
    UNREG(OdRxProtocolReactor), UNREG(OdRxProtocolReactorIterator),
    UNREG(OdRxProtocolReactorList), UNREG(OdRxProtocolReactorListIterator),
    UNREG(OdRxProtocolReactorManager), UNREG(OdRxProtocolReactorManagerFactory)};
const ClassStep kInterfaceClassesDown[] = {
    UNREG(OdEdCommandContext), UNREG(OdEdCommand), UNREG(OdEdCommandStackReactor),
    UNREG(GroupHolder), UNREG(OdEdCommandStack), UNREG(OdSSetTracker),
    UNREG(OdEdIntegerTracker), UNREG(OdEdRealTracker), UNREG(OdEdStringTracker),
    UNREG(OdEdPointTracker), UNREG(OdEdPointDefTracker), UNREG(OdEdColorTracker),
    UNREG(OdEdInputTracker), UNREG(OdEdBaseUserIO), UNREG(OdEdUserIO), UNREG(OdGiContext),
    UNREG(OdGiMetafile), UNREG(OdGiRasterImageParam), UNREG(OdGiRasterImage),
    UNREG(OdRasterConvertPE), UNREG(OdRasterProcessingServices), UNREG(OdGiCommonDraw),
    UNREG(OdGiWorldDraw), UNREG(OdGiViewportDraw), UNREG(OdGiGeometry),
    UNREG(OdGiViewportGeometry), UNREG(OdGiWorldGeometry), UNREG(GsDrawable),
    UNREG(OdGiMaterialTraits), UNREG(OdGiLayerTraits), UNREG(OdGiLinetypeTraits),
    UNREG(OdGiTextStyleTraits), UNREG(OdGiVisualStyleTraits), UNREG(OdGiViewportTraits),
    UNREG(OdGiWebLightTraits), UNREG(OdGiPointLightTraits), UNREG(OdGiSpotLightTraits),
    UNREG(OdGiDistantLightTraits), UNREG(OdGiStandardLightTraits), UNREG(OdGiLightTraits),
    UNREG(OdGiLightTraitsVpDep), UNREG(OdGiRenderEnvironmentTraits),
    UNREG(OdGiRenderSettingsTraits), UNREG(OdGiMentalRayRenderSettingsTraits),
    UNREG(OdGiRapidRTRenderSettingsTraits), UNREG(OdGiSolidBackgroundTraits),
    UNREG(OdGiGradientBackgroundTraits), UNREG(OdGiImageBackgroundTraits),
    UNREG(OdGiGroundPlaneBackgroundTraits), UNREG(OdGiSkyBackgroundTraits),
    UNREG(OdGiIBLBackgroundTraits), UNREG(OdGiSubEntityTraits), UNREG(OdGiDrawableTraits),
    UNREG(OdGiViewport), UNREG(OdGsDevice), UNREG(OdGsView), UNREG(OdGsCache), UNREG(OdGsModel),
    UNREG(OdGiSelfGdiDrawable), UNREG(OdStreamBuf), UNREG(OdMemoryStream),
    UNREG(OdFlatMemStream), UNREG(OdFont), UNREG(OdGiMaterialTexture), UNREG(OdGiImageTexture),
    UNREG(OdGiImageFileTexture), UNREG(OdGiRasterImageTexture), UNREG(OdGiProceduralTexture),
    UNREG(OdGiWoodTexture), UNREG(OdGiMarbleTexture), UNREG(OdGiVariant),
    UNREG(OdGiGenericTexture), UNREG(OdGiFaceStyle), UNREG(OdGiEdgeStyle),
    UNREG(OdGiDisplayStyle), UNREG(OdGiVisualStyle), UNREG(OdGiPhotographicExposureParameters),
    UNREG(OdGiToneOperatorParameters), UNREG(OdGiHatchPattern), UNREG(OdGiFill),
    UNREG(OdGsLight), UNREG(OdGsModule), UNREG(OdPsPlotStyleServices),
    UNREG(OdPsPlotStyleTable), UNREG(OdPsPlotStyle), UNREG(OdEdLispEngineReactor),
    UNREG(OdEdLispEngine), UNREG(OdEdLispModule)};
const ClassStep kFileSystemClassesDown[] = {
    UNREG(OD::TFSQL), UNREG(OD::FilePx), UNREG(OD::RxFS)};
// clang-format on

#undef REG
#undef UNREG

template <std::size_t N>
void run(const ClassStep (&steps)[N])
{
  for (ClassStep step : steps) step();
}
}  // namespace rootclasses

void odrxRegisterCommandClasses()
{
  rootclasses::run(rootclasses::kCommandClasses);
}

void odrxRegisterInterfaceClasses()
{
  rootclasses::run(rootclasses::kInterfaceClasses);
}

void odrxRegisterServiceClasses()
{
  rootclasses::run(rootclasses::kServiceClasses);
}

void odrxUnregisterServiceClasses()
{
  rootclasses::run(rootclasses::kServiceClassesDown);
}

void odrxUnregisterProtocolReactorClasses()
{
  rootclasses::run(rootclasses::kProtocolReactorClassesDown);
}

void odrxUnregisterInterfaceClasses()
{
  rootclasses::run(rootclasses::kInterfaceClassesDown);
}

void odrxUnregisterFileSystemClasses()
{
  rootclasses::run(rootclasses::kFileSystemClassesDown);
}

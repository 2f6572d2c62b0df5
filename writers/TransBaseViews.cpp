// Translator base: views, their windows and extents, and the clean-up after each view.
#include "ConsoleOutput.h"
#include "TRANS_BASE2.h"

void TRANS_BASE2::SetViewWindow(double minX, double minY, double maxX, double maxY)
{
  WindowMinX = minX;
  WindowMinY = minY;
  WindowMaxX = maxX;
  WindowMaxY = maxY;
  HasWindow = true;
}

bool TRANS_BASE2::GetViewWindow(double& minX, double& minY, double& maxX, double& maxY) const
{
  if (HasWindow)
  {
    minX = WindowMinX;
    minY = WindowMinY;
    maxX = WindowMaxX;
    maxY = WindowMaxY;
  }
  return HasWindow;
}

bool TRANS_BASE2::GetCurrentViewWindow(double& minX, double& minY, double& maxX, double& maxY) const
{
  if (!CurrentView) return false;
  if (CurrentView->HasWindow)
  {
    minX = CurrentView->WindowMinX;
    minY = CurrentView->WindowMinY;
    maxX = CurrentView->WindowMaxX;
    maxY = CurrentView->WindowMaxY;
  }
  return CurrentView->HasWindow;
}

void TRANS_BASE2::ClearCurrentSelection()
{
  CurrentLayer = nullptr;
  CurrentColorSet = nullptr;
  CurrentFont = nullptr;
  SavedLayer = nullptr;
  SavedColorSet = nullptr;
  CurrentGroup = nullptr;
  CurrentNode = nullptr;
  CurrentHyperlink = nullptr;
}

int TRANS_BASE2::DefineView(const OdString& name, int viewType)
{
  printVerboseValue("DefineView", name);
  if (CurrentView && CurrentView->Name.iCompare(name) == 0) return 0;

  VIEW_RECORD* found = nullptr;
  for (VIEW_RECORD& view : Views)
    if (view.Name == name) found = &view;
  if (found)
  {
    // An earlier view is continued as it stands; its selections are chosen afresh.
    CurrentView = found;
    CurrentGroup = nullptr;
    CurrentLayer = nullptr;
    CurrentColorSet = nullptr;
    CurrentFont = nullptr;
    SavedLayer = nullptr;
    SavedColorSet = nullptr;
    GroupOpen = 0;
    LastLayerName.empty();
    LastColorIndex = -1;
    return 1;
  }

  Views.emplace_back();
  VIEW_RECORD& view = Views.back();
  view.Name = name;
  view.ViewType = viewType;
  CurrentView = &view;
  CurrentLayer = nullptr;
  CurrentColorSet = nullptr;
  CurrentFont = nullptr;
  SavedLayer = nullptr;
  SavedColorSet = nullptr;
  CurrentGroup = nullptr;
  GroupOpen = 0;
  LastLayerName.empty();
  LastColorIndex = -1;
  PageFirstPoint = true;
  DrawFirstPoint = true;
  PageExtents = WrExtents2d();
  DrawExtents = WrExtents2d();
  return 1;
}

int TRANS_BASE2::SaveViewSettings(const OdString&)
{
  if (CurrentView)
  {
    if (HasWindow)
    {
      CurrentView->WindowMinX = WindowMinX;
      CurrentView->WindowMinY = WindowMinY;
      CurrentView->WindowMaxX = WindowMaxX;
      CurrentView->WindowMaxY = WindowMaxY;
    }
    CurrentView->HasWindow = HasWindow;
    CurrentView->DrawExtents = DrawExtents;
    CurrentView->PageExtents = PageExtents;
    PageFirstPoint = true;
    DrawFirstPoint = true;
  }
  ClearViewWindow();
  return 1;
}

namespace
{
void releaseLayers(std::deque<LAYER_REC>& layers)
{
  for (LAYER_REC& layer : layers)
  {
    for (COLOR_SET& set : layer.Sets) set.Release();
    std::deque<COLOR_SET>().swap(layer.Sets);
  }
  std::deque<LAYER_REC>().swap(layers);
}
}  // namespace

int TRANS_BASE2::GarbageCollection()
{
  for (VIEW_RECORD& view : Views)
  {
    releaseLayers(view.Layers);
    for (GROUP_ENTRY& group : view.Groups) releaseLayers(group.Layers);
    std::deque<GROUP_ENTRY>().swap(view.Groups);
  }
  std::deque<VIEW_RECORD>().swap(Views);
  CurrentView = nullptr;
  LayerNamesChanged();
  std::deque<HYPERLINK_RECORD>().swap(Hyperlinks);

  ClearCurrentSelection();
  GroupOpen = 0;
  LastLayerName.empty();
  LastColorIndex = -1;
  ColorIndex = -1;
  SetColorIndex(7);
  LineType = 0;
  LayerName.empty();
  EntityHandle.clear();
  InNode = 0;
  NodeName.empty();
  LastLineTypeName = L"CONTINUOUS";
  RecentLineCount = 0;
  SvgScale = 1.0;
  PageText.clear();
  HasWindow = false;
  PageFirstPoint = true;
  DrawFirstPoint = true;
  return 0;
}

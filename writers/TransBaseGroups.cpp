// Translator base: a block reference's primitives filed as one group of their own.
#include "ConsoleOutput.h"
#include "TRANS_BASE2.h"

int TRANS_BASE2::BeginGroup(const OdString& name)
{
  GroupOpen = 1;
  try
  {
    if (!CurrentView)
    {
      printValue("Error in BeginGroup", name);
      return 0;
    }
    GROUP_ENTRY entry;
    entry.Name = name;
    entry.Handle = EntityHandle;
    if (!HyperlinkUrls.empty()) entry.Url = HyperlinkUrls.back();
    if (!HyperlinkDescriptions.empty()) entry.Description = HyperlinkDescriptions.back();
    CurrentView->Groups.push_back(entry);
    CurrentGroup = &CurrentView->Groups.back();
    SavedLayer = CurrentLayer;
    SavedColorSet = CurrentColorSet;
    CurrentLayer = nullptr;
    CurrentColorSet = nullptr;
    CurrentFont = nullptr;
    LastLayerName.empty();
    LastColorIndex = -1;
  }
  catch (...)
  {
    printValue("Error in BeginGroup", name);
  }
  return 0;
}

int TRANS_BASE2::EndGroup(const OdString& name)
{
  try
  {
    CurrentLayer = SavedLayer;
    CurrentColorSet = SavedColorSet;
    SavedLayer = nullptr;
    SavedColorSet = nullptr;
    GroupOpen = 0;
    LastLayerName.empty();
    LastColorIndex = -1;
    CurrentGroup = nullptr;
    CurrentFont = nullptr;
    if (CurrentLayer && !CurrentLayer->Name.isEmpty())
    {
      SetLayerName(CurrentLayer->Name);
      LastLayerName = CurrentLayer->Name;
      if (CurrentColorSet)
      {
        ColorIndex = CurrentColorSet->ColorIndex;
        LastColorIndex = CurrentColorSet->ColorIndex;
      }
    }
  }
  catch (...)
  {
    printValue("Error in EndGroup", name);
  }
  return 0;
}

// Translator base: links region outlines to the labels inside them and writes the link list.
#include <fstream>

#include "CommonRoutines.h"
#include "ConsoleOutput.h"
#include "OdAnsiString.h"
#include "TRANS_BASE2.h"
#include "WriterServices.h"

namespace
{
// Every layer of the view: its own layers first, then those of each group.
template <class Visit>
void forEachLayer(VIEW_RECORD& view, Visit visit)
{
  for (LAYER_REC& layer : view.Layers) visit(layer);
  for (GROUP_ENTRY& group : view.Groups)
    for (LAYER_REC& layer : group.Layers) visit(layer);
}

std::string labelOf(const TEXT_RECORD& text)
{
  return OdAnsiString(text.Text).c_str();
}
}  // namespace

int TRANS_BASE2::CollectLinkTexts(std::vector<std::string>& labels) const
{
  if (!CurrentView || LinkTextLayer.isEmpty()) return 0;
  forEachLayer(*CurrentView,
               [&](const LAYER_REC& layer)
               {
                 if (layer.Name.iCompare(LinkTextLayer) != 0) return;
                 for (const COLOR_SET& set : layer.Sets)
                   for (const FONT_RECORD& font : set.Fonts)
                     for (const TEXT_RECORD& text : font.Texts)
                     {
                       const std::string label = labelOf(text);
                       if (!containsString(labels, label)) labels.push_back(label);
                     }
               });
  return 0;
}

bool TRANS_BASE2::FindLinkText(const PATH_RECORD& path, std::string& label) const
{
  if (!CurrentView || LinkTextLayer.isEmpty() || path.Points.empty()) return false;
  const std::vector<WrPoint2d> outline = path.Points;
  bool found = false;
  forEachLayer(*CurrentView,
               [&](const LAYER_REC& layer)
               {
                 if (found || layer.Name.iCompare(LinkTextLayer) != 0) return;
                 for (const COLOR_SET& set : layer.Sets)
                   for (const FONT_RECORD& font : set.Fonts)
                     for (const TEXT_RECORD& text : font.Texts)
                     {
                       if (found) return;
                       if (isPointInPolygon(outline, text.X, text.Y))
                       {
                         label = labelOf(text);
                         found = true;
                       }
                     }
               });
  return found;
}

void TRANS_BASE2::WriteLinkFile()
{
  if (LinkRegionLayer.isEmpty() || LinkTextLayer.isEmpty() || !CurrentView) return;
  try
  {
    std::vector<std::string> unlinked;
    CollectLinkTexts(unlinked);

    const std::string outputName = toFileSystemName(OutputFileName);
    const std::string fileName = writer_services::withoutExtension(outputName) + ".rl";
    std::ofstream file(fileName, std::ios::out | std::ios::trunc);
    // The outlines get their labels even when the list cannot be written; the
    // user is told why the list is missing.
    if (!file) printValue("Cannot open link list file", fileName);
    file << outputName << "\n"
         << "[LINKED]\n";

    bool linked = false;
    forEachLayer(*CurrentView,
                 [&](LAYER_REC& layer)
                 {
                   if (layer.Name.iCompare(LinkRegionLayer) != 0) return;
                   for (COLOR_SET& set : layer.Sets)
                     for (PATH_RECORD& path : set.Paths)
                     {
                       std::string label;
                       if (!FindLinkText(PATH_RECORD(path), label)) continue;
                       path.LinkText = label;
                       file << label << "\n";
                       linked = true;
                       for (std::size_t i = unlinked.size(); i-- > 0;)
                         if (unlinked[i] == label)
                           unlinked.erase(unlinked.begin() + static_cast<long>(i));
                     }
                 });
    if (!linked) file << "** empty **\n";
    file << "[UNLINKED]\n";
    for (const std::string& label : unlinked) file << label << "\n";
    if (unlinked.empty()) file << "** empty **\n";
  }
  catch (...)
  {
    printLine("Error in WriteLinkFile");
  }
}

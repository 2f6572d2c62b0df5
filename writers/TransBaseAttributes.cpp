// Translator base: colours, linetypes, line widths and the selection of the
// colour set that each primitive is filed under.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ConsoleOutput.h"
#include "TRANS_BASE2.h"
#include "WriterServices.h"

// ---- Colours ----
int TRANS_BASE2::SetPaletteEntry(int index, int red, int green, int blue)
{
  RGB_COLOR c;
  c.Red = static_cast<std::int16_t>(red);
  c.Green = static_cast<std::int16_t>(green);
  c.Blue = static_cast<std::int16_t>(blue);
  if (index >= 0 && index < static_cast<int>(Colors.size()))
  {
    Colors[static_cast<std::size_t>(index)] = c;
    return 0;
  }
  if (index < 0) return 1;
  try
  {
    Colors.push_back(c);
    ColorCount = static_cast<std::int32_t>(Colors.size());
  }
  catch (...)
  {
    printLine("Error in SetPaletteEntry");
  }
  return 1;
}

int TRANS_BASE2::SetColorIndex(int index)
{
  if (index == 0) index = 7;
  ColorIndex = index;
  NewColorIndex = index;
  return 0;
}

int TRANS_BASE2::ApplyColor()
{
  if (ColorIndex != NewColorIndex) ColorIndex = NewColorIndex;
  return ColorIndex;
}

int TRANS_BASE2::SetColorRGB(int red, int green, int blue)
{
  const int count = static_cast<int>(Colors.size());
  // Entry 0 is never matched: index 0 stands for colour 7.
  for (int i = 1; i < count; ++i)
  {
    const RGB_COLOR& c = Colors[static_cast<std::size_t>(i)];
    if (c.Red == red && c.Green == green && c.Blue == blue)
    {
      SetColorIndex(i);
      return i;
    }
  }
  if (SupportsTrueColor())
  {
    try
    {
      RGB_COLOR c;
      c.Red = static_cast<std::int16_t>(red);
      c.Green = static_cast<std::int16_t>(green);
      c.Blue = static_cast<std::int16_t>(blue);
      Colors.push_back(c);
      ColorCount = static_cast<std::int32_t>(Colors.size());
      const int index = ColorCount - 1;
      SetColorIndex(index);
      return index;
    }
    catch (...)
    {
      printLine("Error in SetColorRGB");
    }
  }
  if (count == 0)
  {
    SetColorIndex(7);
    return 7;
  }
  auto distance = [&](int i)
  {
    const RGB_COLOR& c = Colors[static_cast<std::size_t>(i)];
    const long long dr = c.Red - red, dg = c.Green - green, db = c.Blue - blue;
    return dr * dr + dg * dg + db * db;
  };
  int best = 0;
  long long bestDistance = distance(0);
  for (int i = 1; i < count; ++i)
  {
    const long long d = distance(i);
    if (d < bestDistance)
    {
      best = i;
      bestDistance = d;
    }
  }
  SetColorIndex(best);
  return best;
}

std::string TRANS_BASE2::GetColorName(int index) const
{
  if (Monochrome || index < 0 || index >= static_cast<int>(Colors.size())) return "black";
  const RGB_COLOR& c = Colors[static_cast<std::size_t>(index)];
  struct Named
  {
    int r, g, b;
    const char* name;
  };
  static const Named kNames[] = {{0, 0, 0, "black"},   {255, 255, 255, "white"},
                                 {255, 0, 0, "red"},   {255, 255, 0, "yellow"},
                                 {0, 255, 0, "green"}, {0, 255, 255, "cyan"},
                                 {0, 0, 255, "blue"},  {255, 0, 255, "magenta"}};
  for (const Named& n : kNames)
    if (c.Red == n.r && c.Green == n.g && c.Blue == n.b) return n.name;
  char text[48];
  std::snprintf(text, sizeof(text), "rgb(%d,%d,%d)", c.Red, c.Green, c.Blue);
  return text;
}

double TRANS_BASE2::GetGrayLevel(double red, double green, double blue)
{
  return 0.3 * red + 0.59 * green + 0.11 * blue;
}

// ---- Linetypes ----
int TRANS_BASE2::SetLineTypeIndex(std::int16_t index)
{
  if (LineType != index) LineType = index;
  return 0;
}

void TRANS_BASE2::ResetLineType()
{
  if (LineType != 0) LineType = 0;
  LastLineTypeName = L"CONTINUOUS";
}

namespace
{
bool contains(const OdString& s, const wchar_t* text)
{
  return s.find(text) >= 0;
}

bool containsDgn(const OdString& s, int n)
{
  wchar_t a[8], b[16], c[16];
  std::swprintf(a, 8, L"DGN%d", n);
  std::swprintf(b, 16, L"DGN STYLE %d", n);
  std::swprintf(c, 16, L"DGN_STYLE_%d", n);
  return contains(s, a) || contains(s, b) || contains(s, c);
}

// Linetype index of an upper-case name, -1 when no family matches. The order
// of the tests matters: "DASHDOT" before "DASH", "DASHEDX2" before "DASH".
int lineTypeIndexOf(const OdString& u)
{
  if (contains(u, L"DASHDOT") || u == L"STRICHPUNKT") return 4;
  if (containsDgn(u, 4)) return 12;
  if (contains(u, L"DASHEDX2")) return 2;
  if (containsDgn(u, 3)) return 11;
  if (contains(u, L"DASH") || u == L"GESTRICHELT") return 1;
  if (containsDgn(u, 2)) return 10;
  if (contains(u, L"DOT") || u == L"VERDECKT") return 3;
  if (containsDgn(u, 1)) return 9;
  if (contains(u, L"HIDDEN")) return 5;
  if (contains(u, L"DIVIDE")) return 6;
  if (contains(u, L"PHANTOM")) return 8;
  if (containsDgn(u, 5)) return 13;
  if (containsDgn(u, 6)) return 14;
  if (contains(u, L"CENTER")) return 7;
  if (containsDgn(u, 7)) return 15;
  return -1;
}
}  // namespace

int TRANS_BASE2::SetLineType(const OdString& name)
{
  try
  {
    if (contains(name, L"CONTINU")) ResetLineType();
    OdString upper = name;
    upper.makeUpper();
    if (upper.iCompare(LastLineTypeName) == 0) return 0;
    const int index = lineTypeIndexOf(upper);
    if (index >= 0)
    {
      SetLineTypeIndex(static_cast<std::int16_t>(index));
      LastLineTypeName = upper;
      return 0;
    }
    bool known = false;
    for (const OdString& n : UnknownLineTypes)
      if (n == upper) known = true;
    if (!known)
    {
      UnknownLineTypes.push_back(upper);
      printValue("Unknown Line Type", upper);
    }
  }
  catch (...)
  {
    printLine("Error in SetLineType");
  }
  return 1;
}

// ---- Line widths ----
int TRANS_BASE2::SetLineWidth(double width)
{
  LineWidth = writer_services::inputIsDwf() ? width / 20.0 : width;
  return 0;
}

double TRANS_BASE2::RegisterLineWidth(double width)
{
  for (double w : LineWidths)
    if (std::fabs(w - width) < 0.01) return width;
  LineWidths.push_back(width);
  return width;
}

int TRANS_BASE2::GetLineWidthIndex(double width) const
{
  for (std::size_t i = 0; i < LineWidths.size(); ++i)
    if (std::fabs(LineWidths[i] - width) < 0.01) return static_cast<int>(i);
  return 0;
}

int TRANS_BASE2::CheckAttributes()
{
  try
  {
    double w;
    if (ForceMinLineWidth > 0)
      w = MinLineWidth / 10.0;
    else if (LineWidth > MinLineWidth && LineWidth < 100.0)
      w = LineWidth;  // NaN fails both tests and falls to the minimum
    else
      w = MinLineWidth;
    RegisterLineWidth(w);
    LineWidth = w;
  }
  catch (...)
  {
    printLine("Error in CheckAttributes");
  }
  return SetAttributes();
}

int TRANS_BASE2::SetPathAttributes(int)
{
  try
  {
    ApplyColor();
    CheckAttributes();
  }
  catch (...)
  {
    printLine("Error in SetPathAttributes");
  }
  return 0;
}

namespace
{
// Lists shorter than this are searched name by name.
constexpr std::size_t kIndexedLayers = 16;
}  // namespace

bool TRANS_BASE2::FindLayers(const std::deque<LAYER_REC>& layers, const OdString& layer,
                             std::vector<std::size_t>& found)
{
  found.clear();
  if (layers.size() < kIndexedLayers) return false;
  LayerIndex& index = LayerIndexes[&layers];
  if (index.Indexed > layers.size())
  {
    index.Positions.clear();
    index.Indexed = 0;
  }
  for (; index.Indexed < layers.size(); ++index.Indexed)
    index.Positions.emplace(NameIndex::hash(layers[index.Indexed].Name), index.Indexed);
  const auto range = index.Positions.equal_range(NameIndex::hash(layer));
  for (auto it = range.first; it != range.second; ++it)
    if (layers[it->second].Name == layer) found.push_back(it->second);
  std::sort(found.begin(), found.end());
  return true;
}

void TRANS_BASE2::SelectColorSet(std::deque<LAYER_REC>& layers, const OdString& layer)
{
  // The first layer of the name with a set in the colour; else a new set on
  // the first layer of the name, or on a new layer.
  LAYER_REC* layerRec = nullptr;
  auto trySets = [this, &layerRec](LAYER_REC& l)
  {
    if (!layerRec) layerRec = &l;
    for (COLOR_SET& set : l.Sets)
    {
      if (set.ColorIndex == ColorIndex)
      {
        CurrentLayer = &l;
        CurrentColorSet = &set;
        return true;
      }
    }
    return false;
  };
  if (FindLayers(layers, layer, FoundLayers))
  {
    for (std::size_t i : FoundLayers)
      if (trySets(layers[i])) return;
  }
  else
  {
    for (LAYER_REC& l : layers)
      if (l.Name == layer && trySets(l)) return;
  }
  if (!layerRec)
  {
    layers.emplace_back();
    layerRec = &layers.back();
    layerRec->Name = layer;
  }
  layerRec->Sets.emplace_back();
  COLOR_SET& set = layerRec->Sets.back();
  set.LayerName = layer;
  set.ColorIndex = ColorIndex;
  CurrentLayer = layerRec;
  CurrentColorSet = &set;
}

int TRANS_BASE2::SetAttributes()
{
  try
  {
    if (LayerName.isEmpty()) LayerName = L"0";
    // Most primitives follow one of the same layer and colour; the layer name
    // then usually still shares its text with the last one.
    if (ColorIndex == LastColorIndex &&
        (LayerName.c_str() == LastLayerName.c_str() || LayerName == LastLayerName))
      return 0;
    if (ColorIndex == -1) ColorIndex = 7;
    if (LayerName.find(L"NODE_") != 0)
    {
      InNode = 0;
      std::deque<LAYER_REC>* layers = nullptr;
      if (GroupOpen && CurrentGroup)
        layers = &CurrentGroup->Layers;
      else if (CurrentView)
        layers = &CurrentView->Layers;
      if (!layers)
      {
        // Nothing can be filed before a view is defined; the drawing
        // operations then report their missing target.
        CurrentLayer = nullptr;
        CurrentColorSet = nullptr;
        CurrentFont = nullptr;
        return 0;
      }
      SelectColorSet(*layers, LayerName);
      LastColorIndex = ColorIndex;
      CurrentFont = nullptr;
      LastLayerName = LayerName;
    }
    else
    {
      NodeName = LayerName.getLength() >= 7 ? LayerName.mid(5) : LayerName;
      LastLayerName = LayerName;
      InNode = 1;
      CurrentNode = nullptr;
      for (NODE_ENTRY& node : Nodes)
        if (node.Name == NodeName) CurrentNode = &node;
      if (!CurrentNode)
      {
        Nodes.emplace_back();
        Nodes.back().Name = NodeName;
        CurrentNode = &Nodes.back();
      }
    }
  }
  catch (...)
  {
    printLine("Error in SetAttributes");
  }
  return 0;
}

// Translator base: layer names in a standard form the writers can use as identifiers.
#include "ConsoleOutput.h"
#include "TRANS_BASE2.h"

int TRANS_BASE2::StandardizeLayerNames()
{
  printVerbose("Standardize Layer Names");
  for (VIEW_RECORD& view : Views)
  {
    StandardizeLayerName(view.Layers);
    for (GROUP_ENTRY& group : view.Groups) StandardizeLayerName(group.Layers);
  }
  return 0;
}

int TRANS_BASE2::StandardizeLayerName(std::deque<LAYER_REC>& layers)
{
  printVerbose("Standardize Layer Name");
  LayerNamesChanged();
  try
  {
    for (LAYER_REC& layer : layers)
    {
      layer.Name.trimLeft();
      layer.Name.trimRight();
      const OdString source = layer.Name;
      OdString name = source;
      name.replace(L"\\U+", L"\\u");
      for (const wchar_t* c = L" #()-.$[]|?@!%^*{}"; *c; ++c)
      {
        name.replace(*c, L'_');
      }
      // Control characters cannot stand in an identifier of the output files either.
      for (OdChar c = 1; c < 0x20; ++c)
      {
        name.replace(c, L'_');
      }
      name.replace(OdChar(0x7F), L'_');
      name.replace(L"&", L"_and_");
      name.replace(L"\u00C6", L"AE");
      name.replace(L"\u00DF", L"SS");
      name.replace(L"\u00E6", L"ae");
      name.replace(L"\u00D8", L"OE");
      name.replace(L"\u00F8", L"oe");
      name.replace(L"__", L"_");
      layer.StandardName = name;
      if (!StandardNameIndex.contains(StandardLayerNames, name))
      {
        StandardLayerNames.push_back(name);
        OriginalLayerNames.push_back(source);
        printValue("Original Layer Name", source);
        printValue("Modified Layer Name", name);
        printLine("");
      }
    }
  }
  catch (...)
  {
    printLine("Error in StandardizeLayerName");
  }
  return 0;
}

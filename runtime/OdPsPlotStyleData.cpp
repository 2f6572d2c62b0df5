// The process-wide default plot style record.
#include "OdPsPlotStyleData.h"

namespace
{
constexpr OdPsPlotStyleData makeDefaultPlotStyleData()
{
  OdPsPlotStyleData data;
  data.m_flags = 1;
  return data;
}

// Constant-initialised, so static initialisers of other files can read it too.
constexpr OdPsPlotStyleData g_defaultPlotStyleData = makeDefaultPlotStyleData();
}  // namespace

const OdPsPlotStyleData& odpsDefaultPlotStyleData()
{
  return g_defaultPlotStyleData;
}

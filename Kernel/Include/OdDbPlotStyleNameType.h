// OdDb::PlotStyleNameType: how an object names its plot style.
#ifndef OD_ODDBPLOTSTYLENAMETYPE_H
#define OD_ODDBPLOTSTYLENAMETYPE_H

namespace OdDb
{
enum PlotStyleNameType
{
  kPlotStyleNameByLayer = 0,
  kPlotStyleNameByBlock = 1,
  kPlotStyleNameIsDictDefault = 2,
  kPlotStyleNameById = 3
};
}  // namespace OdDb

#endif  // OD_ODDBPLOTSTYLENAMETYPE_H

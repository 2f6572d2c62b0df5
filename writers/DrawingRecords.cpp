// Accessors of the drawing records.
#include "DrawingRecords.h"

#include <cctype>

int IMAGE_RECORD::GetBoundaryPoint(int i, double& x, double& y) const
{
  if (i < 1 || i > GetBoundaryCount()) return 0;
  x = Boundary[static_cast<std::size_t>(i - 1)].x;
  y = Boundary[static_cast<std::size_t>(i - 1)].y;
  return 1;
}

std::int32_t IMAGE_RECORD::TypeFromFileName(const std::string& fileName)
{
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string::npos) return 0;
  std::string ext = fileName.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == "png") return 1;
  if (ext == "gif") return 2;
  if (ext == "jpg" || ext == "jpeg") return 3;
  if (ext == "tif" || ext == "tiff") return 4;
  if (ext == "bmp") return 5;
  return 0;
}

void COLOR_SET::Release()
{
  std::vector<PATH_RECORD>().swap(Paths);
  std::vector<LINE_RECORD>().swap(Lines);
  std::vector<ARC_RECORD>().swap(Arcs);
  std::vector<WrPoint2d>().swap(Points);
  std::vector<PATH_RECORD>().swap(FilledPaths);
  std::vector<CIRCLE_RECORD>().swap(Circles);
  std::deque<FONT_RECORD>().swap(Fonts);
  std::vector<IMAGE_RECORD>().swap(Images);
}

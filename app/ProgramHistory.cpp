// The program's release history.
#include "ProgramHistory.h"

#include <iostream>
#include <string>

namespace
{
struct HistoryEntry
{
  const char* version;
  const char* date;
  const char* changes;
};

// Newest first.
const HistoryEntry kHistory[kProgramHistoryEntryCount] = {
  {"9.02", "2/4/19", "Corrected output names for folders that contain a point"},
  {"8.99", "1/12/19", "Option arguments read as UTF-8 text"},
  {"8.96", "12/13/18", "Passwords kept out of verbose output"},
  {"8.93", "11/6/18", "Added the first layout selector"},
  {"8.90", "10/12/18", "Faster layer table reading"},
  {"8.87", "9/10/18", "JavaScript output writes Unicode text on request"},
  {"8.84", "8/2/18", "Room attribute layers for area evaluation"},
  {"8.81", "7/6/18", "Regular expression filter for block names"},
  {"8.78", "6/2/18", "Blank attribute text option"},
  {"8.75", "4/22/18", "Tolerance option for geometry cleanup"},
  {"8.72", "3/24/18", "Postfix mode for output names"},
  {"8.69", "2/16/18", "Repository mode for batch runs"},
  {"8.66", "1/23/18", "SVG output of hyperlink areas"},
  {"8.63", "12/23/17", "SVG layer names cleaned for style sheets"},
  {"8.60", "11/15/17", "Thumbnail threshold option"},
  {"8.57", "10/20/17", "Raster format choice for embedded images"},
  {"8.54", "9/17/17", "Block name option"},
  {"8.51", "8/8/17", "Treat-as option for inputs without extension"},
  {"8.48", "7/11/17", "DGN input import"},
  {"8.45", "6/6/17", "Improved recovery of damaged drawings"},
  {"8.42", "5/14/17", "Text layer option for the viewer scripts"},
  {"8.39", "4/14/17", "Node map option"},
  {"8.36", "3/8/17", "Line spacing option for multiline text"},
  {"8.33", "2/11/17", "Default italic font option"},
  {"8.30", "1/10/17", "Strict hyperlink handling"},
  {"8.27", "12/2/16", "Ignore points option"},
  {"8.24", "11/5/16", "Overwrite mode option"},
  {"8.21", "10/2/16", "Color to width table file"},
  {"8.18", "8/22/16", "Layer table file"},
  {"8.15", "7/24/16", "Stamp size and location options"},
  {"8.12", "6/18/16", "Watermark option"},
  {"8.09", "5/25/16", "Break by layer for vector output"},
  {"8.06", "4/24/16", "Process groups option"},
  {"8.03", "3/17/16", "Greyscale output"},
  {"8.00", "2/20/16", "Monochrome output for fax formats"},
  {"7.97", "1/18/16", "Pen width scale option"},
  {"7.94", "12/9/15", "Minimum line width option"},
  {"7.91", "11/11/15", "Maximum dash and gap options"},
  {"7.88", "10/7/15", "Hatch scale option"},
  {"7.85", "9/14/15", "Default hatch pattern option"},
  {"7.82", "8/15/15", "Stroke text option"},
  {"7.79", "7/9/15", "Font search path option"},
  {"7.76", "6/14/15", "External reference search path option"},
  {"7.73", "5/13/15", "Log file option"},
  {"7.70", "4/4/15", "Plot style table from the environment"},
  {"7.67", "3/8/15", "Subdirectory processing"},
  {"7.64", "2/2/15", "Output directory option"},
  {"7.61", "12/23/14", "Input directory option"},
  {"7.58", "11/24/14", "Raster PDF output"},
  {"7.55", "10/19/14", "JavaScript raster output"},
  {"7.52", "9/25/14", "JavaScript vector output"},
  {"7.49", "8/25/14", "SVG vector output"},
  {"7.46", "7/18/14", "PDF document properties"},
  {"7.43", "6/22/14", "PDF security options"},
  {"7.40", "5/20/14", "PDF user and master passwords"},
  {"7.37", "4/10/14", "PDF high precision output"},
  {"7.34", "3/13/14", "Layouts only and views only selectors"},
  {"7.31", "2/6/14", "Model space and all views selector"},
  {"7.28", "1/14/14", "Paper space and all layouts selector"},
  {"7.25", "12/15/13", "All views except the last saved one"},
  {"7.22", "11/8/13", "List views and layouts"},
  {"7.19", "10/14/13", "View list request"},
  {"7.16", "9/12/13", "Zoom to extents option"},
  {"7.13", "8/4/13", "Rotation option"},
  {"7.10", "7/8/13", "Orientation option"},
  {"7.07", "6/4/13", "DIN drawing sizes"},
  {"7.04", "4/24/13", "ANSI drawing sizes"},
  {"7.01", "3/26/13", "Drawing size in points"},
  {"6.98", "2/18/13", "Margin option"},
  {"6.95", "1/25/13", "Input units option"},
  {"6.92", "12/25/12", "Width and height options"},
  {"6.89", "11/17/12", "Precision option"},
  {"6.86", "10/22/12", "Encoding option"},
  {"6.83", "9/19/12", "Compressed output"},
  {"6.80", "8/10/12", "Binary output"},
  {"6.77", "7/13/12", "Text output"},
  {"6.74", "6/8/12", "Background colour option"},
  {"6.71", "5/16/12", "Black and white output"},
  {"6.68", "4/16/12", "Partial layer selection"},
  {"6.65", "3/10/12", "Layers on option"},
  {"6.62", "2/14/12", "Layers off option"},
  {"6.59", "1/13/12", "Output format list"},
  {"6.56", "12/5/11", "CCITT output"},
  {"6.53", "11/8/11", "TIFF output"},
  {"6.50", "10/5/11", "PNG output"},
  {"6.47", "8/25/11", "GIF output"},
  {"6.44", "7/27/11", "JPEG quality option"},
  {"6.41", "6/21/11", "JPEG output"},
  {"6.38", "5/28/11", "DXF output"},
  {"6.35", "4/27/11", "DWG output"},
  {"6.32", "3/20/11", "WMF output"},
  {"6.29", "2/22/11", "HPGL/2 output"},
  {"6.26", "1/20/11", "HPGL output"},
  {"6.23", "12/11/10", "IGES output"},
  {"6.20", "11/13/10", "CGM output"},
  {"6.17", "10/9/10", "EPS and PS output"},
  {"6.14", "9/16/10", "AI output"},
  {"6.11", "8/17/10", "DWF version option"},
  {"6.08", "7/11/10", "DWF output"},
  {"6.05", "6/16/10", "Command-line parameter table"},
  {"6.02", "5/15/10", "Quiet mode"},
  {"5.99", "4/6/10", "First release"},
};
}  // namespace

void printProgramHistory()
{
  std::cout << std::string(25, ' ') << "Program History" << std::endl;
  for (const HistoryEntry& entry : kHistory)
  {
    std::string version = entry.version;
    version.resize(10, ' ');
    std::cout << version << entry.changes << std::endl;
    std::cout << entry.date << std::endl;
  }
}

// The parameter help table and its printer.
#include "ParameterHelp.h"

#include <cctype>
#include <iostream>

namespace
{
const char kNo[] = "   ";
const char kRaster[] = "*R ";

// Upper-cases a keyword byte by byte through the C library, in place.
void upperInPlace(std::string& text)
{
  for (char& ch : text)
    ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
}
}  // namespace

const ParameterHelpRow g_parameterHelpTable[kParameterHelpRowCount] = {
  {"", kNo, "Input/Output Parameters"},
  {"I", kNo, "Input File"},
  {"O", kNo, "Output File"},
  {"ID", kNo, "Input Directory"},
  {"OD", kNo, "Output Directory"},
  {"SUB", kNo, "Process SubDirectories  (0:No (Default)  1:Yes)"},
  {"XPATH", kNo, "Search Path for External References"},
  {"LOG", kNo, "Log File"},
  {"FONTPATH", kNo, "Search Path for SHX and TrueType Fonts"},
  {"XP", kNo, "Alias for XPATH"},
  {"LT", kNo, "Layer Table File"},
  {"LAYERS_OFF", kNo, "Turn a given layer(s) off, all others on"},
  {"LAYER_OFF", kNo, "Alias for LAYERS_OFF"},
  {"LOFF", kNo, "Alias for LAYERS_OFF"},
  {"PARTIAL_OFF", kNo, "Turn a given layer off"},
  {"PART_OFF", kNo, "Alias for PARTIAL_OFF"},
  {"PARTOFF", kNo, "Alias for PARTIAL_OFF"},
  {"LAYERS_ON", kNo, "Turn a given layer(s) on, all others off"},
  {"LAYER_ON", kNo, "Alias for LAYERS_ON"},
  {"LON", kNo, "Alias for LAYERS_ON"},
  {"PARTIAL_ON", kNo, "Turn a given layer on"},
  {"PART_ON", kNo, "Alias for PARTIAL_ON"},
  {"PARTON", kNo, "Alias for PARTIAL_ON"},
  {"CW", kNo, "Color to Width Table File"},

  {"", kNo, "Color Parameters"},
  {"B", kNo, "Background  (0:Black   1:White - Default    2:Grey)"},
  {"BW", kNo, "Force to Black & White "},
  {"BAC", kNo, "Alias for Background"},
  {"BGD", kNo, "Alias for Background"},
  {"BLACK", kNo, "Alias for Background  (-B=0)"},
  {"WHITE", kNo, "Alias for Background  (-B=1)"},
  {"GREY", kNo, "Alias for Background  (-B=2)"},
  {"MONO", kNo, "Alias for Force to Black & White"},
  {"GREYSCALE", kNo, "Drawing in greyscale (color)"},

  {"", kNo, "Output Encoding Parameters"},
  {"EN", kNo, "Encoding (1:Text  2:Binary  3:Compressed)"},
  {"ASC[II]", kNo, "Alias for Text Encoding (-EN=1)"},
  {"TEX[T]", kNo, "Alias for Text Encoding (-EN=1)"},
  {"BIN[ARY]", kNo, "Alias for Binary Encoding (-EN=2)"},
  {"COM[PRESSED]", kNo, "Alias for Compressed Binary Encoding (-EN=3)"},
  {"MA", kNo, "Include Margin    (0:No   1:Yes - Default)"},
  {" ", kNo, "For raster output, margin value is pixel width"},
  {"PREC", kNo, "Number of Decimals of Precision (1:Default)"},
  {"LOW", kNo, "Alias for Number of Decimals of Precision (-PP=0)"},
  {"MEDIUM", kNo, "Alias for Number of Decimals of Precision (-PP=1)"},
  {"HIGH", kNo, "Alias for Number of Decimals of Precision (-PP=2)"},
  {"DRAWSZ", kNo, "Drawing Size Mode (0: ANSI   1: DIN  2: PTS)"},
  {"ANSI", kNo, "Alias for ANSI Drawing Size Mode (-DRAWSZ=0)"},
  {"DIN", kNo, "Alias for DIN Drawing Size Mode (-DRAWSZ=1)"},
  {"PTS", kNo, "Alias for Drawing Size Mode in Points (-DRAWSZ=2)"},
  {"LIST", kNo, "List Views and Layouts"},
  {"A", kNo, "ANSI Drawing Size"},
  {"U[S]", kNo, "ANSI Drawing Size"},
  {"U[S]A", kNo, "ANSI A Drawing Size"},
  {"U[S]B", kNo, "ANSI B Drawing Size"},
  {"U[S]C", kNo, "ANSI C Drawing Size"},
  {"U[S]D", kNo, "ANSI D Drawing Size"},
  {"U[S]E", kNo, "ANSI E Drawing Size"},
  {"A0", kNo, "DIN A0 Drawing Size"},
  {"A1", kNo, "DIN A1 Drawing Size"},
  {"A2", kNo, "DIN A2 Drawing Size"},
  {"A3", kNo, "DIN A3 Drawing Size"},
  {"A4", kNo, "DIN A4 Drawing Size"},
  {"A5", kNo, "DIN A5 Drawing Size"},

  {"", kNo, "Output Format Parameters"},
  {"F", kNo, "Output Format"},
  {"F=?", kNo, "List Output Formats"},
  {"CADKEY", kNo, "Alias for CADKEY Output (-F=CADKEY)"},
  {"CGM", kNo, "Alias for CGM Output (-F=CGM)"},
  {"DXF", kNo, "Alias for DXF Output (-F=DXF)"},
  {"DXFB", kNo, "Alias for Binary DXF Output (-F=DXFB)"},
  {"DWF", kNo, "Alias for DWF Output (-F=DWF)"},
  {"DWG", kNo, "Alias for DWG Output (-F=DWG)"},
  {"EPS", kNo, "Alias for EPS Output (-F=EPS)"},
  {"HPGL", kNo, "Alias for HPGL Output (-F=HPGL)"},
  {"PLT", kNo, "Alias for HPGL Output (-F=HPGL)"},
  {"PGL", kNo, "Alias for HPGL Output (-F=HPGL)"},
  {"HPP", kNo, "Alias for HPGL Output (-F=HPGL)"},
  {"HPGL2", kNo, "Alias for HPGL/2 Output (-F=HPGL2)"},
  {"HP2", kNo, "Alias for HPGL/2 Output (-F=HPGL2)"},
  {"HGL", kNo, "Alias for HPGL/2 Output (-F=HPGL2)"},
  {"IGES", kNo, "Alias for IGES Output (-F=IGES)"},
  {"IGS", kNo, "Alias for IGES Output (-F=IGES)"},
  {"JS", kNo, "Alias for JS Output (-F=JS)"},
  {"PDF", kNo, "Alias for PDF Output (-F=PDF)"},
  {"PS", kNo, "Alias for PS Output (-F=PS)"},
  {"SVF", kNo, "Alias for SVF Output (-F=SVF)"},
  {"SVG", kNo, "Alias for SVG Output (-F=SVG)"},
  {"TXT", kNo, "Alias for TEXT Output (-F=TEXT)"},
  {"TEXT", kNo, "Alias for TEXT Output (-F=TEXT)"},
  {"WMF", kNo, "Alias for WMF Output (-F=WMF)"},
  {"JPG", kRaster, "Alias for JPEG Output (-F=JPG)"},
  {"JPEG", kRaster, "Alias for JPEG Output (-F=JPG)"},
  {"JPG0", kRaster, "Alias for Low Quality JPEG Output (-F=JPG, -RQL=2)"},
  {"TIF", kRaster, "Alias for TIFF Output (-F=TIFF)"},
  {"TIFF", kRaster, "Alias for TIFF Output (-F=TIFF)"},
  {"CCITT", kRaster, "Alias for CCITT [TIFF Group IV] Output (-F=CCITT)"},
  {"RPDF", kRaster, "Alias for Raster PDF Output (-F=RPDF)"},
  {"GIF", kRaster, "Alias for GIF Output (-F=GIF)"},
  {"PNG", kRaster, "Alias for PNG Output (-F=PNG)"},
  {"JSR", kRaster, "Alias for Raster-based Javascript Output (-F=JSR)"},

  {"", kNo, "View and Size Processing Parameters"},
  {"SP", kNo, "Space Mode (0:Last Saved View  1:ModelSpace (Default))"},
  {"  ", kNo, "            2:Paperspace)"},
  {"VN", kNo, "Select View Name"},
  {"VIEW", kNo, "Select View Name"},
  {"LAY[OUT]", kNo, "Select Layout Name"},
  {"EXT[ENTS]", kNo, "Zoom to Extents"},
  {"NOEXTENTS", kNo, "Do Not Zoom to Extents"},
  {"HI[GH]RES", kNo, "High Precision Output (PDF or DWF)"},
  {"HP", kNo, "Alias for High Precision Output"},
  {"WIDTH", kNo, "Drawing Width"},
  {"HEIGHT", kNo, "Drawing Height"},
  {"SIZE", kNo, "Drawing Width and Height"},
  {"VN=*ALL*", kNo, "Convert all views"},
  {"VN=*BASIC*", kNo, "Convert Modelspace and all layouts"},
  {"VN=*NOLAST*", kNo, "Convert all views except Last Saved View"},
  {"VN=*ALLPAPER*", kNo, "Convert paperspace and all layouts"},
  {"VN=*ALLMODEL*", kNo, "Convert modelspace and all views"},
  {"VN=*VIEWSONLY*", kNo, "Only convert all views (no modelspace view)"},
  {"VN=*LAYOUTSONLY*", kNo, "Only convert all layouts (no paperspace view)"},
  {"ALL", kNo, "Alias for VN=*ALL*"},
  {"NOLAST", kNo, "Alias for VN=*NOLAST*"},
  {"VIEW=?", kNo, "List View Names"},
  {"LAST", kNo, "Alias for Last Save View (-SP=0)"},
  {"MODEL", kNo, "Alias for Space Mode (-SP=1)"},
  {"PAPER", kNo, "Alias for Space Mode (-SP=2)"},
  {"BASIC", kNo, "Alias for VN=*BASIC*"},
  {"ALLPAPER", kNo, "Alias for VN=*ALLPAPER*"},
  {"ALLMODEL", kNo, "Alias for VN=*ALLMODEL*"},
  {"VIEWSONLY", kNo, "Alias for VN=*VIEWSONLY*"},
  {"LAYOUTSONLY", kNo, "Alias for VN=*LAYOUTSONLY*"},
  {"ORNT", kNo, "Orientation (-1: Calculate  0: Portrait  1: Landscape)"},
  {"LANDSCAPE", kNo, "Alias for Landscape Orientation (-ORNT=1)"},
  {"PORTRAIT", kNo, "Alias for Portrait Orientation (-ORNT=0)"},
  {"R", kNo, "Alias for Orientation"},
  {"RO[T]", kNo, "Rotation (0/90/180/270 - HPGL and PDF only)"},

  {"", kNo, "Raster Output Parameters"},
  {"AU[TOTRIM]", kRaster, "Trim White Space from Raster Images"},
  {"RCC", kRaster, "CCITT Compression (0:Group III 1D; 2:Group IV"},
  {"RFC", kRaster, "Fax Compression (0:Group III 1D; 2:Group IV"},
  {"RWD", kRaster, "Raster Width"},
  {"RHT", kRaster, "Raster Height"},
  {"RSZ", kRaster, "Raster Width and Height"},
  {"RQL", kRaster, "JPEG Quality  0:Coarse  100:Lossless"},
  {"RBP", kRaster, "Bits Per Pixel (1,2,4,8,16,24,32)"},
  {"RBE", kRaster, "Raster Bit Encoding"},
  {"RTE", kRaster, "Raster Transparency"},
  {"RDM", kRaster, "Raster Dither Mode"},
  {"REM", kRaster, "Raster Edge Mode"},
  {"RMM", kRaster, "Raster Margin Mode"},
  {"RMT", kRaster, "Raster Margin Thickness"},
  {"RTF", kRaster, "Raster Transfer Format"},
  {"RDPI", kRaster, "Force Dots Per Inch for Output Size"},
  {"DPI", kRaster, "Force Dots Per Inch for Output Size"},
  {"SH", kRaster, "Sharpen Raster Output"},

  {"", kNo, "Unit Parameters"},
  {"UN", kNo, "Input file units (1:Inch 2:Feet 3:Yards 4:Miles"},
  {"  ", kNo, "                  5:MM  6:CM  7:Metres)"},
  {"INCH[ES]", kNo, "Alias for input file units in inches (-UN=1)"},
  {"FEET", kNo, "Alias for input file units in feet (-UN=2)"},
  {"FOOT", kNo, "Alias for input file units in feet (-UN=2)"},
  {"YARD[S]", kNo, "Alias for input file units in yards (-UN=3)"},
  {"MILE[S]", kNo, "Alias for input file units in miles (-UN=4)"},
  {"MM", kNo, "Alias for input file units in millimeters (-UN=5)"},
  {"CM", kNo, "Alias for input file units in centimeters (-UN=6)"},
  {"METER[S]", kNo, "Alias for input file units in metres (-UN=7)"},
  {"METRE[S]", kNo, "Alias for input file units in metres (-UN=7)"},

  {"", kNo, "PDF Output Parameters"},
  {"DENY", kNo, "Prevent PDF actions (Can be seperated by commas)"},
  {"DENY=Ed", kNo, "Prevent PDF Editing"},
  {"DENY=Co", kNo, "Prevent PDF Copying"},
  {"DENY=Pr", kNo, "Prevent PDF Printing"},
  {"DENY=An", kNo, "Prevent PDF Annotation"},
  {"DENY=As", kNo, "Prevent PDF Assembly"},
  {"DENY=Hi", kNo, "Prevent PDF HiRes Printing"},
  {"DENY=Op", kNo, "Prevent PDF Document Open"},
  {"DENY=Se", kNo, "Prevent PDF Document Security"},
  {"DENY=Fi", kNo, "Prevent PDF Form Filling"},
  {"DENY=Ac", kNo, "Prevent PDF Access Support"},
  {"AUTHOR", kNo, "PDF Document Author"},
  {"SUBJECT", kNo, "PDF Document Subject"},
  {"KEYWORDS", kNo, "PDF Document Keywords"},
  {"TITLE", kNo, "PDF Document Title"},
  {"UP", kNo, "PDF User Password"},
  {"MP", kNo, "PDF Master Password"},

  {"", kNo, "Vellaro JS Parameters"},
  {"BLDG", kNo, "Building Name"},
  {"BUILDING", kNo, "Alias for Building Name"},
  {"FL[OO]R", kNo, "Floor Name"},
  {"THUMBSIZE", kNo, "Thumbnail Inclusion Threshold (percent)"},
  {"LWMIN", kNo, "Minimum Line Width"},
  {"LWTMIN", kNo, "Minimum Thumbnail Line Weight"},

  {"", kNo, "Room and Area Evaluation Parameters"},
  {"TL", kNo, "Text Layer Names"},
  {"RL", kNo, "Room and Area Layer Names"},
  {"RA", kNo, "Room Attribute Layer Names"},
  {"SHORT", kNo, "Perform specialized processing [user specific]"},

  {"", kNo, "Font and Text Processing"},
  {"STROKE", kNo, "Stroke Text"},
  {"ST", kNo, "Alias for Stroke Text"},
  {"FONT", kNo, "Default Font"},
  {"DF", kNo, "Alias for Default Font"},
  {"ITALIC", kNo, "Default Italic Font"},
  {"DI", kNo, "Alias for Default Italic Font"},
  {"LS", kNo, "Line Spacing"},

  {"", kNo, "Line Width and Style Processing"},
  {"CTB", kNo, "Plot Style Table File"},
  {"LTB", kNo, "Line Type Table File"},
  {"MD", kNo, "Maximum Dash Size"},
  {"MG", kNo, "Maximum Gap Size"},
  {"ML", kNo, "Minimum Line Width"},
  {"LW", kNo, "Line Width Scale"},
  {"PW", kNo, "Pen Width Scale (percent)"},
  {"HS", kNo, "Hatch Scale"},
  {"HATCHSCALE", kNo, "Hatch Scale"},

  {"", kNo, "Stamp Parameters"},
  {"STAMP", kNo, "Stamp File"},
  {"STSZ", kNo, "Stamp Size"},
  {"STX", kNo, "Stamp Horizontal Location"},
  {"STY", kNo, "Stamp Vertical Location"},

  {"", kNo, "Miscellaneous Parameters"},
  {"HATCH", kNo, "Default Hatch Pattern"},
  {"IP", kNo, "Ignore Points"},
  {"DG", kNo, "Process Groups"},
  {"BL", kNo, "Break by Layer"},
  {"MA[RGIN]", kNo, "Margin"},
  {"TS", kNo, "Thumbnail Size (percent)"},
  {"OM", kNo, "Overwrite Mode"},
  {"Q[UIET]", kNo, "Quiet Mode (No Messages)"},
  {"TOL", kNo, "Tolerance"},
  {"VER", kNo, "Output File Version"},
  {"WM", kNo, "Watermark Text"},
  {"HIS[TORY]", kNo, "Program History"},
  {"Z", kNo, "Reset All Parameters"},
};

int printParameterHelp()
{
  static const std::string kPad(19, ' ');
  static const std::string kIndent = "     ";
  static const std::string kRule(78, '-');

  std::cout << "                        Parameters" << std::endl;
  std::cout << std::string(75, '=') << std::endl;
  for (const ParameterHelpRow& row : g_parameterHelpTable)
  {
    std::string keyword = row.keyword;
    const std::string marker = row.marker;
    const std::string description = row.description;
    if (keyword.empty())
    {
      std::cout << std::endl;
      std::cout << kPad << kIndent << description << std::endl;
      std::cout << kPad << kIndent << kRule.substr(0, description.size()) << std::endl;
      continue;
    }
    upperInPlace(keyword);
    if (keyword.size() < kPad.size())
      std::cout << keyword << kPad.substr(keyword.size()) << marker << "  " << description << std::endl;
    else
      std::cout << keyword << "  " << marker << "  " << description << std::endl;
    if (keyword == "Z")
    {
      std::cout << std::endl << std::endl;
      break;
    }
  }
  return 0;
}

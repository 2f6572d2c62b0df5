// Driver state and path helpers the writers share.
#ifndef CX_WRITERSERVICES_H
#define CX_WRITERSERVICES_H

#include <string>

#include "OdString.h"

namespace writer_services
{
// Whether the drawing was imported from a DWF file (line widths are then
// stored divided by 20). Cleared when a conversion starts reading its input.
bool inputIsDwf();
void setInputIsDwf(bool on);

// The path without the extension of its file name: the last "." after the last
// "/" or "\" and what follows it go. A dot in a folder name is not an extension
// ("/d/v1.2/plan" stays whole).
OdString withoutExtension(const OdString& path);
std::string withoutExtension(const std::string& path);
}  // namespace writer_services

#endif  // CX_WRITERSERVICES_H

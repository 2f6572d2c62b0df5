// Console output of the driver: verbose flag, version text and the line printers.
#ifndef CX_CONSOLEOUTPUT_H
#define CX_CONSOLEOUTPUT_H

#include <string>

class OdString;
class OdAnsiString;

// Process-wide verbose flag; false until setVerbose() is called.
extern bool g_verbose;

// The program's version text ("V19.02.04"), shown in the banner and written by
// the SVG writer.
extern const std::string g_versionText;

// Switches verbose output on for the rest of the process.
void setVerbose();

// Every printer writes one line to standard output and ends it with std::endl
// (newline and flush). The value forms write "<label>: <value>". Functions named
// printVerbose... write nothing unless g_verbose is set; printLine and printValue
// always write. A null text pointer is written as an empty text.
void printLine(const char* text);
void printLine(const std::string& text);
void printVerbose(const char* text);
void printVerbose(const std::string& text);

void printValue(const char* label, const char* value);
void printValue(const char* label, const std::string& value);
void printValue(const char* label, const OdAnsiString& value);
// Written as the string's narrow form, so characters its code page cannot hold
// appear as "\U+XXXX" escapes.
void printValue(const char* label, const OdString& value);
void printValue(const char* label, int value);
void printValue(const char* label, long value);
void printValue(const char* label, double value);

void printVerboseValue(const char* label, const char* value);
void printVerboseValue(const char* label, const std::string& value);
void printVerboseValue(const char* label, const OdAnsiString& value);
void printVerboseValue(const char* label, const OdString& value);
void printVerboseValue(const char* label, int value);
void printVerboseValue(const char* label, long value);
void printVerboseValue(const char* label, double value);
// Wide text (UTF-16 units in wchar_t), written on the same narrow stream as the
// label in the narrow form an OdString of it would have.
void printVerboseValue(const char* label, const wchar_t* value);

#endif  // CX_CONSOLEOUTPUT_H

// Wildcard matching of names (layers, blocks, patterns, font files).
#ifndef OD_ODWCMATCH_H
#define OD_ODWCMATCH_H

class OdString;

// Patterns are comma-separated alternatives, each negated by a leading "~", built
// from literal characters and the wildcards:
//   *  any run of characters      ?  any one character
//   #  one decimal digit          @  one letter
//   .  one character that is neither letter nor digit
//   [...] one character of a set (ranges a-z; "[~" negates)
//   `  takes the next pattern character literally
// The whole string must match one alternative.
bool odWcMatchNoCase(const OdString& string, const OdString& pattern);
bool odWcMatch(const OdString& string, const OdString& pattern);

#endif  // OD_ODWCMATCH_H

// Matching names against wildcard patterns.
#ifndef OD_DBWILDCARDMATCH_H
#define OD_DBWILDCARDMATCH_H

class OdString;

// Whether the name matches the pattern: a comma-separated list of
// alternatives (a comma after a backquote does not separate), in which "*"
// stands for any run of characters (several in a row count as one), a
// backquote makes the next character literal and every other character stands
// for itself, letter case ignored.
bool oddbMatchWildcard(const OdString& name, const OdString& pattern);

#endif  // OD_DBWILDCARDMATCH_H

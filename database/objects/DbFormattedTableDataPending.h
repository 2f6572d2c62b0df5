// Stand-in for what formatted table data needs of fields before fields keep a format.
#ifndef OD_DBFORMATTEDTABLEDATAPENDING_H
#define OD_DBFORMATTEDTABLEDATAPENDING_H

class OdDbField;
class OdString;

// Gives a field the value format of its cell. Fields keep no format yet:
// nothing happens.
void oddbTableFieldSetFormat(OdDbField* pField, const OdString& format);

#endif  // OD_DBFORMATTEDTABLEDATAPENDING_H

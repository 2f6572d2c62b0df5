// What the header variable setters read and write of records and styles
// beyond the database itself: text style heights and multileader styles.
#ifndef OD_DBHEADERSETTERRECORDS_H
#define OD_DBHEADERSETTERRECORDS_H

class OdDbDatabase;
class OdDbObjectId;

// The last height of the text style record styleId; false when the id does
// not name a text style record (the height is then left as it was).
bool oddbTextStyleLastHeight(const OdDbObjectId& styleId, double& height);
// Gives the text style record styleId the last height, with the record's own
// undo.
void oddbSetTextStyleLastHeight(const OdDbObjectId& styleId, double height);
// The annotative flag and scale of the multileader style styleId; false when
// the id does not open as a multileader style.
bool oddbMLeaderStyleScale(const OdDbObjectId& styleId, bool& annotative, double& scale);

#endif  // OD_DBHEADERSETTERRECORDS_H

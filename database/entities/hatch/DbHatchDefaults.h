// The hatch variables of a drawing applied to a hatch.
#ifndef OD_DBHATCHDEFAULTS_H
#define OD_DBHATCHDEFAULTS_H

class OdDbDatabase;
class OdDbHatch;

// The hatch variables of db applied where the hatch still carries the
// general current value: HPCOLOR for the current colour, HPLAYER (unless
// ".") for the current layer, made when missing, HPTRANSPARENCY for the
// current transparency; HPBACKGROUNDCOLOR where the hatch has no background.
void oddbHatchApplyDatabaseDefaults(OdDbHatch* pHatch, OdDbDatabase* pDb);

#endif  // OD_DBHATCHDEFAULTS_H

// The tone-operator xrecords that view records and viewport entities keep in their extension dictionary.
#ifndef OD_DBTONEOPERATORXRECORDS_H
#define OD_DBTONEOPERATORXRECORDS_H

#include "Gi/OdGiToneOperatorParameters.h"

class OdDbObject;

// Keys of the two xrecords in the object's extension dictionary.
extern const wchar_t* const kToneOperatorXrecordKey;
extern const wchar_t* const kPhotographicToneOperatorXrecordKey;

// Reads the parameters from the object's xrecords into a new object
// (photographic when that xrecord exists), which replaces pParameters, and
// answers true; false, pParameters untouched, when the object has neither
// xrecord. Missing items leave the defaults; values outside a setter's range
// are not taken. The extras (group 40 of the basic xrecord; the two reals
// after the colour temperature) go to pExtra40 and pExtra42and43[0..1] when
// given. OdError eNotInitializedYet when the parameter class is not
// registered; OdError_InvalidResBuf for an item of the wrong type.
bool readToneOperatorXrecords(const OdDbObject* pObject, OdGiToneOperatorParametersPtr& pParameters,
                              double* pExtra40 = nullptr, double* pExtra42and43 = nullptr);

// Writes the basic xrecord, and the photographic one when the parameters are
// photographic (extras 0.0 when pExtra42and43 is null; an index colour is
// written as the RGB of its table entry), creating the
// extension dictionary and xrecords as needed; the object must be open for
// write when any of them has to be made. An existing photographic xrecord
// stays when plain parameters are written.
void writeToneOperatorXrecords(OdDbObject* pObject, const OdGiToneOperatorParameters& parameters,
                               const double* pExtra42and43 = nullptr, double extra40 = 0.0);

#endif  // OD_DBTONEOPERATORXRECORDS_H

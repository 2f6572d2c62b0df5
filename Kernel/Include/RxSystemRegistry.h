// The system registry and the standard dictionaries of the run time.
#ifndef OD_RXSYSTEMREGISTRY_H
#define OD_RXSYSTEMREGISTRY_H

#include "OdRxDictionary.h"

class OdString;

// The system registry: the root dictionary of all named services, case-insensitive
// and always locked. Null while the run time is not started; no reference is
// added (the dynamic linker keeps it alive).
OdRxDictionary* odrxGetSystemRegistry();

// Makes pRegistry the dictionary odrxGetSystemRegistry answers (null clears it).
// The dynamic linker sets it when it creates the registry and clears it before
// the registry goes; no reference is taken.
void odrxSetSystemRegistry(OdRxDictionary* pRegistry);

// A count that moves on with every change of the entries of any run-time
// dictionary, with the making and destruction of one and with every
// odrxSetSystemRegistry. A cache of something looked up in the registry stays
// true while the count it was made under is the count now.
OdUInt64 odrxRegistryChangeCount();
void odrxNoteRegistryChange();

// The registry's entry "ClassDictionary" (class names to class descriptors) and
// "ServiceDictionary" (service names to services). Null without a registry or
// entry; an entry that is not a dictionary throws OdError_NotThatKindOfClass.
OdRxDictionaryPtr odrxGetClassDictionary();
OdRxDictionaryPtr odrxGetServiceDictionary();

// A new dictionary made through OdRxDictionary's class: case-sensitive, locked
// only while more than one thread runs. OdError(eNotInitializedYet) when the
// class is not registered.
OdRxDictionaryPtr odrxCreateRxDictionary();

// A new case-insensitive dictionary that always locks (a recursive mutex): the
// kind of the system registry, "ClassDictionary" and "ServiceDictionary".
OdRxDictionaryPtr odrxCreateSyncDictionary();

// Resolves a registry path such as "A/B/N": splits it at '/' and '\', drops
// empty segments, lets ".." remove the segment before it (a leading ".." is kept
// as an ordinary name), writes the last segment back into `path` and walks the
// others from the system registry, each naming a dictionary inside the one
// before. Answers the dictionary reached, or null when an entry (or the
// registry) is missing. A path without segments throws OdError_InvalidIndex; an
// entry on the way that is not a dictionary throws OdError_NotThatKindOfClass.
OdRxDictionaryPtr odrxResolveRegistryPath(OdString& path);

// Stores pObject in the registry under a path (see odrxResolveRegistryPath) and
// answers the object stored there before, or null. The run-time file system must
// be present: when the dictionary class has no OD::FilePx extension, the "RxFS"
// application is loaded first (not silently, so its absence throws
// OdError_FileNotFound). Nothing is stored, and null answered, when a dictionary
// on the path is missing. Without a dynamic linker: OdError(eNotInitializedYet).
OdRxObjectPtr odrxRegistryPutAtPath(OdRxObject* pObject, const OdString& path);

// Removes the entry at a registry path and answers its object; null when the
// path leads nowhere or the entry is absent.
OdRxObjectPtr odrxRegistryRemoveAtPath(const OdString& path);

#endif  // OD_RXSYSTEMREGISTRY_H

// OdDbSecurityParams: the protection of a drawing file, as its file
// controller read it and as the writers of the paged file versions need it.
#ifndef OD_ODDBSECURITYPARAMS_H
#define OD_ODDBSECURITYPARAMS_H

#include "OdString.h"

struct OdDbSecurityParams
{
  OdUInt32 nFlags = 0;
  // The drawing's password; kept only in memory, never written to logs.
  OdString password;
  OdUInt32 nProvType = 0;
  // The cryptography service provider that protects the drawing.
  OdString provName;
  // The cipher of a new drawing: 0x6801, the CryptoAPI id of RC4, with a
  // 40-bit key.
  OdUInt32 nAlgId = 26625;
  OdUInt32 nKeyLength = 40;
  // Texts that the file controller reads and writes with the parameters.
  OdString sCertSubject;
  OdString sCertIssuer;
  OdString sCertSerialNum;
  OdString sComment;
  OdString sTimeServer;
};

#endif  // OD_ODDBSECURITYPARAMS_H

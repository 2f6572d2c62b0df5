// OdDbDatabase: a drawing database.
#ifndef OD_ODDBDATABASE_H
#define OD_ODDBDATABASE_H

#include "Ge/OdGePoint3d.h"
#include "OdDbBaseDatabase.h"
#include "OdDbHeaderVarList.h"
#include "OdDbObject.h"
#include "OdDbObjectId.h"

class OdAuditInfo;
class OdDbDatabaseImpl;
class OdRxDictionaryIterator;
class OdStubBTree;
class OdDbDatabaseReactor;
class OdString;
class OdJulianDateTime;
class OdGeVector3d;
class OdGePoint2d;
class OdCmColor;
class OdCmTransparency;
struct OdDbSecurityParams;
class OdDbUndoFiler;
class OdDbTransactionReactor;

// The database is itself an object: its record derives from the object record.
// It owns a stub per handle and, through the stubs, every resident object; they
// are freed when the database goes.
class OdDbDatabase : public OdDbObject
{
public:
  ODRX_DECLARE_MEMBERS(OdDbDatabase);

  OdDbDatabase();
  OdDbDatabase(const OdDbDatabase&) = delete;
  OdDbDatabase& operator=(const OdDbDatabase&) = delete;
  ~OdDbDatabase() override;

  // The count includes the reference of the database's own id. The release
  // that leaves only that one tells the database reactors databaseDeleting
  // and deletes the database.
  void addRef() override;
  void release() override;

  // Makes pObject resident: a handle of 0 asks for the next free handle (the
  // handle used is written back); the handle gets a stub bound to the object,
  // and the owner id is set. Answers the new id; the null id for a null object
  // or one already resident here. OdError eWrongDatabase for an object of
  // another database, eHandleAlreadyExists for a handle in use (the steps
  // before the failing one stay done).
  OdDbObjectId addObject(OdDbObject* pObject, OdDbObjectId ownerId, OdDbHandle& handle);
  OdDbObjectId addObject(OdDbObject* pObject, OdDbObjectId ownerId = OdDbObjectId::kNull);

  // Records the object's class in the database's class list unless the class
  // has a fixed DWG type (one of the DWG class map's) or is listed already.
  // A proxy records the class it stands for (OdError eNoClassId when it
  // keeps none).
  void addObjectClass(OdDbObject* pObject);

  // Database reactors, told of objects added, modified and erased. Adding one
  // twice lists it twice; removing takes out the first listed, and an absent
  // one changes nothing. While the multi-threading mode is not 0 both hold the
  // list's lock.
  void addReactor(OdDbDatabaseReactor* pReactor);
  void removeReactor(OdDbDatabaseReactor* pReactor);

  // Multi-threading mode: 0 no locking; 1 objects opened and released under a
  // per-object mutex, and read-open objects stay open, shared and held by their
  // stub; 2 only objects pre-opened that way may be opened while the database
  // is partially loaded. Leaving mode 1 releases the held objects. Must run
  // while no other thread uses the database.
  void setMultiThreadedMode(int mode);
  int multiThreadedMode() const;

  // The id that the database's handle index holds for a handle. Without `create`
  // an unknown handle answers the null id; with it a missing stub is made (the
  // null handle then throws OdError eInvalidInput).
  OdDbObjectId idFromHandle(const OdDbHandle& handle, bool create = false);

  // The file the database was read from or last saved to; empty for a new one.
  OdString getFilename() const;

  // When set, a save keeps the stored preview instead of making a new one.
  bool keepsStoredThumbnail() const;
  void setKeepStoredThumbnail(bool keep);
  // The preview's bitmap bytes (PNG bytes are converted first); null and a
  // size of 0 when there are none. The bytes stay the database's.
  const void* thumbnailBitmap(OdUInt32& dataLength) const;
  // A copy of the bytes becomes the preview's bitmap; the preview's header
  // becomes 80 zero bytes.
  void setThumbnailBitmap(const void* pBmp, OdUInt32 dataLength);

  // The protection read from a protected file, for the writers of the paged
  // file versions. The getter answers true when flags and password are set.
  void setSecurityParams(const OdDbSecurityParams& params);
  bool securityParams(OdDbSecurityParams& params) const;

  // The host services' answer, at the creation of the database, to whether
  // the host created it; false for this program's host.
  bool hostCreationFlag() const;
  // For a database loaded as an external reference: the host drawing's block
  // record that attaches it; null otherwise.
  OdDbObjectId xrefBlockId() const;

  // The header variables section: every header variable with the ids of the
  // tables and standard dictionaries, in the order and form of the filer's
  // version and kind. It is the payload of a file's header section, and what
  // copy, undo and id filers carry of the database. Unlike other objects the
  // database has no object part in front of it.
  OdResult readDwgFields(OdDbDwgFiler* pFiler) override;
  void writeDwgFields(OdDbDwgFiler* pFiler) const override;

  // Header values stored as they are: no check, no undo record, no
  // notification. For the loaders and for giving a new drawing its values.
  // Dates and durations are a day number and milliseconds.
  void setDWGCODEPAGERaw(OdInt32 codePage);
  void setTDUCREATERaw(const OdJulianDateTime& date);
  void setTDUUPDATERaw(const OdJulianDateTime& date);
  void setTDINDWGRaw(const OdJulianDateTime& duration);
  void setTDUSRTIMERRaw(const OdJulianDateTime& duration);
  // Any value other than 0 stores true.
  void setPSTYLEMODERaw(OdInt32 mode);
  void setUCSORGRaw(const OdGePoint3d& origin);
  void setUCSXDIRRaw(const OdGeVector3d& xDir);
  void setUCSYDIRRaw(const OdGeVector3d& yDir);
  void setPUCSORGRaw(const OdGePoint3d& origin);
  void setPUCSXDIRRaw(const OdGeVector3d& xDir);
  void setPUCSYDIRRaw(const OdGeVector3d& yDir);

  // The header variables, one getter each, named after the variable. A getter
  // hands out the stored value as it is: no check, no notification, no lock,
  // and the database need not be open. Texts and colours are copies; ids may
  // be null where no record is current. Dates are universal times, TDINDWG and
  // TDUSRTIMER durations. UCSORG<view> and PUCSORG<view> are the origins of
  // the orthographic UCSs; DWGCODEPAGE is the code page id of the drawing's
  // narrow text.
  virtual double getANGBASE() const;
  virtual bool getANGDIR() const;
  virtual OdGePoint3d getINSBASE() const;
  virtual OdGePoint3d getEXTMIN() const;
  virtual OdGePoint3d getEXTMAX() const;
  virtual OdGePoint2d getLIMMIN() const;
  virtual OdGePoint2d getLIMMAX() const;
  virtual bool getORTHOMODE() const;
  virtual bool getREGENMODE() const;
  virtual bool getFILLMODE() const;
  virtual bool getQTEXTMODE() const;
  virtual bool getMIRRTEXT() const;
  virtual double getLTSCALE() const;
  virtual OdInt16 getATTMODE() const;
  virtual double getTEXTSIZE() const;
  virtual double getTRACEWID() const;
  virtual OdDbObjectId getTEXTSTYLE() const;
  virtual OdDbObjectId getCLAYER() const;
  virtual OdDbObjectId getCELTYPE() const;
  virtual OdCmColor getCECOLOR() const;
  virtual double getCELTSCALE() const;
  virtual double getCHAMFERA() const;
  virtual double getCHAMFERB() const;
  virtual double getCHAMFERC() const;
  virtual double getCHAMFERD() const;
  virtual bool getDISPSILH() const;
  virtual OdDbObjectId getDIMSTYLE() const;
  virtual bool getDIMASO() const;
  virtual bool getDIMSHO() const;
  virtual OdInt16 getLUNITS() const;
  virtual OdInt16 getLUPREC() const;
  virtual double getSKETCHINC() const;
  virtual double getFILLETRAD() const;
  virtual OdInt16 getAUNITS() const;
  virtual OdInt16 getAUPREC() const;
  virtual OdString getMENUNAME() const;
  virtual double getELEVATION() const;
  virtual double getPELEVATION() const;
  virtual double getTHICKNESS() const;
  virtual bool getLIMCHECK() const;
  virtual bool getSKPOLY() const;
  virtual OdJulianDateTime getTDUCREATE() const;
  virtual OdJulianDateTime getTDUUPDATE() const;
  virtual OdJulianDateTime getTDINDWG() const;
  virtual OdJulianDateTime getTDUSRTIMER() const;
  virtual bool getUSRTIMER() const;
  virtual OdInt16 getPDMODE() const;
  virtual double getPDSIZE() const;
  virtual double getPLINEWID() const;
  virtual bool getSPLFRAME() const;
  virtual OdInt16 getSPLINETYPE() const;
  virtual OdInt16 getSPLINESEGS() const;
  virtual OdInt16 getSURFTAB1() const;
  virtual OdInt16 getSURFTAB2() const;
  virtual OdInt16 getSURFTYPE() const;
  virtual OdInt16 getSURFU() const;
  virtual OdInt16 getSURFV() const;
  virtual OdInt16 getUSERI1() const;
  virtual OdInt16 getUSERI2() const;
  virtual OdInt16 getUSERI3() const;
  virtual OdInt16 getUSERI4() const;
  virtual OdInt16 getUSERI5() const;
  virtual double getUSERR1() const;
  virtual double getUSERR2() const;
  virtual double getUSERR3() const;
  virtual double getUSERR4() const;
  virtual double getUSERR5() const;
  virtual bool getWORLDVIEW() const;
  virtual OdInt16 getSHADEDGE() const;
  virtual OdInt16 getSHADEDIF() const;
  virtual bool getTILEMODE() const;
  virtual OdInt16 getMAXACTVP() const;
  virtual OdGePoint3d getPINSBASE() const;
  virtual bool getPLIMCHECK() const;
  virtual OdGePoint3d getPEXTMIN() const;
  virtual OdGePoint3d getPEXTMAX() const;
  virtual OdGePoint2d getPLIMMIN() const;
  virtual OdGePoint2d getPLIMMAX() const;
  virtual OdDbObjectId getUCSNAME() const;
  virtual OdDbObjectId getPUCSNAME() const;
  virtual OdInt16 getUNITMODE() const;
  virtual bool getVISRETAIN() const;
  virtual bool getPLINEGEN() const;
  virtual bool getPSLTSCALE() const;
  virtual OdInt16 getTREEDEPTH() const;
  virtual OdDbObjectId getCMLSTYLE() const;
  virtual OdInt16 getCMLJUST() const;
  virtual double getCMLSCALE() const;
  virtual OdInt16 getPROXYGRAPHICS() const;
  virtual OdInt32 getMEASUREMENT() const;
  virtual OdInt32 getCELWEIGHT() const;
  virtual OdInt32 getENDCAPS() const;
  virtual OdInt32 getJOINSTYLE() const;
  virtual bool getLWDISPLAY() const;
  virtual OdInt32 getINSUNITS() const;
  virtual OdUInt16 getTSTACKALIGN() const;
  virtual OdUInt16 getTSTACKSIZE() const;
  virtual OdString getHYPERLINKBASE() const;
  virtual OdString getSTYLESHEET() const;
  virtual bool getXEDIT() const;
  virtual OdInt32 getCEPSNTYPE() const;
  virtual OdDbObjectId getCEPSNID() const;
  virtual bool getPSTYLEMODE() const;
  virtual OdString getFINGERPRINTGUID() const;
  virtual OdString getVERSIONGUID() const;
  virtual bool getEXTNAMES() const;
  virtual double getPSVPSCALE() const;
  virtual bool getOLESTARTUP() const;
  virtual bool getPELLIPSE() const;
  virtual OdUInt16 getISOLINES() const;
  virtual OdUInt16 getTEXTQLTY() const;
  virtual double getFACETRES() const;
  virtual OdGePoint3d getUCSORG() const;
  virtual OdGeVector3d getUCSXDIR() const;
  virtual OdGeVector3d getUCSYDIR() const;
  virtual OdDbObjectId getPUCSBASE() const;
  virtual OdGePoint3d getPUCSORG() const;
  virtual OdGeVector3d getPUCSXDIR() const;
  virtual OdGeVector3d getPUCSYDIR() const;
  virtual OdInt16 getPUCSORTHOVIEW() const;
  virtual OdGePoint3d getPUCSORGTOP() const;
  virtual OdGePoint3d getPUCSORGBOTTOM() const;
  virtual OdGePoint3d getPUCSORGLEFT() const;
  virtual OdGePoint3d getPUCSORGRIGHT() const;
  virtual OdGePoint3d getPUCSORGFRONT() const;
  virtual OdGePoint3d getPUCSORGBACK() const;
  virtual OdDbObjectId getUCSBASE() const;
  virtual OdInt16 getUCSORTHOVIEW() const;
  virtual OdGePoint3d getUCSORGTOP() const;
  virtual OdGePoint3d getUCSORGBOTTOM() const;
  virtual OdGePoint3d getUCSORGLEFT() const;
  virtual OdGePoint3d getUCSORGRIGHT() const;
  virtual OdGePoint3d getUCSORGFRONT() const;
  virtual OdGePoint3d getUCSORGBACK() const;
  virtual OdInt32 getDWGCODEPAGE() const;
  virtual OdDbObjectId getCTABLESTYLE() const;
  virtual OdDbObjectId getCMLEADERSTYLE() const;
  virtual bool getANNOALLVISIBLE() const;
  virtual OdInt8 getANNOTATIVEDWG() const;
  virtual bool getMSLTSCALE() const;
  virtual OdInt16 getLAYEREVAL() const;
  virtual OdInt16 getLAYERNOTIFY() const;
  virtual OdInt16 getLIGHTINGUNITS() const;
  virtual OdInt16 getLIGHTSINBLOCKS() const;
  virtual OdInt16 getDBCSTATE() const;
  virtual OdInt16 getINTERSECTIONCOLOR() const;
  virtual bool getINTERSECTIONDISPLAY() const;
  virtual OdInt16 getHALOGAP() const;
  virtual OdInt16 getOBSCUREDCOLOR() const;
  virtual OdInt16 getOBSCUREDLTYPE() const;
  virtual OdInt16 getINDEXCTL() const;
  virtual OdString getPROJECTNAME() const;
  virtual OdInt16 getSORTENTS() const;
  virtual OdInt16 getDIMASSOC() const;
  virtual bool getHIDETEXT() const;
  virtual OdInt8 getDRAWORDERCTL() const;
  virtual bool getHPINHERIT() const;
  virtual OdGePoint2d getHPORIGIN() const;
  virtual OdInt16 getFIELDEVAL() const;
  virtual double getMSOLESCALE() const;
  virtual OdInt16 getUPDATETHUMBNAIL() const;
  virtual OdInt8 getSOLIDHIST() const;
  virtual OdInt8 getSHOWHIST() const;
  virtual double getPSOLWIDTH() const;
  virtual OdInt32 getLOFTPARAM() const;
  virtual OdInt32 getLOFTNORMALS() const;
  virtual double getLOFTANG1() const;
  virtual double getLOFTANG2() const;
  virtual double getLOFTMAG1() const;
  virtual double getLOFTMAG2() const;
  virtual double getLATITUDE() const;
  virtual double getLONGITUDE() const;
  virtual double getNORTHDIRECTION() const;
  virtual OdInt32 getTIMEZONE() const;
  virtual OdInt8 getLIGHTGLYPHDISPLAY() const;
  virtual OdInt8 getTILEMODELIGHTSYNCH() const;
  virtual OdCmColor getINTERFERECOLOR() const;
  virtual OdDbObjectId getINTERFEREOBJVS() const;
  virtual OdDbObjectId getINTERFEREVPVS() const;
  virtual OdDbObjectId getDRAGVS() const;
  virtual OdInt32 getCSHADOW() const;
  virtual double getSHADOWPLANELOCATION() const;
  virtual bool getCAMERADISPLAY() const;
  virtual double getLENSLENGTH() const;
  virtual double getCAMERAHEIGHT() const;
  virtual double getSTEPSPERSEC() const;
  virtual double getSTEPSIZE() const;
  virtual double get3DDWFPREC() const;
  virtual double getPSOLHEIGHT() const;
  virtual OdDbObjectId getCMATERIAL() const;
  virtual OdUInt8 getDWFFRAME() const;
  virtual OdUInt8 getDGNFRAME() const;
  virtual bool getREALWORLDSCALE() const;
  virtual OdInt16 getDXEVAL() const;
  virtual OdInt16 getGEOLATLONGFORMAT() const;
  virtual OdInt16 getGEOMARKERVISIBILITY() const;
  virtual OdInt16 getPREVIEWTYPE() const;
  virtual OdInt16 getEXPORTMODELSPACE() const;
  virtual OdInt16 getEXPORTPAPERSPACE() const;
  virtual OdInt16 getEXPORTPAGESETUP() const;
  virtual OdInt16 getFRAME() const;
  virtual OdInt16 getPDFFRAME() const;
  virtual OdInt16 getXCLIPFRAME() const;
  virtual OdInt16 getMESHTYPE() const;
  virtual OdInt16 getSKYSTATUS() const;
  virtual OdString getHPLAYER() const;
  virtual OdInt16 getMIRRHATCH() const;
  virtual OdCmTransparency getHPTRANSPARENCY() const;
  virtual OdCmColor getHPCOLOR() const;
  virtual OdCmColor getHPBACKGROUNDCOLOR() const;
  virtual OdInt64 getREQUIREDVERSIONS() const;
  virtual OdCmTransparency getCETRANSPARENCY() const;
  virtual OdDbObjectId getCVIEWDETAILSTYLE() const;
  virtual OdDbObjectId getCVIEWSECTIONSTYLE() const;
  virtual OdInt16 getWIPEOUTFRAME() const;
  virtual OdInt16 getPOINTCLOUDCLIPFRAME() const;
  virtual double getMLEADERSCALE() const;
  virtual bool getDYNCONSTRAINTDISPLAY() const;
  virtual OdInt16 getVIEWUPDATEAUTO() const;
  virtual double getVSACURVATUREHIGH() const;
  virtual double getVSACURVATURELOW() const;
  virtual OdInt16 getVSACURVATURETYPE() const;
  virtual double getVSADRAFTANGLEHIGH() const;
  virtual double getVSADRAFTANGLELOW() const;
  virtual OdString getVSAZEBRACOLOR1() const;
  virtual OdString getVSAZEBRACOLOR2() const;
  virtual OdInt16 getVSAZEBRADIRECTION() const;
  virtual OdInt16 getVSAZEBRASIZE() const;
  virtual OdInt16 getVSAZEBRATYPE() const;
  virtual double getGEOMARKPOSITIONSIZE() const;
  virtual OdInt16 getPOINTCLOUDPOINTSIZE() const;
  virtual OdDbObjectId getDIMLAYER() const;
  virtual double getSECTIONOFFSETINC() const;
  virtual double getSECTIONTHICKNESSINC() const;
  virtual OdInt16 getXREFOVERRIDE() const;
  virtual OdString getCENTERCROSSGAP() const;
  virtual OdString getCENTERCROSSSIZE() const;
  virtual double getCENTEREXE() const;
  virtual OdString getCENTERLAYER() const;
  virtual double getCENTERLTSCALE() const;
  virtual OdString getCENTERLTYPE() const;
  virtual OdString getCENTERLTYPEFILE() const;
  virtual bool getCENTERMARKEXE() const;

  // Transactions, nested: the changes between start and end form one
  // transaction; abort takes them back by replaying the undo records written
  // since its start. Objects changed inside stay referenced and open until the
  // outermost transaction ends or aborts. End and abort throw OdError
  // eNoActiveTransactions at depth 0, before any reactor hears of them.
  virtual void startTransaction();
  virtual void endTransaction();
  virtual void abortTransaction();
  virtual OdInt32 numActiveTransactions();
  // The database keeps plain pointers: a reactor must be removed before it
  // goes. Adding one twice makes it hear everything twice; removing takes
  // out the first entry.
  virtual void addTransactionReactor(OdDbTransactionReactor* pReactor);
  virtual void removeTransactionReactor(OdDbTransactionReactor* pReactor);
  // While the switch is set and a transaction is active, flushing hands each
  // modified object of the transaction to the graphics side attached to the
  // database (if any) and clears the object's modified flag. The switch is set
  // again when the outermost transaction ends or aborts.
  void setTransactionGraphicsFlush(bool bFlush);
  void flushTransactionGraphics();

  // The dimension variables of the drawing itself (not those of the dimension
  // style DIMSTYLE names).
  virtual OdInt16 getDIMADEC() const;
  virtual bool getDIMALT() const;
  virtual OdUInt16 getDIMALTD() const;
  virtual double getDIMALTF() const;
  virtual double getDIMALTRND() const;
  virtual OdInt16 getDIMALTTD() const;
  virtual OdUInt8 getDIMALTTZ() const;
  virtual OdInt16 getDIMALTU() const;
  virtual OdUInt8 getDIMALTZ() const;
  virtual OdString getDIMAPOST() const;
  virtual double getDIMASZ() const;
  virtual OdInt16 getDIMATFIT() const;
  virtual OdInt16 getDIMAUNIT() const;
  virtual OdInt16 getDIMAZIN() const;
  virtual OdDbObjectId getDIMBLK() const;
  virtual OdDbObjectId getDIMBLK1() const;
  virtual OdDbObjectId getDIMBLK2() const;
  virtual double getDIMCEN() const;
  virtual OdCmColor getDIMCLRD() const;
  virtual OdCmColor getDIMCLRE() const;
  virtual OdCmColor getDIMCLRT() const;
  virtual OdInt16 getDIMDEC() const;
  virtual double getDIMDLE() const;
  virtual double getDIMDLI() const;
  virtual OdInt16 getDIMDSEP() const;
  virtual double getDIMEXE() const;
  virtual double getDIMEXO() const;
  virtual OdInt16 getDIMFRAC() const;
  virtual double getDIMGAP() const;
  virtual OdUInt16 getDIMJUST() const;
  virtual OdDbObjectId getDIMLDRBLK() const;
  virtual double getDIMLFAC() const;
  virtual bool getDIMLIM() const;
  virtual OdInt16 getDIMLUNIT() const;
  virtual OdInt32 getDIMLWD() const;
  virtual OdInt32 getDIMLWE() const;
  virtual OdString getDIMPOST() const;
  virtual double getDIMRND() const;
  virtual bool getDIMSAH() const;
  virtual double getDIMSCALE() const;
  virtual bool getDIMSD1() const;
  virtual bool getDIMSD2() const;
  virtual bool getDIMSE1() const;
  virtual bool getDIMSE2() const;
  virtual bool getDIMSOXD() const;
  virtual OdInt16 getDIMTAD() const;
  virtual OdInt16 getDIMTDEC() const;
  virtual double getDIMTFAC() const;
  virtual bool getDIMTIH() const;
  virtual bool getDIMTIX() const;
  virtual double getDIMTM() const;
  virtual OdInt16 getDIMTMOVE() const;
  virtual bool getDIMTOFL() const;
  virtual bool getDIMTOH() const;
  virtual bool getDIMTOL() const;
  virtual OdUInt8 getDIMTOLJ() const;
  virtual double getDIMTP() const;
  virtual double getDIMTSZ() const;
  virtual double getDIMTVP() const;
  virtual OdDbObjectId getDIMTXSTY() const;
  virtual double getDIMTXT() const;
  virtual OdUInt8 getDIMTZIN() const;
  virtual bool getDIMUPT() const;
  virtual OdUInt8 getDIMZIN() const;
  virtual double getDIMFXL() const;
  virtual bool getDIMFXLON() const;
  virtual double getDIMJOGANG() const;
  virtual OdInt16 getDIMTFILL() const;
  virtual OdCmColor getDIMTFILLCLR() const;
  virtual OdInt16 getDIMARCSYM() const;
  virtual OdDbObjectId getDIMLTYPE() const;
  virtual OdDbObjectId getDIMLTEX1() const;
  virtual OdDbObjectId getDIMLTEX2() const;
  virtual bool getDIMTXTDIRECTION() const;
  virtual double getDIMMZF() const;
  virtual OdString getDIMMZS() const;
  virtual double getDIMALTMZF() const;
  virtual OdString getDIMALTMZS() const;

  // The same origins by orthographic view: 1 top, 2 bottom, 3 front, 4 back,
  // 5 left, 6 right, through the getters and setters above. Any other view
  // throws OdError eInvalidInput before anything is read or stored.
  OdGePoint3d worldUcsBaseOrigin(OdInt32 view) const;
  void setWorldUcsBaseOrigin(const OdGePoint3d& origin, OdInt32 view);
  OdGePoint3d paperUcsBaseOrigin(OdInt32 view) const;
  void setPaperUcsBaseOrigin(const OdGePoint3d& origin, OdInt32 view);

  // Whether a file loader still serves objects of this database on demand.
  bool isPartiallyOpened() const;

  // Small queries of the database's state.
  // Whether the multi-threading mode is not 0.
  bool isMultiThreaded() const;
  // The handle a save hands out next: the larger of the handle map's next
  // handle and the stored HANDSEED.
  OdDbHandle handseed() const;
  // True while the database is read from a file.
  bool isLoading() const;
  // The audit info of the load or audit in progress, null otherwise; not a
  // new reference.
  OdAuditInfo* currentAuditInfo() const;
  // The database's handle-to-stub map.
  OdStubBTree& handleMapOf() const;
  // The application that saved the file read: its name and version when the
  // file carried an application stamp, "AutoCAD" for a file marked as saved
  // by that program, empty otherwise (and for a new database).
  OdString savedByApplication() const;
  // A new iterator over the database's class list in class number order.
  OdSmartPtr<OdRxDictionaryIterator> newClassesIterator() const;

  // Undo and redo. Nothing is recorded while the database's undo is
  // disabled (from construction until the database is initialised); undo,
  // redo and marks do nothing while a transaction is active.
  // Opens a new undo step outside transactions; the step before it becomes
  // the one undo replays (without a host undo controller only that one).
  void startUndoRecord();
  bool hasUndo() const;
  bool hasRedo() const;
  // Replays the newest step; its changes are recorded for redo. Nothing inside
  // a transaction; OdError eUndoOperationIsNotAvailable when there is nothing
  // to undo.
  void undo();
  // Replays what the last undo took back, itself recorded for undo.
  void redo();
  // Undoes steps back to the newest undo mark or block.
  void undoBack();
  void clearUndo();
  // Begins (true) or ends an undo block; beginning while one is open ends it
  // first.
  void blockUndoRecording(bool begin);
  bool isUndoBlockStarted() const;
  // Records an undo mark outside transactions.
  void setUndoMark();
  void writeUndoMark();
  bool hasUndoMark() const;
  // Marks recorded (the read-only header variable UNDOMARKS).
  OdInt32 getUNDOMARKS() const;
  // The undo filer while a caller's partial record is due after a write
  // check; null otherwise.
  OdDbUndoFiler* partialUndoFiler();
  // Replays the database's own records (start records, block and mark
  // records, drawing properties); other classes go to the object's replay.
  void applyUndoRecord(OdDbDwgFiler* pFiler, OdRxClass* pClass) override;

  // Typed setters of the header variables, their checks, notifications and undo replay.
  // Makes the dimension variables of a dimension style record open for write
  // a copy of the database's current ones.
  void getDimVars(class OdDbDimStyleTableRecord* pRecord);
  // Sets the UCS of the active viewport (activeViewportId, opened for write):
  // by orthographic view code, by UCS record, or by origin and axes. An
  // object that is no viewport throws OdError_NotThatKindOfClass.
  void setCurrentUcs(OdInt32 orthoView);
  void setCurrentUcs(const OdDbObjectId& ucsId);
  void setCurrentUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);
  //
  // One setter per header variable, set<NAME>, generated from
  // ODDB_HEADER_SETTERS (OdDbHeaderVarList.h), which gives each one's value
  // kind, undo code and check. Unless the database is being changed by undo,
  // the value is checked first: a refused value throws
  // OdError_InvalidSysvarValue (code 5) naming the variable, with its limits
  // for a range, and changes nothing. A value equal to the stored one (points
  // within 1e-10, strings with letter case, a NaN never) ends the call without
  // anything else. Otherwise the database reactors hear
  // headerSysVarWillChange with the name and their headerSysVar<NAME>WillChange,
  // the editor reactors sysVarWillChange; the write check follows
  // (OdError_WithId eNotOpenForWrite), the old value is recorded for undo, the
  // value stored, and the changed notifications go out in the same order.
  // Non-finite doubles are refused wherever a range or bound is checked.
  // TEXTSIZE compares within 1e-10 before its check and writes the current
  // text style's last height; TEXTSTYLE takes the new style's last height as
  // TEXTSIZE; CMLEADERSTYLE always records and notifies and sets
  // MLEADERSCALE from the new style.
#define ODDB_DECLARE_HEADER_SETTER(NAME, KIND, CODE, FORM, CHECK) \
  virtual void set##NAME(ODDB_SETTER_PARAM_##KIND value);
  ODDB_HEADER_SETTERS(ODDB_DECLARE_HEADER_SETTER)
#undef ODDB_DECLARE_HEADER_SETTER
  // The model-space UCS group (UCSORG, UCSXDIR, UCSYDIR, UCSNAME,
  // UCSORTHOVIEW) in one change, announced as "UCS" by name only and recorded
  // under one undo code; nothing is checked. False when the group already
  // holds these values (points and axes within 1e-10), true after a change.
  // The low 16 bits of orthoView are stored.
  bool setUCS(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis,
              const OdDbObjectId& ucsName, OdInt32 orthoView);
  // The same for the paper-space group, announced as "PUCS".
  bool setPUCS(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis,
               const OdDbObjectId& ucsName, OdInt32 orthoView);

  // Dimension variable setters, dimension style transfer, linetype and multiline style text.
  // The dimension variables' setters, in the dimension form of the setter
  // protocol: the value is checked always (also while undo replays it), an
  // unchanged value ends the call, then the write check and the undo record,
  // the will-change notifications with the name in capitals ("DIMADEC"), the
  // store and the changed notifications. A refused value throws
  // OdError_InvalidSysvarValue naming the variable in lower case ("dimadec"),
  // before anything changes. Ids must be null or records of this database's
  // block table (DIMBLK, DIMBLK1, DIMBLK2, DIMLDRBLK), text style table
  // (DIMTXSTY) or linetype table (DIMLTYPE, DIMLTEX1, DIMLTEX2); a checked
  // double refuses NaN and infinities; a colour by index must have an index
  // from 1 to 255.
  virtual void setDIMADEC(OdInt16 value);
  virtual void setDIMALT(bool value);
  virtual void setDIMALTD(OdUInt16 value);
  virtual void setDIMALTF(double value);
  virtual void setDIMALTRND(double value);
  virtual void setDIMALTTD(OdInt16 value);
  virtual void setDIMALTTZ(OdUInt8 value);
  virtual void setDIMALTU(OdInt16 value);
  virtual void setDIMALTZ(OdUInt8 value);
  virtual void setDIMAPOST(const OdString& value);
  virtual void setDIMASZ(double value);
  virtual void setDIMATFIT(OdInt16 value);
  virtual void setDIMAUNIT(OdInt16 value);
  virtual void setDIMAZIN(OdInt16 value);
  virtual void setDIMBLK(OdDbObjectId value);
  virtual void setDIMBLK1(OdDbObjectId value);
  virtual void setDIMBLK2(OdDbObjectId value);
  virtual void setDIMCEN(double value);
  virtual void setDIMCLRD(const OdCmColor& value);
  virtual void setDIMCLRE(const OdCmColor& value);
  virtual void setDIMCLRT(const OdCmColor& value);
  virtual void setDIMDEC(OdInt16 value);
  virtual void setDIMDLE(double value);
  virtual void setDIMDLI(double value);
  virtual void setDIMDSEP(OdInt16 value);
  virtual void setDIMEXE(double value);
  virtual void setDIMEXO(double value);
  virtual void setDIMFRAC(OdInt16 value);
  virtual void setDIMGAP(double value);
  virtual void setDIMJUST(OdUInt16 value);
  virtual void setDIMLDRBLK(OdDbObjectId value);
  virtual void setDIMLFAC(double value);
  virtual void setDIMLIM(bool value);
  virtual void setDIMLUNIT(OdInt16 value);
  virtual void setDIMLWD(OdInt32 value);
  virtual void setDIMLWE(OdInt32 value);
  virtual void setDIMPOST(const OdString& value);
  virtual void setDIMRND(double value);
  virtual void setDIMSAH(bool value);
  virtual void setDIMSCALE(double value);
  virtual void setDIMSD1(bool value);
  virtual void setDIMSD2(bool value);
  virtual void setDIMSE1(bool value);
  virtual void setDIMSE2(bool value);
  virtual void setDIMSOXD(bool value);
  virtual void setDIMTAD(OdInt16 value);
  virtual void setDIMTDEC(OdInt16 value);
  virtual void setDIMTFAC(double value);
  virtual void setDIMTIH(bool value);
  virtual void setDIMTIX(bool value);
  virtual void setDIMTM(double value);
  virtual void setDIMTMOVE(OdInt16 value);
  virtual void setDIMTOFL(bool value);
  virtual void setDIMTOH(bool value);
  virtual void setDIMTOL(bool value);
  virtual void setDIMTOLJ(OdUInt8 value);
  virtual void setDIMTP(double value);
  virtual void setDIMTSZ(double value);
  virtual void setDIMTVP(double value);
  virtual void setDIMTXSTY(OdDbObjectId value);
  virtual void setDIMTXT(double value);
  virtual void setDIMTZIN(OdUInt8 value);
  virtual void setDIMUPT(bool value);
  virtual void setDIMZIN(OdUInt8 value);
  virtual void setDIMFXL(double value);
  virtual void setDIMFXLON(bool value);
  virtual void setDIMJOGANG(double value);
  virtual void setDIMTFILL(OdInt16 value);
  virtual void setDIMTFILLCLR(const OdCmColor& value);
  virtual void setDIMARCSYM(OdInt16 value);
  virtual void setDIMLTYPE(OdDbObjectId value);
  virtual void setDIMLTEX1(OdDbObjectId value);
  virtual void setDIMLTEX2(OdDbObjectId value);
  virtual void setDIMTXTDIRECTION(bool value);
  virtual void setDIMMZF(double value);
  virtual void setDIMMZS(const OdString& value);
  virtual void setDIMALTMZF(double value);
  virtual void setDIMALTMZS(const OdString& value);

  // Copies the 78 dimension variables of a dimension style record into the
  // header through their setters, in their fixed order (each change checked,
  // recorded and announced; a variable that has the record's value is left
  // alone). The first setter that throws ends the copy with the variables
  // before it changed. A null record throws OdError eNullObjectPointer.
  void setDimVarsFromStyle(const class OdDbDimStyleTableRecord* pRecord);
  // The same for the record of styleId: the open error of the id, or
  // OdError_NotThatKindOfClass for an object that is no dimension style.
  void setDimVarsFromStyleId(const OdDbObjectId& styleId);
  // Fills pRecord (open for write) with the values a new dimension of
  // pDimClass uses: the header's values, except that where the header still
  // has the current style's value the child style of that class supplies it.
  // styleId receives the style the record now stands for: the child style, or
  // the current style when there is no child. Answers eOk.
  OdResult getDimVarsForDimClass(const OdRxClass* pDimClass, class OdDbDimStyleTableRecord* pRecord,
                                 OdDbObjectId& styleId);

  // Multiline styles as text: per style of the "ACAD_MLINESTYLE" dictionary,
  // in the order they were added, the line "MLSTYLE", the style's DXF groups
  // and the line "0"; single-byte text, lines ended by CR LF.
  void saveMlineStyles(class OdStreamBuf* pStream);
  // Reads such text to its end (single-byte text, or UTF-8, UTF-16 or UTF-32
  // with a byte-order mark) and puts the styles whose names match the
  // wildcard pattern into the dictionary. A style of an existing name: with
  // duplicateMode 0 OdError_DuplicateRecordName (the styles before it stay),
  // with 2 the existing style takes the values read, otherwise it stays as it
  // is. A last block cut short counts as read so far; other errors of the
  // filer or the style pass on.
  void loadMlineStyles(const OdString& pattern, class OdStreamBuf* pStream, int duplicateMode);

  // Built-in classes, their creation defaults and the DWG class map.
  // The class list as the classes section of a DWG file numbers it (class
  // number = 500 + position). setClassAt puts pClass at the position of
  // classNumber: a list that falls short is filled up to it with copies of
  // its last position (not listed by name), and a class already listed moves
  // to a new last position, its old one kept unlisted. OdError_InvalidIndex
  // when an empty list would have to be filled; OdError eInvalidInput for a
  // number outside 500 to 65535 (what the file can carry).
  void setClassAt(unsigned classNumber, OdRxClass* pClass);
  // Lists pClass under its name unless it is listed; a listed class moves to
  // a new last position when bMove is set, else nothing changes.
  void addClass(OdRxClass* pClass, bool bMove);

  // Groups, filters, indexes, the spatial filter, id buffers and page filers.

  // Protocol extensions, helpers, table and dictionary accessors, auxiliary queries and undo records.
  // The ids of the symbol tables and of the named objects dictionary as
  // stored: null before the database is initialised or loaded.
  OdDbObjectId getBlockTableId() const;
  OdDbObjectId getDimStyleTableId() const;
  OdDbObjectId getLayerTableId() const;
  OdDbObjectId getLinetypeTableId() const;
  OdDbObjectId getTextStyleTableId() const;
  OdDbObjectId getUCSTableId() const;
  OdDbObjectId getViewTableId() const;
  OdDbObjectId getViewportTableId() const;
  OdDbObjectId getRegAppTableId() const;
  OdDbObjectId getNamedObjectsDictionaryId() const;
  // The host services the database was made with; null when none.
  class OdDbHostAppServices* appServices() const;
  // The version of the file the drawing was read from (33 for a new one) and,
  // through pMaintenance, its maintenance release.
  int originalFileVersion(int* pMaintenance = nullptr) const;
  // The standard dictionaries of the named objects dictionary. Each caches its
  // id; a cache whose object is gone is looked up again. With create a missing
  // dictionary is added (with its standard contents where it has some);
  // otherwise a missing one answers null. The named objects dictionary must
  // open (OdError_WithId), except for the plot style names, which answer null.
  OdDbObjectId getLayoutDictionaryId(bool create = false);
  OdDbObjectId getPlotSettingsDictionaryId(bool create = false);
  OdDbObjectId getColorDictionaryId(bool create = false);
  OdDbObjectId getMaterialDictionaryId(bool create = false);
  OdDbObjectId getVisualStyleDictionaryId(bool create = false);
  OdDbObjectId getTableStyleDictionaryId(bool create = false);
  OdDbObjectId getMLeaderStyleDictionaryId(bool create = false);
  OdDbObjectId getDetailViewStyleDictionaryId(bool create = false);
  OdDbObjectId getSectionViewStyleDictionaryId(bool create = false);
  // Created as a dictionary with default holding the place holder "Normal".
  OdDbObjectId getPlotStyleNameDictionaryId(bool create = false);
  // With create an empty or missing list is made again with the default scales.
  OdDbObjectId getScaleListDictionaryId(bool create = false);
  OdDbObjectId getGroupDictionaryId(bool create = false);
  OdDbObjectId getMLStyleDictionaryId(bool create = false);
  // "ACAD_SECTION_MANAGER" of the named objects dictionary; never created.
  OdDbObjectId getSectionManagerId() const;
  // Standard records, cached where the name says nothing else: layer "0",
  // the Continuous, ByLayer and ByBlock linetypes, model space, the
  // registered application "ACAD"; paper space and the first text and
  // dimension styles are looked up each time; null when missing.
  OdDbObjectId getLayerZeroId();
  OdDbObjectId getLinetypeContinuousId();
  OdDbObjectId getLinetypeByLayerId();
  OdDbObjectId getLinetypeByBlockId();
  OdDbObjectId getModelSpaceId();
  OdDbObjectId getPaperSpaceId() const;
  OdDbObjectId getRegAppAcadId();
  OdDbObjectId firstTextStyleId() const;
  OdDbObjectId firstDimStyleId() const;
  // The three default materials, made when missing.
  OdDbObjectId byLayerMaterialId();
  OdDbObjectId byBlockMaterialId();
  OdDbObjectId globalMaterialId();
  // Adds the name to the registered application table; false when a record
  // has it already.
  bool registerAppName(const OdString& name);

  // A new drawing's time stamps: created now (universal time), updated one
  // millisecond later, no time spent and a user timer of 1 millisecond.
  void resetTimes();
  // The obsolete DIMFIT (from DIMATFIT and DIMTMOVE) and DIMUNIT (from DIMLUNIT
  // and DIMFRAC). Their setters store the two parts as they are: no check,
  // undo record or notification.
  OdInt16 getDIMFIT() const;
  OdInt16 getDIMUNIT() const;
  void setDIMFIT(int value);
  void setDIMUNIT(int value);
  // Whether the current dimension style is annotative.
  bool getDIMANNO() const;
  // The version the contents follow (33 and 4 unless read from a file).
  int sourceFileVersion(int* pMaintenance = nullptr) const;
  // The version and maintenance release of the last save; 0 before one.
  int lastSaveVersion(int* pMaintenance = nullptr) const;
  // -1 never read from a file, 0 read by a loader other than DXF, 1 by DXF.
  int sourceFileKind() const;
  int saveCount() const;
  // The number of ids of the handle map.
  int objectIdCount() const;
  OdString classDxfName(const OdRxClass* pClass) const;
  // The child style of a dimension style for a dimension class ("name$0" ...)
  // and the parent of a child style; null when there is none.
  OdDbObjectId findDimStyleChild(const OdRxClass* pDimClass, const OdDbObjectId& styleId) const;
  OdDbObjectId findDimStyleParent(const OdDbObjectId& childId) const;
  // The viewport that model space (TILEMODE) or the active layout shows.
  OdDbObjectId activeViewportId() const;

  // Undo records of the database's own state. Each needs the database open
  // for write (OdError_WithId eNotOpenForWrite) and writes only while undo is
  // recorded; the setters store their value all the same.
  // The filer to record into while a record is due; null otherwise.
  OdDbUndoFiler* undoFiler();
  void setSourceFileVersion(int version, int maintenance);
  void recordLayoutChange(const OdDbObjectId& previousLayout, const OdDbObjectId& previousPaperSpace);
  void recordLayoutSwitch(bool begin, const OdDbObjectId& previousLayout, const OdDbObjectId& newLayout);
  void setCurrentLongTransaction(const OdDbObjectId& id);
  OdDbObjectId currentLongTransaction() const;
  // Keeps (with a reference) the mapping of the external-reference operation
  // in progress and the block it refers to; null ends it. No undo record.
  void setXrefIdMapping(class OdDbIdMapping* pMapping);
  void recordUndoCode13();
  void recordSummaryInfo(const class OdDbDatabaseSummaryInfo* pInfo);
  void recordDependentNames(OdDbDatabase* pOther);
  // 412 before a by-name change broadcast (changedOnReplay), 411 after it.
  void recordSysVarEvent(const OdString& name, bool changedOnReplay);
  // The database's code 16 and the object's history record; no write check.
  void recordObjectHistory(OdDbObject* pObject);

  // The flat filer shared by persistent undo while the host services have
  // PersistentUndoMode on; null otherwise.
  OdDbDwgFiler* sharedFlatFiler() const;
  // An anonymous block ("*U") made on first need for the external-reference
  // graph.
  OdDbObjectId anonymousHelperBlockId();

  // Header variable round trip by file version and the variable dictionaries.

  // The file version number (33 is "AC1032") and maintenance release whose
  // rules the contents follow: 33 and 4 for a new database and after every
  // load; a save-side conversion sets its target's pair.
  int dataVersion(int* pMaintenance = nullptr) const;
  void setDataVersion(int version, int maintenance);

  // Converts the database for a file version: after a load (isLoad; version
  // 33, saveType 1 after a DXF load, else 0) it applies the round-trip data of
  // older files and upgrades the objects; before a save it stores what the
  // version cannot hold as round-trip data, downgrades the objects and lists
  // the classes the version needs. Ends with the data version set to version
  // and its maintenance release. Errors pass as OdError.
  void convertHeaderForVersion(int version, int saveType, bool isLoad);
  void convertHeaderAfterLoad(int sourceVersion, int saveType);
  // True while a conversion runs.
  bool isConverting() const;

  // The variable dictionary round trip. Files up to R15 (saves to file
  // versions up to 24, loads up to 23): 78 variables, the colour and
  // material dictionary ids and the drawing properties. R18 and later: 65
  // variables applied after a load, 64 stored before a save; the removal
  // takes the 65 entries out for an older save without round-trip data. A
  // value that cannot be applied is reported and its entry erased; the header
  // keeps its value and the pass goes on.
  void saveVariableDictionaryR15();
  void loadVariableDictionaryR15(int saveType);
  void loadVariableDictionary();
  void saveVariableDictionary();
  void removeVariableDictionaryVars();
  // Reports an entry of the variable dictionary that cannot be applied: as an
  // audit error during a recover pass (the entry erased when the audit fixes
  // errors), else as a warning to the host services (the entry erased). A
  // null entry is only reported.
  void reportBadDictionaryVar(const OdString& name, OdDbObject* pEntry);

  // The header round-trip dictionary "ACDBHEADERROUNDTRIPXREC" of R13 and R14
  // files: 32 header values and the dimension variables that differ from the
  // defaults. The writer replaces an earlier dictionary; the reader takes the
  // entries it knows out of it and applies them (a damaged entry is reported
  // as warning eInvalidRoundTripR14Data and keeps the value read).
  void saveHeaderRoundTripR14();
  void loadHeaderRoundTripR14();

  // The dimension-variable dictionary "ACAD_2007HEADERVARS_RT" of DWG files
  // up to AC1021: DIMFXL, DIMFXLON, DIMARCSYM, DIMJOGANG, DIMTFILL and
  // DIMTFILLCLR, applied and unlinked after a load (refused values reported).
  // No save writes it; the writer is for tools.
  void loadDimVarRoundTrip();
  void saveDimVarRoundTrip();

  // Proxies, long transactions, object context data, fields, section geometry and position markers.

  // The variable table, setting variables by name and the database-resident system variables.

  // Registry rows of the application variables and the round trip through the typed setters.

  // Section geometry manager, geographic position marker, check-in merge, multileader and visual styles.

  // Abstract view records, the viewport table and its records, their audit and round trip, the VX table.

  // Dimension style records, their filing, load resolver, extended data and round trip.

  // Block ownership transfer, wblock clone, annotative blocks, linetype traits, per-viewport layer overrides.

  // Annotation scales, object context data, draw order and the sorted entities iterator.
  // The database's context collections by name, made on first demand with
  // "ACDB_ANNOTATIONSCALES" and "ACDB_ANNOTATIONSCALE_VIEW_COLLECTION" (left
  // out while their classes are not registered).
  OdSmartPtr<class OdDbObjectContextManager> objectContextManager() const;
  // CANNOSCALE of model space: the current scale, else on first demand the
  // scale the variable dictionary names, "1:1" or the first scale of the
  // collection (the scales are loaded from the scale list first). Null when
  // there is none.
  OdSmartPtr<class OdDbAnnotationScale> getModelCANNOSCALE() const;
  // CANNOSCALE: the active viewport's scale in paper space when it has one,
  // otherwise the model space scale.
  OdSmartPtr<class OdDbAnnotationScale> getCANNOSCALE() const;
  // In model space (or while loading) sets the database's current scale
  // through setCurrentAnnotationScale; in paper space gives the scale to the
  // active floating viewport (OdError_InvalidSysvarValue while paper space
  // itself is active).
  virtual void setCANNOSCALE(OdSmartPtr<class OdDbAnnotationScale>& scale);
  // Notifies, records undo (code 139 with the old scale's name) and stores
  // the scale (null for none); the collection's current context follows by
  // name. No check and no comparison: every call notifies and records.
  void setCurrentAnnotationScale(const class OdDbAnnotationScale* pScale);

  // Raster image definitions, multiline styles and materials.

  // Proxy graphics, proxy entities and their round-trip data.

  // Text style, UCS and view table records.

  // Default contents of a new drawing.
  // Fills a database that holds no tables yet with what every drawing needs:
  // the tables, the named objects dictionary and its standard dictionaries,
  // layer "0", text style "Standard", application "ACAD", the linetypes, the
  // multiline style, the two spaces, a dimension style, the "*Active" viewport
  // and the standard styles, then points the current-object variables at them.
  // measurement 0 takes the imperial defaults, others the metric ones. While
  // a file is read, only what the file cannot supply is made.
  void initialize(int measurement = 0);

  // Standard styles for audits and repairs.
  // The text style "Standard", cached once found; looked up again while the
  // cache is null (no such style). OdError when the table does not open.
  const OdDbObjectId& standardTextStyleId();
  // The dimension style "ISO-25" when MEASUREMENT is not 0 at the lookup,
  // else "Standard"; cached like the text style, so a later change of
  // MEASUREMENT keeps the style found.
  const OdDbObjectId& standardDimStyleId();
  // The entry "Standard" of the "ACAD_MLINESTYLE" dictionary (made when
  // missing); null when there is none. OdError eInvalidDrawing when the
  // dictionary has no entries.
  OdDbObjectId standardMlineStyleId();

  // The audit run and its block reference cycle check.
  // Audits and, when the audit info fixes errors, repairs the whole database,
  // then prints the number of objects audited and the totals through the
  // audit info. OdError eNullObjectPointer for a null audit info.
  void audit(OdAuditInfo* pAuditInfo) override;
  // Reports every block reference that closes a cycle of blocks inserting
  // each other ("Reference to Block %ls is cyclic") and erases it when
  // fixing. The last step of the audit run.
  void auditBlockReferenceCycles(OdAuditInfo* pAuditInfo);
  // Opening a drawing.
  // Reads the drawing of the stream into this database, which was made
  // without default contents: the loader is chosen by the stream's first
  // bytes. A non-null audit info reads in recover mode (damaged records are
  // reported and dropped). The code page flag is accepted and not used.
  // Errors of the loaders pass as OdError; the database then refers neither
  // to the loader nor to the audit info.
  void readFile(class OdStreamBuf* pStream, bool partialLoad, OdAuditInfo* pAuditInfo,
                const OdString& password, bool allowCPConversion);
  // Has the loader still registered with the database load what is left and
  // lets go of the input; nothing when no loader is registered.
  static void completeLoading(OdDbDatabase* pDb);
  // The class stored in the drawing's class list under the name, with a new
  // reference; null when the name is not listed.
  OdSmartPtr<OdRxClass> classByName(const OdString& name) const;

  OdDbDatabaseImpl* impl() const;

  // Saving a drawing.
  // Writes the database to the stream: fileType 0 DWG, 1 ASCII DXF, 2 binary
  // DXF, in the file version given (the numbers of oddbGetDwgVersionName);
  // DXF reals with dxfPrecision digits. The header is converted for the
  // version for the write and the conversion undone afterwards. Throws
  // OdError on failure (eInvalidInput for a null stream or an unknown type,
  // eInvalidFileVersion for a version without a writer).
  void writeFile(class OdStreamBuf* pStream, int fileType, int version, bool saveThumbnail = false,
                 int dxfPrecision = 16);
  // Saves as a DWG file of version 33 to the stream of the file the drawing
  // came from, with the incremental-save flags set for the duration (also
  // when it fails).
  void saveIncremental(class OdStreamBuf* pStream, bool saveThumbnail = false);
  // Editor and database events, the conversion meter, the class identifier.
  // The progress of a conversion by file version: binds the meter to this
  // database and starts it (the host's meter shows "Database conversion : "
  // out of 100 steps), counts one converted object, stops it.
  void startConversionMeter();
  void stepConversionMeter();
  void stopConversionMeter();

  // File dependencies and the units formatter.
  // The list of outside files the drawing depends on (a new reference); null
  // when the database has none.
  OdSmartPtr<class OdFileDependencyManager> fileDependencyManager() const;
  // The database's own units formatter, bound to it (not counted).
  class OdDbUnitsFormatter& formatter();
};

typedef OdSmartPtr<OdDbDatabase> OdDbDatabasePtr;

#endif  // OD_ODDBDATABASE_H

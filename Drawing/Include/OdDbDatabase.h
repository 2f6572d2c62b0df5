// OdDbDatabase: a drawing database.
#ifndef OD_ODDBDATABASE_H
#define OD_ODDBDATABASE_H

#include "Ge/OdGePoint3d.h"
#include "OdDbBaseDatabase.h"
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

  // Records the object's class in the database's class list. The class list
  // belongs to the class dictionary of the database, which does not exist yet:
  // for now this does nothing.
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

  // The origins of the orthographic UCSs of model space (UCSORG<view>) and of
  // paper space (PUCSORG<view>); their getters stand with the other header
  // variables'. A setter leaves a point within 1e-10 of the
  // stored one alone; otherwise it tells the database reactors before and after
  // (headerSysVarWillChange with the name, then the variable's own
  // notification) and stores the point. Storing needs the database open for
  // write (OdError_WithId eNotOpenForWrite, after the will-change
  // notifications).
  virtual void setPUCSORGTOP(OdGePoint3d origin);
  virtual void setPUCSORGBOTTOM(OdGePoint3d origin);
  virtual void setPUCSORGLEFT(OdGePoint3d origin);
  virtual void setPUCSORGRIGHT(OdGePoint3d origin);
  virtual void setPUCSORGFRONT(OdGePoint3d origin);
  virtual void setPUCSORGBACK(OdGePoint3d origin);
  virtual void setUCSORGTOP(OdGePoint3d origin);
  virtual void setUCSORGBOTTOM(OdGePoint3d origin);
  virtual void setUCSORGLEFT(OdGePoint3d origin);
  virtual void setUCSORGRIGHT(OdGePoint3d origin);
  virtual void setUCSORGFRONT(OdGePoint3d origin);
  virtual void setUCSORGBACK(OdGePoint3d origin);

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

  // Dimension variable setters, dimension style transfer, linetype and multiline style text.

  // Built-in classes, their creation defaults and the DWG class map.

  // Groups, filters, indexes, the spatial filter, id buffers and page filers.

  // Protocol extensions, helpers, table and dictionary accessors, auxiliary queries and undo records.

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

  OdDbDatabaseImpl* impl() const;
};

typedef OdSmartPtr<OdDbDatabase> OdDbDatabasePtr;

#endif  // OD_ODDBDATABASE_H

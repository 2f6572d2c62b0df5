// The 856 texts of the result and report codes, indexed by code.
#include "OdResultMessages.h"

// Rows are read-only wide literals; rows with printf-style placeholders are
// filled by odFormatResultMessage.
const OdChar* const OdResultMessageTable[kOdResultMessageCount] = {
    L"No error",  // 0
    L"Make me proxy",  // 1
    L"Invalid Drawing",  // 2
    L"Not implemented yet",  // 3
    L"Not applicable",  // 4
    L"Invalid input",  // 5
    L"Invalid filer",  // 6
    L"Ambiguous input",  // 7
    L"Ambiguous output",  // 8
    L"Out of memory",  // 9
    L"No interface",  // 10
    L"Buffer is too small",  // 11
    L"Invalid open state",  // 12
    L"Unsupported method",  // 13
    L"Entity is in inactive Layout",  // 14
    L"Handle already exists",  // 15
    L"Null handle",  // 16
    L"Broken handle",  // 17
    L"Unknown handle",  // 18
    L"Handle in use",  // 19
    L"Null object pointer",  // 20
    L"Null object Id",  // 21
    L"Null Block name",  // 22
    L"Container is not empty",  // 23
    L"Null entity pointer",  // 24
    L"Illegal entity type",  // 25
    L"Key not found",  // 26
    L"Duplicate key",  // 27
    L"Invalid index",  // 28
    L"Character not found",  // 29
    L"Duplicate index",  // 30
    L"Already in Database",  // 31
    L"Out of disk",  // 32
    L"Deleted entry",  // 33
    L"Negative value not allowed",  // 34
    L"Invalid extents",  // 35
    L"Invalid ads name",  // 36
    L"Invalid Symbol Table name",  // 37
    L"Invalid key",  // 38
    L"Wrong object type",  // 39
    L"Wrong Database",  // 40
    L"Object to be deleted",  // 41
    L"Invalid file version",  // 42
    L"Anonymous entry",  // 43
    L"Illegal replacement",  // 44
    L"End of oject",  // 45
    L"Unexpected end of file",  // 46
    L"File exists",  // 47
    L"Can't open file",  // 48
    L"File close error",  // 49
    L"File write error",  // 50
    L"No filename",  // 51
    L"Filer error",  // 52
    L"File access error",  // 53
    L"File system error",  // 54
    L"File internal error",  // 55
    L"Too many open files",  // 56
    L"File not found",  // 57
    L"Unknown file type",  // 58
    L"Is reading",  // 59
    L"Is writing",  // 60
    L"Not opened for read",  // 61
    L"Not opened for write",  // 62
    L"Not that kind of class",  // 63
    L"Invalid Block name",  // 64
    L"Missing dxf field",  // 65
    L"Duplicate dxf field",  // 66
    L"Invalid group code",  // 67
    L"Invalid ResBuf",  // 68
    L"Bad Dxf sequence",  // 69
    L"Invalid RoundTripR14 data",  // 70
    L"Polyface Mesh vertex after face",  // 71
    L"Invalid vertex index",  // 72
    L"Other objects busy",  // 73
    L"The invoked BlockTableRecord is not database-resident yet",  // 74
    L"Cannot nest Block definitions",  // 75
    L".dwg file recovered OK",  // 76
    L".dwg file is not recoverable",  // 77
    L".dxf file partially read",  // 78
    L".dxf file read aborted",  // 79
    L".dxb file partially read",  // 80
    L"CRC does not match",  // 81
    L"Sentinel does not match",  // 82
    L"Object improperly read",  // 83
    L"No input filer",  // 84
    L"Drawing needs a full save",  // 85
    L".dxb file read aborted",  // 86
    L"Dwk lock file found",  // 87
    L"Object was erased",  // 88
    L"Object was permanently erased",  // 89
    L"Was open for read",  // 90
    L"Was open for write",  // 91
    L"Was open for undo",  // 92
    L"Was notifying",  // 93
    L"Was open for notify",  // 94
    L"On locked Layer",  // 95
    L"Must open thru owner",  // 96
    L"Subentities still open",  // 97
    L"At max readers",  // 98
    L"Is write protected",  // 99
    L"Is XRef object",  // 100
    L"An object in entitiesToMove is not an entity",  // 101
    L"Had multiple readers",  // 102
    L"Invalid BlockTableRecord name",  // 103
    L"Duplicate Record name",  // 104
    L"Block is not an external reference definition",  // 105
    L"Empty Record name",  // 106
    L"Block depend on other XRefs",  // 107
    L"Entity references itself",  // 108
    L"Missing Symbol Table",  // 109
    L"Missing Symbol Table record",  // 110
    L"Was not open for write",  // 111
    L"Close was notifying",  // 112
    L"Close modify aborted",  // 113
    L"Close partial failure",  // 114
    L"Close fail object damaged",  // 115
    L"Object can't be erased",  // 116
    L"Cannot be resurrected",  // 117
    L"Insert after",  // 118
    L"Fixed all errors",  // 119
    L"Left errors unfixed",  // 120
    L"Unrecoverable errors",  // 121
    L"No Database",  // 122
    L"XData size exceeded",  // 123
    L"Cannot save Hatch roundtrip data due to format limitations (they are too large)",  // 124
    L"Hatch is gradient, but either solid fill flag not set or pattern type is not pre-defined",  // 125
    L"Invalid RegApp",  // 126
    L"Repeat entity",  // 127
    L"Record not in Table",  // 128
    L"Iterator done",  // 129
    L"Null iterator",  // 130
    L"Not in Block",  // 131
    L"Owner not in Database",  // 132
    L"Owner not open for read",  // 133
    L"Owner not open for write",  // 134
    L"Explode before transform",  // 135
    L"Cannot transform by non-ortho matrix",  // 136
    L"Cannot transform by non-uniform scaling matrix",  // 137
    L"Object not in Database",  // 138
    L"Not current Database",  // 139
    L"Is an entity",  // 140
    L"Cannot change properties of active Viewport!",  // 141
    L"No active Viewport in Paper Space",  // 142
    L"Command was in progress",  // 143
    L"General modeling failure",  // 144
    L"Out of range",  // 145
    L"Non coplanar geometry",  // 146
    L"Degenerate geometry",  // 147
    L"Invalid axis",  // 148
    L"Point not on entity",  // 149
    L"Singular point",  // 150
    L"Invalid offset",  // 151
    L"Non planar entity",  // 152
    L"Can not explode entity",  // 153
    L"String too long",  // 154
    L"Invalid Symbol Table flag",  // 155
    L"Undefined LineType",  // 156
    L"TextStyle is invalid",  // 157
    L"Too few LineType elements",  // 158
    L"Too many LineType elements",  // 159
    L"Excessive item count",  // 160
    L"Ignored LineType redefinition",  // 161
    L"Bad UCS",  // 162
    L"Bad Paper Space View",  // 163
    L"Some input data left unread",  // 164
    L"No internal space",  // 165
    L"Invalid DimensionStyle",  // 166
    L"Invalid Layer",  // 167
    L"MLineStyle is invalid",  // 168
    L".dwg file needs recovery",  // 169
    L"Recovery failed",  // 170
    L"Delete entity",  // 171
    L"Invalid fix",  // 172
    L"Bad Layer name",  // 173
    L"Layer group code missing",  // 174
    L"Bad color",  // 175
    L"Bad color index",  // 176
    L"Bad LineType name",  // 177
    L"Bad LineType scale",  // 178
    L"Bad visibility value",  // 179
    L"Proper class separator expected",  // 180
    L"Bad lineweight value",  // 181
    L"Pager error",  // 182
    L"Out of pager memory",  // 183
    L"Pager write error",  // 184
    L"Was not forwarding",  // 185
    L"Invalid Id map",  // 186
    L"Invalid owner Object",  // 187
    L"Owner not set",  // 188
    L"Wrong subentity type",  // 189
    L"Too many vertices",  // 190
    L"Too few vertices",  // 191
    L"No active transactions",  // 192
    L"Transaction is active",  // 193
    L"Not top transaction",  // 194
    L"Transaction open while command ended",  // 195
    L"In process of committing",  // 196
    L"Not newly created object",  // 197
    L"Entity is excluded from long transaction",  // 198
    L"No work set",  // 199
    L"Entity already in group",  // 200
    L"There is no entity with this Id in group",  // 201
    L"Bad .dwg file",  // 202
    L"Invalid REFIID",  // 203
    L"Invalid normal",  // 204
    L"Invalid Style",  // 205
    L"Cannot restore from Acis file",  // 206
    L"Empty ACIS not allowed",  // 207
    L"NLS file not available",  // 208
    L"Not allowed for this proxy",  // 209
    L"Not supported in API",  // 210
    L"Poly width lost",  // 211
    L"Null extents",  // 212
    L"Explode again",  // 213
    L"Bad .dwg file header",  // 214
    L"Lock violation",  // 215
    L"Lock conflict",  // 216
    L"Database objects open",  // 217
    L"Lock change in progress",  // 218
    L"Vetoed",  // 219
    L"No document",  // 220
    L"Not from this document",  // 221
    L"LISP active",  // 222
    L"Target doc not quiescent",  // 223
    L"Document switch disabled",  // 224
    L"Invalid context of execution",  // 225
    L"Create failed",  // 226
    L"Create invalid name",  // 227
    L"Setting active Layout failed",  // 228
    L"Does not exist",  // 229
    L"Model Space Layout can't be deleted",  // 230
    L"Last Paper Space Layout can't be deleted",  // 231
    L"Unable to delete current",  // 232
    L"Unable to find to delete",  // 233
    L"Cannot rename non-existing",  // 234
    L"Model Space Layout can't be renamed",  // 235
    L"Invalid Layout name",  // 236
    L"Layout already exists",  // 237
    L"Cannot rename: the name is invalid",  // 238
    L"Copy failed: object does not exist",  // 239
    L"Cannot copy Model Space",  // 240
    L"Copy failed",  // 241
    L"Copy failed: invalid name",  // 242
    L"Copy failed: such name already exists",  // 243
    L"Profile does not exist",  // 244
    L"Invalid profile name",  // 245
    L"Profile is in use",  // 246
    L"Registry access error",  // 247
    L"Registry create error",  // 248
    L"Bad Dxf file",  // 249
    L"Unknown Dxf file format",  // 250
    L"Missing Dxf section",  // 251
    L"Invalid Dxf section name",  // 252
    L"Not Dxf header group code",  // 253
    L"Undefined Dxf group code",  // 254
    L"Not initialized yet",  // 255
    L"Invalid Dxf 2d point",  // 256
    L"Invalid Dxf 3d point",  // 257
    L"Badly nested AppData",  // 258
    L"Incomplete Block definition",  // 259
    L"Incomplete complex object",  // 260
    L"Block definition in entity section",  // 261
    L"No BlockBegin",  // 262
    L"Duplicate Layer name",  // 263
    L"Bad PlotStyle name",  // 264
    L"Duplicate Block name",  // 265
    L"Bad PlotStyle type",  // 266
    L"Bad PlotStyle name handle",  // 267
    L"Undefined Shape name",  // 268
    L"Duplicate Block definition",  // 269
    L"Missing Block name",  // 270
    L"Binary data size exceeded",  // 271
    L"Object is referenced",  // 272
    L"Invalid thumbnail bitmap",  // 273
    L"eGuidNoAddress",  // 274
    L"Must be 0 to 2",  // 275
    L"Must be 0 to 3",  // 276
    L"Must be 0 to 4",  // 277
    L"Must be 0 to 5",  // 278
    L"Must be 0 to 8",  // 279
    L"Must be 1 to 8",  // 280
    L"Must be 1 to 15",  // 281
    L"Must be positive",  // 282
    L"Must be non negative",  // 283
    L"Must be non zero",  // 284
    L"Must be 1 to 6",  // 285
    L"No PlotStyle translation table",  // 286
    L"PlotStyle is in color dependent mode",  // 287
    L"Max Layouts",  // 288
    L"No ClassId",  // 289
    L"Undo operation is not available",  // 290
    L"No undo group begin",  // 291
    L"Hatch is too dense - ignoring",  // 292
    L"File open cancelled",  // 293
    L"Not handled",  // 294
    L"Library integrity is broken",  // 295
    L"Already active",  // 296
    L"Already inactive",  // 297
    L"Codepage not found",  // 298
    L"Incorrect init file version",  // 299
    L"Internal error in Freetype font library",  // 300
    L"No UCS present in object",  // 301
    L"Object has wrong type",  // 302
    L"Protocol extension object is bad",  // 303
    L"Bad name for Hatch pattern",  // 304
    L"Object is not transaction resident",  // 305
    L".dwg file is encrypted",  // 306
    L"The password is incorrect",  // 307
    L"HostApp cannot decrypt data",  // 308
    L"An arithmetic overflow",  // 309
    L"Paging skips the object",  // 310
    L"Paging is stoped",  // 311
    L"Invalid ResBuf with DimensionStyle data",  // 312
    L"Extended error",  // 313
    L"The grip operation has failed",  // 314
    L"NoRedrawGrip",  // 315
    L"GripHotToWarm",  // 316
    L"GetNewGripPoints",  // 317
    L"Unsupported early .dwg file version",  // 318
    L"Cannot change column type",  // 319
    L"Custom size not possible",  // 320
    L"DataLink adapter not found",  // 321
    L"DataLink bad connection string",  // 322
    L"DataLink connection failed",  // 323
    L"DataLink invalid adapter id",  // 324
    L"DataLink not found",  // 325
    L"DataLink not updated yet",  // 326
    L"DataLink other error",  // 327
    L"DataLink source is write protected",  // 328
    L"DataLink source not found",  // 329
    L"Device not found",  // 330
    L"CRC does not match",  // 331
    L".dwg file share demand load",  // 332
    L".dwg file share read access",  // 333
    L".dwg file share write access",  // 334
    L"Missing section",  // 335
    L"File sharing violation",  // 336
    L"Finite state machine error",  // 337
    L"Graphics not generated",  // 338
    L"Handle exists",  // 339
    L"Ignored LineType redefinition",  // 340
    L"Incompatible PlotSettings",  // 341
    L"Bad path",  // 342
    L"Base",  // 343
    L"CreateInternetSessionFailed",  // 344
    L"DirectoryFull              ",  // 345
    L"DiskFull                   ",  // 346
    L"FileAccessDenied           ",  // 347
    L"FileGenericError           ",  // 348
    L"FileNotFound               ",  // 349
    L"FileOpenFailed             ",  // 350
    L"GenericException           ",  // 351
    L"HardwareError              ",  // 352
    L"HttpAccessDenied           ",  // 353
    L"HttpBadGateway             ",  // 354
    L"HttpBadMethod              ",  // 355
    L"HttpBadRequest             ",  // 356
    L"HttpConflict               ",  // 357
    L"HttpGatewayTimeout         ",  // 358
    L"HttpLengthRequired         ",  // 359
    L"HttpNoAcceptableResponse   ",  // 360
    L"HttpNotSupported           ",  // 361
    L"HttpObjectNotFound         ",  // 362
    L"HttpOpenRequestFailed      ",  // 363
    L"HttpPaymentRequired        ",  // 364
    L"HttpPreconditionFailure    ",  // 365
    L"HttpProxyAuthorizationRequired ",  // 366
    L"HttpRequestForbidden           ",  // 367
    L"HttpRequestTooLarge            ",  // 368
    L"HttpResourceGone               ",  // 369
    L"HttpServerError                ",  // 370
    L"HttpServiceUnavailable         ",  // 371
    L"HttpTimedOut                   ",  // 372
    L"HttpUnsupportedMedia           ",  // 373
    L"HttpUriTooLong                 ",  // 374
    L"HttpVersionNotSupported        ",  // 375
    L"InCache                        ",  // 376
    L"InternetError                  ",  // 377
    L"InternetSessionConnectFailed   ",  // 378
    L"InternetSessionOpenFailed      ",  // 379
    L"InvalidAccessType              ",  // 380
    L"InvalidFileHandle              ",  // 381
    L"NoInternetSupport              ",  // 382
    L"NotAnUrl                       ",  // 383
    L"NotImplemented                 ",  // 384
    L"NoWinInternet                  ",  // 385
    L"OK                             ",  // 386
    L"OldWinInternet                 ",  // 387
    L"ProtocolNotSupported           ",  // 388
    L"SharingViolation               ",  // 389
    L"TooManyOpenFiles               ",  // 390
    L"UnknownError                   ",  // 391
    L"UserCancelledTransfer          ",  // 392
    L"Valid URL",  // 393
    L"Invalid engine state",  // 394
    L"Invalid Face vertex index",  // 395
    L"Invalid file extension",  // 396
    L"Invalid Mesh vertex index",  // 397
    L"Invalid object Id",  // 398
    L"Invalid plot area",  // 399
    L"Invalid plot info",  // 400
    L"Invalid View",  // 401
    L"Invalid window area",  // 402
    L"Invalid Xref object Id",  // 403
    L"Layout not current",  // 404
    L"Make me proxy and resurrect",  // 405
    L"Must plot to file",  // 406
    L"Cannot plot to file",  // 407
    L"No current config",  // 408
    L"No error handler",  // 409
    L"No label Block",  // 410
    L"No Layout",  // 411
    L"No matching media",  // 412
    L"None plot device",  // 413
    L"No thumbnail bitmap",  // 414
    L"Not multipage capable",  // 415
    L"No View association",  // 416
    L"Null Ptr",  // 417
    L"Number of copies not supported",  // 418
    L"Obsolete file format",  // 419
    L"Page cancelled",  // 420
    L"Plot already started",  // 421
    L"Plot cancelled",  // 422
    L"Repeated .dwg file read",  // 423
    L"Rows must match columns",  // 424
    L"Error cipher not supported",  // 425
    L"Error computing signature",  // 426
    L"Error decrypting data",  // 427
    L"Error encrypting data",  // 428
    L"Error generating timestamp",  // 429
    L"Error reading file",  // 430
    L"Error writing file",  // 431
    L"Error writing signature",  // 432
    L"Initialization failure",  // 433
    L"Invalid digital id",  // 434
    L"Load failed",  // 435
    L"SubSelectionSet empty",  // 436
    L"Unable to get label Block",  // 437
    L"Unable to get View association",  // 438
    L"Unable to remove association",  // 439
    L"Unable to set label Block",  // 440
    L"Unable to set View association",  // 441
    L"Unable to sync Model View",  // 442
    L"Unsupported file format",  // 443
    L"User break",  // 444
    L"Was not erased",  // 445
    L"Wrong cell type",  // 446
    L"Tx application error",  // 447
    L"Hidden Layer not allowed",  // 448
    L"Reserved (code: 449)",  // 449
    L"The cryptography service provider \"%ls\" used to protect this drawing is not installed on this computer",  // 450
    L"The number of curves does not match with the number of parameter-space curves",  // 451
    L"Trimming loop is undefined",  // 452
    L"Edges are not ordered",  // 453
    L"Trimming loop must be closed",  // 454
    L"Trimming loop is not placed on the face",  // 455
    L"Self-intersecting trimming loop",  // 456
    L"Intervals of 3d curves differ from their parameter-space curves intervals",  // 457
    L"Uncompressed object size is too large to be saved to specified .dwg version",  // 458
    L"Layout%d",  // 459
    L".dwg file",  // 460
    L"Database",  // 461
    L"Database header",  // 462
    L"%d objects audited",  // 463
    L"Total errors found during audit %d, fixed %d",  // 464
    L"%ls Dictionary",  // 465
    L"%ls Table",  // 466
    L"Layer 0 missing",  // 467
    L"Layer 0 has invalid index %d",  // 468
    L"LineType %ls missing",  // 469
    L"LineType Continuous has invalid index %d",  // 470
    L"Missing Symbol Table \"%ls\"",  // 471
    L"RegApp ACAD missing",  // 472
    L"RegApp ACAD has invalid index %d",  // 473
    L"TextStyle Standard missing",  // 474
    L"DimensionStyle Standard missing",  // 475
    L"MLineStyle Standard missing",  // 476
    L"Viewport *Active missing",  // 477
    L"LineType ByBlock has invalid name \"%ls\"",  // 478
    L"LineType ByBlock placed in ordinary list",  // 479
    L"LineType ByLayer has invalid name %ls",  // 480
    L"LineType ByLayer placed in ordinary list",  // 481
    L"Named objects Dictionary missing",  // 482
    L"%ls dictionary missing",  // 483
    L"Layout Id %ls",  // 484
    L"Layout %ls associated with invalid BlockTableRecord",  // 485
    L"Layout %ls associated with BlockTableRecord %ls that doesn't point back",  // 486
    L"System Variable \"%ls\"",  // 487
    L"Overall Viewport Id %ls",  // 488
    L"Object Id",  // 489
    L"Is not a TextStyleTableRecord",  // 490
    L"Is not in Table",  // 491
    L"Is Shape file",  // 492
    L"VXTableRecord reference",  // 493
    L"$ZU_AUDIT_GENERATED",  // 494
    L"$ZU_SYMUTILREPAIR_GENERATED",  // 495
    L"Not %g",  // 496
    L"Not %d",  // 497
    L"Not >0",  // 498
    L"Not >=0",  // 499
    L"Not <0",  // 500
    L"Not <=0",  // 501
    L"Equal to 0",  // 502
    L"Not %d..%d",  // 503
    L"Not %g..%g",  // 504
    L"Not %f..%f degrees",  // 505
    L"Not >= %d",  // 506
    L"Not <= %d",  // 507
    L"Invalid",  // 508
    L"%ls",  // 509
    L"Not %d or %d",  // 510
    L"Not %d, %d, %d, or %d",  // 511
    L"Disparity",  // 512
    L"Set to %g",  // 513
    L"Set to %d",  // 514
    L"Set to %ls",  // 515
    L"Set to %f degrees",  // 516
    L"Set to %d",  // 517
    L"Set to default Layer \"%ls\"",  // 518
    L"Set to default LineType \"%ls\"",  // 519
    L"Set to (0 0 1)",  // 520
    L"Set to %#x",  // 521
    L"Set to False",  // 522
    L"Set to True",  // 523
    L"Set to Null",  // 524
    L"Set to Default",  // 525
    L"Created",  // 526
    L"Removed",  // 527
    L"Updated",  // 528
    L"Repaired",  // 529
    L"UnErased",  // 530
    L"Set to ByACI",  // 531
    L"Color index %d",  // 532
    L"Color method %d",  // 533
    L"Not 1..255, ByBlock, or ByLayer",  // 534
    L"Not 1..255",  // 535
    L"Not ByLayer, ByBlock, ByPen, Foreground, LayerOff, LayerFrozen, None, ByColor, or ByACI",  // 536
    L"%ls",  // 537
    L"%ls - %d",  // 538
    L"%ls - %g",  // 539
    L"%ls - \"%ls\"",  // 540
    L"Color value",  // 541
    L"Layer Id %ls",  // 542
    L"LineType Id %ls",  // 543
    L"LineType name \"%ls\"",  // 544
    L"PlotStyleName Id %ls",  // 545
    L"Reactor Id %ls",  // 546
    L"Extension dictionary Id %ls",  // 547
    L"Owner Id %ls",  // 548
    L"Class version %d",  // 549
    L"XData item RegApp \"%ls\"",  // 550
    L"XData handle %ls",  // 551
    L"XData contains invalid groupcode (%d)",  // 552
    L"XData size (%d) exceeded",  // 553
    L"XData %d (%g,%g,%g)",  // 554
    L"XData %d (%g)",  // 555
    L"XData contains unpaired \"{\" \"}\" brackets",  // 556
    L"Unable to open entry object %ls",  // 557
    L"Duplicate record cloning (merge) flag (%d)",  // 558
    L"Set to ByLayer",  // 559
    L"Set to ByLayer",  // 560
    L"Material Id %ls",  // 561
    L"Set to ByLayer",  // 562
    L"Set to Global",  // 563
    L"Duplicate keys were found",  // 564
    L"Associative entity %ls",  // 565
    L"Associative entity %ls is Hatch",  // 566
    L"Associative entity %ls missing Hatch as reactor",  // 567
    L"Associativity removed",  // 568
    L"Associative flag is true but associative entities are missing",  // 569
    L"No Hatch pattern definition",  // 570
    L"Gradient Hatch with solid flag false and/or pattern type not kPreDefined",  // 571
    L"Fixed.",  // 572
    L"Hatch has invalid boundary data",  // 573
    L"No Closed Hatch Boundary Loops",  // 574
    L"Polyline Hatch boundary has duplicated vertices",  // 575
    L"Line spacing style (%d)",  // 576
    L"Attachment point (%d)",  // 577
    L"Drawing direction (%d)",  // 578
    L"Line spacing factor (%g)",  // 579
    L"X-axis direction",  // 580
    L"Extension dictionary entry \"%ls\" %ls",  // 581
    L"Justification (%d)",  // 582
    L"Scale (%g)",  // 583
    L"MLineStyle Id %ls",  // 584
    L"The number of elements in MLineStyle (%d)",  // 585
    L"Fill color",  // 586
    L"Start angle %g",  // 587
    L"End angle %g",  // 588
    L"Segments amount %d",  // 589
    L"Element(%d) lineType Id %ls",  // 590
    L"Element(%d) has invalid color",  // 591
    L"MLineStyle name \"%ls\"",  // 592
    L"Number of points in clipping boundary %d",  // 593
    L"An image entity's reactor \"%ls\"",  // 594
    L"Tilemode Viewport corners (%g,%g)..(%g,%g)",  // 595
    L"Not within (0,0)..(1,1)",  // 596
    L"Set to (0,0)..(1,1)",  // 597
    L"Snap X increment %g",  // 598
    L"Snap Y increment %g",  // 599
    L"Grid X increment %g",  // 600
    L"Grid Y increment %g",  // 601
    L"View width %g",  // 602
    L"View height %g",  // 603
    L"Lens length %g",  // 604
    L"View direction",  // 605
    L"View mode %d",  // 606
    L"Render mode %d",  // 607
    L"Twist angle %g",  // 608
    L"Height (%g)",  // 609
    L"Width (%g)",  // 610
    L"Viewport saved UCS",  // 611
    L"UCS X-Axis non-unit length",  // 612
    L"UCS Y-Axis non-unit length",  // 613
    L"Non-perpendicular UCS X and Y axes",  // 614
    L"Viewport center (%g. %g)",  // 615
    L"Set to (0, 0)",  // 616
    L"Resized",  // 617
    L"There is only one empty VX record",  // 618
    L"BlockBegin Id",  // 619
    L"BlockBegin Id is erased",  // 620
    L"BlockBegin owner Id is invalid %ls",  // 621
    L"BlockEnd Id",  // 622
    L"BlockEnd Id is erased",  // 623
    L"BlockEnd owner Id is invalid %ls",  // 624
    L"Object Id %ls is not an OdDbSortentsTable object",  // 625
    L"Duplicate entry of \"%ls\" in BlockRecord Table",  // 626
    L"\"%ls\" record name \"%ls\"",  // 627
    L"Record name is empty",  // 628
    L"Character(s) in record name",  // 629
    L"Character(s) in record comment",  // 630
    L"Duplicate record name \"%ls\"",  // 631
    L"Is externally dependent on an Xref, but Xref BlockRecord (%ls)",  // 632
    L"Is not externally dependent on an Xref, but XRefBlockId (%ls) is not Null",  // 633
    L"Is externally dependent on an Xref, but XRefBlockId (%ls)",  // 634
    L"Is not externally dependent on an Xref, but XRefBlockId (%ls) is valid and name has vertical bar",  // 635
    L"Is externally dependent on an Xref, but name (%ls) has no vertical bar",  // 636
    L"Breaking circular reference from \"%ls\" to \"%ls\"",  // 637
    L"Cannot bind Xref \"%ls\", it is not found. Please reload or detach it, and try again.",  // 638
    L"Cannot bind Xref \"%ls\", it is unloaded. Please reload or detach it, and try again.",  // 639
    L"Non Xref-dependent record contains vertical bar.",  // 640
    L"Removed dependence",  // 641
    L"hasAttributeDefinitions flag is false, but record has AttributeDefinitions",  // 642
    L"hasAttributeDefinitions flag is true, but record has no AttributeDefinitions",  // 643
    L"Layout BlockTableRecord has alerted hasAttributeDefinitions flag",  // 644
    L"Dash count less than 2",  // 645
    L"Bad complex LineType element type",  // 646
    L"Continuous pattern length is not zero",  // 647
    L"Description unprintable",  // 648
    L"Last height %g",  // 649
    L"Scale factor %g not in range",  // 650
    L"Text size %g not in range",  // 651
    L"Viewport Id is Null",  // 652
    L"Viewport Id",  // 653
    L"File section \"%ls\" has invalid data",  // 654
    L"Unknown System Variable %ls",  // 655
    L"Unknown Symbol Table %ls",  // 656
    L"Ignored",  // 657
    L"Dimension overrides data with group code %d",  // 658
    L"Dimension overrides",  // 659
    L"Dimension block rotation (%g)",  // 660
    L"Dimension oblique angle (%g)",  // 661
    L"Dimension text rotation (%g)",  // 662
    L"Dimension TextStyle Id is Null",  // 663
    L"Dimension TextStyleTableRecord",  // 664
    L"Annotation enabled but Id is Null",  // 665
    L"Annotation disabled but Id is Not Null",  // 666
    L"Disable annotation",  // 667
    L"Set to Null",  // 668
    L"Annotation Id %ls",  // 669
    L"DimensionStyle %ls",  // 670
    L"Arrow head block",  // 671
    L"Height (%g)",  // 672
    L"WidthFactor (%g)",  // 673
    L"ObliqueAngle (%g)",  // 674
    L"TextStyle (%ls)",  // 675
    L"Dimension Id %ls",  // 676
    L"Entity %ls in group does not have group as persistent reactor",  // 677
    L"Add persistent reactor",  // 678
    L"Has only %d vertices",  // 679
    L"%d vertices added",  // 680
    L"Layer %ls doesn't match to owner",  // 681
    L"LineType %ls doesn't match to owner",  // 682
    L"Color %d doesn't match to owner",  // 683
    L"Should match to owner",  // 684
    L"Curves and smooth surface type (%d)",  // 685
    L"Has %d vertices, but %d bulges",  // 686
    L"num bulges > num vertices",  // 687
    L"Set num bulges to num vertices",  // 688
    L"Has %d vertices, but %d widths",  // 689
    L"num widths > num vertices",  // 690
    L"Set num widths to num vertices",  // 691
    L"Has %d vertices, but %d vertex identifiers",  // 692
    L"num identifiers > num vertices",  // 693
    L"Set num identifiers to num vertices",  // 694
    L"Fit type",  // 695
    L"Entry object %ls",  // 696
    L"Cross references %ls in entities list",  // 697
    L"Multiple entries of reference %ls",  // 698
    L"Last entity %ls does not match to last reference %ls in container",  // 699
    L"Invalid use of entity %ls",  // 700
    L"Invalid subentity type %ls",  // 701
    L"Invalid vertex index",  // 702
    L"Polyface Mesh has no valid faces",  // 703
    L"Polyface Mesh vertex after face",  // 704
    L"Polyface Mesh vertex's number",  // 705
    L"Polyface Mesh face's number",  // 706
    L"BlockTableRecord %ls is erased",  // 707
    L"BlockTableRecord %ls",  // 708
    L"BlockTableRecord %ls is missing",  // 709
    L"Scale has zero component (%g %g %g)",  // 710
    L"Scale must have no zero components",  // 711
    L"Can't resolve Shape name \"%ls\"",  // 712
    L"Shape Style (font file) is not set",  // 713
    L"Shape number is not set",  // 714
    L"Can't get Shape name without \"%ls\"",  // 715
    L"Normal direction (%g %g %g)",  // 716
    L"Must be perpendicular to Major Axis",  // 717
    L"Adjusted",  // 718
    L"Ratio %lf",  // 719
    L"Start angle (%lf) and end angle are equal (degenerate geometry)",  // 720
    L"Control points of spline are coincident",  // 721
    L"Knot vector of spline",  // 722
    L"XRecord contains invalid groupcode",  // 723
    L"XRecord handle %ls",  // 724
    L"XRecord %d (%g,%g,%g)",  // 725
    L"XRecord %d (%g)",  // 726
    L"Number of rows (%d)",  // 727
    L"Number of columns (%d)",  // 728
    L"Normalized",  // 729
    L"Invalid Thickness",  // 730
    L"Set to 0",  // 731
    L"Recover .dwg file.",  // 732
    L"Header section-locator",  // 733
    L"Classes section-locator",  // 734
    L"ObjectMap section-locator",  // 735
    L"Section-locator records",  // 736
    L"CRC does not match in %ls",  // 737
    L"Skip",  // 738
    L"%ls address %08X",  // 739
    L"File too short",  // 740
    L"Failed",  // 741
    L"Recovery failed.",  // 742
    L"Audit recovered Database.",  // 743
    L"Handle table (ObjectMap) was reconstructed from objects.",  // 744
    L"Total objects in the handle table found %d.",  // 745
    L"Loaded objects %d (with errors %d). Invalid objects %d.",  // 746
    L"Total errors found during recover: %d.",  // 747
    L"Database header has errors",  // 748
    L"Sections",  // 749
    L"ObjectMap",  // 750
    L"Header",  // 751
    L"Second header",  // 752
    L"Classes",  // 753
    L"Database handseed (%ls) is less than next available handle (%ls)",  // 754
    L"Object %ls",  // 755
    L"ObjFreeSpace data does not match section-locator ObjFreeSpace size",  // 756
    L"ObjFreeSpace section",  // 757
    L"Template section",  // 758
    L"Preview image",  // 759
    L"Unknown section",  // 760
    L"Second header after ObjFreeSpace data",  // 761
    L"Second header by address from file header (ObjFreeSpace end)",  // 762
    L"Start sentinel of SecondHeader not found",  // 763
    L"Resize",  // 764
    L"Reconstruct",  // 765
    L"ObjectMap has errors",  // 766
    L"Recover",  // 767
    L"Add",  // 768
    L"Remains entry",  // 769
    L"Class %ls is missing",  // 770
    L"Add class",  // 771
    L"Classes list",  // 772
    L"Object %ls",  // 773
    L"Object %ls has invalid offset %08X",  // 774
    L"Object %ls has invalid size %d",  // 775
    L"Object at address %08X has invalid size %d",  // 776
    L"Object %ls has handle different from ObjectMap Handle %ls",  // 777
    L"Object %ls has invalid data",  // 778
    L"Record %ls is skipped",  // 779
    L"Root object %ls",  // 780
    L"Unable to recover root tables",  // 781
    L"%ls (%ls)",  // 782
    L"Invalid class type of %ls",  // 783
    L"MLineStyle Standard",  // 784
    L"PlotStyle Normal",  // 785
    L"RegApp ACAD",  // 786
    L"LineType ByBlock",  // 787
    L"LineType ByLayer",  // 788
    L"LineType Continuous",  // 789
    L"Layer Zero",  // 790
    L"Paper Space has no Layout",  // 791
    L"Model Space has no Layout",  // 792
    L"Paper Space",  // 793
    L"Model Space",  // 794
    L"Unable to recover address of section %ls",  // 795
    L"GrData of entity %ls has invalid length %d",  // 796
    L"Can't restore %ls from Proxy",  // 797
    L"Empty proxy entity %ls",  // 798
    L"Proxy object of AC21 version uses unexpected format of binary data",  // 799
    L"File header has errors",  // 800
    L"Second file header has errors",  // 801
    L"Table %ls records section has error(s)",  // 802
    L"%ls record (index = %d) has error: %ls",  // 803
    L"Load entity %ls on address %X error",  // 804
    L"Duplicate or invalid handle %ls",  // 805
    L"Invalid record index %d",  // 806
    L"Dimension block missing. %ls will be removed.",  // 807
    L"Unknown DXF file version.",  // 808
    L"Module %ls has incompatible version",  // 809
    L"Error unloading module \"%ls\"\nOdError: %ls",  // 810
    L"Object of class %ls can't be cast to %ls.",  // 811
    L"Paper Space View \"%ls\" has lens length value other than 50.0 (%g). Acad crashes on such dxf files. It will be saved as 50.0.",  // 812
    L"Code page conversion is impossible because conversion table for \"%ls\" is missing.",  // 813
    L"TableStyle (%ls)",  // 814
    L"Audit Failed",  // 815
    L"Reference to Block %ls is cyclic",  // 816
    L"Database current: %ls",  // 817
    L"Requires an integer between %d and %d.",  // 818
    L"Requires a real between %g and %g.",  // 819
    L"Requires %d or %d only.",  // 820
    L"%ls only valid in Model Space.",  // 821
    L"Command canceled.",  // 822
    L"*Cancel*",  // 823
    L"Saving to %ls ...",  // 824
    L"Auditing...",  // 825
    L"Pre-Loading R14 .dwg file...",  // 826
    L"Loading Handles...",  // 827
    L"Loading .dwg file...",  // 828
    L"Loading from %s ...",  // 829
    L"Recovering .dwg file...",  // 830
    L"Recovering file header...",  // 831
    L"Recovering objects...",  // 832
    L"Loading Object Map from Objects...",  // 833
    L"Loading Object Map...",  // 834
    L"Loading .dxf file...",  // 835
    L"Resolving header round trip...",  // 836
    L"Undoing conversion",  // 837
    L"Database conversion : ",  // 838
    L"Cannot set %s to that value.",  // 839
    L"Duplicate ownership of reference %ls",  // 840
    L"Error in drawing header on line/offset %d.",  // 841
    L"Syntax error or premature end of file on line/offset %d.",  // 842
    L"Layout has invalid ModelType flag",  // 843
    L"Substituting font \"%ls\" by font \"%ls\"",  // 844
    L"  (font path: \"%ls\")",  // 845
    L"Substituting font \"%ls\" by default font.",  // 846
    L"Substituting font \"%ls\" by default gdt font.",  // 847
    L"Modeling operation error:\n%ls",  // 848
    L"Nodes are not sorted (will be fixed)",  // 849
    L"Sorted",  // 850
    L"Action Body is Invalid",  // 851
    L"Id Source BTR",  // 852
    L"Entity provider of AssocArrayItem locator(\"%d\", \"%d\", \"%d\")",  // 853
    L"Inventor exported custom objects can't be saved to .dxf. Their geometry will be lost.",  // 854
    L"Invalid Definition ID",  // 855
};

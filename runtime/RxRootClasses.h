// The root classes the run-time start-up registers, in the groups and orders
// in which the start-up and the shut-down take them.
#ifndef OD_RXROOTCLASSES_H
#define OD_RXROOTCLASSES_H

// Start-up, after the class dictionary exists: "RxFS" and the command classes.
void odrxRegisterCommandClasses();
// Start-up, after the command stack: the graphics, stream, texture, style,
// plot-style, lisp and protocol-reactor interfaces.
void odrxRegisterInterfaceClasses();
// Start-up, after the protocol-reactor service: the last thirteen.
void odrxRegisterServiceClasses();

// Shut-down, in its order: the last thirteen but the one that the interface
// group takes; the protocol-reactor interfaces; the command and graphics
// interfaces; and the file-system interfaces left after the dictionaries went.
void odrxUnregisterServiceClasses();
void odrxUnregisterProtocolReactorClasses();
void odrxUnregisterInterfaceClasses();
void odrxUnregisterFileSystemClasses();

#endif  // OD_RXROOTCLASSES_H

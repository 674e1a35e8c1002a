#pragma once
// C entry points of libQurvel2.so: create and release an object of a named
// class, and tell whether any object is still alive. A host that loads the
// library at run time uses these; the program links the classes directly.

#include "qurvel_object.h"

extern "C" {
// Returns a new object of the class ("QuarvelGenFunc", "QuarvelDBase",
// "QuarvelShiftLeft", "QuarvelTrans"), or nullptr for a name the library
// does not offer.
qv::IQurvelObject* Qurvel2_CreateObject(const char* class_name);
// Releases an object made by Qurvel2_CreateObject.
void Qurvel2_ReleaseObject(qv::IQurvelObject* object);
// 1 when no object made through the entry points is alive, else 0.
int Qurvel2_CanUnloadNow(void);
}

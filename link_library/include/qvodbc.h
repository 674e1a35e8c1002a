#pragma once
// The link library's interface to its hosts. A host loads libQVODBC.so with
// dlopen, checks QVODBC_AbiVersion against QVODBC_ABI_VERSION, creates a
// connection object with QVODBC_CreateConn, runs the link wizard on its own
// statement tables and reads the results back, then destroys the object
// with QVODBC_DestroyConn. Every member returns a status (QVODBC_OK and the
// codes below) and gives its result through an out argument; no exception
// crosses the boundary.
//
// The host's tables are the project's Table (one compiler, one build): the
// host owns them and the library never resizes them. The wizard runs on the
// host's QApplication; without one a call fails.

#include <cstdint>

#include "table.h"

#define QVODBC_ABI_VERSION 1

enum QVODBCStatus : int32_t {
  QVODBC_OK = 0,
  QVODBC_BAD_ARGUMENT = 1,  // tables, column count or period count not usable: nothing shown or touched
  QVODBC_NO_APPLICATION = 2,
  QVODBC_FAILED = 3,        // an error inside the call (reported in a box)
};

// One message box of the library: the host answers it. Icons and buttons
// are numbered as the project's MsgIcon and MsgButtons; the answer as
// MsgAnswer (0 Ok, 1 Cancel, 2 Retry, 3 Yes, 4 No).
struct QVODBCPrompt {
  const char* title;
  const char* text;
  int32_t icon;
  int32_t buttons;
  const char* help_file;
  int32_t help_topic;
};
typedef int32_t (*QVODBCPromptHandler)(const QVODBCPrompt* prompt, void* user);

// The members of the library's connection class, in their order. Every
// object of one process sees the same module state.
class QVODBCConn {
 public:
  virtual int32_t Link_To_External_Data_Source(qv::Table* PLArray, qv::Table* BSArray, qv::Table* AdjArray,
                                               qv::Table* SHEqtyArray, const char* CurrDBPath, const char* Country,
                                               int16_t* NumPeriods, int16_t NumCol, int16_t* ButtonClicked,
                                               const char* HelpFile) = 0;
  virtual int32_t NumPeriods(int16_t* value) = 0;
  virtual int32_t LastYear(int16_t* value) = 0;
  virtual int32_t LastMonth(int16_t* value) = 0;
  virtual int32_t YearEndMonth(int16_t* value) = 0;
  // The names are kept for the host; the text stays valid until the next
  // call that sets it.
  virtual int32_t GetComName(const char** value) = 0;
  virtual int32_t LetComName(const char* value) = 0;
  virtual int32_t GetSubName(const char** value) = 0;
  virtual int32_t LetSubName(const char* value) = 0;
  virtual int32_t UpdateDetails(int16_t* value) = 0;

 protected:
  virtual ~QVODBCConn() = default;
};

extern "C" {
int32_t QVODBC_AbiVersion(void);
// A new object (nothing when no QApplication runs).
QVODBCConn* QVODBC_CreateConn(void);
void QVODBC_DestroyConn(QVODBCConn* conn);
// Routes every message box of the library to the host; a null handler
// restores the library's own Qt boxes.
void QVODBC_SetPromptHandler(QVODBCPromptHandler handler, void* user);
}

typedef int32_t (*QVODBC_AbiVersion_Fn)(void);
typedef QVODBCConn* (*QVODBC_CreateConn_Fn)(void);
typedef void (*QVODBC_DestroyConn_Fn)(QVODBCConn*);
typedef void (*QVODBC_SetPromptHandler_Fn)(QVODBCPromptHandler, void*);

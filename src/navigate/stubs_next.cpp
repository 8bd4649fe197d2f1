// Placeholder definitions until NEXT WORD is written.
#include "cardwindow/frmDUseFlash.h"
namespace ct
{
void frmDUseFlash::cmdNextL_Click() { }
void frmDUseFlash::nextWordTextPath() { }
void frmDUseFlash::nextWordRussianPath() { }
void frmDUseFlash::nextWordCherokeePath() { }
void frmDUseFlash::nextWordEpilogue() { }
} // namespace ct

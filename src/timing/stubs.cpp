// Placeholder definitions until timed flashing is written.
#include "cardwindow/frmDUseFlash.h"
namespace ct
{
void frmDUseFlash::Slider1_Change() { }
void frmDUseFlash::cmdTimer2_Click() { }
void frmDUseFlash::cmdPause_Click() { }
void frmDUseFlash::Timer1_Timer() { }
} // namespace ct

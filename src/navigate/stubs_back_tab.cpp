// Placeholder definitions until BACK, TAB and the right button are written.
#include "cardwindow/frmDUseFlash.h"
namespace ct
{
void frmDUseFlash::cmdNextL_MouseDown(int) { }
void frmDUseFlash::cmdNextL_MouseUp(int) { }
void frmDUseFlash::cmdBack1_Click() { }
void frmDUseFlash::cmdTabber_MouseDown(int) { }
void frmDUseFlash::cmdTabber_MouseUp(int) { }
} // namespace ct

// Placeholder definitions until the practice lists are written.
#include "cardwindow/frmDUseFlash.h"
namespace ct
{
void frmDUseFlash::cmdListn_Click() { }
void frmDUseFlash::cmdXList_Click() { }
} // namespace ct

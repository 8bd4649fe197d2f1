// Placeholder definition until HELP is written.
#include "cardwindow/frmDUseFlash.h"
namespace ct
{
void frmDUseFlash::cmdOpenItem_Click() { }
} // namespace ct

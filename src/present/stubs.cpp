// Placeholder definitions until the card routines are written.
#include "cardwindow/frmDUseFlash.h"
namespace ct
{
void frmDUseFlash::DoPrint() { }
void frmDUseFlash::rDoPrint() { }
void frmDUseFlash::cDoPrint() { }
} // namespace ct

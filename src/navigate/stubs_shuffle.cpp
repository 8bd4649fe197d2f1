// Placeholder definition until the shuffle path is written.
#include "cardwindow/frmDUseFlash.h"
namespace ct
{
void frmDUseFlash::nextWordShufflePath() { }
} // namespace ct

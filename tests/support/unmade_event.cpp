// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// In a test, an event the user cannot make fails the test.

#include "support/card_session.h"

#include <gtest/gtest.h>

namespace ct::test
{

void unmadeEvent(std::string_view what)
{
    ADD_FAILURE() << what;
}

} // namespace ct::test

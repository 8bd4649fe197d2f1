# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# help2man puts what --help says after the options under OPTIONS; the data folder's paragraph
# there would repeat FILES (cardtrainer.h2m.in), so it is taken out up to the next section.
/^\.PP$/ {
    N
    /\nData folder:$/ {
        :next
        N
        /\n\.SH[^\n]*$/!b next
        s/.*\n\(\.SH[^\n]*\)$/\1/
    }
}

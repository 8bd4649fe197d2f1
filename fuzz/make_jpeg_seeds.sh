#!/bin/bash
# SPDX-FileCopyrightText: 2026 cardtrainer developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the small real JPEGs of fuzz_jpeg's seed corpus (run by hand; the files are committed):
# the kinds of file a replaced word picture may be, each a few hundred bytes. ImageMagick writes
# baseline, progressive, CMYK, grey and subsampled files; restart markers and arithmetic coding,
# which ImageMagick cannot ask for, come from a few lines on libjpeg (libjpeg62-turbo-dev).
# Usage: fuzz/make_jpeg_seeds.sh [FOLDER]   (default: fuzz/corpus/jpeg)
set -euo pipefail
out=${1:-$(dirname "$0")/corpus/jpeg}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

picture() { convert -size 24x16 gradient:yellow-navy -fill red -draw 'rectangle 4,4 10,10' -strip "$@"; }
picture -quality 80 -sampling-factor 2x2 "$out/baseline_420.jpg"
picture -quality 90 -sampling-factor 1x1 "$out/baseline_444.jpg"
picture -quality 80 -sampling-factor 2x1 "$out/baseline_422.jpg"
picture -quality 75 -interlace JPEG "$out/progressive.jpg"
picture -quality 75 -colorspace CMYK "$out/cmyk.jpg"
picture -quality 75 -colorspace Gray "$out/grey.jpg"
picture -quality 75 -define jpeg:optimize-coding=true "$out/optimized_huffman.jpg"
# A file cut short in its entropy-coded data, as a copy broken off would be.
head -c 300 "$out/progressive.jpg" >"$out/progressive_truncated.jpg"
head -c 200 "$out/baseline_444.jpg" >"$out/baseline_truncated.jpg"

cat >"$work/write.c" <<'C'
#include <stdio.h>
#include <stdlib.h>
#include <jpeglib.h>
/* write.c FILE RESTART_ROWS ARITHMETIC: a 24 x 16 colour picture with restart markers every
   RESTART_ROWS rows of blocks (0: none), Huffman or arithmetic coded. */
int main(int argc, char **argv)
{
    struct jpeg_compress_struct c;
    struct jpeg_error_mgr e;
    FILE *f = fopen(argv[1], "wb");
    unsigned char row[24 * 3];
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = 24;
    c.image_height = 16;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 80, TRUE);
    c.restart_in_rows = atoi(argv[2]);
    c.arith_code = atoi(argv[3]);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        for (int x = 0; x < 24; ++x) {
            row[3 * x] = (unsigned char)(x * 10);
            row[3 * x + 1] = (unsigned char)(c.next_scanline * 15);
            row[3 * x + 2] = (unsigned char)(255 - x * 10);
        }
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    return fclose(f) != 0;
}
C
cc -O1 -o "$work/write" "$work/write.c" -ljpeg
"$work/write" "$out/restart_markers.jpg" 1 0
"$work/write" "$out/arithmetic.jpg" 0 1
"$work/write" "$out/arithmetic_restart_markers.jpg" 1 1
ls -l "$out"

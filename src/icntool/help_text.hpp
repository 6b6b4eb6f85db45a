// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace kelp::icntool {

// What --help prints.
inline constexpr std::string_view kHelpText =
    R"(Usage: icntool COMMAND ARGUMENT... [OPTION]...
Works on the icon files (.ICN) of the KELP icon editor from the command line.

Commands:
  list FILE.ICN
      One line per icon: its number, byte offset and width x height, then
      the count. For a file that is not a valid icon file, the byte offset
      and the reason where the walk over its icons stops. A last icon cut
      short by the end of the file counts, as in the editor, with a warning;
      it cannot be exported or shown.
  export FILE.ICN [-n N | --all] [-p PALETTE.RGB] [--format FORMAT] -o OUT
      Icons as indexed 4-bit PNG files in the 16 colours, each pixel's index
      its colour number. With -n, icon N goes to the file OUT; with --all,
      every icon goes into the folder OUT (made when it is not there) as
      NAME-NNN.png. With neither, every icon is written, a file's only icon
      to OUT itself.
      --format bmp writes 4-bit BMP files, --format ico 4-bit ICO files
      (each image with its AND mask, all opaque); the default comes from
      OUT's extension (.png, .bmp, .ico), else PNG. As ICO, all the icons go
      into the one file OUT unless it is a folder:
        icntool export F.ICN --all -o set.ico
  import IN.png FILE.ICN [--replace N | --append] [-p PALETTE.RGB] [--any-size]
      A PNG whose every pixel is one of the 16 colours (indexed or not)
      becomes an icon: it replaces icon N, which must have the same width
      and height, or is appended (the default; FILE.ICN is made when it does
      not exist). Any other colour is refused with the first such pixel's
      position (x, y from 0 at the upper left) and colour, and so is a pixel
      of an indexed PNG whose index is beyond its palette. Prints the
      number of the icon written.
      A BMP (1, 4, 8, 16, 24 or 32 bits, RLE4 and RLE8) or an ICO is read as
      well, told apart by its first bytes: every image of an ICO becomes an
      icon, in order, and a pixel its AND mask hides is fully transparent.
        icntool import set.ico F.ICN
  sheet FILE.ICN -o OUT.png [--scale K] [-p PALETTE.RGB]
      Every icon on one picture, numbered, on a grey ground.
  text FILE.ICN [-n N]
      Icon N (default 1) as a text picture: one hex digit (0-F) a pixel,
      one row a line.
  fromtext IN.txt FILE.ICN [--replace N | --append] [--any-size]
      A text picture becomes an icon, as with import; - reads standard
      input (at most 64 MiB, as from a file). Lines starting with ';' are
      comments and '.' is colour 0.

Options:
  -n, --number N       the icon, numbered from 1
      --all            every icon
  -o, --output OUT     where the PNG goes
  -p, --palette FILE   the colours of a palette file (.RGB) instead of the
                       program's default ones
      --replace N      put the icon in the place of icon N
      --append         put the icon after the last one
      --any-size       allow icons larger than 64 x 64 pixels, as far as
                       the file format goes
      --scale K        draw each pixel of the sheet as K x K (1 to 16)
      --format FORMAT  export as png, bmp or ico
  -h, --help           show this text
      --version        show the version

Icon and palette files are found as the editor finds them: letter case does
not matter. Only regular files are read and written: a named pipe or a
device is refused at once. Files there are written beside the old ones and
renamed into place; new ones are made under their name, never through a
symbolic link. All are synced before icntool ends.

Exit status: 0 when done, 1 when the operation failed (then nothing is
written), 2 when the command line is wrong.
)";

}  // namespace kelp::icntool

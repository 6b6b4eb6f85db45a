// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace kelp::icntool {

// What --help prints.
inline constexpr std::string_view kHelpText =
    R"(Usage: icntool COMMAND ARGUMENT... [OPTION]...
Works on the icon files (.ICN) of the KELP icon editor from the command line.

Commands:
  list FILE.ICN [--json]
      One line per icon: its number, byte offset and width x height, then
      the count. For a file that is not a valid icon file, the byte offset
      and the reason where the walk over its icons stops. A last icon cut
      short by the end of the file counts, as in the editor, with a warning;
      it cannot be exported or shown. With --json the same as one JSON
      object: file, valid, icons (number, offset, width, height), count,
      stop (offset and reason, or null) and cut_short (or null).
        icntool list --json Kelp.ICN
  export FILE.ICN [-n N | --all] [-p PALETTE.RGB] [--scale K] [--format FORMAT]
         -o OUT
      Icons as indexed 4-bit PNG files in the 16 colours, each pixel's index
      its colour number. With -n, icon N goes to the file OUT; with --all,
      every icon goes into the folder OUT (made when it is not there) as
      NAME-NNN.png. With neither, every icon is written, a file's only icon
      to OUT itself. An OUT with braces names each file: {name} is the icon
      file's name without its extension, {n} the icon number, {n:03} the
      number with zeros to 3 digits (any width 1-9); two icons may not get
      one name. -o - (or /dev/stdout) writes a single icon to standard
      output. --scale K draws every pixel as K x K.
        icntool export Kelp.ICN --all -o 'icons/{name}-{n:03}.png'
        icntool export Kelp.ICN -n 1 -o - | icntool import - MY.ICN
        icntool export Kelp.ICN -n 3 --scale 8 -o big.png
      --format bmp writes 4-bit BMP files, --format ico 4-bit ICO files
      (each image with its AND mask, all opaque); the default comes from
      OUT's extension (.png, .bmp, .ico), else PNG. As ICO, all the icons go
      into the one file OUT unless it is a folder:
        icntool export F.ICN --all -o set.ico
  import IN.png... FILE.ICN [--replace N | --append] [-p PALETTE.RGB] [--any-size]
         [--sheet WxH [--padding P]] [--scale-down K] [--nearest]
         [--transparent INDEX]
      A PNG whose every pixel is one of the 16 colours (indexed or not)
      becomes an icon: it replaces icon N, which must have the same width
      and height, or is appended (the default; FILE.ICN is made when it does
      not exist). Any other colour is refused with the first such pixel's
      position (x, y from 0 at the upper left) and colour, and so is a pixel
      of an indexed PNG whose index is beyond its palette. The colours are
      taken as stored: a gamma or sRGB chunk changes none, and a 16-bit
      sample counts when its two bytes are equal (0xAAAA is 0xAA). Several
      PNG files are appended in order with one write, all or none. - reads
      standard input. Prints the number of each icon written.
        icntool import a.png b.png c.png MY.ICN
      A BMP (1, 4, 8, 16, 24 or 32 bits, RLE4 and RLE8) or an ICO is read as
      well, told apart by its first bytes: every image of an ICO becomes an
      icon, in order, and a pixel its AND mask hides is fully transparent.
        icntool import set.ico F.ICN
      --sheet WxH cuts the PNG into icons of W x H, row by row, in cells P
      pixels apart and from the edges (--padding P, default 0), as sheet
      --padding P --no-numbers writes them (at --scale K, cells and padding
      K times larger, with --scale-down K); cells wholly of the background
      (the padding's colour: the upper-left pixel, or without padding the
      lower-right one) are left out, and the icons are appended together,
      all or none. --scale-down K takes every K-th pixel each way, once each
      K x K block is found to be one colour. --nearest takes every other
      colour to the nearest of the 16 (CIE76 in Lab, ties to the lower
      number) and says on standard error how many pixels it changed.
      --transparent INDEX gives fully transparent pixels colour INDEX;
      partly transparent ones are always refused.
        icntool import grid.png MY.ICN --sheet 32x32 --padding 2
        icntool import big.png MY.ICN --scale-down 8
        icntool import photo.png MY.ICN --nearest --transparent 15
  sheet FILE.ICN -o OUT.png [--scale K] [-p PALETTE.RGB] [--columns C]
        [--padding P] [--no-numbers] [--background INDEX]
      Every icon on one picture, framed and numbered, on a grey ground.
      --columns C sets the columns (default: the square root of the count,
      rounded up). --padding P sets the icons unframed in cells as large as
      the largest, P pixels apart and from the edges. --no-numbers leaves
      the numbers out. --background INDEX grounds the sheet in colour INDEX,
      with frames and numbers in colour 0 or 15, whichever stands out more.
      A sheet all of whose pixels are among the 16 colours is written as an
      indexed PNG, otherwise as RGB.
        icntool sheet Kelp.ICN -o grid.png --columns 8 --padding 2 --no-numbers
  text FILE.ICN [-n N]
      Icon N (default 1) as a text picture: one hex digit (0-F) a pixel,
      one row a line.
  fromtext IN.txt FILE.ICN [--replace N | --append] [--any-size]
      A text picture becomes an icon, as with import; - reads standard
      input (at most 64 MiB, as from a file). Lines starting with ';' are
      comments and '.' is colour 0.
  delete FILE.ICN N...
      Takes icons N... out (numbered as before the delete; each once); the
      icons after them move up.
        icntool delete MY.ICN 2 5
  move FILE.ICN N TO
      Takes icon N out and puts it back as icon TO; those between move by
      one.
        icntool move MY.ICN 5 1

Options:
  -n, --number N       the icon, numbered from 1
      --all            every icon
  -o, --output OUT     where the picture goes: a file, a folder, a name template
                       with {name}, {n} or {n:03}, or - for standard output
  -p, --palette FILE   the colours of a palette file (.RGB) instead of the
                       program's default ones
      --replace N      put the icon in the place of icon N
      --append         put the icon after the last one
      --any-size       allow icons larger than 64 x 64 pixels, as far as
                       the file format goes
      --scale K        draw each pixel of the sheet or icon as K x K (1 to 16)
      --scale-down K   take every K-th pixel of a picture drawn at scale K
      --sheet WxH      cut the picture into icons of W x H pixels
      --padding P      pixels between cells and round them (0 to 255)
      --columns C      the sheet's columns (1 to 32767)
      --no-numbers     leave the icon numbers off the sheet
      --background N   the sheet's ground in colour N (0 to 15)
      --nearest        take other colours to the nearest of the 16
      --transparent N  fully transparent pixels become colour N (0 to 15)
      --format FORMAT  export as png, bmp or ico
      --json           list as JSON
  -h, --help           show this text
      --version        show the version

Icon and palette files are found as the editor finds them: letter case does
not matter. Only regular files are read and written: a named pipe or a
device is refused at once. Files there are written beside the old ones and
renamed into place; new ones are made under their name, never through a
symbolic link. All are synced before icntool ends. A picture or icon file
named - is read from standard input (not the icon file an import, fromtext,
delete or move writes).

Examples of the other options:
  icntool export Kelp.ICN -n 3 -p Warm.RGB -o rect.png
  icntool import heart.png MY.ICN --replace 2
  icntool import heart.png MY.ICN --append
  icntool import wide.png MY.ICN --any-size
  icntool sheet Kelp.ICN -o white.png --background 15
  icntool text Kelp.ICN -n 1 > pencil.txt
  icntool fromtext pencil.txt MY.ICN

Exit status: 0 when done, 1 when the operation failed (then nothing is
written), 2 when the command line is wrong.
)";

}  // namespace kelp::icntool

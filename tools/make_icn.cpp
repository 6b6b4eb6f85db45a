// SPDX-License-Identifier: MIT
// Builds an icon file from text pictures: make_icn OUT.ICN PICTURE...
//
// Each picture file holds one icon, one character per pixel, a hex digit per
// colour; lines starting with ';' are comments. The icons are written in the
// order of the file names given (sorted), one ImageBuffer after the other.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/image_buffer.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: make_icn OUT.ICN PICTURE...\n";
        return 2;
    }
    std::vector<std::string> pictures(argv + 2, argv + argc);
    std::sort(pictures.begin(), pictures.end());
    std::vector<std::uint8_t> file;
    for (const std::string& path : pictures) {
        std::ifstream in(path);
        if (!in) {
            std::cerr << "cannot read " << path << "\n";
            return 1;
        }
        std::ostringstream rows;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line[0] == ';') continue;
            rows << line << '\n';
        }
        try {
            const std::vector<std::uint8_t> icon = kelp::image::FromPicture(rows.str());
            file.insert(file.end(), icon.begin(), icon.end());
        } catch (const std::exception& e) {
            std::cerr << path << ": " << e.what() << "\n";
            return 1;
        }
    }
    const std::string out = argv[1];
    const std::string temp = out + ".tmp";
    {
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(file.data()),
                static_cast<std::streamsize>(file.size()));
        if (!o) {
            std::cerr << "cannot write " << temp << "\n";
            return 1;
        }
    }
    if (std::rename(temp.c_str(), out.c_str()) != 0) {
        std::cerr << "cannot rename " << temp << " to " << out << "\n";
        return 1;
    }
    return 0;
}

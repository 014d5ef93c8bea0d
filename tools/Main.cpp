/*
 * Writes the pictures into the folder named by the only argument; exits with 2 for wrong usage, 1
 * for an error.
 */
#include <exception>
#include <iostream>

#include "tools/Texts.h"

int main(int argc, char** argv) try {
  if (argc != 2) {
    std::cerr << "usage: letterer OUTPUT_FOLDER\n";
    return 2;
  }
  letterer::WritePictures(letterer::Texts, FONT_FOLDER, argv[1]);
} catch (const std::exception& error) {
  std::cerr << "letterer: " << error.what() << '\n';
  return 1;
}

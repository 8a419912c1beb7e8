/*
 * Turns a virtual key code into its hint text; a capital letter's code is the letter itself, so
 * 0x4E gives "N".
 */
#include "VirtualKeys.h"

std::string KeyName(int key) {
  switch (key) {
    case VK_RETURN:
      return "Enter";
    case VK_ESCAPE:
      return "Esc";
    case VK_SPACE:
      return "スペース";
    case VK_F11:
      return "F11";
    default:
      return key >= 'A' && key <= 'Z' ? std::string(1, static_cast<char>(key)) : std::string();
  }
}

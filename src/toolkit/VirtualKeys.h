#pragma once

#include <string>

// Virtual keys, as the platform numbers them; the letters are their capitals, 'A' to 'Z'.
constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_F11 = 0x7A;
constexpr int VK_PRIOR = 0x21;  // Page Up
constexpr int VK_NEXT = 0x22;   // Page Down
constexpr int VK_BACK = 0x08;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;

// The key as a hint names it to a teacher ("Esc", "スペース", "N"): the keys that a
// button may stand for; empty for another.
std::string KeyName(int key);

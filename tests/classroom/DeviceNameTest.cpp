/*
 * Checks that a device is named by its address, followed by its browser and the system in brackets
 * when the user agent gives them away, and by the address alone when it is empty or
 * unrecognisable.
 */
#include "DeviceName.h"

#include <gtest/gtest.h>

namespace {

struct TDeviceCase {
  const char* Agent;
  const char* Name;
};

TEST(DeviceName, NamesTheBrowserAndTheSystemInWordsOfItsOwn) {
  // Browser tokens overlap: the Edge agent also contains Chrome/ and Safari/, so the more specific
  // token has to win.
  const TDeviceCase cases[] = {
      {"Mozilla/5.0 (X11; CrOS x86_64 15633.69.0) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/119.0.0.0 Safari/537.36",
       "10.0.0.5 Chrome (ChromeOS)"},
      {"Mozilla/5.0 (iPad; CPU OS 17_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.1 Mobile/15E148 Safari/604.1",
       "10.0.0.5 Safari (iPadOS)"},
      {"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36 Edg/120.0.0.0",
       "10.0.0.5 Edge (Windows)"},
      {"Mozilla/5.0 (Windows NT 10.0; rv:121.0) Gecko/20100101 Firefox/121.0", "10.0.0.5 Firefox (Windows)"},
      {"", "10.0.0.5"},
      {"<script>\n\"やまだ\"", "10.0.0.5"},
  };
  for (const TDeviceCase& c : cases) EXPECT_EQ(DeviceName("10.0.0.5", c.Agent), c.Name) << c.Agent;
}

}  // namespace

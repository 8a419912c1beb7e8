#pragma once

#include <string>

// The computer that a pupil's record names: the device's address and, as far as its
// browser tells, the browser and the system ("192.168.1.40 Chrome (ChromeOS)"). Words of
// the program's own only, so that nothing a browser sends reaches a record.
std::string DeviceName(const std::string& address, const std::string& userAgent);

#pragma once

#include <string>
#include <vector>

// The machine's addresses on a private network (10/8, 172.16/12, 192.168/16), that the
// pupils' devices in the school can reach and nothing outside it can: where the class is
// served unless the teacher says otherwise. In the order the system lists them.
std::vector<std::string> LanAddresses();
// Every address of the machine's interfaces, IPv4 and IPv6, as text.
std::vector<std::string> InterfaceAddresses();
// Whether an IPv4 address in dotted form is on such a network.
bool IsPrivateAddress(const std::string& address);

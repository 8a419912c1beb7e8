/*
 * Asks the system for the addresses of its network interfaces, turns them into text and, for
 * LanAddresses, keeps the IPv4 ones in a private range. IPv6 addresses come through
 * InterfaceAddresses but drop out at that filter, since IsPrivateAddress parses IPv4 alone.
 * Nothing is stored between calls, so each call asks the system again.
 */
#include "LanAddresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <algorithm>

namespace {

bool IsPrivate(in_addr_t networkOrder) {
  const std::uint32_t address = ntohl(networkOrder);
  return (address >> 24) == 10 || (address >> 20) == ((172u << 4) | 1u) || (address >> 16) == ((192u << 8) | 168u);
}

}  // namespace

bool IsPrivateAddress(const std::string& address) {
  in_addr parsed{};
  return inet_pton(AF_INET, address.c_str(), &parsed) == 1 && IsPrivate(parsed.s_addr);
}

std::vector<std::string> InterfaceAddresses() {
  std::vector<std::string> addresses;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return addresses;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    // The system may list an interface that has no address.
    if (!each->ifa_addr) continue;
    const int family = each->ifa_addr->sa_family;
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = family == AF_INET    ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(each->ifa_addr)->sin_addr)
                      : family == AF_INET6 ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(each->ifa_addr)->sin6_addr)
                                           : nullptr;
    if (!raw || !inet_ntop(family, raw, text, sizeof text)) continue;
    // An address found on two interfaces keeps its first place.
    if (std::find(addresses.begin(), addresses.end(), text) == addresses.end()) addresses.emplace_back(text);
  }
  freeifaddrs(interfaces);
  return addresses;
}

std::vector<std::string> LanAddresses() {
  std::vector<std::string> addresses = InterfaceAddresses();
  std::erase_if(addresses, [](const std::string& address) { return !IsPrivateAddress(address); });
  return addresses;
}

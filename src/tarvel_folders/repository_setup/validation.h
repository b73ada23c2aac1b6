#pragma once
// Which hosts a repository reference may name.
#include <string_view>

namespace tarvels::repository_setup {

// A DNS-style host name or an IPv4 address written with dots: 1 to 253
// bytes, labels of 1 to 63 ASCII letters, digits and hyphens that neither
// begin nor end with a hyphen. Ports, brackets, underscores and non-ASCII
// names are not hosts here.
bool valid_repository_host(std::string_view host);

}  // namespace tarvels::repository_setup

/*
 * Formats a host call for logs and error messages, with integers bare and strings quoted.
 */
#include "HostBridge.h"

namespace pg {

std::string DescribeHostCall(std::string_view method, const std::vector<HostArg>& args) {
  std::string out(method);
  out += '(';
  for (size_t i = 0; i < args.size(); ++i) {
    if (i) out += ", ";
    // Otherwise it is a string, the variant's only other type.
    if (const int* n = std::get_if<int>(&args[i]))
      out += std::to_string(*n);
    else
      out += '"' + std::get<std::string>(args[i]) + '"';
  }
  out += ')';
  return out;
}

}  // namespace pg

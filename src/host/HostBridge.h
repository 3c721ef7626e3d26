#pragma once
// What the bridge talks to: the host layer of the app, reached by method name with boxed
// arguments. A call may fail and say why; some answer with a bool, a string or another host object.

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pg {

class HostBridge;

// One boxed argument of a host call.
using HostArg = std::variant<int, std::string>;
// A host object handed back by a call (for example a system service), called the same way.
using HostObject = std::shared_ptr<HostBridge>;

// The outcome of one host call: ok with an optional value, or failed with the reason.
struct HostResult {
  bool ok = true;
  std::variant<std::monostate, bool, std::string, HostObject> value;
  std::string error;

  static HostResult Done() { return {}; }
  static HostResult Of(bool b) { return {true, b, {}}; }
  static HostResult Of(std::string s) { return {true, std::move(s), {}}; }
  static HostResult Of(const char* s) { return Of(std::string(s)); }
  static HostResult Of(HostObject o) { return {true, std::move(o), {}}; }
  static HostResult Fail(std::string why) { return {false, std::monostate{}, std::move(why)}; }
};

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  // Calls `method` with `args` in order. Main thread only. May throw; the bridge turns anything
  // thrown into a failed result.
  virtual HostResult Call(std::string_view method, std::vector<HostArg> args) = 0;
};

// `method(1, "BOTTOM")`: a call as the logs show it.
std::string DescribeHostCall(std::string_view method, const std::vector<HostArg>& args);

}  // namespace pg

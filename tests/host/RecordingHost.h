#pragma once
// A host that records every call as "method(args)" and answers from a table, or fails every call
// (by result or by throwing). "getSystemService" hands back a child recorder whose calls land in
// the same list, prefixed "vibrator.".

#include "host/host.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace pgtest {

class RecordingHost : public pg::HostBridge {
 public:
  enum class Mode { Answer, Fail, Throw };

  explicit RecordingHost(std::shared_ptr<std::vector<std::string>> log = nullptr, std::string prefix = "")
      : calls(log ? std::move(log) : std::make_shared<std::vector<std::string>>()), prefix_(std::move(prefix)) {}

  pg::HostResult Call(std::string_view method, std::vector<pg::HostArg> args) override {
    calls->push_back(prefix_ + pg::DescribeHostCall(method, args));
    if (mode == Mode::Fail) return pg::HostResult::Fail("host down");
    if (mode == Mode::Throw) throw std::runtime_error("host threw");
    if (method == "getSystemService" && !answers.count("getSystemService"))
      return pg::HostResult::Of(pg::HostObject(std::make_shared<RecordingHost>(calls, "vibrator.")));
    auto it = answers.find(std::string(method));
    return it == answers.end() ? pg::HostResult::Done() : it->second;
  }

  std::shared_ptr<std::vector<std::string>> calls;
  std::map<std::string, pg::HostResult> answers;
  Mode mode = Mode::Answer;

 private:
  std::string prefix_;
};

}  // namespace pgtest
